#include "tables/sales_file_date.h"

#include "common/basic_text.h"
#include "costing/master_file_set.h"
#include "dayinterface/sales_date.h"

namespace tables {

using common::Library;
using costing::SaleRecord;

namespace {

constexpr int kLastSearched = 500;

std::optional<std::string> FirstTicketDate(platform::RecordFile<SaleRecord>& sales, int first) {
  for (int n = first; n <= kLastSearched; ++n) {
    SaleRecord record = sales.Get(n);
    if (record.RecordType() == '0') return std::string(record.TicketDate());
  }
  return std::nullopt;
}

// The two lines of the box.
struct DateMessage {
  int col1;
  std::string line1;
  int col2;
  std::string line2;
};

DateMessage MessageFor(Library& lib, const std::string& file_name,
                       const std::optional<std::string>& date) {
  if (!date) {
    return {18, "LA FECHA DEL ARCHIVO " + file_name + " ES INCORRECTA", 27,
            "NO HAGA EL PROCESO DE CIERRE"};
  }
  // Day, month abbreviation and two-digit year of the MMDDYY date.
  lib.state.CheckDate = dayinterface::YymmddFromMmddyy(*date);
  lib.GetMonthAbbreviation();
  return {20, "EL ACHIVO DE VENTAS RESTAURADO ES DEL DIA", 35,
          common::Mid(*date, 3, 2) + "-" + lib.state.DateMonth + "-" + common::Mid(*date, 5, 2)};
}

void DrawBox(Library& lib) {
  using namespace common::glyph;
  lib.ColourWhiteOnRed();
  lib.Locate(9, 15);
  lib.Print(kTopLeft + common::Repeat(kHorizontal, 49) + kTopRight);
  for (int row = 10; row <= 15; ++row) {
    lib.Locate(row, 15);
    lib.Print(kVertical + common::Repeat(' ', 49) + kVertical);
  }
  lib.Locate(16, 15);
  lib.Print(kBottomLeft + common::Repeat(kHorizontal, 49) + kBottomRight);
}

}  // namespace

std::optional<std::string> FindSalesFileDate(Library& lib,
                                             platform::RecordFile<SaleRecord>& sales) {
  std::optional<std::string> ticket = FirstTicketDate(sales, 100);
  if (!ticket) ticket = FirstTicketDate(sales, 2);
  if (ticket && dayinterface::IsValidSalesDate(lib, *ticket)) return ticket;
  std::string header(sales.Get(1).FileHeaderDate());
  if (dayinterface::IsValidSalesDate(lib, header)) return header;
  return std::nullopt;
}

void ShowSalesFileDate(Library& lib, const std::string& file_name) {
  lib.BuildHeaderDate();
  lib.state.CompanyName.clear();
  lib.SetUpScreen("INTERFASE VELOR", "Fecha de " + file_name);

  std::optional<std::string> date;
  platform::FileSystem& files = lib.env().files();
  // Opening would create a missing file; a missing file has no date.
  if (files.Exists(file_name)) {
    auto sales = costing::OpenRecords<SaleRecord>(files, file_name);
    date = FindSalesFileDate(lib, sales);
  }
  DateMessage message = MessageFor(lib, file_name, date);

  DrawBox(lib);
  lib.Locate(11, message.col1);
  lib.Print(message.line1);
  lib.ColourBlinkYellowOnBlue();
  lib.Locate(12, message.col2);
  lib.Print(message.line2);
  lib.ColourWhiteOnRed();
  lib.Locate(14, 20);
  lib.Print("CUIDADO: Si no es el dia correcto, NO HAGA");
  lib.Locate(15, 20);
  lib.Print("         el proceso de Cierre VELOR.");
  for (int i = 0; i < 5; ++i) lib.Beep();
  lib.ColourWhiteOnRed();
  lib.Locate(23, 2);
  lib.Print("ENTER para continuar ");
  lib.env().console().WaitByte();
  files.CloseAll();
}

}  // namespace tables
