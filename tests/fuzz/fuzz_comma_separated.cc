// The comma-separated readers: a text file split into lines (CR LF, LF,
// CR, the end at Ctrl-Z) and each line into fields, and the sale line of
// the comma-separated export.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/dos_names.h"
#include "platform/file_system.h"
#include "platform/posix_file_system.h"
#include "variants/csv_sale_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // In memory where the host has it: a file truncated and written anew on
  // a disk is forced out at every close.
  static const struct Directory {
    Directory() {
      path = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/velor-fuzz-XXXXXX"
                                             : "/tmp/velor-fuzz-XXXXXX";
      if (::mkdtemp(path.data()) == nullptr) std::abort();
    }
    ~Directory() {
      std::remove((path + "/VENTAS.CSV").c_str());
      ::rmdir(path.c_str());
    }
    std::string path;
  } temporary;
  const std::string& directory = temporary.path;
  {
    std::ofstream out(directory + "/VENTAS.CSV", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  platform::PosixFileSystem files(platform::DosNames({}, directory));
  auto reader = files.OpenText("VENTAS.CSV");
  std::string line;
  size_t total = 0;
  while (reader->ReadLine(&line)) {
    total += line.size();
    if (total > size) std::abort();  // more text than the file held
    std::vector<std::string> fields = platform::SplitFields(line);
    for (size_t i = 0; i <= fields.size(); ++i) (void)platform::Field(fields, i);
    (void)variants::ParseCsvSaleLine(line);
  }
  return 0;
}
