// The text-file viewer and printer of edition B: one screen or one printed
// page of a text file from a given line.
#include "common/text_file.h"

#include "common/basic_text.h"
#include "platform/coding.h"
#include "platform/runtime_error.h"

namespace common {

namespace {
constexpr int kScreenLines = 22;
constexpr int kPrintedLines = 63;

void SkipLines(platform::TextReader& reader, int start_line) {
  std::string line;
  for (int i = 1; i < start_line; ++i) {
    if (!reader.ReadLine(&line)) return;
  }
}

std::unique_ptr<platform::TextReader> OpenTextFile(
    platform::Env& env, const std::string& name,
    std::source_location where = std::source_location::current()) {
  // `where` is the default argument of OpenTextFile, so it names the line that called it, not this
  // one.
  return platform::Attempt(where, [&] { return env.files().OpenText(name, where); });
}

}  // namespace

void TextFiles::ShowTextFilePage() {
  auto reader = OpenTextFile(env_, state.TextFileName);
  ClearScreen();
  SetForeground(7);
  state.TextLineCount = 0;
  if (state.TextStartLine != 1) SkipLines(*reader, state.TextStartLine);
  std::string line;
  while (state.TextLineCount < kScreenLines && reader->ReadLine(&line)) {
    SetForeground(!line.empty() && line[0] == 'N' ? 15 : 7);
    int row = state.TextLineCount + 1;
    if (state.TextLineCount == 0) {
      WriteAt(row, 4, Mid(line, 4, 76));
      // Characters 2-3 of the first line are kept as a number instead of being shown: "L012" gives
      // 1. If no line is read, the value of the earlier call remains.
      state.TextFirstLineValue = static_cast<int>(platform::Val(Mid(line, 2, 2)));
    } else {
      WriteAt(row, 3, Mid(line, 3, 77));
    }
    ++state.TextLineCount;
  }
  reader->Close();
  SetForeground(15);
}

void TextFiles::PrintTextFile() {
  auto reader = OpenTextFile(env_, state.TextFileName);
  EjectPage();
  state.TextLineCount = 0;
  if (state.TextStartLine != 1) SkipLines(*reader, state.TextStartLine);
  std::string line;
  // The limit is tested first, so no line is read beyond the last one printed.
  while (state.TextLineCount < kPrintedLines && reader->ReadLine(&line)) {
    env_.printer().Print(line);
    env_.printer().NewLine();
    ++state.TextLineCount;
  }
  reader->Close();
  SetForeground(15);
}

}  // namespace common
