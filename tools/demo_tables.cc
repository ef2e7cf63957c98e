#include "tools/demo_tables.h"

#include <fstream>
#include <stdexcept>

#include "tables/table_records.h"

namespace tools {

namespace {

void WriteRecord1(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void WriteDemoTables(const std::string& directory) {
  tables::SiteTitleRecord title;
  title.SiteTitle = "LA PLAZA CENTRO";
  WriteRecord1(directory + "/" + tables::kSiteTitleFile, title.Encode());

  // The evening's sales count under terminal 02, location 1. The demo day
  // is of the afternoon (and one ticket has a blank time, which a window
  // across midnight would take in), so RTLQTX leaves it as it is.
  tables::TerminalSubstitutionRecord window;
  window.SubstitutionFromTime = "2200";
  window.SubstitutionToTime = "2359";
  window.SubstitutionTerminal = "02";
  window.SubstitutionLocation = "1";
  WriteRecord1(directory + "/" + tables::kSubstitutionFile, window.Encode());
}

}  // namespace tools
