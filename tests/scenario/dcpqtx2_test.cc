// DCPQTX2 run headless on the restaurant site with alternate recipes for
// location 2: the alternate concept taking the lines of that location, the
// error of a line whose alternate code does not name a concept, the end of
// the reading at the first record of another type, its sales-date window
// and the 21-byte PLU index it leaves behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/scenario/day_program_test.h"
#include "tests/scenario/day_site.h"
#include "tests/support/program_runner.h"

namespace {

using day_site::Concept;
using day_site::DoubleAt;
using day_site::SaleLineBytes;
using day_site::TextAt;
using test_support::Line;
using test_support::RunResult;

constexpr char kSales[] = "ORDER1.QUE";
constexpr char kSelector[] = "INDICE2.QUE";
constexpr char kAlternates[] = "XX2ABC.QTX";

using test_support::Int16At;

class Dcpqtx2Test : public day_site::DayProgramTest {
 protected:
  Dcpqtx2Test() {
    day_site::WriteStandardSite(site);
    // A fifth concept with a PLU, ENSALADA, beyond the end of the XX2 file.
    day_site::WriteConcept(site, Concept{7, "6020002", "ENSALADA", 'A', "1010003", "10007"});
    site.WriteText(kSelector, "12");  // on, for location 2
    const char* alternates[] = {
        "       ",
        "6010005",  // FILETE: SOPA DEL DIA
        "       ",  // REFRESCO: none
        "1010001",  // PROPINA: an ingredient's code
        "6010006",  // SOPA DEL DIA: item 6 of a group of 5
    };
    for (int n = 1; n <= 5; ++n) site.WriteRecord(kAlternates, n, alternates[n - 1]);
  }

  RunResult Run() { return RunNamed("DCPQTX2"); }
  // The day of 16 March: the ticket at record 2 (of the 15th) lies before
  // the date window and is never looked at.
  void Day(const std::vector<std::string>& records) {
    site.WriteRecord(kSales, 1, day_site::SalesHeaderBytes("031626"));
    site.WriteRecord(kSales, 2, day_site::TicketBytes("031526"));
    DayRecords(records);
  }
  double MarchUnits(int concept_record, int centre) {
    return DoubleAt(Record(day_site::kAccumulator, concept_record, 941),
                    test_support::CentreMonthPosition(centre, 3));
  }
};

std::string Sale(const std::string& plu, const std::string& description, const std::string& amount,
                 char location, const std::string& units = "1") {
  return SaleLineBytes({.units = units,
                        .plu = plu,
                        .description = description,
                        .amount = amount,
                        .location = location});
}

TEST_F(Dcpqtx2Test, PostsTheLinesOfTheChosenLocationUnderTheAlternateConcept) {
  Day({
      Sale("10001", "FILETE", "  240.00", '2', "2"),  // 3: under SOPA DEL DIA
      Sale("10001", "FILETE", "  115.00", '1'),       // 4: under FILETE
      Sale("20001", "REFRESCO", "   36.00", '2'),     // 5: blank alternate code
      Sale("20001", "REFRESCO", "   11.50", ' '),     // 6: location 0: under REFRESCO
      Sale("30001", "PROPINA", "   10.00", '2'),      // 7: not a concept's code
      Sale("10005", "SOPA", "   20.00", '2'),         // 8: outside the code structure
      Sale("10007", "ENSALADA", "   30.00", '2'),     // 9: beyond the end of the XX2 file
      day_site::TypedBytes('4'),                      // 10: ends the day
      Sale("10001", "FILETE", "  115.00", '1'),       // 11: not read
  });
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);

  // The units of location 2's FILETE line went to SOPA DEL DIA, day and
  // month; FILETE has only the line of location 1.
  EXPECT_DOUBLE_EQ(DayUnits(5, 3), 2);
  EXPECT_DOUBLE_EQ(MarchUnits(5, 3), 42);
  EXPECT_DOUBLE_EQ(DayUnits(2, 3), 1);
  EXPECT_DOUBLE_EQ(MarchUnits(2, 3), 41);
  EXPECT_DOUBLE_EQ(DayUnits(3, 4), 1);
  // The price written back is that of the alternate concept: 240 / 2 / 1.15
  // against SOPA's 0 is not lower, FILETE's 200.00 becomes 115 / 1.15.
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kConcepts, 5, 673), 666), 0);
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kConcepts, 2, 673), 666), 100);

  // Each line whose alternate code names no concept is an error line.
  ASSERT_GE(result.pages.size(), 1u);
  const std::vector<Line>& errors = result.pages[0].lines;
  ASSERT_EQ(errors.size(), 6u);
  EXPECT_EQ(errors[0].paper,
            ">>> REGISTRO:     5  PLU 20001  REFRESCO    1     36.00  POS  1  ALM 4"
            "  * PLU NO TIENE RECETA 2");
  const char* plus[] = {"20001", "30001", "10005", "10007"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(errors[i].paper.substr(25, 5), plus[i]);
    EXPECT_NE(errors[i].paper.find("  * PLU NO TIENE RECETA 2"), std::string::npos) << i;
  }
  EXPECT_EQ(errors[5].At(47, 9), "    96.00");

  // One tax; the day of the header date, 16 March: history record 78.
  EXPECT_EQ(TextAt(Record(day_site::kClosing, 1, 17), 1, 6), "260316");
  std::string history = Record(day_site::kHistory, 78, 128);
  ASSERT_EQ(history.size(), 128u);
  EXPECT_DOUBLE_EQ(DoubleAt(history, 9), (240 + 115) / 1.15);
  EXPECT_DOUBLE_EQ(DoubleAt(history, 89), 96 / 1.15);
  EXPECT_NEAR(DoubleAt(history, 97), 0.15 * (240 + 115 + 11.5 + 96) / 1.15, 1e-9);
  EXPECT_EQ(test_support::FindLine(result.pages, "IVBSS"), nullptr);
  const Line* sopa = test_support::FindLine(result.pages, "6010005");
  ASSERT_NE(sopa, nullptr);
  EXPECT_EQ(sopa->At(76, 7), "      2");

  // Neither the ingredient-use accumulator nor the settings file was opened.
  EXPECT_FALSE(site.Exists("LCIABC.DAT"));
  // The mixed routine set draws the header in black on grey.
  EXPECT_EQ(result.screen.Foreground(2, 3), 0);
  EXPECT_EQ(result.screen.Background(2, 3), 7);
  EXPECT_EQ(result.screen.At(23, 2, 30), "EL PROCESO TERMINO, GRACIAS...");
}

TEST_F(Dcpqtx2Test, DoesNotReadTheSettingsFile) {
  std::filesystem::remove(site.PathOf("CORCRT.GRL"));
  Day({Sale("10001", "FILETE", "  115.00", '1')});
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_FALSE(site.Exists("CORCRT.GRL"));
}

TEST_F(Dcpqtx2Test, WithTheSwitchOffEveryLineTakesTheConceptOfItsPlu) {
  for (const char* selector : {"02", " 2", "", "X2"}) {
    SCOPED_TRACE(selector);
    site.WriteText(kSelector, selector);
    site.WriteRecord(day_site::kClosing, 1, std::string(17, ' '));
    Day({Sale("10001", "FILETE", "  115.00", '2'), Sale("20001", "REFRESCO", "   11.50", '2')});
    RunResult result = Run();
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    EXPECT_DOUBLE_EQ(DayUnits(2, 3), 1);
    EXPECT_DOUBLE_EQ(DayUnits(5, 3), 0);
    EXPECT_DOUBLE_EQ(DayUnits(3, 4), 1);
    EXPECT_EQ(test_support::FindLine(result.pages, "RECETA 2"), nullptr) << printout;
  }
}

TEST_F(Dcpqtx2Test, LocationZeroTakesTheLinesWithABlankLocation) {
  site.WriteText(kSelector, "10");
  Day({Sale("10001", "FILETE", "  115.00", ' '), Sale("10001", "FILETE", "  115.00", '0'),
       Sale("10001", "FILETE", "  115.00", '1')});
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_DOUBLE_EQ(DayUnits(5, 3), 2);
  EXPECT_DOUBLE_EQ(DayUnits(2, 3), 1);
}

TEST_F(Dcpqtx2Test, LeavesTheIndexSortedWithTheAlternateCodes) {
  Day({Sale("10001", "FILETE", "  115.00", '1')});
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  ASSERT_EQ(site.RecordCount(day_site::kIndex, 21), 5);
  struct Expected {
    const char* plu;
    const char* code;
    const char* alternate;
    int record;
  };
  const Expected expected[] = {
      {"10001", "6010002", "6010005", 2}, {"10005", "6010005", "6010006", 5},
      {"10007", "6020002", nullptr, 7},  // beyond the end of the XX2 file
      {"20001", "6010003", "       ", 3}, {"30001", "6010004", "1010001", 4},
  };
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const Expected& e = expected[n - 1];
    std::string record = Record(day_site::kIndex, n, 21);
    EXPECT_EQ(TextAt(record, 1, 5), e.plu);
    EXPECT_EQ(TextAt(record, 6, 7), e.code);
    if (e.alternate) EXPECT_EQ(TextAt(record, 13, 7), e.alternate);
    EXPECT_EQ(Int16At(record, 20), e.record);
  }
}

TEST_F(Dcpqtx2Test, RefusesADayAlreadyClosed) {
  Day({Sale("10001", "FILETE", "  115.00", '1')});
  site.WriteRecord(day_site::kClosing, 1, "26031626031608:00");
  day_site::InstallPointOfSaleMenu(site);
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_TRUE(site.Exists(day_site::kMenuRan));
  EXPECT_FALSE(result.printed);
  EXPECT_DOUBLE_EQ(DayUnits(2, 3), 9);
}

}  // namespace
