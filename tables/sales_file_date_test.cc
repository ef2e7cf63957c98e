// SDCQTX and SDCQTXX run headless: the day of the file in the box, or the
// warning, found as the day interface finds the sales date; the restored
// copy chosen by number; nothing written. And the five beeps, unit-tested.
#include "tables/sales_file_date.h"

#include <map>
#include <string>
#include <vector>

#include "common/library_test_fixture.h"
#include "tables/table_program_test.h"
#include "tests/support/sales_records.h"

namespace tables_test {
namespace {

using test_support::SalesHeaderBytes;
using test_support::TicketBytes;

// A sale line whose date bytes hold a date.
std::string SaleLine() { return test_support::TypedBytes('1', "010126"); }

std::string Times(const std::string& text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

constexpr char kInvalid[] = "LA FECHA DEL ARCHIVO ORDER1.QUE ES INCORRECTA";
constexpr char kValid[] = "EL ACHIVO DE VENTAS RESTAURADO ES DEL DIA";

struct SalesFileSite : TableSite {
  // Records by number; the file ends with the highest.
  void File(const std::string& name, const std::map<int, std::string>& records) {
    site.WriteText(name, "");
    for (const auto& [n, bytes] : records) site.WriteRecord(name, n, bytes);
  }
  void ExpectBox(const Screen& screen, const std::string& line1, int col1, const std::string& line2,
                 int col2) {
    EXPECT_EQ(screen.At(9, 15, 51), "┌" + Times("─", 49) + "┐");
    EXPECT_EQ(screen.At(16, 15, 51), "└" + Times("─", 49) + "┘");
    EXPECT_EQ(screen.At(10, 15, 1), "│");
    EXPECT_EQ(screen.At(15, 65, 1), "│");
    EXPECT_TRUE(Coloured(screen, 9, 15, 51, kWhite, kRed));
    EXPECT_TRUE(Coloured(screen, 16, 15, 51, kWhite, kRed));
    EXPECT_EQ(screen.At(11, col1, static_cast<int>(line1.size())), line1);
    EXPECT_EQ(screen.At(11, 16, 49).find_first_not_of(' '), static_cast<size_t>(col1 - 16));
    EXPECT_EQ(screen.At(12, col2, static_cast<int>(line2.size())), line2);
    EXPECT_TRUE(Coloured(screen, 12, col2, static_cast<int>(line2.size()), kBlinkingYellow, kBlue));
    EXPECT_EQ(screen.At(14, 20, 42), "CUIDADO: Si no es el dia correcto, NO HAGA");
    EXPECT_EQ(screen.At(15, 20, 36), "         el proceso de Cierre VELOR.");
    EXPECT_EQ(screen.At(23, 2, 21), "ENTER para continuar ");
    EXPECT_TRUE(Coloured(screen, 23, 2, 21, kWhite, kRed));
  }
};

class SalesFileDateTest : public ::testing::Test, public SalesFileSite {};

TEST_F(SalesFileDateTest, ShowsTheDayFoundAsTheDayInterfaceFindsIt) {
  struct Case {
    const char* what;
    std::map<int, std::string> records;
    const char* shown;  // empty: the warning
  };
  const std::vector<Case> cases = {
      {"ticket at 150 before one at 20",
       {{1, SalesHeaderBytes("010126")},
        {20, TicketBytes("021026")},
        {150, TicketBytes("031526")},
        {151, SaleLine()}},
       "15-Mar-26"},
      {"fewer than 100 records",
       {{1, SalesHeaderBytes("010126")}, {2, SaleLine()}, {30, TicketBytes("121725")}},
       "17-Dic-25"},
      {"month 13 falls back to the header",
       {{1, SalesHeaderBytes("031426")}, {2, TicketBytes("131526")}},
       "14-Mar-26"},
      {"no ticket: the header", {{1, SalesHeaderBytes("070426")}, {2, SaleLine()}}, "04-Jul-26"},
      {"nothing valid", {{1, SalesHeaderBytes("000026")}, {2, TicketBytes("991526")}}, ""},
      {"an empty file", {}, ""},
      {"a file shorter than its header",
       {{1, SalesHeaderBytes("030626").substr(0, 50)}},
       "06-Mar-26"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SalesFileSite t;
    t.File("ORDER1.QUE", c.records);
    std::string before = t.site.ReadFile("ORDER1.QUE");
    RunResult result = t.RunWith("SDCQTX", "x");
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    const Screen& screen = Wait(result, 1);
    if (*c.shown != 0) {
      t.ExpectBox(screen, kValid, 20, c.shown, 35);
    } else {
      t.ExpectBox(screen, kInvalid, 18, "NO HAGA EL PROCESO DE CIERRE", 27);
    }
    EXPECT_EQ(screen.At(2, 33, 15), "INTERFASE VELOR");
    EXPECT_EQ(screen.At(3, 3, 19), "Fecha de ORDER1.QUE");
    EXPECT_EQ(t.site.ReadFile("ORDER1.QUE"), before);
  }
}

TEST_F(SalesFileDateTest, AMissingFileIsNotCreated) {
  RunResult result = RunWith("SDCQTX", "{Esc}");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  ExpectBox(Wait(result, 1), kInvalid, 18, "NO HAGA EL PROCESO DE CIERRE", 27);
  EXPECT_FALSE(site.Exists("ORDER1.QUE"));
  // It waits for a key: without one the script runs out.
  EXPECT_EQ(RunWith("SDCQTX", "").exit_status, 3);
}

TEST_F(SalesFileDateTest, SdcqtxxChecksTheRestoredCopyChosenByNumber) {
  File("ORDER1.QUE", {{1, SalesHeaderBytes("030626")}});
  File("ORDER5.QUE", {{1, SalesHeaderBytes("010126")}, {2, TicketBytes("022826")}});
  File("ORDER3.QUE", {{1, SalesHeaderBytes("999999")}});
  struct Case {
    const char* keys;
    const char* file;
    const char* line1;
    const char* line2;
  };
  const Case cases[] = {
      {"5x", "ORDER5.QUE", kValid, "28-Feb-26"},
      {"3x", "ORDER3.QUE", "LA FECHA DEL ARCHIVO ORDER3.QUE ES INCORRECTA",
       "NO HAGA EL PROCESO DE CIERRE"},
      {"{Enter}x", "ORDER1.QUE", kValid, "06-Mar-26"},
      {"0x", "ORDER1.QUE", kValid, "06-Mar-26"},
      {"{Esc}x", "ORDER1.QUE", kValid, "06-Mar-26"},
      {"7x", "ORDER7.QUE", "LA FECHA DEL ARCHIVO ORDER7.QUE ES INCORRECTA",
       "NO HAGA EL PROCESO DE CIERRE"},
  };
  std::string before1 = site.ReadFile("ORDER1.QUE");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    RunResult result = RunWith("SDCQTXX", c.keys);
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    const Screen& choice = Wait(result, 1);
    EXPECT_EQ(choice.At(2, 2, 28), "ARCHIVO DE VENTAS ORDER1.QUE");
    EXPECT_EQ(choice.At(2, 35, 5), "1 a 9");
    EXPECT_TRUE(Coloured(choice, 2, 2, 23, kWhite, kRed));
    EXPECT_EQ(choice.cursor_row, 2);
    EXPECT_EQ(choice.cursor_col, 25);
    const Screen& screen = Wait(result, 2);
    EXPECT_EQ(screen.At(3, 3, 19), std::string("Fecha de ") + c.file);
    bool valid = std::string(c.line1) == kValid;
    ExpectBox(screen, c.line1, valid ? 20 : 18, c.line2, valid ? 35 : 27);
  }
  EXPECT_EQ(site.ReadFile("ORDER1.QUE"), before1);
  EXPECT_FALSE(site.Exists("ORDER7.QUE"));
}

TEST(SalesFileDateUnitTest, BeepsFiveTimesAndWaitsForAnyKey) {
  common::LibraryFixture f;
  f.fake.files->Contents("ORDER1.QUE") = SalesHeaderBytes("030626");
  f.Press(72);  // cursor up: any key ends the wait
  tables::ShowSalesFileDate(f.lib, "ORDER1.QUE");
  EXPECT_EQ(f.screen().bells(), 5);
  EXPECT_EQ(f.Text(12, 35, 9), "06-Mar-26");
}

}  // namespace
}  // namespace tables_test
