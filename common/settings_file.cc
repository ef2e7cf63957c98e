// "CORCRT.GRL", the settings file shared with the cost system: the rule
// style of printed reports in bytes 1-2 and one-character flags after them.
// Each routine opens and closes the file, so consecutive calls always read
// what the previous one wrote.
#include "common/settings_file.h"

#include "common/basic_text.h"
#include "platform/coding.h"
#include "platform/runtime_error.h"

namespace common {

namespace {
constexpr char kSettingsFile[] = "CORCRT.GRL";
constexpr int kSettingsRecordLength = 104;
constexpr int kDoubleRule = 205;      // ═
constexpr int kUpperHalfBlock = 223;  // ▀

// Opening goes through the error handler like every other statement, so a
// file locked by another computer is tried again.
std::unique_ptr<platform::RandomFile> OpenSettingsFile(
    platform::Env& env, std::source_location where = std::source_location::current()) {
  return platform::Attempt(
      where, [&] { return env.files().OpenRandom(kSettingsFile, kSettingsRecordLength, where); });
}
}  // namespace

// A missing file opens empty and reads as zero bytes: the double rule.
void SettingsFlags::ReadRuleStyle() {
  auto file = OpenSettingsFile(env_);
  std::string record = file->Get(1);
  int style = static_cast<int>(platform::Val(Mid(record, 1, 2)));
  if (style == 0) {
    state.RuleCharCode = kDoubleRule;
  } else if (style == 1) {
    state.RuleCharCode = kUpperHalfBlock;
  } else {
    state.RuleCharCode = style;
  }
  file->Close();
}

// Only the one byte is changed; the other 103 go back as they were read.
void SettingsFlags::WriteSettingsFlag(char value) {
  auto file = OpenSettingsFile(env_);
  std::string record = file->Get(1);
  int index = state.SettingsFlagIndex;
  if (index >= 1 && index <= kSettingsRecordLength) {
    record[index - 1] = value;
    file->Put(1, record);
  }
  file->Close();
}

void SettingsFlags::SetSettingsFlag() { WriteSettingsFlag('1'); }

void SettingsFlags::ClearSettingsFlag() { WriteSettingsFlag('0'); }

void SettingsFlags::ReadSettingsFlag() {
  auto file = OpenSettingsFile(env_);
  std::string record = file->Get(1);
  state.SettingsFlagIndex =
      static_cast<int>(platform::Val(Mid(record, state.SettingsFlagIndex, 1)));
  file->Close();
}

}  // namespace common
