#include "fuel/retail_export_file.h"

#include <source_location>

#include "common/error_handler.h"
#include "fuel/retail_export_records.h"
#include "platform/runtime_error.h"

namespace fuel {

namespace {

// Thrown by the handler's file-not-found case to leave the opening.
struct ExportFileMissing {};

// The hook is in force only while the file opens: that is the one
// statement that meets error 53 in normal work.
class FileNotFoundCase {
 public:
  explicit FileNotFoundCase(common::Library& lib) : handler_(lib.error_handler) {
    if (handler_ == nullptr) return;
    handler_->on_error = [](const platform::RunTimeError& error) {
      if (error.code() == platform::kFileNotFound) throw ExportFileMissing{};
      return false;
    };
  }
  ~FileNotFoundCase() {
    if (handler_ != nullptr) handler_->on_error = nullptr;
  }

 private:
  common::CommonErrorHandler* handler_;
};

}  // namespace

bool RetailExportFileExists(common::Library& lib) {
  FileNotFoundCase file_not_found(lib);
  platform::FileSystem& files = lib.env().files();
  try {
    std::source_location where = std::source_location::current();
    auto reader =
        platform::Attempt(where, [&] { return files.OpenText(kRetailExportFileName, where); });
    reader->Close();
    return true;
  } catch (const ExportFileMissing&) {
    return false;
  }
}

}  // namespace fuel
