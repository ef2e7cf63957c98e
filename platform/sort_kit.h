// The sort kit: sorts a file of fixed-length records in place from a
// specification text of backslash-separated fields.
#ifndef PLATFORM_SORT_KIT_H_
#define PLATFORM_SORT_KIT_H_

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FileSystem;

// Status values of the kit.
enum SortStatus : int {
  kSortDone = 0,
  kSortWorkFileEnded = 1,
  kSortReadError = 2,
  kSortInputNotOpened = 3,
  kSortOutputNotCreated = 4,
  kSortCloseFailed = 7,
  kSortWriteFailed = 8,
  kSortBufferTooSmall = 9,
  kSortBadValue = 13,
  kSortZeroLengthClause = 14,
  kSortSeparatorMissing = 15,
  kSortSystemError = 16,
};

struct SortResult {
  int status = 0;
  // Records written, in 16 bits (a negative value is the count - 65536).
  int16_t count = 0;
};

class SortKit {
 public:
  virtual ~SortKit() = default;
  // Files holding puts back write them first (through the error handler,
  // at where); the kit itself reports its failures only in its status.
  virtual SortResult Sort(std::string_view specification,
                          std::source_location where = std::source_location::current()) = 0;
};

// Sorts files of a file system (real or fake) by the kit's rules: stable,
// keys of types A, H, I, S, D, C, and the drop clauses.
class FileSortKit : public SortKit {
 public:
  explicit FileSortKit(FileSystem& files) : files_(files) {}
  SortResult Sort(std::string_view specification,
                  std::source_location where = std::source_location::current()) override;

 private:
  FileSystem& files_;
};

// Records the specifications and answers with a set result (unit tests).
class FakeSortKit : public SortKit {
 public:
  SortResult Sort(std::string_view specification,
                  std::source_location where = std::source_location::current()) override {
    specifications.emplace_back(specification);
    return result;
  }
  std::vector<std::string> specifications;
  SortResult result;
};

}  // namespace platform

#endif  // PLATFORM_SORT_KIT_H_
