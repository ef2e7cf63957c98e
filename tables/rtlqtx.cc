// RTLQTX: moves the tickets and sale lines of the substitution window of
// "POSPRM.QUE" to its terminal and location, rewriting "ORDER1.QUE" in place
// from record 2 on. The only program that writes into the day sales file.
//
// Each changed record is written back whole with one put at its own place:
// a record of 128 bytes never crosses a page or sector boundary of the host
// file, so a run cut short (killed, disk full) leaves every record either
// as it was or fully rewritten, and the run journal of the file layer puts
// such a run back at the next program's start. The file is never extended:
// a short record at its end is left as it is.
#include "tables/rtlqtx.h"

#include "common/basic_text.h"
#include "common/number_format.h"
#include "common/progress.h"
#include "costing/master_file_set.h"
#include "costing/sales_records.h"
#include "tables/end_messages.h"
#include "tables/substitution.h"
#include "tables/table_records.h"

namespace tables {

using common::Library;
using costing::SaleRecord;

void RunRtlqtx(Library& lib) {
  lib.state.VersionLine = Library::T(" Versión 30-Jul-96 ");
  lib.ShowStartupScreens();
  lib.BuildHeaderDate();
  lib.state.CompanyName = common::Repeat(' ', 30);
  lib.SetUpScreen("INTERFASE VELOR", "Modifica POS y LOC");

  platform::FileSystem& files = lib.env().files();
  auto sales = costing::OpenRecords<SaleRecord>(files, costing::kSalesFileName);
  auto parameters = costing::OpenRecords<TerminalSubstitutionRecord>(files, kSubstitutionFile);
  const TerminalSubstitutionRecord window = parameters.Get(1);

  lib.Locate(23, 2);
  lib.Print(common::Repeat(' ', 77));
  lib.SetForeground(30);
  lib.Locate(23, 2);
  lib.Print(Library::T("Modificando número de terminal POS y Localización, favor de esperar..."));
  lib.SetForeground(7);

  for (int n = 2;; ++n) {
    SaleRecord record = sales.Get(n);
    const bool whole = !sales->eof();
    const char type = record.RecordType();
    if (type == '0' || type == '1') {
      if (whole && InSubstitutionWindow(record.RecordTime(), window.SubstitutionFromTime,
                                        window.SubstitutionToTime)) {
        record.SetTerminalNumber(window.SubstitutionTerminal);
        record.SetLocationNumber(window.SubstitutionLocation[0]);
        sales.Put(n, record);
      }
    } else if (type != '2' && type != '3') {
      break;
    }
    common::ShowProgressFigure(lib, 70, common::FormatPicture("#####", {static_cast<double>(n)}),
                               common::ProgressColour::kAsItIs);
    if (!whole) break;
  }

  ShowProcessEndMessage(lib, 77);
}

}  // namespace tables
