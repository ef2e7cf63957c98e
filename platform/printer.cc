/*
 * Turns print calls into bytes for a sink that is opened at the first send, and keeps the print
 * column alongside. Print and Tab work out text and column in locals and store the column only
 * after the send returns, so a send that throws leaves position_ as it was.
 */
#include "platform/printer.h"

#include "platform/runtime_error.h"

namespace platform {

void FakePrinterSink::Write(std::string_view data) {
  if (failures_left > 0) {
    --failures_left;
    throw RunTimeError(fail_with, "Printer error");
  }
  bytes.append(data);
}

PrinterPort::PrinterPort(std::function<std::unique_ptr<PrinterSink>()> open_sink)
    : open_sink_(std::move(open_sink)) {}

PrinterPort::~PrinterPort() {
  try {
    Close();
  } catch (...) {
  }
}

void PrinterPort::Send(std::string_view bytes) {
  if (!sink_) sink_ = open_sink_();
  sink_->Write(bytes);
}

// Appends bytes to out as the DOS device counted them, breaking the line
// after its width-th counted byte.
void PrinterPort::Count(std::string_view bytes, std::string* out, int* position) const {
  for (char c : bytes) {
    uint8_t b = static_cast<uint8_t>(c);
    if (b >= 32) {
      // Tested before a counted byte goes out: at width 80 the 80th byte leaves the position at 81
      // and the break waits for an 81st, so a full line followed by CR LF gets no extra line.
      if (*position > width_) {
        *out += "\r\n";
        *position = 1;
      }
      ++*position;
    } else if (b == 8) {
      if (*position > 1) --*position;
    } else if (b == 13 || b == 10) {
      *position = 1;
    }
    out->push_back(c);
  }
}

void PrinterPort::Print(std::string_view bytes, std::source_location where) {
  // An empty statement sends nothing, so it opens nothing either.
  if (bytes.empty()) return;
  std::string out;
  out.reserve(bytes.size() + 8);
  int position = position_;
  Count(bytes, &out, &position);
  Attempt(where, [&] { Send(out); });
  position_ = position;
}

void PrinterPort::Tab(int col, std::source_location where) {
  std::string out;
  int position = position_;
  // From position 10, column 5 gives CR LF and four blanks; when already at the column, nothing is
  // sent.
  if (position > col) {
    out += "\r\n";
    position = 1;
  }
  // The blanks are counted bytes like any other: they break the line too.
  if (col > position) Count(std::string(col - position, ' '), &out, &position);
  if (out.empty()) return;
  Attempt(where, [&] { Send(out); });
  position_ = position;
}

void PrinterPort::NewLine(std::source_location where) {
  Attempt(where, [&] { Send("\r\n"); });
  position_ = 1;
}

void PrinterPort::EjectPage(std::source_location where) {
  Attempt(where, [&] { Send("\f\r\n"); });
  position_ = 1;
}

void PrinterPort::SelectMode(int n, std::source_location where) {
  std::string bytes = "\x1b!";
  bytes.push_back(static_cast<char>(n));
  // The "!" is a counted byte and moves the position, as does n from 32 up.
  Print(bytes, where);
}

void PrinterPort::Flush() {
  if (sink_) sink_->Flush();
}

void PrinterPort::Close() {
  position_ = 1;
  if (sink_) {
    // Moved out first, so sink_ is empty even when the sink's Close raises, and a later byte opens
    // a new one.
    std::unique_ptr<PrinterSink> sink = std::move(sink_);
    sink->Close();
  }
}

}  // namespace platform
