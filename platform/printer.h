// The printer port: a byte stream with the print position that the DOS
// printer device kept, TAB to a column, the line width and form feeds.
#ifndef PLATFORM_PRINTER_H_
#define PLATFORM_PRINTER_H_

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

namespace platform {

// Where printed bytes go. Write() raises RunTimeError 24, 25 or 27 when the
// destination cannot be opened or written; a sink may gather the bytes
// (a file does) and write them at Flush() and Close() at the latest.
class PrinterSink {
 public:
  virtual ~PrinterSink() = default;
  virtual void Write(std::string_view bytes) = 0;
  virtual void Flush() = 0;
  // Ends the print job (closes the file or the pipe).
  virtual void Close() = 0;
};

// Collects the bytes in memory (unit tests); can be told to fail.
class FakePrinterSink : public PrinterSink {
 public:
  void Write(std::string_view bytes) override;
  void Flush() override {}
  void Close() override { ++closes; }
  std::string bytes;
  int fail_with = 0;    // a printer error number to raise, or 0
  int failures_left = 0;  // how many writes fail before it works again
  int closes = 0;
};

// Opens the destination named by VELOR_PRINTER: a path (appended) or
// "|command" (one pipe per run).
std::unique_ptr<PrinterSink> OpenPrinterDestination(const std::string& destination);

class PrinterPort {
 public:
  // The sink is made at the first byte printed, so a run that prints
  // nothing opens nothing.
  explicit PrinterPort(std::function<std::unique_ptr<PrinterSink>()> open_sink);
  ~PrinterPort();

  // Width after which a line breaks (CR LF inserted before the next
  // counted byte).
  void SetWidth(int width) { width_ = width; }
  int width() const { return width_; }

  // Sends bytes as they are. Bytes of code 32 and above advance the print
  // position, a backspace moves it back, CR and LF reset it, any other
  // control byte leaves it.
  void Print(std::string_view bytes,
             std::source_location where = std::source_location::current());
  // Blanks up to column col; a line end first when already past it.
  void Tab(int col, std::source_location where = std::source_location::current());
  // TAB(col) and then the bytes, the common shape of a report field.
  void PrintAt(int col, std::string_view bytes,
               std::source_location where = std::source_location::current()) {
    Tab(col, where);
    Print(bytes, where);
  }
  // CR LF.
  void NewLine(std::source_location where = std::source_location::current());
  // Form feed and its line end.
  void EjectPage(std::source_location where = std::source_location::current());
  // ESC "!" n, the Epson master select.
  void SelectMode(int n, std::source_location where = std::source_location::current());

  // The 1-based column where the next counted byte lands.
  int position() const { return position_; }

  void Flush();
  // Ends the job; a later byte opens the destination again.
  void Close();

 private:
  void Send(std::string_view bytes);
  void Count(std::string_view bytes, std::string* out, int* position) const;

  std::function<std::unique_ptr<PrinterSink>()> open_sink_;
  std::unique_ptr<PrinterSink> sink_;
  int width_ = 80;
  int position_ = 1;
};

}  // namespace platform

#endif  // PLATFORM_PRINTER_H_
