#include "tools/demo_tables.h"

#include "tables/table_records.h"
#include "tools/record_writer.h"

namespace tools {

void WriteDemoTables(const std::string& directory) {
  tables::SiteTitleRecord title;
  title.SiteTitle = "LA PLAZA CENTRO";
  RecordWriter(directory + "/" + tables::kSiteTitleFile, tables::SiteTitleRecord::kLength)
      .Add(title);

  // The evening's sales count under terminal 02, location 1. The demo day
  // is of the afternoon (and one ticket has a blank time, which a window
  // across midnight would take in), so RTLQTX leaves it as it is.
  tables::TerminalSubstitutionRecord window;
  window.SubstitutionFromTime = "2200";
  window.SubstitutionToTime = "2359";
  window.SubstitutionTerminal = "02";
  window.SubstitutionLocation = "1";
  RecordWriter(directory + "/" + tables::kSubstitutionFile,
               tables::TerminalSubstitutionRecord::kLength)
      .Add(window);
}

}  // namespace tools
