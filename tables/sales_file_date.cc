#include "tables/sales_file_date.h"

#include "common/basic_text.h"
#include "costing/master_file_set.h"
#include "dayinterface/sales_date.h"

namespace tables {

using common::Library;
using costing::SaleRecord;

namespace {

// The two lines of the box.
struct DateMessage {
  int col1;
  std::string line1;
  int col2;
  std::string line2;
};

DateMessage MessageFor(const std::string& file_name, const dayinterface::SalesDateFound& date) {
  if (!date.valid) {
    return {18, "LA FECHA DEL ARCHIVO " + file_name + " ES INCORRECTA", 27,
            "NO HAGA EL PROCESO DE CIERRE"};
  }
  return {20, "EL ACHIVO DE VENTAS RESTAURADO ES DEL DIA", 35,
          date.SalesDateDay + "-" + date.SalesDateMonthName + "-" + date.SalesDateYear};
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

void ShowSalesFileDate(Library& lib, const std::string& file_name) {
  lib.BuildHeaderDate();
  lib.state.CompanyName.clear();
  lib.SetUpScreen("INTERFASE VELOR", "Fecha de " + file_name);

  dayinterface::SalesDateFound date;
  platform::FileSystem& files = lib.env().files();
  // Opening would create a missing file; a missing file has no date.
  if (files.Exists(file_name)) {
    auto sales = costing::OpenRecords<SaleRecord>(files, file_name);
    date = dayinterface::FindSalesDateIn(lib, sales, dayinterface::SalesDateSearch{});
  }
  DateMessage message = MessageFor(file_name, date);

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
