// FHRQTX run headless on a fuel station's day: the decoded print-out of
// "VENTA DE GASOLINA" and the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenario/fuel_site.h"
#include "tests/support/program_runner.h"

namespace {

using fuel_site::FuelLine;
using fuel_site::SaleLineBytes;
using fuel_site::TypedBytes;
using test_support::Line;
using test_support::Page;
using test_support::RunResult;

// The index of the first line of a page whose paper text starts with text
// from column col, or -1.
int LineAt(const Page& page, int col, const std::string& text, int from = 0) {
  for (size_t i = from; i < page.lines.size(); ++i) {
    if (page.lines[i].At(col, static_cast<int>(text.size())) == text) return static_cast<int>(i);
  }
  return -1;
}

class FhrqtxTest : public ::testing::Test {
 protected:
  FhrqtxTest() { fuel_site::WriteCompanyName(site, "GASOLINERA LA LOMA"); }

  RunResult Run() {
    RunResult result = test_support::RunProgram("FHRQTX", site, "");
    printout = test_support::RenderAsText(result.pages);
    return result;
  }

  test_support::Site site;
  std::string printout;
};

std::vector<std::string> StationDay() {
  std::vector<std::string> day = {
      // Position 7: row 14 of three cars, and one car at 00:40.
      FuelLine("1405", "  7", "  20.000", "  200.00"),
      FuelLine("1420", "  7", "  25.000", "  300.00"),
      TypedBytes('5'),
      FuelLine("1450", "  7", "  15.000", "  100.00"),
      FuelLine("0040", "  7", "   4.000", "   50.00"),
      // Voided, not marked "F", or without a cell: nowhere.
      SaleLineBytes({.time = "1400",
                     .void_mark = 'V',
                     .position = "  7",
                     .litres = "9",
                     .amount = "  999.00",
                     .line_mark = 'F'}),
      SaleLineBytes({.time = "1400", .position = "  7", .litres = "9", .amount = "  999.00"}),
      FuelLine("1400", "  0", "   9.000", "  999.00"),
      FuelLine("1400", " 30", "   9.000", "  999.00"),
      FuelLine("2500", "  7", "   9.000", "  999.00"),
      // A record of type X followed by a sale line: the line is taken.
      TypedBytes('X'),
      FuelLine("0900", " 12", "  10.000", "  100.00"),
  };
  // Position 12: 20 cars over 5 hours, 7 of them at 08.
  for (int i = 0; i < 7; ++i) day.push_back(FuelLine("0810", " 12", "  10.000", "  100.00"));
  for (const char* hour : {"1000", "1100", "1200"}) {
    for (int i = 0; i < 3; ++i) day.push_back(FuelLine(hour, " 12", "  10.000", "  100.00"));
  }
  day.push_back(FuelLine("0930", " 12", "  10.000", "  100.00"));
  day.push_back(FuelLine("0940", " 12", "  10.000", "  100.00"));
  day.push_back(FuelLine("0950", " 12", "  10.000", "  100.00"));
  // A third position opens a new page.
  day.push_back(FuelLine("1700", " 20", "  30.000", "  450.00"));
  return day;
}

TEST_F(FhrqtxTest, PrintsEachPositionByHour) {
  std::vector<std::string> day = StationDay();
  fuel_site::WriteDay(site, "031526", day);
  // A record of type X followed by a blank record ends the scan.
  int n = static_cast<int>(day.size()) + 2;
  site.WriteRecord(fuel_site::kSales, n, TypedBytes('X'));
  site.WriteRecord(fuel_site::kSales, n + 1, TypedBytes(' '));
  site.WriteRecord(fuel_site::kSales, n + 2, FuelLine("1400", "  7", "  99.000", "  999.00"));

  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);
  ASSERT_EQ(result.pages.size(), 2u);
  const Page& first = result.pages[0];
  EXPECT_TRUE(first.form_feed);

  // The page header.
  std::string rule;
  for (int i = 0; i < 74; ++i) rule += "═";
  EXPECT_EQ(first.lines[0].paper, rule);
  EXPECT_EQ(first.lines[0].mode, 8);
  EXPECT_EQ(first.lines[1].At(2, 16), "FECHA: 07-Mar-26");
  EXPECT_EQ(first.lines[1].At(66, 9), "HOJA:   1");
  EXPECT_EQ(first.lines[2].mode, 42);
  EXPECT_EQ(first.lines[2].At(13, 17), "VENTA DE GASOLINA");
  EXPECT_EQ(first.lines[3].At(29, 18), "GASOLINERA LA LOMA");  // centred in 74
  EXPECT_EQ(first.lines[4].At(3, 13), "SISTEMA TORVE");
  EXPECT_EQ(first.lines[4].At(52, 24), "Ventas del dia 15-Mar-26");
  EXPECT_EQ(first.lines[6].paper,
            "│ HORA │    IMPORTE   │  LITROS  │ AUTOS │ $/AUTO│ %VENTA│ %AUTO │MIN/AUT│");
  // The last box line ends in normal mode and a blank; the first position's
  // heading follows at once.
  const std::string& box_end = first.lines[7].raw;
  EXPECT_EQ(box_end.substr(box_end.size() - 4), std::string("\x1b!\x00 ", 4));
  EXPECT_EQ(first.lines[8].At(34, 16), "LOCALIZACION 007");

  // Position 7: row 00 first, then 01 to 23; row 14 with its three cars.
  int heading = LineAt(first, 34, "LOCALIZACION 007");
  ASSERT_GE(heading, 0);
  EXPECT_EQ(first.lines[heading].mode, 72);
  EXPECT_EQ(first.lines[heading + 2].At(4, 2), "00");
  EXPECT_EQ(first.lines[heading + 2].At(10, 63),
            "        50.00      4.000       1   50.00   7.69%  25.00%  60:00");
  EXPECT_EQ(first.lines[heading + 3].At(4, 2), "01");
  EXPECT_EQ(first.lines[heading + 3].At(10, 13), "         0.00");
  EXPECT_EQ(first.lines[heading + 16].At(4, 2), "14");
  EXPECT_EQ(first.lines[heading + 16].At(10, 63),
            "       600.00     60.000       3  200.00  92.31%  75.00%  20:00");
  EXPECT_EQ(first.lines[heading + 25].At(4, 2), "23");
  const Line& total = first.lines[heading + 26];
  EXPECT_EQ(total.mode, 8);
  EXPECT_EQ(total.At(10, 63), "       650.00     64.000       4  162.50                  30:00");

  // Position 12: 7 cars at 08 print 8:34; 20 cars in 5 hours 15:00.
  int twelve = LineAt(first, 34, "LOCALIZACION 012", heading + 1);
  ASSERT_GT(twelve, heading);
  EXPECT_EQ(first.lines[twelve + 10].At(4, 2), "08");
  EXPECT_EQ(first.lines[twelve + 10].At(10, 63),
            "       700.00     70.000       7  100.00  35.00%  35.00%   8:34");
  EXPECT_EQ(first.lines[twelve + 11].At(10, 63),
            "       400.00     40.000       4  100.00  20.00%  20.00%  15:00");
  EXPECT_EQ(first.lines[twelve + 26].At(10, 63),
            "     2,000.00    200.000      20  100.00                  15:00");

  // Position 20 on a page of its own, with the page number 2.
  const Page& second = result.pages[1];
  EXPECT_FALSE(second.form_feed);
  EXPECT_EQ(second.lines[1].At(66, 9), "HOJA:   2");
  EXPECT_GE(LineAt(second, 34, "LOCALIZACION 020"), 0);
  // The page fill: 56 - LineCount empty lines after the page's 8 header
  // lines, the heading, 24 rows and the total (LineCount 1 + 24 + 2): the
  // 65 lines below the form feed's line end.
  EXPECT_EQ(second.lines.size(), 8u + 2 + 24 + 2 + (56 - 27));
  EXPECT_EQ(second.lines.size(), 65u);
  for (size_t i = 36; i < second.lines.size(); ++i) EXPECT_EQ(second.lines[i].raw, "") << i;

  // The screen is cleared at the end; there is no end message.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(result.screen.Row(row), std::string(80, ' '));
}

TEST_F(FhrqtxTest, AnInvalidDatePrintsTheMessageAndNoReport) {
  fuel_site::WriteDay(site, "991399", {FuelLine("1400", "  7", "  20.000", "  200.00")},
                      /*pad_to_50=*/false);
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  ASSERT_EQ(result.pages.size(), 1u) << printout;
  ASSERT_EQ(result.pages[0].lines.size(), 1u);
  EXPECT_EQ(result.pages[0].lines[0].mode, 4);
  EXPECT_EQ(result.pages[0].lines[0].raw,
            "\x1b!\x04>>> LA FECHA 991399 DEL ARCHIVO ORDER1.QUE ES INCORRECTA");
  EXPECT_TRUE(result.pages[0].form_feed);
  EXPECT_EQ(result.screen.Row(23), std::string(80, ' '));
}

}  // namespace
