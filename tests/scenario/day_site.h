// A small restaurant site for the scenario tests of the day interface: the
// cost system's configuration and masters, the day's own files and a day
// sales file, every record written field by field at the byte positions of
// the layout tables (test_support::RecordBuilder, not the codecs), and small
// reads of the files the run writes, at the same positions.
#ifndef TESTS_SCENARIO_DAY_SITE_H_
#define TESTS_SCENARIO_DAY_SITE_H_

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "tests/support/cost_records.h"
#include "tests/support/day_records.h"
#include "tests/support/sales_records.h"
#include "tests/support/site_builder.h"

namespace day_site {

using test_support::RecordBuilder;
using test_support::Site;

inline constexpr char kSales[] = "ORDER1.QUE";
inline constexpr char kConcepts[] = "CONABC.DAT";
inline constexpr char kParameters[] = "PARABC.DAT";
inline constexpr char kAccumulator[] = "LCCABC.DAT";
inline constexpr char kRouting[] = "TSAABC.QTX";
inline constexpr char kAdjustments[] = "AJUSTEAB.QUE";
inline constexpr char kHistory[] = "ANAABC.QTX";
inline constexpr char kClosing[] = "CIERRE.DWK";
inline constexpr char kIndex[] = "PLCABC.QTX";

// Reads at 1-based positions of a record.
using test_support::DoubleAt;
using test_support::FloatAt;
inline std::string TextAt(const std::string& record, int position, int width) {
  return record.substr(position - 1, width);
}

// The records of the day sales file.
using test_support::LinkBytes;
using test_support::Number5;
using test_support::SaleLine;
using test_support::SaleLineBytes;
using test_support::SalesHeaderBytes;
using test_support::TicketBytes;
using test_support::TypedBytes;

// The PLUs of the site's concepts and of the unknown article of the normal
// day. The builds that ignore a PLU with a zero as its second or third
// character are run on kPlusWithoutZeros.
struct PluSet {
  std::string filete = "10001";
  std::string refresco = "20001";
  std::string propina = "30001";
  std::string sopa = "10005";
  std::string unknown = "50001";
  std::string courtesy = "94001";
};
inline const PluSet kPlusWithoutZeros{"11111", "21111", "31111", "11115", "51111", "94111"};

// Concept records: 2 groups of 5 (records 1-10).
struct Concept {
  int record;
  std::string code;
  std::string description = "";
  char sales_class;
  std::string ingredient;  // the one component of list 1, quantity 1
  std::string plu = "";
  double net_unit_price = 0;
  double stored_cost = 0;
  uint8_t status = 0;
  double ideal_cost_percent = 0;
  float ingredient_quantity = 1;
};

// A concept record and its accumulator record: yesterday's day units of
// centre 3 (cleared by a run) and 40 units of March so far in centre 3.
inline void WriteConcept(const Site& site, const Concept& c) {
  test_support::ConceptFields fields{.code = c.code,
                                     .description = c.description,
                                     .status = c.status,
                                     .own_percent = 0,
                                     .ideal_cost_percent = c.ideal_cost_percent,
                                     .stored_cost = c.stored_cost,
                                     .class_field = std::string(1, c.sales_class),
                                     .net_unit_price = c.net_unit_price};
  if (!c.ingredient.empty()) fields.lists[0] = {{c.ingredient, c.ingredient_quantity}};
  RecordBuilder r = test_support::ConceptBuilder(fields);
  r.Double(626, 0).Double(642, 0).Double(650, 0);
  site.WriteRecord(kConcepts, c.record, r.Bytes());
  site.WriteRecord(kAccumulator, c.record,
                   test_support::CentreSalesBytes(c.plu, {{3, 9}}, {{{3, 3}, 40}}));
}

// An ingredient whose recipe unit costs cost.
inline void WriteIngredient(const Site& site, int record, const std::string& code, double cost) {
  site.WriteRecord("INGABC.DAT", record,
                   test_support::IngredientBytes({.code = code,
                                                  .description = "INSUMO",
                                                  .purchase_unit = "",
                                                  .recipe_unit = "PZA",
                                                  .purchase_cost = cost,
                                                  .recipe_unit_cost = cost,
                                                  .factor = 1,
                                                  .fill = ' '}));
}

// The site of the normal day:
//   concepts 1 (title CARNES), 2 FILETE (A, cost 30.00, PLU 10001, stored
//   price 200.00), 3 REFRESCO (B, cost 2.00, PLU 20001), 4 PROPINA (N, PLU
//   30001), 5 SOPA (A, PLU 10005, not sold), 6 (title BEBIDAS), 7-10 deleted;
//   terminal 1 routes super-categories 1, 3 and 5 to centre 3 and 2 to
//   centre 4; CIERRE.DWK holds 14 March 2026.
inline void WriteStandardSite(const Site& site, const PluSet& plus = {}) {
  site.WriteRecord("CORVAN.DWK", 1, test_support::ConfigurationBytes("ABC", ".DAT"));
  site.WriteRecord(
      kParameters, 1,
      test_support::ParameterBuilder({.company = "RESTAURANTE EL PORTAL",
                                      .code_structure = {1, 10, 1, 10, 1, 10, 1, 10, 2, 5, 1, 10},
                                      .last_sales_date = "260314",
                                      .sales_tax_percent = 15,
                                      .report_options = "11   1    "})
          .Bytes());

  WriteIngredient(site, 1, "1010001", 30);
  WriteIngredient(site, 2, "1010002", 2);
  WriteIngredient(site, 3, "1010003", 1.5);

  const Concept concepts[] = {
      {1, "6010001", "CARNES", ' ', "", "     "},
      {2, "6010002", "FILETE DE RES", 'A', "1010001", plus.filete, 200},
      {3, "6010003", "REFRESCO", 'B', "1010002", plus.refresco},
      {4, "6010004", "PROPINA", 'N', "1010003", plus.propina},
      {5, "6010005", "SOPA DEL DIA", 'A', "1010003", plus.sopa, 0, 7.5},
      {6, "6020001", "BEBIDAS", ' ', "", "     "},
      {7, "6020002", "", ' ', "", "     ", 0, 0, 255},
      {8, "6020003", "", ' ', "", "     ", 0, 0, 255},
      {9, "6020004", "", ' ', "", "     ", 0, 0, 255},
      {10, "6020005", "", ' ', "", "     ", 0, 0, 255},
  };
  for (const Concept& c : concepts) WriteConcept(site, c);

  test_support::WriteRouting(site, kRouting, 1, 1, '3');
  test_support::WriteRouting(site, kRouting, 1, 2, '4');
  test_support::WriteRouting(site, kRouting, 1, 3, '3');
  test_support::WriteRouting(site, kRouting, 1, 5, '3');

  site.WriteRecord("TERMPOS.QUE", 1, std::string(20, ' '));
  for (int n = 1; n <= 15; ++n) {
    site.WriteRecord(kAdjustments, n, test_support::AdjustmentBytes("", "", 1, 2, 3, 4));
  }
  site.WriteRecord("CORCRT.GRL", 1, RecordBuilder(104, '0').Bytes());
  site.WriteRecord(kClosing, 1,
                   RecordBuilder(17, ' ')
                       .Text(1, 6, "260314")
                       .Text(7, 6, "260314")
                       .Text(13, 5, "23:10")
                       .Bytes());
}

// The normal day of 15 March 2026:
//   3 FILETE 2 units 240.00, prorated by a courtesy of 24.00 over a base of
//     240.00 (records 4-5); 6 REFRESCO 3 units 36.00; 7 PROPINA 12.00;
//   8 an unknown PLU for 60.00; 9 a voided FILETE.
inline void WriteNormalDay(const Site& site, const std::string& header_date = "031526",
                           const std::string& ticket_date = "031526", const PluSet& plus = {}) {
  site.WriteRecord(kSales, 1, SalesHeaderBytes(header_date));
  site.WriteRecord(kSales, 2, TicketBytes(ticket_date));
  site.WriteRecord(kSales, 3,
                   SaleLineBytes({.units = "2",
                                  .plu = plus.filete,
                                  .description = "FILETE",
                                  .amount = "  240.00",
                                  .first_link = 4}));
  site.WriteRecord(kSales, 4, LinkBytes("  240.00", 5));
  site.WriteRecord(
      kSales, 5,
      SaleLineBytes({.plu = plus.courtesy, .description = "CORTESIA", .amount = "   24.00"}));
  site.WriteRecord(
      kSales, 6,
      SaleLineBytes(
          {.units = "3", .plu = plus.refresco, .description = "REFRESCO", .amount = "   36.00"}));
  site.WriteRecord(
      kSales, 7,
      SaleLineBytes({.plu = plus.propina, .description = "PROPINA", .amount = "   12.00"}));
  site.WriteRecord(
      kSales, 8,
      SaleLineBytes({.plu = plus.unknown, .description = "NUEVO", .amount = "   60.00"}));
  site.WriteRecord(
      kSales, 9,
      SaleLineBytes(
          {.void_mark = 'V', .plu = plus.filete, .description = "FILETE", .amount = "  120.00"}));
}

// Every file of the site with its bytes.
inline std::map<std::string, std::string> Snapshot(const Site& site) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(site.path())) {
    if (!entry.is_regular_file()) continue;
    std::string name = entry.path().filename().string();
    files[name] = site.ReadFile(name);
  }
  return files;
}

// The point-of-sale side's menu "\CORPOS\PSMENU": a script that leaves
// the file kMenuRan in the site when it is started.
inline constexpr char kMenuRan[] = "PSMENU.RAN";
inline void InstallPointOfSaleMenu(const Site& site) {
  site.WriteText("CORPOS/PSMENU", "#!/bin/sh\necho ran > PSMENU.RAN\n");
  ::chmod(site.PathOf("CORPOS/PSMENU").c_str(), 0755);
}

// The ten option characters of the parameter record (bytes 318-327).
inline void SetReportOptions(const Site& site, const std::string& options) {
  std::string parameters = site.ReadRecord(kParameters, 1, 512);
  parameters.replace(317, 10, RecordBuilder(10, ' ').Text(1, 10, options).Bytes());
  site.WriteRecord(kParameters, 1, parameters);
}

}  // namespace day_site

#endif  // TESTS_SCENARIO_DAY_SITE_H_
