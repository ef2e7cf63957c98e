// A day-interface site in fake files for the unit tests of the day
// interface (this folder and dayclose/): the cost system's set of
// test_site.h with the day's own files (day sales file, terminal routing,
// adjustment table), every record written at the byte positions of its
// layout by the test writer, and a session opened on it the way the driver
// opens it.
#ifndef DAYINTERFACE_DAY_TEST_SITE_H_
#define DAYINTERFACE_DAY_TEST_SITE_H_

#include <string>
#include <vector>

#include "common/library.h"
#include "costing/master_file_set.h"
#include "costing/test_site.h"
#include "dayinterface/day_interface_rules.h"
#include "dayinterface/day_session.h"
#include "dayinterface/day_steps.h"
#include "dayinterface/plu_index.h"
#include "platform/env.h"
#include "tests/support/print_decoder.h"

namespace dayinterface::testing {

inline constexpr char kSalesFile[] = "ORDER1.QUE";
inline constexpr char kAccumulatorFile[] = "LCCABC.DAT";
inline constexpr char kRoutingFile[] = "TSAABC.QTX";
inline constexpr char kAdjustmentTable[] = "AJUSTEAB.QUE";
inline constexpr char kHistoryFile[] = "ANAABC.QTX";
// Concept records of kTestCodeStructure: 2 groups of 20.
inline constexpr int kConceptRecords = 40;

// A sale line of "ORDER1.QUE" (type "1"); texts as the point of sale writes
// them.
struct SaleLine {
  std::string terminal = "01";
  std::string unit_count = "1";
  char void_mark = ' ';
  std::string plu = "10001";
  std::string description = "PLATILLO";
  std::string decimal_quantity = "";  // bytes 61-68, blank unless given
  std::string amount = "  100.00";
  char line_mark = ' ';
  char location = '1';
  int next_link = 0;
  int first_link = 0;
  char skip_mark = ' ';
};

inline std::string Number5(int n) {
  char text[8];
  snprintf(text, sizeof text, "%5d", n);
  return text;
}

inline std::string SaleLineBytes(const SaleLine& s) {
  costing::testing::Bytes b(128, ' ');
  b.RawText(9, "1").RawText(17, 2, s.terminal).RawText(29, 1, s.unit_count).Byte(30, s.void_mark);
  b.RawText(31, 5, s.plu).RawText(37, 8, s.description).RawText(61, 8, s.decimal_quantity);
  b.RawText(70, 8, s.amount).Byte(80, s.line_mark).Byte(111, s.location);
  b.RawText(112, 5, Number5(s.next_link))
      .RawText(117, 5, Number5(s.first_link))
      .Byte(122, s.skip_mark);
  return b.str();
}

inline std::string TicketBytes(const std::string& mmddyy) {
  costing::testing::Bytes b(128, ' ');
  b.RawText(9, "0").RawText(10, 6, mmddyy);
  return b.str();
}

inline std::string HeaderBytes(const std::string& file_header_date) {
  costing::testing::Bytes b(128, ' ');
  b.RawText(41, 6, file_header_date);
  return b.str();
}

// A record of another type ("2", "9", ...).
inline std::string TypedBytes(char type) {
  costing::testing::Bytes b(128, ' ');
  b.Byte(9, static_cast<uint8_t>(type));
  return b.str();
}

// The link record of a line: the base of the proration and the chain start.
inline std::string LinkBytes(const std::string& base, int first_link) {
  costing::testing::Bytes b(128, ' ');
  b.RawText(9, "2").RawText(46, 8, base).RawText(117, 5, Number5(first_link));
  return b.str();
}

inline std::string RoutingBytes(int defined, char super_category, char centre) {
  costing::testing::Bytes b(4);
  b.Int16(1, static_cast<int16_t>(defined)).Byte(3, super_category).Byte(4, centre);
  return b.str();
}

inline std::string AdjustmentBytes(const std::string& plu, const std::string& name,
                                   double sales_food = 0, double sales_beverage = 0,
                                   double cost_food = 0, double cost_beverage = 0) {
  costing::testing::Bytes b(52);
  b.RawText(1, 5, plu).RawText(6, 15, name).Double(21, sales_food).Double(29, sales_beverage);
  b.Double(37, cost_food).Double(45, cost_beverage);
  return b.str();
}

struct DayTestSite {
  explicit DayTestSite(DayInterfaceRules rules = Dcpqtx3Rules())
      : lib(*fake.env, common::Edition::kA), day(lib, std::move(rules)) {
    costing::testing::PutRecord(files(), "CORVAN.DWK", 72, 1,
                                costing::testing::ConfigurationBytes());
    parameter = costing::testing::ParameterBytes();
    parameter.RawText(1, 35, "RESTAURANTE DE PRUEBA").Float(314, 15).RawText(318, 10, "11   1    ");
    costing::testing::PutRecord(files(), kSalesFile, 128, 1, HeaderBytes("031526"));
    for (int n = 1; n <= kConceptRecords; ++n) {
      costing::testing::ConceptSpec deleted;
      deleted.status = 255;
      costing::testing::PutRecord(files(), "CONABC.DAT", 673, n,
                                  costing::testing::ConceptBytes(deleted));
      costing::testing::PutRecord(files(), kAccumulatorFile, 941, n,
                                  costing::testing::CentreSalesBytes("     "));
    }
    for (int n = 1; n <= 15; ++n) {
      costing::testing::PutRecord(files(), kAdjustmentTable, 52, n, AdjustmentBytes("     ", ""));
    }
    costing::testing::PutRecord(files(), "TERMPOS.QUE", 20, 1, std::string(20, ' '));
  }

  platform::FakeFileSystem& files() { return *fake.files; }

  // Concept record n (code 6-GG-NNNN of its place) sold under plu.
  void PutConcept(int n, costing::testing::ConceptSpec spec, const std::string& plu) {
    char code[16];
    snprintf(code, sizeof code, "6%02d%04d", (n - 1) / 20 + 1, (n - 1) % 20 + 1);
    if (spec.code == costing::testing::ConceptSpec().code) spec.code = code;
    costing::testing::PutRecord(files(), "CONABC.DAT", 673, n,
                                costing::testing::ConceptBytes(spec));
    costing::testing::PutRecord(files(), kAccumulatorFile, 941, n,
                                costing::testing::CentreSalesBytes(plu));
  }
  // Routing of a terminal's super-category to a centre.
  void PutRouting(int terminal, int super_category, char centre, int defined = 1) {
    costing::testing::PutRecord(
        files(), kRoutingFile, 4, (terminal - 1) * 8 + super_category,
        RoutingBytes(defined, static_cast<char>('0' + super_category), centre));
  }
  void PutSale(int n, const std::string& bytes) {
    costing::testing::PutRecord(files(), kSalesFile, 128, n, bytes);
  }

  // The set opened and the start-up values loaded as the driver does
  // (without the screen), the day sales file open, the run's constants set
  // and the PLU index built.
  void Open() {
    costing::testing::PutRecord(files(), "PARABC.DAT", 512, 1, parameter.str());
    day.printer().SetWidth(150);
    day.run.OtherTypeLimit = day.rules.other_type_limit;
    day.run.SecondTaxPercent = day.rules.has_second_tax ? day.rules.second_tax_percent : 0;
    platform::FileSystem& fs = files();
    day.files.adjustments =
        costing::OpenRecords<costing::AdjustmentPluRecord>(fs, kAdjustmentTable, 52);
    day.run.IgnoredTerminals = costing::OpenRecordFile(fs, "TERMPOS.QUE", 20)->Get(1);
    day.files.set = costing::OpenMasterFileSet(fs, costing::Dcpqtx3FileOptions());
    costing::ReadParameterRecord(day.files.set, lib.state);
    day.files.sales = costing::OpenRecords<costing::SaleRecord>(fs, kSalesFile, 128);
    lib.state.HeaderDay = "07";
    lib.state.HeaderMonth = "Mar";
    lib.state.HeaderYear = "2026";
    day.run.SalesDateText = "031526";
    day.run.SalesDate = "260315";
    day.run.SalesMonth = 3;
    day.run.SalesDateDay = "15";
    day.run.SalesDateMonthName = "Mar";
    day.run.SalesDateYear = "26";
    BuildIndex(day, {});
  }

  std::vector<test_support::Page> Pages() const {
    return test_support::DecodePrintout(fake.printed());
  }
  std::string PrintedText() const { return test_support::RenderAsText(Pages()); }

  std::string Record(const std::string& name, int length, int n) {
    return files().Contents(name).substr(static_cast<size_t>(n - 1) * length, length);
  }

  platform::FakeEnv fake;
  common::Library lib;
  DaySession day;
  costing::testing::Bytes parameter{512};
};

}  // namespace dayinterface::testing

#endif  // DAYINTERFACE_DAY_TEST_SITE_H_
