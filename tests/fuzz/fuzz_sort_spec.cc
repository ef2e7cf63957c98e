// The sort kit's specification text, on a small record file in memory:
// any text gives a status, never a crash; a sort that succeeds keeps the
// number of records or fewer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/file_system.h"
#include "platform/sort_kit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::FakeFileSystem files;
  std::string& input = files.Contents("IN.DAT");
  for (int i = 0; i < 64; ++i) input.push_back(static_cast<char>((i * 37 + 11) % 256));
  std::string specification(reinterpret_cast<const char*>(data), size);
  platform::FileSortKit kit(files);
  platform::SortResult result = kit.Sort(specification);
  if (result.status == platform::kSortDone && result.count > 64) std::abort();
  return 0;
}
