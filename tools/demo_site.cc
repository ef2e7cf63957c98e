/*
 * Builds a demo site from a size and a seed: master files first, then routing and settings, then
 * the day sales file, and last the stock records and the sets that other helpers write. Early
 * results feed later steps: the concept loop collects PLUs with their prices, and the tickets draw
 * their sales from them. One random generator runs through the whole build, so the order of the
 * draws decides the data. The links in the sales file are absolute record numbers, so the record
 * counter must advance with each record written there.
 */
#include "tools/demo_site.h"

#include <array>
#include <cstdio>
#include <random>
#include <vector>

#include "costing/day_records.h"
#include "costing/master_records.h"
#include "costing/sales_records.h"
#include "inventory/inventory_records.h"
#include "platform/cp437.h"
#include "tools/demo_alternates.h"
#include "tools/demo_point_of_sale.h"
#include "tools/demo_stats.h"
#include "tools/demo_tables.h"
#include "tools/demo_variants.h"
#include "tools/record_writer.h"

namespace tools {

namespace {

using costing::SaleRecord;

std::string Blank(int length) { return std::string(length, ' '); }

// One recipe entry, collected in a vector before PutComponents copies it into the fixed slots of a
// record.
struct Component {
  std::string code;
  float quantity;
};

// The components into a list of recipe slots; the slots after them stay
// empty (blank code, no quantity).
template <size_t N>
void PutComponents(std::array<costing::RecipeComponent, N>* slots,
                   const std::vector<Component>& components) {
  // Components past N are dropped without notice, so a list must fit its slots to be kept whole.
  for (size_t i = 0; i < components.size() && i < N; ++i) {
    (*slots)[i].ItemCode = components[i].code;
    (*slots)[i].Quantity = components[i].quantity;
  }
}

// Looked up with (group - 1) % 5, so a sixth group takes the first name again.
const char* kIngredientGroups[] = {"CARNES Y AVES", "LACTEOS Y ABARROTES", "FRUTAS Y VERDURAS",
                                   "BEBIDAS Y LICORES", "PANADERIA"};
// Looked up with (number * 7) % 20. As 7 and 20 share no factor, twenty numbers in a row give
// twenty different names; number 2 takes index 14 and becomes "REFRESCO 2".
const char* kIngredientNames[] = {
    "RES FILETE", "POLLO PECHUGA", "CERDO LOMO",  "QUESO FRESCO", "CREMA",    "HARINA",  "ARROZ",
    "FRIJOL",     "TOMATE",        "CEBOLLA",     "LIMON",        "AGUACATE", "TEQUILA", "CERVEZA",
    "REFRESCO",   "CAFE GRANO",    "PAN BOLILLO", "TORTILLA",     "ACEITE",   "AZUCAR"};
const char* kConceptGroups[] = {"ENTRADAS", "PLATOS FUERTES", "POSTRES", "BEBIDAS", "VARIOS"};
// The source text is UTF-8 and is converted to code page 437 before it is padded. The lookup uses
// a literal 16, which must follow the number of names.
const char* kConceptNames[] = {"SOPA DE TORTILLA",
                               "ENSALADA CESAR",
                               "TACOS AL PASTOR",
                               "ENCHILADAS SUIZAS",
                               "FILETE A LA TAMPIQUEÑA",
                               "POLLO EN MOLE",
                               "FLAN NAPOLITANO",
                               "PASTEL DE CHOCOLATE",
                               "CAFE AMERICANO",
                               "CERVEZA NACIONAL",
                               "MARGARITA",
                               "AGUA DE JAMAICA",
                               "CHILAQUILES",
                               "QUESADILLAS",
                               "ARROZ CON LECHE",
                               "LIMONADA"};

// The inventory system's files: CORVAN.ALM with its nine names, the
// warehouse names in the title file, the control record, the monthly
// totals and a stock record per ingredient.
void WriteInventorySet(const std::string& directory, int ingredient_records, std::mt19937& random) {
  auto path = [&](const char* name) { return directory + "/" + name; };
  // The names carry the drive prefix as the configuration record stores it; names[i] + 2 skips
  // "C:" to get the name below directory.
  const char* names[9] = {"C:ALMDEM.DAT", "C:ALTDEM.DAT", "C:SADDEM.DAT",
                          "C:CTLDEM.DAT", "C:MESDEM.DAT", "C:EXIDEM.ALM",
                          "C:SALDEM.DAT", "C:IN8DEM.DAT", "C:IN9DEM.DAT"};
  // Runs parallel to names, but only the entries of the blank files (0, 1, 7 and 8) are used; the
  // typed files take kLength from their record type.
  const int lengths[9] = {143, 114, 228, 535, 338, 2941, 760, 699, 135};
  {
    inventory::InventoryConfigurationRecord configuration;
    for (int n = 1; n <= 9; ++n) configuration.InventoryName(n) = names[n - 1];
    RecordWriter(path("CORVAN.ALM"), inventory::InventoryConfigurationRecord::kLength)
        .Add(configuration);
  }
  // Files the posting opens and closes again: one blank record each.
  for (int i : {0, 1, 7, 8}) {
    RecordWriter out(path(names[i] + 2), lengths[i]);
    out.AddBytes(Blank(lengths[i]));
  }
  {
    RecordWriter out(path("TITDEM.QTX"), inventory::TitleRecord::kLength);
    const char* warehouses[9] = {"COCINA", "BAR", "CAFETERIA", "", "", "", "", "", ""};
    for (int i = 1; i <= 69; ++i) {
      // Of the 69 titles, 61 to 69 hold the nine warehouse names: record 62 takes warehouses[1],
      // "BAR".
      inventory::TitleRecord title;
      if (i >= 61) title.Title = warehouses[i - 61];
      out.Add(title);
    }
  }
  {
    inventory::InventoryControlRecord control;
    control.LastDocumentNumber = 120;
    control.HighestDocumentNumber = 120;
    control.ControlValue = 1;
    control.LastCardNumber = 5000;
    RecordWriter(path("CTLDEM.DAT"), inventory::InventoryControlRecord::kLength).Add(control);
  }
  {
    inventory::MonthlyOutflowRecord monthly;
    // The last day of the month before the demo day, in YYMMDD form.
    monthly.LatestOutflowDate = "260228";
    RecordWriter(path("MESDEM.DAT"), inventory::MonthlyOutflowRecord::kLength).Add(monthly);
  }
  {
    // Stock of March (the month of the demo day) in warehouses 1-3.
    RecordWriter out(path("EXIDEM.ALM"), inventory::IngredientStockRecord::kLength);
    // Draws go on from where the sales file left the shared generator, so a changed number of
    // draws there changes the stock figures too.
    auto uniform = [&](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int k = 1; k <= ingredient_records; ++k) {
      inventory::IngredientStockRecord stock;
      for (int w = 1; w <= 3; ++w) {
        // The second index 2 is March, counted from zero. Every 13th record gets -999 as its
        // opening quantity in all three warehouses and makes no draw for it.
        stock.OpeningQuantity[w - 1][2] = k % 13 == 0 ? -999 : uniform(5, 60);
        stock.InflowQuantity[w - 1][2] = uniform(0, 20);
      }
      stock.SalePrice = uniform(50, 300);
      stock.StockUnitCost = uniform(20, 200);
      stock.MaximumStock = 80;
      stock.MinimumStock = 10;
      stock.LastOutflowDate = "260228";
      // Odd records have a 1 in positions one and two, even records in one and three, so that both
      // patterns occur.
      stock.StockSectionFlags = k % 2 ? "11000000000000000000" : "10100000000000000000";
      stock.UpcCode = Blank(12);  // bar codes: the UPC sales (demo_upc.h)
      out.Add(stock);
    }
  }
}

}  // namespace

SiteSummary WriteDemoSite(const std::string& directory, const SiteSize& size) {
  // The same seed and size repeat the same sequence with the same standard library; the mapping in
  // uniform_int_distribution may differ between libraries. Adding, dropping or moving a draw
  // shifts all the values drawn after it.
  std::mt19937 random(size.seed);
  auto uniform = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  auto path = [&](const char* name) { return directory + "/" + name; };
  SiteSummary summary;

  // Counts the title records too: 3 groups of 20 give 60 records, of which 57 are real raw
  // materials.
  const int ingredient_count = size.ingredient_groups * size.ingredients_per_group;
  // Item 1 of the labour and equipment blocks is a title, and the last sub-recipe and the last
  // composite are written as deleted. The random picks below leave these out.
  const int labour_items = 5, equipment_items = 5, sub_recipes = 10, composites = 10;

  // Configuration: the six master names.
  WriteConfiguration(path("CORVAN.DWK"), {"C:INSDEM.DWK", "C:SUBDEM.DAT", "C:CONDEM.DAT",
                                          "C:CUADEM.DAT", "C:PARDEM.DAT", "C:COMDEM.DAT"});

  // Parameter record.
  {
    costing::ParameterRecord parameters;
    parameters.CompanyName = "RESTAURANTE LA PLAZA DEMO";
    // Six pairs of group count and items per group: raw materials, labour, equipment, sub-recipes,
    // concepts, composites. Concepts (type 6) come before composites (type 5). The loops that
    // write the masters use the same counts, so a change must reach both.
    int structure[12] = {size.ingredient_groups,
                         size.ingredients_per_group,
                         1,
                         labour_items,
                         1,
                         equipment_items,
                         1,
                         sub_recipes,
                         size.concept_groups,
                         size.concepts_per_group,
                         1,
                         composites};
    for (int i = 0; i < 12; ++i) parameters.CodeStructure[i] = static_cast<int16_t>(structure[i]);
    parameters.UhPercent = 5;
    parameters.IndPercent = 3;
    parameters.CostTaxPercent = 15;
    parameters.ParameterSwitch1 = "  ";
    parameters.OmitDescriptionLines = "NO";
    parameters.UseStoredCost = "SI";
    parameters.OutflowReportUnitSwitch = '0';
    parameters.ApplyWasteInExplosion = '1';
    parameters.StockReportByWarehouse = "111000000";
    parameters.ReportClassSelector = ' ';
    parameters.SalesTaxPercent = 15;
    parameters.ReportOptions = "11  1 1";
    RecordWriter(path("PARDEM.DAT"), costing::ParameterRecord::kLength).Add(parameters);
  }

  // Ingredients: three blocks (raw materials, labour, equipment); item 0001
  // of each group is its title.
  std::vector<double> ingredient_cost(ingredient_count + labour_items + equipment_items + 1, 0);
  {
    RecordWriter out(path("INSDEM.DWK"), costing::IngredientRecord::kLength);
    // Cost is given per recipe unit, and the purchase cost is derived from it: 0.045 per GR with
    // factor 1000 gives 45 per KG.
    auto add = [&](char type, int group, int item, const std::string& name, double cost,
                   const char* purchase_unit, const char* recipe_unit, double factor) {
      costing::IngredientRecord r;
      r.IngredientCode = Code(type, group, item);
      r.RecordStatusByte = ' ';
      r.IngredientDescription = platform::Cp437FromUtf8(name);
      r.PurchaseUnit = purchase_unit;
      r.PurchaseCost = cost * factor;
      r.RecipeUnit = recipe_unit;
      r.RecipeUnitCost = cost;
      r.ConversionFactor = factor;
      out.Add(r);
    };
    // Runs on through all three blocks and counts titles as well, so it equals the record's
    // position in the file. It starts at 1 for the first record, which is why ingredient_cost has
    // one extra element.
    int number = 0;
    for (int g = 1; g <= size.ingredient_groups; ++g) {
      for (int i = 1; i <= size.ingredients_per_group; ++i) {
        ++number;
        // The title takes up a number and a record but makes no draw; its cost and factor are zero
        // and its units blank.
        if (i == 1) {
          add('1', g, i, kIngredientGroups[(g - 1) % 5], 0, "    ", "    ", 0);
          continue;
        }
        // Dividing by 1000.0 keeps the fraction: a draw of 45 becomes 0.045. An integer divisor
        // would make every cost zero.
        double cost = uniform(2, 60) / 1000.0;  // per gram or millilitre
        ingredient_cost[number] = cost;
        std::string name = kIngredientNames[(number * 7) % 20];
        add('1', g, i, name + " " + std::to_string(number), cost, "KG  ", "GR  ", 1000);
      }
    }
    for (int i = 1; i <= labour_items; ++i) {
      ++number;
      // The rate is per minute, so the hourly purchase cost comes out as 0.4 * 60 = 24.
      ingredient_cost[number] = i == 1 ? 0 : 0.4;
      add('2', 1, i, i == 1 ? "MANO DE OBRA" : "PREPARACION " + std::to_string(i),
          ingredient_cost[number], "HORA", "MIN ", 60);
    }
    for (int i = 1; i <= equipment_items; ++i) {
      ++number;
      ingredient_cost[number] = i == 1 ? 0 : 0.25;
      add('3', 1, i, i == 1 ? "EQUIPO" : "GAS Y ENERGIA " + std::to_string(i),
          ingredient_cost[number], "LOTE", "USO ", 1);
    }
  }
  auto ingredient_code = [&](int k) {  // k from 0: the k-th raw material that is not a title
    // Leaves out the title, so a group needs at least two items or the divisions below would be by
    // zero. With 20 items per group, k = 40 gives group 40 / 19 % 3 + 1 = 3 and item 40 % 19 + 2 =
    // 4; k = 57 wraps to group 1, item 2.
    int per = size.ingredients_per_group - 1;
    int group = k / per % size.ingredient_groups + 1;
    int item = k % per + 2;
    return Code('1', group, item);
  };

  // Sub-recipes and composite recipes.
  auto write_recipes = [&](const char* name, char type, int count, bool with_sub_recipes) {
    RecordWriter out(path(name), costing::RecipeRecord::kLength);
    for (int i = 1; i <= count; ++i) {
      costing::RecipeRecord r;
      r.RecipeCode = Code(type, 1, i);
      // Because of this deleted slot, references to sub-recipes and composites are drawn from 1 to
      // count - 1.
      r.RecordStatusByte = i == count ? costing::kDeletedStatus : ' ';  // the last slot: deleted
      r.RecipeName = std::string(type == '4' ? "SALSA BASE " : "GUARNICION ") + std::to_string(i);
      r.RecipeUnit = "PORC";
      std::vector<Component> parts;
      int n = uniform(2, 5);
      for (int c = 0; c < n; ++c) {
        // A braced list is evaluated from left to right, so the code is drawn before the quantity.
        // A call with ordinary parentheses would leave that order open and could change the data.
        parts.push_back({ingredient_code(uniform(0, 40)), uniform(5, 120) * 1.0f});
      }
      // Composites nest one level down: a live sub-recipe is added after the raw materials, while
      // sub-recipes themselves hold raw materials only.
      if (with_sub_recipes) parts.push_back({Code('4', 1, uniform(1, sub_recipes - 1)), 2.0f});
      PutComponents(&r.RecipeComponents, parts);
      out.Add(r);
    }
  };
  write_recipes("SUBDEM.DAT", '4', sub_recipes, false);
  write_recipes("COMDEM.DAT", '5', composites, true);

  // Fourth master: one blank record; nothing reads it.
  RecordWriter(path("CUADEM.DAT"), costing::kFourthMasterRecordLength)
      .AddBytes(Blank(costing::kFourthMasterRecordLength));

  // Concepts and their accumulator records (PLU in the first five bytes).
  std::vector<std::string> plus;  // sellable PLUs
  // Runs parallel to plus: prices[k] belongs to plus[k], so both must be extended together.
  std::vector<double> prices;     // their price with taxes
  // Stay empty when there are too few concepts to reach the two special ones; the faulty lines
  // then fall back on ordinary PLUs.
  std::string class_x_plu, class_n_plu;
  {
    // The two files are written in step, titles included, so that a concept and its accumulator
    // record have the same record number.
    RecordWriter concepts(path("CONDEM.DAT"), costing::ConceptRecord::kLength);
    RecordWriter accumulators(path("LCCDEM.DAT"), costing::ConceptCentreSalesRecord::kLength);
    for (int g = 1; g <= size.concept_groups; ++g) {
      for (int i = 1; i <= size.concepts_per_group; ++i) {
        // A group's title record (item 0001) names the group and leaves
        // the rest zero bytes.
        costing::ConceptRecord r =
            i == 1 ? costing::ConceptRecord::Decode("") : costing::ConceptRecord();
        costing::ConceptCentreSalesRecord lcc;
        r.ConceptCode = Code('6', g, i);
        r.RecordStatusByte = ' ';
        // With the default four groups this is group 4, whose title is "BEBIDAS".
        bool beverage = (g % 4) == 0;
        if (i == 1) {
          r.ConceptDescription = kConceptGroups[(g - 1) % 5];
          concepts.Add(r);
          accumulators.Add(lcc);
          continue;
        }
        ++summary.concepts;
        // Numbers the concepts without their titles. With 16 items per group, group 2 begins at n
        // = 16. The modulo tests below spread the special cases by this number.
        int n = summary.concepts;
        std::string description =
            std::string(kConceptNames[(n - 1) % 16]) + " " + std::to_string(n);
        std::string lines = platform::Cp437FromUtf8(description);
        // Must follow the conversion: in code page 437 "Ñ" is one byte, in UTF-8 two, so padding
        // first would leave the line short. The description is three lines of 64 characters; the
        // garnish text has 25 and is filled with 39 blanks.
        lines.resize(64, ' ');
        lines += n % 5 == 0 ? std::string("CON GUARNICION DE LA CASA") + std::string(39, ' ')
                            : std::string(64, ' ');
        lines += std::string(64, ' ');
        r.ConceptDescription = lines;
        r.CostMark = n % 7 == 0 ? "*" : "";
        std::vector<Component> list1, list2, list3;
        int parts = uniform(1, 4);
        for (int c = 0; c < parts; ++c) {
          list1.push_back({ingredient_code(uniform(0, 50)), uniform(20, 200) * 1.0f});
        }
        // The divisors overlap on purpose-built numbers such as n = 12, which gets a sub-recipe, a
        // composite and an equipment item. List 1 holds at most seven entries: four raw materials
        // and the three optional ones.
        if (n % 3 == 0) list1.push_back({Code('4', 1, uniform(1, sub_recipes - 1)), 1.0f});
        if (n % 4 == 0) list1.push_back({Code('5', 1, uniform(1, composites - 1)), 1.0f});
        // Starts at 2 because item 1 is the title of the labour block.
        list2.push_back({Code('2', 1, uniform(2, labour_items)), uniform(2, 15) * 1.0f});
        if (n % 6 == 0) list3.push_back({Code('3', 1, uniform(2, equipment_items)), 1.0f});
        if (n % 11 == 0) list1.push_back({"7019999", 1.0f});  // a code of no known type
        PutComponents(&r.RecipeList1, list1);
        PutComponents(&r.RecipeList2, list2);
        PutComponents(&r.RecipeList3, list3);
        for (int w = 0; w < 2; ++w) r.WastePercents[w] = uniform(0, 10);
        r.OwnPercent = n % 2 ? 10 : 0;
        r.ReportClass = ' ';
        r.IdealCostPercent = 28 + n % 10;
        // Concepts 23 and 29 get the classes "N" and "X" in place of "A" or "B". Ordinary tickets
        // avoid them, and the faulty lines sell them on purpose.
        bool other = (n == 23);
        bool bad_class = (n == 29);
        r.ClassField = bad_class ? "X" : other ? "N" : beverage ? "B" : "A";
        double price = uniform(25, 320);
        // The drawn price is what the tickets charge; the record stores it without the taxes: 240
        // becomes 200.
        r.NetUnitPrice = price / 1.20;
        // The first digit is the super-category, 5 or 6 for beverages and 1 to 4 otherwise; the
        // other four digits come from n. Concept 1 gets "21100" and concept 60, a beverage,
        // "51159". The last four digits stay distinct up to 8100 concepts. No PLU built here
        // begins with 7, 8 or 9, so none meets the adjustment PLUs or the faulty "71234", "81234"
        // and "90001".
        char plu[32];
        int super_category = beverage ? 5 + n % 2 : 1 + n % 4;
        // Digits 2 and 3 are never 0, so that every PLU counts in the PLU statistics.
        std::snprintf(plu, sizeof plu, "%d%d%d%02d", super_category, 1 + (n - 1) / 900 % 9,
                      1 + (n - 1) / 100 % 9, (n - 1) % 100);
        lcc.ConceptPlu = plu;
        if (bad_class) {
          class_x_plu = plu;
        } else if (other) {
          class_n_plu = plu;
        }
        plus.push_back(plu);
        prices.push_back(price);
        concepts.Add(r);
        accumulators.Add(lcc);
      }
    }
  }
  AddAlternateRecipes(directory);

  // Terminal routing: terminals 1-3 route every super-category to centres 1-3;
  // terminal 3 has super-category 7 undefined and 8 without a centre;
  // terminal 4 has no routing but is ignored; terminal 5 has none at all.
  {
    RecordWriter out(path("TSADEM.QTX"), costing::TerminalRoutingRecord::kLength);
    for (int terminal = 1; terminal <= 5; ++terminal) {
      for (int super_category = 1; super_category <= 8; ++super_category) {
        costing::TerminalRoutingRecord routing;
        // Unrouted entries are written as well, so each terminal fills eight records: terminal 3
        // with super-category 7 is always record (3 - 1) * 8 + 7 = 23.
        routing.RoutingSuperCategory = routing.RoutingCentre = '\0';
        if (terminal <= 3) {
          routing.RoutingDefined = 1;
          routing.RoutingSuperCategory = static_cast<char>('0' + super_category);
          routing.RoutingCentre = static_cast<char>('0' + terminal);
          if (terminal == 3 && super_category == 7) routing.RoutingSuperCategory = '0';
          if (terminal == 3 && super_category == 8) routing.RoutingCentre = '0';
        }
        out.Add(routing);
      }
    }
  }
  {
    costing::IgnoredTerminalsRecord ignored;
    ignored.IgnoredTerminal[0] = "04";
    RecordWriter(path("TERMPOS.QUE"), costing::IgnoredTerminalsRecord::kLength).Add(ignored);
  }
  {
    RecordWriter out(path("AJUSTEAB.QUE"), costing::AdjustmentPluRecord::kLength);
    for (int i = 1; i <= costing::AdjustmentPluRecord::kRecords; ++i) {
      costing::AdjustmentPluRecord adjustment;
      // The first two slots hold the same PLUs that the adjusted tickets below sell.
      adjustment.AdjustmentPlu = i == 1 ? kDemoCourtesyPlu : i == 2 ? kDemoDiscountPlu : "";
      adjustment.AdjustmentName = i == 1 ? "CORTESIA" : i == 2 ? "DESCUENTO 10%" : "";
      // Yesterday's amounts.
      adjustment.AdjustmentSalesFood = adjustment.AdjustmentSalesBeverage = 7.5;
      adjustment.AdjustmentCostFood = adjustment.AdjustmentCostBeverage = 7.5;
      out.Add(adjustment);
    }
  }
  // The settings record: the double rule and every flag set.
  RecordWriter(path("CORCRT.GRL"), 104).AddBytes("00" + std::string(102, '1'));

  // The day sales file.
  {
    RecordWriter out(path(costing::kSalesFileName), SaleRecord::kLength);
    // The number of the last record written, here the file header. It must grow with every Add,
    // since links are computed from it.
    int record = 1;
    out.Add(SaleRecord::Blank().Set(SaleRecord::kFileHeaderDate, kDemoSalesDateMmddyy));
    // A decimal quantity of zero means that the one-digit unit count applies. first_link is the
    // number of the line's link record, or 0 for none. Numbers go in as text of fixed width.
    auto sale_line = [&](int terminal, const std::string& plu, const std::string& description,
                         int units, double decimal_quantity, double amount, int first_link) {
      SaleRecord r = SaleRecord::Blank();
      r.Set(SaleRecord::kRecordTime, "1430")
          .Set(SaleRecord::kRecordType, "1")
          .Set(SaleRecord::kTerminalNumber, Fmt("%02.0f", terminal))
          .Set(SaleRecord::kUnitCount, std::to_string(units % 10))
          .Set(SaleRecord::kPluCode, plu)
          .Set(SaleRecord::kLineDescription, description)
          .Set(SaleRecord::kDecimalQuantity,
               decimal_quantity != 0 ? Fmt("%8.2f", decimal_quantity) : "    0.00")
          .Set(SaleRecord::kLineAmount, Fmt("%8.2f", amount))
          .Set(SaleRecord::kWaiterNumber, "0012")
          .Set(SaleRecord::kLocationNumber, std::to_string(terminal % 3 + 1))
          .Set(SaleRecord::kNextLink, "    0")
          .Set(SaleRecord::kFirstLink, Fmt("%5.0f", first_link));
      return r;
    };
    // A null time leaves the time field blank, as the ticket of the faulty lines needs.
    auto ticket_record = [](const char* time) {
      SaleRecord r = SaleRecord::Blank();
      if (time) r.Set(SaleRecord::kRecordTime, time);
      return r.Set(SaleRecord::kRecordType, "0").Set(SaleRecord::kTicketDate, kDemoSalesDateMmddyy);
    };
    // Ties sale lines to an adjustment: it carries the amount the adjustment was worked out from
    // and the number of the adjustment's sale line.
    auto link_record = [](double base, int next) {
      return SaleRecord::Blank()
          .Set(SaleRecord::kRecordType, "2")
          .Set(SaleRecord::kLinkBaseAmount, Fmt("%8.2f", base))
          .Set(SaleRecord::kFirstLink, Fmt("%5.0f", next));
    };
    for (int t = 0; t < size.tickets; ++t) {
      int terminal = t % 3 + 1;
      int lines = uniform(1, size.max_lines_per_ticket);
      bool adjusted = (t % 9 == 4);
      std::vector<SaleRecord> ticket;
      SaleRecord ticket_head = ticket_record("1425").Set(SaleRecord::kLocationNumber, "1");
      int ticket_number = record + 1;
      int link = ticket_number + lines + 1;
      double subtotal = 0;
      for (int l = 0; l < lines; ++l) {
        // Needs at least one concept that is not a title, or the range would be empty.
        int k = uniform(0, static_cast<int>(plus.size()) - 1);
        // One step is enough, as the two special concepts are six apart; the modulo wraps from the
        // last PLU to the first.
        if (plus[k] == class_x_plu || plus[k] == class_n_plu) k = (k + 1) % plus.size();
        int units = uniform(1, 3);
        double decimal = 0;
        // With units = 2 the quantity is 2.5 and the amount is 2.5 times the price, while the unit
        // count field still says 2.
        if (l == 0 && t % 17 == 3) decimal = units + 0.5;  // a portion and a half
        double quantity = decimal != 0 ? decimal : units;
        double amount = prices[k] * quantity;
        subtotal += amount;
        SaleRecord line =
            sale_line(terminal, plus[k], "VENTA", units, decimal, amount, adjusted ? link : 0);
        // The voided line stays in the file and still counts in sale_lines.
        if (t % 41 == 7 && l == 0) line.Set(SaleRecord::kVoidMark, "V");
        ticket.push_back(line);
      }
      if (adjusted) {
        // All lines of the ticket share this one link record. It points to the next record, the
        // adjustment, whose own next link of 0 ends the chain.
        ticket.push_back(link_record(subtotal, link + 1).Set(SaleRecord::kNextLink, "    0"));
        // Even tickets get the courtesy at 25 percent, odd ones the discount at 10: a subtotal of
        // 200 gives 50 or 20.
        bool courtesy = t % 2 == 0;
        ticket.push_back(sale_line(terminal, courtesy ? kDemoCourtesyPlu : kDemoDiscountPlu,
                                   courtesy ? "CORTESIA" : "DESC 10%", 1, 0,
                                   courtesy ? subtotal * 0.25 : subtotal * 0.10, 0));
      }
      // The head goes first and the buffered lines follow in order, which makes the link numbers
      // computed above come true.
      out.Add(ticket_head);
      ++record;
      for (const SaleRecord& r : ticket) {
        out.Add(r);
        ++record;
        // Adjustment lines have type 1 and are counted too; heads and link records are not.
        if (r.RecordType() == '1') ++summary.sale_lines;
      }
    }
    if (size.with_faulty_lines) {
      // One line for each check of the intake.
      out.Add(ticket_record(nullptr));
      ++record;
      // The amounts all differ, so a line can be told by its amount in a report. The list and the
      // looping line after it index plus up to 3, so at least four concepts are needed.
      std::vector<SaleRecord> faulty = {
          sale_line(5, plus[0], "SIN POS", 1, 0, 50, 0),   // no routing
          sale_line(4, plus[0], "IGNORADA", 1, 0, 40, 0),  // ignored terminal
          sale_line(3, "71234", "SIN SUP", 1, 0, 30, 0),   // super-category undefined
          sale_line(3, "81234", "SIN ALM", 2, 0, 20, 0),   // no centre
          sale_line(1, "29999", "SIN PLU", 1, 0, 15, 0),   // no concept for the PLU
          sale_line(0, plus[0], "POS 00", 1, 0, 12, 0),    // terminal 00
          sale_line(1, "90001", "NO COST", 1, 0, 9, 0),    // not costed, dropped
          sale_line(2, class_n_plu.empty() ? plus[1] : class_n_plu, "OTRAS", 1, 0, 80, 0),
          sale_line(2, class_x_plu.empty() ? plus[2] : class_x_plu, "TIPO X", 1, 0, 60, 0),
      };
      for (const SaleRecord& r : faulty) {
        out.Add(r);
        ++record;
        ++summary.sale_lines;
      }
      // A line whose link chain loops on itself.
      int link = record + 2;
      out.Add(sale_line(1, plus[3], "EN LOOP", 1, 0, 45, link));
      ++record;
      ++summary.sale_lines;
      out.Add(link_record(90, link + 1));
      ++record;
      out.Add(sale_line(1, kDemoCourtesyPlu, "CORTESIA", 1, 0, 0.01, 0)
                  .Set(SaleRecord::kNextLink, Fmt("%5.0f", link + 1)));
      ++record;
      ++summary.sale_lines;
    }
    // Includes the file header. It must be set before AddUpcSales, which receives a pointer to it.
    summary.records = record;
  }

  // One stock record per ingredient record, titles, labour and equipment included, so that both
  // files have the same numbering: 60 + 5 + 5 = 70 by default.
  WriteInventorySet(directory, ingredient_count + labour_items + equipment_items, random);
  WriteDemoTables(directory);
  WriteDemoStatistics(directory);
  WritePointOfSaleStandIns(directory);
  WriteDemoVariants(directory);
  // Runs once the sales file's writer is out of scope and both totals are set, as it is handed
  // pointers to them.
  AddUpcSales(directory, size.upc, &summary.sale_lines, &summary.records);
  return summary;
}

}  // namespace tools
