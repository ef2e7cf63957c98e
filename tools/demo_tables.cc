#include "tools/demo_tables.h"

#include "costing/sales_records.h"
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

  // The PLUs of super-categories 1 to 4 are food, those of 5 and 6
  // beverages; 7 and 8, which the demo day does not sell, count as food.
  tables::SuperCategoryClassRecord classes;
  const char letters[] = "AAAABBAA";
  for (int s = 0; s < tables::SuperCategoryClassRecord::kSlots; ++s) {
    classes.SuperCategoryClass[s] = std::string(1, letters[s]);
  }
  RecordWriter(directory + "/" + tables::kSuperCategoryFile,
               tables::SuperCategoryClassRecord::kLength)
      .Add(classes);

  // A restored copy of the day before, for SDCQTXX: its header and one
  // ticket, which is all the date check reads.
  using costing::SaleRecord;
  const char day_before[] = "030526";
  RecordWriter restored(directory + "/ORDER2.QUE", SaleRecord::kLength);
  restored.Add(SaleRecord::Blank().Set(SaleRecord::kFileHeaderDate, day_before));
  restored.Add(SaleRecord::Blank()
                   .Set(SaleRecord::kRecordTime, "1310")
                   .Set(SaleRecord::kRecordType, "0")
                   .Set(SaleRecord::kTicketDate, day_before));
}

}  // namespace tools
