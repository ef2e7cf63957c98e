// CMXQTX run headless on the small restaurant site with a "VENTAS.CSV" of
// its own: the accumulator, the day history and the status files read at
// their byte positions, the screen, and HSPQTX started as a child.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/scenario/day_program_test.h"
#include "tests/scenario/day_site.h"
#include "tests/support/program_runner.h"
#include "tests/support/site_builder.h"

namespace {

using day_site::TextAt;
using test_support::DoubleAt;
using test_support::FloatAt;
using test_support::RecordBuilder;
using test_support::RunResult;

constexpr char kHeader[] =
    "TICKET,CODIGO,DESCRIPCION,GRUPO,LINEA,TIPO,CANTIDAD,IMPORTE,CENTRO,FECHA";
constexpr char kDate[] = "20260315";
constexpr int kSlot = 77;  // 15 March: (3 - 1) x 31 + 15
constexpr int kYear = 26;

// One data line: fields 1-10, fields 3-5 filled with text the closing does
// not read.
std::string CsvRow(const std::string& code, const std::string& sales_class,
                   const std::string& quantity, const std::string& amount,
                   const std::string& centre, const std::string& date = kDate,
                   const std::string& first = "1001") {
  return first + "," + code + ",ARTICULO,01,02," + sales_class + "," + quantity + "," + amount +
         "," + centre + "," + date;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

class CmxqtxTest : public day_site::DayProgramTest {
 protected:
  CmxqtxTest() {
    day_site::WriteStandardSite(site);
    // Percentages that the closing's costing must not apply.
    std::string parameters = Record(day_site::kParameters, 1, 512);
    parameters.replace(259, 12, RecordBuilder(12).Float(1, 10).Float(5, 20).Float(9, 15).Bytes());
    site.WriteRecord(day_site::kParameters, 1, parameters);
    // FILETE's ingredient costs 2.46789: rounded to 2.4679 before it is
    // multiplied.
    day_site::WriteIngredient(site, 1, "1010001", 2.46789);
  }

  void Export(const std::vector<std::string>& lines) { site.WriteText("VENTAS.CSV", Lines(lines)); }

  RunResult Run(const std::string& keys = "") {
    std::string path = std::string(VELOR_BIN_DIR) + ":" + std::getenv("PATH");
    return RunNamed("CMXQTX", keys, {{"PATH", path}});
  }

  double CentreDay(int concept_record, int centre) {
    return DoubleAt(Record(day_site::kAccumulator, concept_record, 941),
                    test_support::CentreDayPosition(centre));
  }
  double CentreMonth(int concept_record, int centre, int month) {
    return DoubleAt(Record(day_site::kAccumulator, concept_record, 941),
                    test_support::CentreMonthPosition(centre, month));
  }
  char DayStatus(int year = kYear, int slot = kSlot) {
    std::string record = Record("STACIE.QTX", year, 372);
    return record.size() >= static_cast<size_t>(slot) ? record[slot - 1] : '\0';
  }
  std::string LastRunResult() { return site.ReadFile("STACIE2.QTX"); }
};

TEST_F(CmxqtxTest, ClosesADayFromTheExport) {
  site.WriteRecord(day_site::kHistory, kSlot, RecordBuilder(128, 'x').Bytes());
  Export({kHeader, CsvRow("6010002", "A", "2", "240.00", "3"),
          CsvRow("6010003", "B", "3", "36.00", "4", "20260401"),
          CsvRow("6010005", "a", "1.5", "15.00", "7"), CsvRow("6010002", "A", "1", "120.00", "0"),
          CsvRow("6010003", "B", "1", "12.00", ""), CsvRow("6010003", "B", "1", "12.00", "12")});
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();

  // The day blocks cleared first (yesterday's 9 units of centre 3 gone),
  // then every line posted to its centre; the month blocks added to.
  EXPECT_DOUBLE_EQ(CentreDay(2, 3), 2);
  EXPECT_DOUBLE_EQ(CentreDay(2, 1), 1);
  EXPECT_DOUBLE_EQ(CentreMonth(2, 3, 3), 42);
  EXPECT_DOUBLE_EQ(CentreMonth(2, 1, 3), 1);
  EXPECT_DOUBLE_EQ(CentreDay(3, 4), 3);
  EXPECT_DOUBLE_EQ(CentreDay(3, 1), 2);  // a blank centre and centre 12
  EXPECT_DOUBLE_EQ(CentreDay(3, 3), 0);
  EXPECT_DOUBLE_EQ(CentreMonth(3, 4, 3), 3);  // only line 2's date counts
  EXPECT_DOUBLE_EQ(CentreMonth(3, 4, 4), 0);
  EXPECT_DOUBLE_EQ(CentreDay(5, 7), 1.5);
  EXPECT_EQ(TextAt(Record(day_site::kAccumulator, 2, 941), 1, 5), "10001");

  // The day history: line counts, units, amounts and quantity x unit cost,
  // the costs without any percentage; bytes 105-128 as they were.
  std::string history = Record(day_site::kHistory, kSlot, 128);
  EXPECT_FLOAT_EQ(FloatAt(history, 1), 2);
  EXPECT_FLOAT_EQ(FloatAt(history, 5), 3);
  EXPECT_DOUBLE_EQ(DoubleAt(history, 9), 360);
  EXPECT_NEAR(DoubleAt(history, 17), 3 * 2.4679, 1e-9);
  EXPECT_FLOAT_EQ(FloatAt(history, 41), 4);  // "a" is a beverage
  EXPECT_FLOAT_EQ(FloatAt(history, 45), 6.5);
  EXPECT_DOUBLE_EQ(DoubleAt(history, 49), 75);
  EXPECT_NEAR(DoubleAt(history, 57), 5 * 2 + 1.5 * 1.5, 1e-9);
  for (int at : {25, 33, 65, 73, 81, 89, 97}) EXPECT_EQ(DoubleAt(history, at), 0) << at;
  EXPECT_EQ(history.substr(104), std::string(24, 'x'));

  // The status files, the date and the parameter record; the concept's
  // stored cost is not written.
  EXPECT_EQ(DayStatus(), '1');
  EXPECT_EQ(LastRunResult(), "1");
  EXPECT_EQ(site.ReadFile("MES.QTX"), kDate);
  EXPECT_EQ(TextAt(Record(day_site::kParameters, 1, 512), 278, 6), "260315");
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kConcepts, 2, 673), 634), 0);
  EXPECT_FALSE(result.printed);  // no "IMPRIME.QTX": no report

  // The box.
  ASSERT_TRUE(result.has_screen);
  const test_support::Screen& screen = result.screen;
  EXPECT_EQ(screen.At(10, 28, 19), "┌─────────────────┐");
  EXPECT_EQ(screen.At(11, 28, 19), "│ Registros     6 │");
  EXPECT_EQ(screen.At(12, 28, 19), "│ Fin de proceso  │");
  EXPECT_EQ(screen.At(13, 28, 19), "└─────────────────┘");
  EXPECT_EQ(screen.Foreground(10, 46), 0);
  EXPECT_EQ(screen.Foreground(12, 28), 0);
  EXPECT_EQ(screen.Foreground(13, 28), 0);
  EXPECT_EQ(screen.Foreground(12, 46), 15);
  EXPECT_EQ(screen.Foreground(13, 29), 15);
  EXPECT_EQ(screen.Foreground(13, 46), 15);
  EXPECT_EQ(screen.Foreground(11, 30), 15);
  EXPECT_EQ(screen.Foreground(12, 30), 4);
  EXPECT_EQ(screen.Background(12, 30), 7);
  EXPECT_TRUE(result.problems.empty()) << result.problems.front();
}

TEST_F(CmxqtxTest, AConceptNotFoundWaitsWithItsMessageOnRow18) {
  Export({kHeader, CsvRow("6010099", "A", "1", "10.00", "1")});
  RunResult result = Run("xy");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  ASSERT_FALSE(result.screen_log.empty());
  const test_support::Screen& wait = result.screen_log.front();
  EXPECT_EQ(wait.wait, 1);
  EXPECT_EQ(wait.At(11, 29, 17), "Iniciando  100.0%");
  EXPECT_EQ(wait.At(12, 29, 17), std::string(17, ' '));
  EXPECT_EQ(wait.Foreground(12, 29), 1);
  EXPECT_EQ(wait.Row(18).substr(0, 28), " NO EXISTE LA RECETA:6010099");
}

// A refused day changes no file but "STACIE2.QTX", which says "0".
class RefusedDayTest : public CmxqtxTest {
 protected:
  RefusedDayTest() { site.WriteText("STACIE2.QTX", "1"); }

  void ExpectOnlyTheResultChanged(const std::map<std::string, std::string>& before) {
    std::map<std::string, std::string> after = day_site::Snapshot(site);
    for (const auto& [name, bytes] : after) {
      if (name == "STACIE2.QTX" || name == "VENTAS.CSV") continue;
      // Opening the file set creates the files it lacks, empty.
      auto was = before.find(name);
      EXPECT_EQ(bytes, was != before.end() ? was->second : "") << name << " changed";
    }
    EXPECT_EQ(LastRunResult(), "0");
  }
};

TEST_F(RefusedDayTest, ABadDateIsShownAndRefused) {
  for (const std::string date : {"20261315", "20260015", "20260332", "20260300", "2026-3-5", ""}) {
    SCOPED_TRACE(date);
    site.WriteText("STACIE2.QTX", "1");
    Export({kHeader, CsvRow("6010002", "A", "2", "240.00", "3", date)});
    std::map<std::string, std::string> before = day_site::Snapshot(site);
    RunResult result = Run("x");
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    ExpectOnlyTheResultChanged(before);
    EXPECT_EQ(result.screen.At(11, 29, 17), " Fecha invalida  ");
    std::string shown = "    " + date + "     ";
    shown.resize(17, ' ');
    EXPECT_EQ(result.screen.At(12, 29, 17), shown);
    EXPECT_EQ(result.screen.Foreground(11, 30), 15);
    EXPECT_EQ(result.screen.Foreground(12, 33), 4);
    EXPECT_EQ(result.screen.cursor_row, 14);
    EXPECT_EQ(result.screen.cursor_col, 29);
  }
}

TEST_F(RefusedDayTest, LineTwoWithoutATenthFieldIsABadDate) {
  Export({kHeader, "1001,6010002,ARTICULO,01,02,A,2,240.00,3"});
  std::map<std::string, std::string> before = day_site::Snapshot(site);
  RunResult result = Run("x");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  ExpectOnlyTheResultChanged(before);
  EXPECT_EQ(result.screen.At(11, 29, 17), " Fecha invalida  ");
}

TEST_F(RefusedDayTest, TheYear00EndsWithoutAMessage) {
  Export({kHeader, CsvRow("6010002", "A", "2", "240.00", "3", "20000315")});
  std::map<std::string, std::string> before = day_site::Snapshot(site);
  RunResult result = Run();  // no key: the run must not wait
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  ExpectOnlyTheResultChanged(before);
  EXPECT_EQ(result.screen.At(11, 29, 17), "Interfase CORBEX ");
  EXPECT_EQ(result.screen.At(12, 29, 17), std::string(17, ' '));
}

TEST_F(RefusedDayTest, ADayAlreadyClosedIsRefused) {
  std::string days(372, ' ');
  days[kSlot - 1] = '1';
  site.WriteRecord("STACIE.QTX", kYear, days);
  Export({kHeader, CsvRow("6010002", "A", "2", "240.00", "3")});
  std::map<std::string, std::string> before = day_site::Snapshot(site);
  RunResult result = Run("x");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  ExpectOnlyTheResultChanged(before);
  // The units of the first run stay for the recipe explosion.
  EXPECT_DOUBLE_EQ(CentreDay(2, 3), 9);
  EXPECT_EQ(result.screen.At(11, 29, 17), "Ya hizo el cierre");
  EXPECT_EQ(result.screen.At(12, 29, 17), "del dia 20260315 ");
  EXPECT_EQ(result.screen.Foreground(12, 29), 15);
  EXPECT_EQ(result.screen.Foreground(12, 37), 4);
}

TEST_F(RefusedDayTest, AnExportWithoutADataLineClosesNothing) {
  for (const std::vector<std::string>& lines :
       std::vector<std::vector<std::string>>{{}, {kHeader}, {kHeader, ""}, {""}}) {
    site.WriteText("STACIE2.QTX", "1");
    Export(lines);
    std::map<std::string, std::string> before = day_site::Snapshot(site);
    RunResult result = Run("x");
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    ExpectOnlyTheResultChanged(before);
    EXPECT_EQ(result.screen.At(11, 29, 17), " Registros     0 ");
    EXPECT_EQ(result.screen.At(12, 29, 17), "   VENTAS.CSV    ");
    EXPECT_EQ(result.screen.Foreground(11, 30), 15);
    EXPECT_EQ(result.screen.Foreground(12, 32), 4);
    EXPECT_EQ(result.screen.cursor_row, 14);
    EXPECT_EQ(result.screen.cursor_col, 29);
    EXPECT_TRUE(result.screen_log.size() >= 2 && result.screen_log[0].wait == 1);
  }
}

TEST_F(CmxqtxTest, Day31OfFebruaryIsAccepted) {
  Export({kHeader, CsvRow("6010002", "A", "2", "240.00", "3", "20260231")});
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(DayStatus(kYear, 62), '1');
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kHistory, 62, 128), 9), 240);
  EXPECT_DOUBLE_EQ(CentreMonth(2, 3, 2), 2);
  EXPECT_EQ(TextAt(Record(day_site::kParameters, 1, 512), 278, 6), "260231");
}

TEST_F(CmxqtxTest, LinesThatCannotBePostedAreErrorsAndTheDayStaysOpen) {
  Export({kHeader, CsvRow("6010002", "A", "2", "240.00", "3"),
          CsvRow("6010007", "A", "1", "10.00", "3"),  // deleted
          CsvRow("6010001", "A", "1", "10.00", "3"),  // a group title
          CsvRow("601002", "A", "1", "10.00", "3"),   // six characters
          CsvRow("1010001", "A", "1", "10.00", "3"),  // an ingredient
          CsvRow("6030002", "A", "1", "10.00", "3"),  // group 3 of 2
          "1001,6010003,ARTICULO,B,1,12.00",          // six fields
          "1001,6010003,\"REFRESCO, 600 ML\",01,02,B,1,12.00,4,20260315,EXTRA,9",
          ",6010003,ARTICULO,01,02,B,50,500.00,4,20260315",  // ends the data
          CsvRow("6010003", "B", "70", "700.00", "4")});
  RunResult result = Run("abcdefg");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();

  EXPECT_DOUBLE_EQ(CentreDay(2, 3), 2);
  EXPECT_DOUBLE_EQ(CentreDay(3, 4), 1);  // the quoted line; nothing after the empty field 1
  for (int n : {1, 7}) EXPECT_DOUBLE_EQ(CentreDay(n, 3), 0) << n;
  std::string history = Record(day_site::kHistory, kSlot, 128);
  EXPECT_FLOAT_EQ(FloatAt(history, 1), 1);
  EXPECT_DOUBLE_EQ(DoubleAt(history, 9), 240);
  EXPECT_DOUBLE_EQ(DoubleAt(history, 49), 12);
  EXPECT_EQ(DayStatus(), '0');
  EXPECT_EQ(LastRunResult(), "0");

  // Each refused line waited for a key with its message on row 18 (written
  // over the last one, whose seventh code character stays), then the end
  // waited for one.
  std::vector<std::string> messages;
  for (const test_support::Screen& screen : result.screen_log) {
    if (screen.wait > 0) messages.push_back(screen.At(18, 2, 27));
  }
  ASSERT_EQ(messages.size(), 7u);
  messages.pop_back();
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "NO EXISTE LA RECETA:6010007",
                          "NO EXISTE LA RECETA:6010001",
                          "NO EXISTE LA RECETA:6010021",
                          "NO EXISTE LA RECETA:1010001",
                          "NO EXISTE LA RECETA:6030002",
                          "LINEA INCOMPLETA: 8        ",
                      }))
      << result.screen.Dump();
  EXPECT_EQ(result.screen.At(11, 29, 17), " Registros     2 ");
  EXPECT_EQ(result.screen.At(12, 29, 17), " Errores       6 ");
  EXPECT_EQ(result.screen.cursor_row, 14);

  // A second run for the day is let through; its good lines add to the
  // month blocks again and the day closes.
  Export({kHeader, CsvRow("6010002", "A", "2", "240.00", "3")});
  RunResult second = Run();
  ASSERT_EQ(second.exit_status, 0) << second.Describe();
  EXPECT_EQ(DayStatus(), '1');
  EXPECT_EQ(LastRunResult(), "1");
  EXPECT_DOUBLE_EQ(CentreDay(2, 3), 2);
  EXPECT_DOUBLE_EQ(CentreDay(3, 4), 0);
  EXPECT_DOUBLE_EQ(CentreMonth(2, 3, 3), 44);
}

TEST_F(CmxqtxTest, TheAnalysisReportRunsAfterACleanClosingBeforeTheDayIsMarked) {
  // A stand-in for HSPQTX in the working directory, found before the one on
  // the path: it keeps what the day status and the history held when it ran.
  site.WriteText("HSPQTX", "#!/bin/sh\ncp STACIE.QTX STACIE.SEEN\ncp ANAABC.QTX ANA.SEEN\n");
  ::chmod(site.PathOf("HSPQTX").c_str(), 0755);
  struct Case {
    std::string print_switch;
    bool with_error;
    bool started;
  } cases[] = {{"1", false, true}, {"1", true, false}, {"0", false, false}, {"", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.print_switch + (c.with_error ? " with an error" : ""));
    site.WriteText("IMPRIME.QTX", c.print_switch);
    std::remove(site.PathOf("STACIE.QTX").c_str());
    std::remove(site.PathOf("STACIE.SEEN").c_str());
    std::vector<std::string> lines = {kHeader, CsvRow("6010002", "A", "2", "240.00", "3")};
    if (c.with_error) lines.push_back(CsvRow("6010099", "A", "1", "1.00", "3"));
    Export(lines);
    RunResult result = Run("xy");
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    EXPECT_EQ(site.Exists("STACIE.SEEN"), c.started);
    if (c.started) {
      std::string seen = site.ReadRecord("STACIE.SEEN", kYear, 372);
      EXPECT_NE(seen.size() >= kSlot ? seen[kSlot - 1] : '\0', '1');
      EXPECT_DOUBLE_EQ(DoubleAt(site.ReadRecord("ANA.SEEN", kSlot, 128), 9), 240);
    }
    EXPECT_EQ(DayStatus(), c.with_error ? '0' : '1');
  }
}

TEST_F(CmxqtxTest, AMissingExportEndsThroughTheErrorHandler) {
  RunResult result = Run("x");
  EXPECT_EQ(result.exit_status, 1) << result.Describe();
  EXPECT_EQ(result.screen.At(24, 1, 22), "Error en los datos  53");
  EXPECT_EQ(result.screen.Foreground(24, 1), 16);
  EXPECT_EQ(result.screen.Background(24, 1), 15);
  EXPECT_FALSE(site.Exists("STACIE2.QTX"));
}

// The message waits for a key: a script that is used up there still says
// what failed before it says that the keys ran out.
TEST_F(CmxqtxTest, AScriptUsedUpAtTheErrorMessageStillTellsTheError) {
  RunResult result = Run("");
  EXPECT_EQ(result.exit_status, 3) << result.Describe();
  EXPECT_EQ(result.screen.At(24, 1, 22), "Error en los datos  53");
  EXPECT_NE(result.stderr_text.find("CMXQTX: error 53 (file not found): "), std::string::npos)
      << result.stderr_text;
  EXPECT_NE(result.stderr_text.find("; then the key script used up\n"), std::string::npos)
      << result.stderr_text;
}

}  // namespace
