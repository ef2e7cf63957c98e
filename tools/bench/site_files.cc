/*
 * Resets benchmark sites and compares two of them. CopySite replaces a whole directory tree;
 * DifferingFiles merges the names found in both trees and then checks each pair, cheapest test
 * first. No state is kept between calls, and filesystem errors surface as exceptions.
 */
#include "tools/bench/site_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace bench {

namespace fs = std::filesystem;

namespace {

// The names of everything under root, relative to it.
std::set<std::string> NamesUnder(const fs::path& root) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    names.insert(fs::relative(entry.path(), root).string());
  }
  return names;
}

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Same(const fs::path& a, const fs::path& b) {
  // symlink_status looks at the entry itself, so links are compared by their target text.
  // Directories need no further test, since their entries are compared under their own names.
  fs::file_status sa = fs::symlink_status(a), sb = fs::symlink_status(b);
  if (sa.type() != sb.type()) return false;
  if (fs::is_symlink(sa)) return fs::read_symlink(a) == fs::read_symlink(b);
  if (fs::is_directory(sa)) return true;
  return fs::file_size(a) == fs::file_size(b) && Contents(a) == Contents(b);
}

}  // namespace

void CopySite(const std::string& from, const std::string& to) {
  // Without this, fs::copy would fail on the first file already there, and files added by a
  // program would survive into the next run.
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

std::vector<std::string> DifferingFiles(const std::string& a, const std::string& b) {
  std::set<std::string> names = NamesUnder(a);
  names.merge(NamesUnder(b));
  std::vector<std::string> differing;
  for (const std::string& name : names) {
    fs::path in_a = fs::path(a) / name, in_b = fs::path(b) / name;
    bool both = fs::exists(fs::symlink_status(in_a)) && fs::exists(fs::symlink_status(in_b));
    if (!both || !Same(in_a, in_b)) differing.push_back(name);
  }
  return differing;
}

}  // namespace bench
