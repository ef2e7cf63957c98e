// The files of a benchmark's site: copied afresh for every run of a program
// that changes them, and compared between two runs byte for byte.
#ifndef TOOLS_BENCH_SITE_FILES_H_
#define TOOLS_BENCH_SITE_FILES_H_

#include <string>
#include <vector>

namespace bench {

// Makes to a copy of the directory from (emptied first; links stay links).
void CopySite(const std::string& from, const std::string& to);

// The names (relative to the sites) of the files that differ between two
// sites: other bytes, another link target, or present in only one of them.
std::vector<std::string> DifferingFiles(const std::string& a, const std::string& b);

}  // namespace bench

#endif  // TOOLS_BENCH_SITE_FILES_H_
