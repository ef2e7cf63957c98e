/*
 * Writes a complete filling station site: parameters, ingredients, concepts with their
 * accumulators, terminal routing and one day of sales. The master files come first because the
 * sale lines reuse what they produce: sundry prices come from the ingredient costs and sundry PLUs
 * from the concept loop. Item numbers tie the parts together, with the same number standing for a
 * product in its ingredient and concept group. All random values come from one seeded generator,
 * so an extra draw anywhere changes every value after it.
 */
#include "tools/demo_fuel.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "costing/day_records.h"
#include "costing/master_records.h"
#include "costing/sales_records.h"
#include "fuel/company_name_record.h"
#include "platform/coding.h"
#include "tools/record_writer.h"

namespace tools {

namespace {

using costing::SaleRecord;

struct Fuel {
  const char* name;
  const char* plu;
  double cost_per_litre;
  double price_per_litre;
};
// Entry i is item i + 2 in group 1 of both ingredients and concepts, so MAGNA is item 2. The
// number of fuels is also written into the ingredient loop, the concept test for items 2 to 4 and
// the draw of a fuel for each sale line; change them together.
constexpr Fuel kFuels[] = {
    {"MAGNA", "10001", 19.20, 23.50},
    {"PREMIUM", "10002", 21.40, 25.80},
    {"DIESEL", "10003", 20.10, 24.90},
};
// Reused in turn through (item - 2) % 12, so item 14 is named like item 2. The 12 in those
// expressions has to match the length of this list.
const char* kSundryNames[] = {
    "ACEITE MOTOR 1L", "ANTICONGELANTE", "LIQUIDO FRENOS", "AGUA 600ML",
    "REFRESCO 355ML",  "PAPAS FRITAS",   "GALLETAS",       "LIMPIAPARABRISAS",
    "ADITIVO",         "CAFE",           "HIELO",          "CIGARROS"};

}  // namespace

FuelSiteSummary WriteFuelDemoSite(const std::string& directory, const FuelSiteSize& size) {
  std::filesystem::create_directories(directory);
  std::mt19937 random(size.seed);
  auto uniform = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  auto path = [&](const char* name) { return directory + "/" + name; };
  FuelSiteSummary summary;
  // Both groups get this many items. At least 3 sundries are needed: fewer would leave a fuel
  // without its item, while its PLU could still be sold.
  const int sundry_items = size.sundries + 1;  // the group title is item 0001

  WriteConfiguration(path("CORVAN.DWK"), {"C:INSEST.DAT", "C:SUBEST.DAT", "C:CONEST.DAT",
                                          "C:CUAEST.DAT", "C:PAREST.DAT", "C:COMEST.DAT"});
  {
    costing::ParameterRecord parameters;
    parameters.CompanyName = "GASOLINERA LA LOMA DEMO";
    // Pairs of group count and items per group. The first pair is for the ingredients and the
    // fifth for the concepts, and both have to agree with the records written below, since a
    // record's position follows from them.
    int structure[12] = {2, sundry_items, 1, 2, 1, 2, 1, 2, 2, sundry_items, 1, 2};
    for (int i = 0; i < 12; ++i) parameters.CodeStructure[i] = static_cast<int16_t>(structure[i]);
    parameters.ParameterSwitch1 = "  ";
    parameters.OmitDescriptionLines = "NO";
    parameters.UseStoredCost = "SI";
    parameters.LastSalesDate = "260305";
    parameters.StockReportByWarehouse = "000000000";
    parameters.SalesTaxPercent = 16;
    parameters.ReportOptions = "          ";
    RecordWriter(path("PAREST.DAT"), costing::ParameterRecord::kLength).Add(parameters);
  }

  // Ingredients: group 1 the fuels by the litre, group 2 the sundries.
  std::vector<double> sundry_price(sundry_items + 1, 0);
  {
    RecordWriter out(path("INSEST.DAT"), costing::IngredientRecord::kLength);
    auto add = [&](int group, int item, const std::string& name, double cost, const char* unit) {
      costing::IngredientRecord r;
      r.IngredientCode = Code('1', group, item);
      r.RecordStatusByte = ' ';
      r.IngredientDescription = name;
      r.PurchaseUnit = unit;
      r.PurchaseCost = cost;
      r.RecipeUnit = unit;
      r.RecipeUnitCost = cost;
      r.ConversionFactor = 1;
      out.Add(r);
    };
    for (int item = 1; item <= sundry_items; ++item) {
      if (item == 1) {
        add(1, 1, "COMBUSTIBLES", 0, "    ");
      } else if (item - 2 < 3) {
        add(1, item, kFuels[item - 2].name, kFuels[item - 2].cost_per_litre, "LT  ");
      } else {
        // Blank records fill group 1 up to its full size, so that group 2 starts where the
        // structure puts it: with 61 items its title is record 62.
        add(1, item, "", 0, "    ");
      }
    }
    for (int item = 1; item <= sundry_items; ++item) {
      if (item == 1) {
        add(2, 1, "VARIOS", 0, "    ");
        continue;
      }
      // Costs run from 8.00 to 60.00 and the selling price is 45 percent higher: a cost of 20.00
      // sells at 29.00.
      double cost = uniform(800, 6000) / 100.0;
      sundry_price[item] = cost * 1.45;
      add(2, item, kSundryNames[(item - 2) % 12], cost, "PZA ");
    }
  }
  for (const char* name : {"SUBEST.DAT", "COMEST.DAT"}) {
    RecordWriter out(path(name), costing::RecipeRecord::kLength);
    costing::RecipeRecord recipe;
    // The same status the concept loop gives to items it leaves empty.
    recipe.RecordStatusByte = 255;
    out.Add(recipe);
  }
  RecordWriter(path("CUAEST.DAT"), 68).AddBytes(std::string(68, ' '));

  // Concepts: group 1 the fuels, group 2 the sundries and the tips
  // ("N"); each with its PLU in the accumulator record.
  std::vector<std::string> sundry_plus;
  {
    RecordWriter concepts(path("CONEST.DAT"), costing::ConceptRecord::kLength);
    RecordWriter accumulators(path("LCCEST.DAT"), costing::ConceptCentreSalesRecord::kLength);
    for (int group = 1; group <= 2; ++group) {
      // Each pass adds one record to both files, even for an empty item; skipping one would shift
      // the PLUs against their concepts.
      for (int item = 1; item <= sundry_items; ++item) {
        costing::ConceptRecord c;
        costing::ConceptCentreSalesRecord lcc;
        c.ConceptCode = Code('6', group, item);
        c.RecordStatusByte = ' ';
        c.CostMark = "    ";
        c.ClassField = "        ";
        lcc.ConceptPlu = "     ";
        bool fuel = group == 1 && item >= 2 && item <= 4;
        // Also true for the last item, which is the tips, so the chain below has to test for the
        // tips first. With 60 sundries, items 2 to 60 are goods and item 61 is the tips.
        bool sundry = group == 2 && item >= 2;
        if (item == 1) {
          c.ConceptDescription = group == 1 ? "COMBUSTIBLES" : "LUBRICANTES Y VARIOS";
        } else if (fuel) {
          const Fuel& f = kFuels[item - 2];
          c.ConceptDescription = std::string(f.name) + " POR LITRO";
          // One litre sold uses one litre of the ingredient with the same item number.
          c.RecipeList3[0] = {Code('1', 1, item), 1.0f};
          c.ClassField = "A       ";
          lcc.ConceptPlu = f.plu;
        } else if (sundry && item == sundry_items) {
          c.ConceptDescription = "PROPINAS";
          c.ClassField = "N       ";
          lcc.ConceptPlu = "30001";
        } else if (sundry) {
          c.ConceptDescription = kSundryNames[(item - 2) % 12];
          c.RecipeList1[0] = {Code('1', 2, item), 1.0f};
          c.ClassField = "B       ";
          // Item 2 gets PLU 20002. The PLUs are collected in item order, so entry k belongs to
          // item k + 2.
          lcc.ConceptPlu = Fmt("%05.0f", 20000 + item);
          sundry_plus.push_back(lcc.ConceptPlu);
        } else {
          c.RecordStatusByte = 255;
        }
        // Titles and empty items do not count: 60 sundries give 3 fuels, 59 goods and the tips, 63
        // concepts in all.
        if (c.RecordStatusByte != 255 && item != 1) ++summary.concepts;
        c.ConceptDescription.resize(192, ' ');
        concepts.Add(c);
        accumulators.Add(lcc);
      }
    }
  }
  {
    // Terminals 01 and 02 are the islands (centre 1); terminal 03 is the
    // shop (centre 2).
    RecordWriter out(path("TSAEST.QTX"), costing::TerminalRoutingRecord::kLength);
    for (int terminal = 1; terminal <= 3; ++terminal) {
      // Eight records per terminal, the undefined categories 5 to 8 included, so terminal 3 starts
      // at record 17.
      for (int super_category = 1; super_category <= 8; ++super_category) {
        costing::TerminalRoutingRecord r;
        r.RoutingDefined = super_category <= 4 ? 1 : 0;
        r.RoutingSuperCategory = static_cast<char>('0' + super_category);
        r.RoutingCentre = terminal == 3 ? '2' : '1';
        out.Add(r);
      }
    }
  }
  // Opening the stream is enough to create the file, or to empty an existing one.
  for (const char* name : {"LCIEST.DAT", "TITEST.QTX"}) {
    std::ofstream(path(name), std::ios::binary);
  }
  {
    RecordWriter out(path("CORCRT.GRL"), 104);
    out.AddBytes(std::string(104, '0'));
  }
  {
    fuel::CompanyNameRecord company;
    company.CompanyName = "GASOLINERA LA LOMA DEMO";
    RecordWriter(path(fuel::kCompanyNameFileName), fuel::CompanyNameRecord::kLength).Add(company);
  }

  // The day: a ticket record before every sale line.
  RecordWriter sales(path(costing::kSalesFileName), costing::SaleRecord::kLength);
  // The header goes straight to the writer, past the counting add below, so the record count
  // starts at 1 by hand.
  sales.Add(SaleRecord::Blank().Set(SaleRecord::kFileHeaderDate, kFuelDemoDateMmddyy));
  summary.records = 1;
  auto add = [&](const SaleRecord& record) {
    sales.Add(record);
    ++summary.records;
  };
  auto ticket = [&](const std::string& time) {
    add(SaleRecord::Blank()
            .Set(SaleRecord::kRecordTime, time)
            .Set(SaleRecord::kRecordType, "0")
            .Set(SaleRecord::kTicketDate, kFuelDemoDateMmddyy));
  };
  int total = size.fuel_lines + size.sundry_lines + size.retail_lines;
  for (int n = 0; n < total; ++n) {
    int hour = n * 24 / (total ? total : 1);
    std::string time = Fmt("%02.0f", hour) + Fmt("%02.0f", uniform(0, 59));
    ticket(time);
    SaleRecord line = SaleRecord::Blank();
    line.Set(SaleRecord::kRecordTime, time)
        .Set(SaleRecord::kRecordType, "1")
        .Set(SaleRecord::kUnitCount, "1");
    // Fuel comes first, then sundries, then retail, and the hour follows n: with 160,000 fuel and
    // 40,000 sundry lines, the sundries begin in hour 19.
    if (n < size.fuel_lines) {
      const Fuel& f = kFuels[uniform(0, 2)];
      double litres = uniform(500, 6000) / 100.0;
      // The lower half of the positions belongs to terminal 01, the rest to 02: with 24 positions,
      // 1 to 12 and 13 to 24.
      int position = uniform(1, size.positions);
      line.Set(SaleRecord::kTerminalNumber, position <= size.positions / 2 ? "01" : "02")
          .Set(SaleRecord::kPluCode, f.plu);
      line.Set(SaleRecord::kDispenserPosition, Fmt("%3.0f", position))
          .Set(SaleRecord::kFuelLitres, Fmt("%7.3f", litres));
      line.Set(SaleRecord::kUnitPrice, Fmt("%5.2f", f.price_per_litre));
      // Computed from the litres drawn, which have two decimals: 10.00 litres of MAGNA make
      // 235.00.
      line.Set(SaleRecord::kLineAmount, Fmt("%8.2f", litres * f.price_per_litre))
          .Set(SaleRecord::kLineMark, "F");
      ++summary.fuel_lines;
    } else if (n < size.fuel_lines + size.sundry_lines) {
      // The range ends at the last collected PLU, so the tips item is never drawn as a sundry.
      int item = uniform(2, 1 + static_cast<int>(sundry_plus.size()));
      int units = uniform(1, 3);
      line.Set(SaleRecord::kTerminalNumber, "03")
          .Set(SaleRecord::kUnitCount, std::to_string(units))
          .Set(SaleRecord::kPluCode, sundry_plus[item - 2]);
      line.Set(SaleRecord::kLineDescription, kSundryNames[(item - 2) % 12]);
      // Every third line also carries a bar code made from its item: item 5 gives 750131000005.
      if (n % 3 == 0) line.Set(SaleRecord::kUpcCode, "7501" + Fmt("%08.0f", 31000000 + item));
      line.Set(SaleRecord::kDecimalQuantity, Fmt("%8.0f", units));
      // Uses the price derived with the ingredient: 3 units at 29.00 make 87.00.
      line.Set(SaleRecord::kLineAmount, Fmt("%8.2f", units * sundry_price[item]));
      if (n % 41 == 0) line.Set(SaleRecord::kVoidMark, "V");
    } else {
      // Retail articles by PLU: quantity left in bytes 47-52, unit price.
      // The price stays below 10.00, so that byte 60, the last of the bar
      // code that REVQTX looks at, stays blank and the article goes by its
      // PLU there too.
      int article = uniform(1, size.retail_articles);
      int quantity = uniform(1, 6);
      // The price depends on the article alone, so every sale of it agrees: article 7 costs 8.50
      // and article 8 costs 1.50.
      double price = 1.5 + article % 8;
      line.Set(SaleRecord::kTerminalNumber, "03")
          .Set(SaleRecord::kPluCode, Fmt("%05.0f", 40000 + article))
          .Set(SaleRecord::kLineDescription, "ARTICULO");
      line.Set(SaleRecord::kRetailQuantity, std::to_string(quantity))
          .Set(SaleRecord::kUnitPrice, Fmt("%5.2f", price));
      line.Set(SaleRecord::kLineAmount, Fmt("%8.2f", quantity * price))
          .Set(SaleRecord::kLineMark, "R");
    }
    add(line);
    ++summary.sale_lines;
  }
  // A courtesy and the tips of the day.
  ticket("2330");
  add(SaleRecord::Blank()
          .Set(SaleRecord::kRecordType, "1")
          .Set(SaleRecord::kTerminalNumber, "03")
          .Set(SaleRecord::kUnitCount, "1")
          .Set(SaleRecord::kPluCode, "94001")
          .Set(SaleRecord::kLineDescription, "CORTESIA")
          .Set(SaleRecord::kLineAmount, "   25.00"));
  // PLU 30001 is the one given to the PROPINAS concept, the last item of group 2.
  add(SaleRecord::Blank()
          .Set(SaleRecord::kRecordType, "1")
          .Set(SaleRecord::kTerminalNumber, "03")
          .Set(SaleRecord::kUnitCount, "1")
          .Set(SaleRecord::kPluCode, "30001")
          .Set(SaleRecord::kLineDescription, "PROPINA")
          .Set(SaleRecord::kLineAmount, "   58.00"));
  // add counts records only, so these two lines are added here. Even a day of size zero has 2 sale
  // lines in 4 records.
  summary.sale_lines += 2;
  return summary;
}

}  // namespace tools
