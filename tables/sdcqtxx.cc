// SDCQTXX: asks for the number of a restored day sales file (ORDER1.QUE to
// ORDER9.QUE) and shows the day it holds, or the warning.
#include "tables/sdcqtxx.h"

#include "common/number_format.h"
#include "platform/coding.h"
#include "tables/sales_file_date.h"

namespace tables {

void RunSdcqtxx(common::Library& lib) {
  lib.ClearScreen();
  lib.ColourNormal();
  lib.DrawBlockFrame();
  lib.ColourWhiteOnRed();
  lib.Locate(2, 2);
  lib.Print("ARCHIVO DE VENTAS ORDER .QUE");
  lib.Locate(2, 35);
  lib.Print("1 a 9");
  lib.ColourNormal();
  lib.SetBrightText();
  lib.Locate(2, 25);
  lib.Print("1");

  lib.state.ScreenRow = 2;
  lib.state.ScreenCol = 25;
  lib.state.FieldLength = 1;
  lib.state.FieldType = 1;
  lib.InputField();
  // Nothing typed, Esc, "0" or "-": the day sales file itself.
  const std::string number =
      platform::Val(lib.state.FieldText) == 0 ? std::string(1, '1') : lib.state.FieldText;
  lib.Locate(2, 25);
  lib.Print(common::FormatPicture("#", {platform::Val(number)}));

  ShowSalesFileDate(lib, "ORDER" + number + ".QUE");
}

}  // namespace tables
