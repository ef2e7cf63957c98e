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
#include "tests/support/day_records.h"
#include "tests/support/print_decoder.h"
#include "tests/support/sales_records.h"

namespace dayinterface::testing {

inline constexpr char kSalesFile[] = "ORDER1.QUE";
inline constexpr char kAccumulatorFile[] = "LCCABC.DAT";
inline constexpr char kRoutingFile[] = "TSAABC.QTX";
inline constexpr char kAdjustmentTable[] = "AJUSTEAB.QUE";
inline constexpr char kHistoryFile[] = "ANAABC.QTX";
// Concept records of kTestCodeStructure: 2 groups of 20.
inline constexpr int kConceptRecords = 40;

// A sale line of "ORDER1.QUE" (type "1") as the tests of this site take it
// unless told: PLU 10001 "PLATILLO" for 100.00 at location 1.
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

inline std::string SaleLineBytes(const SaleLine& s) {
  return test_support::SaleLineBytes({.terminal = s.terminal,
                                      .units = s.unit_count,
                                      .void_mark = s.void_mark,
                                      .plu = s.plu,
                                      .description = s.description,
                                      .decimal_quantity = s.decimal_quantity,
                                      .amount = s.amount,
                                      .line_mark = s.line_mark,
                                      .location = s.location,
                                      .next_link = s.next_link,
                                      .first_link = s.first_link,
                                      .skip_mark = s.skip_mark});
}

// The other records of the day sales file.
using test_support::LinkBytes;
using test_support::Number5;
using test_support::SalesHeaderBytes;
using test_support::TicketBytes;
using test_support::TypedBytes;

using test_support::AdjustmentBytes;
using test_support::RoutingBytes;

struct DayTestSite {
  explicit DayTestSite(DayInterfaceRules rules = Dcpqtx3Rules())
      : lib(*fake.env, common::Edition::kA), day(lib, std::move(rules)) {
    costing::testing::PutRecord(files(), "CORVAN.DWK", 72, 1,
                                costing::testing::ConfigurationBytes());
    parameter =
        test_support::ParameterBuilder({.company = "RESTAURANTE DE PRUEBA",
                                        .code_structure = costing::testing::kTestCodeStructure,
                                        .sales_tax_percent = 15,
                                        .report_options = "11   1    "});
    costing::testing::PutRecord(files(), kSalesFile, 128, 1, SalesHeaderBytes("031526"));
    for (int n = 1; n <= kConceptRecords; ++n) {
      costing::testing::ConceptSpec deleted;
      deleted.status = 255;
      costing::testing::PutRecord(files(), "CONABC.DAT", 673, n,
                                  costing::testing::ConceptBytes(deleted));
      costing::testing::PutRecord(files(), kAccumulatorFile, 941, n,
                                  test_support::CentreSalesBytes("     "));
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
                                test_support::CentreSalesBytes(plu));
  }
  // Routing of a terminal's super-category to a centre.
  void PutRouting(int terminal, int super_category, char centre, int defined = 1) {
    costing::testing::PutRecord(
        files(), kRoutingFile, 4, test_support::RoutingRecord(terminal, super_category),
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
    return test_support::RecordIn(files().Contents(name), n, length);
  }

  platform::FakeEnv fake;
  common::Library lib;
  DaySession day;
  costing::testing::Bytes parameter{512};
};

}  // namespace dayinterface::testing

#endif  // DAYINTERFACE_DAY_TEST_SITE_H_
