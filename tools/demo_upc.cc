#include "tools/demo_upc.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "costing/file_names.h"
#include "costing/item_codes.h"
#include "costing/master_records.h"
#include "costing/sales_records.h"
#include "inventory/inventory_records.h"
#include "platform/coding.h"
#include "platform/cp437.h"
#include "tools/demo_site.h"
#include "tools/record_writer.h"

namespace tools {

namespace {

// One sale line of the day as the point-of-sale system writes it.
struct UpcLine {
  char mark;
  int terminal;
  const char* plu;
  const char* description;
  int units;
  double decimal_quantity;  // 0: none
  double amount;
  std::string upc;
  int first_link = 0;
  int next_link = 0;
};

costing::SaleRecord SaleLine(const UpcLine& l) {
  using costing::SaleRecord;
  SaleRecord r = SaleRecord::Blank();
  r.Set(SaleRecord::kRecordType, "1")
      .Set(SaleRecord::kTerminalNumber, Fmt("%02.0f", l.terminal))
      .Set(SaleRecord::kUnitCount, std::to_string(l.units % 10))
      .Set(SaleRecord::kPluCode, l.plu)
      .Set(SaleRecord::kLineDescription, l.description)
      .Set(SaleRecord::kUpcCode, l.upc)
      .Set(SaleRecord::kDecimalQuantity,
           l.decimal_quantity != 0 ? Fmt("%8.2f", l.decimal_quantity) : "    0.00")
      .Set(SaleRecord::kLineAmount, Fmt("%8.2f", l.amount))
      .Set(SaleRecord::kLineMark, std::string(1, l.mark))
      .Set(SaleRecord::kNextLink, Fmt("%5.0f", l.next_link))
      .Set(SaleRecord::kFirstLink, Fmt("%5.0f", l.first_link));
  return r;
}

// The link record of a ticket: the base of its adjustments and its chain.
costing::SaleRecord LinkRecord(double base, int first_link) {
  using costing::SaleRecord;
  SaleRecord r = SaleRecord::Blank();
  r.Set(SaleRecord::kRecordType, "2")
      .Set(SaleRecord::kLinkBaseAmount, Fmt("%8.2f", base))
      .Set(SaleRecord::kNextLink, "    0")
      .Set(SaleRecord::kFirstLink, Fmt("%5.0f", first_link));
  return r;
}

costing::IngredientRecord Equipment(std::string_view code, const char* name, uint8_t status) {
  costing::IngredientRecord r;
  r.IngredientCode = std::string(code);
  r.RecordStatusByte = status;
  r.IngredientDescription = platform::Cp437FromUtf8(name);
  r.PurchaseUnit = "LOTE";
  r.RecipeUnit = "USO ";
  r.ConversionFactor = 1;
  return r;
}

// What the site's articles sold by bar code are: the ticket sells two
// bottles, two and a half kilograms and three packets.
struct Article {
  const char* name;
  const char* purchase_unit;
  const char* unit;
  double factor;  // units in a purchase unit
  double cost;    // per unit
};
constexpr Article kArticles[] = {
    {"CERVEZA BOTELLA", "CAJA", "PZA ", 24, 14.5},
    {"CAFE MOLIDO GRANEL", "KG  ", "KG  ", 1, 160},
    {"GALLETAS PAQUETE", "CAJA", "PZA ", 12, 9},
};

// The item codes that the recipes of the site name: the concepts' three
// lists, the sub-recipes and the composite recipes.
std::set<std::string> NamedCodes(const std::string& directory,
                                 const costing::ConfigurationRecord& names) {
  std::set<std::string> named;
  auto take = [&](const auto& components) {
    for (const costing::RecipeComponent& c : components) {
      if (!c.EndsList()) named.insert(c.ItemCode);
    }
  };
  FileImage concepts(directory, names.MasterName3, costing::ConceptRecord::kLength, false);
  for (int64_t n = 1; n <= concepts.Count(); ++n) {
    costing::ConceptRecord r = costing::ConceptRecord::Decode(concepts.Get(n));
    if (r.IsDeleted()) continue;
    take(r.RecipeList1);
    take(r.RecipeList2);
    take(r.RecipeList3);
  }
  for (const std::string& name : {names.MasterName2, names.MasterName6}) {
    FileImage recipes(directory, name, costing::RecipeRecord::kLength, false);
    for (int64_t n = 1; n <= recipes.Count(); ++n) {
      costing::RecipeRecord r = costing::RecipeRecord::Decode(recipes.Get(n));
      if (!r.IsDeleted()) take(r.RecipeComponents);
    }
  }
  return named;
}

}  // namespace

void AddUpcSales(const std::string& directory, const UpcSales& upc, int* sale_lines, int* records) {
  FileImage configuration_file(directory, costing::kConfigurationFileName,
                               costing::ConfigurationRecord::kLength);
  costing::ConfigurationRecord names =
      costing::ConfigurationRecord::Decode(configuration_file.Get(1));
  FileImage parameter_file(directory, names.MasterName5, costing::ParameterRecord::kLength);
  FileImage ingredients(directory, names.MasterName1, costing::IngredientRecord::kLength);
  FileImage stock(directory,
                  costing::DerivedFileName(names.MasterName3, costing::DerivedFile::kExi),
                  inventory::IngredientStockRecord::kLength);

  costing::ParameterRecord parameters = costing::ParameterRecord::Decode(parameter_file.Get(1));
  auto structure = [&] {
    costing::CodeStructureValues cs{};
    for (int i = 0; i < 12; ++i) cs[i] = parameters.CodeStructure[i];
    return cs;
  };
  const std::string pointer_bar_code = "750199000001", empty_bar_code = "750199000002";
  auto give_bar_code = [&](int64_t k, const std::string& code) {
    inventory::IngredientStockRecord record =
        inventory::IngredientStockRecord::Decode(stock.Get(k));
    record.UpcCode = code;
    stock.Put(k, record.Encode());
  };

  // Three more equipment records, when the equipment is one group: a code
  // of group 00, which addresses no record, and a code that names the
  // third record, which is empty.
  bool with_faulty_codes = upc.with_ticket && parameters.CodeStructure[4] == 1;
  if (with_faulty_codes) {
    int64_t first = costing::IngredientRecordCount(structure()) + 1;
    int items = parameters.CodeStructure[5];
    parameters.CodeStructure[5] = static_cast<int16_t>(items + 3);
    parameter_file.Put(1, parameters.Encode());
    char named[16];
    std::snprintf(named, sizeof named, "301%04d", (items + 3) % 10000);
    ingredients.Put(first, Equipment("1000006", "EQUIPO SIN GRUPO", 0).Encode());
    ingredients.Put(first + 1, Equipment(named, "EQUIPO MAL CODIFICADO", 0).Encode());
    ingredients.Put(first + 2, Equipment(named, "", costing::kDeletedStatus).Encode());
    give_bar_code(first, pointer_bar_code);
    give_bar_code(first + 1, empty_bar_code);
  }

  int64_t count = costing::IngredientRecordCount(structure());
  // The articles: raw materials that no recipe names, each made what it is
  // sold as (its name, units and cost) and given its bar code.
  std::vector<std::string> article_codes;
  if (upc.articles > 0) {
    const std::set<std::string> named = NamedCodes(directory, names);
    const size_t wanted = std::min<size_t>(upc.articles, std::size(kArticles));
    for (int64_t k = 1; k <= count && article_codes.size() < wanted; ++k) {
      costing::IngredientRecord r = costing::IngredientRecord::Decode(ingredients.Get(k));
      const std::string& code = r.IngredientCode;
      if (r.IsDeleted() || code[0] != '1' || code.substr(3, 4) == "0001" || named.count(code)) {
        continue;
      }
      const Article& article = kArticles[article_codes.size()];
      r.IngredientDescription = platform::Cp437FromUtf8(article.name);
      r.PurchaseUnit = article.purchase_unit;
      r.RecipeUnit = article.unit;
      r.ConversionFactor = article.factor;
      r.RecipeUnitCost = article.cost;
      r.PurchaseCost = article.cost * article.factor;
      ingredients.Put(k, r.Encode());
      article_codes.push_back("7501" + Fmt("%08.0f", static_cast<double>(k)));
      inventory::IngredientStockRecord stocked =
          inventory::IngredientStockRecord::Decode(stock.Get(k));
      stocked.UpcCode = article_codes.back();
      stocked.StockUnitCost = r.PurchaseCost;
      stock.Put(k, stocked.Encode());
    }
  }

  // For the marked lines: bar codes on every n-th ingredient.
  std::vector<std::string> bar_codes;
  for (int64_t k = 1; upc.marked_line_every > 0 && upc.bar_code_every > 0 && k <= count; ++k) {
    if (k % upc.bar_code_every != 0) continue;
    costing::IngredientRecord ingredient = costing::IngredientRecord::Decode(ingredients.Get(k));
    if (ingredient.IsDeleted() || ingredient.IngredientCode.substr(3, 4) == "0001") continue;
    inventory::IngredientStockRecord record =
        inventory::IngredientStockRecord::Decode(stock.Get(k));
    if (record.UpcCode == pointer_bar_code || record.UpcCode == empty_bar_code) continue;
    if (!record.HasUpcCode()) give_bar_code(k, "7501" + Fmt("%08.0f", static_cast<double>(k)));
    bar_codes.push_back(inventory::IngredientStockRecord::Decode(stock.Get(k)).UpcCode);
  }

  FileImage day(directory, costing::kSalesFileName, costing::SaleRecord::kLength);
  // Every n-th sale line of the day sold by bar code.
  int lines = 0;
  for (int64_t n = 2; !bar_codes.empty() && n <= day.Count(); ++n) {
    costing::SaleRecord record = costing::SaleRecord::Decode(day.Get(n));
    if (record.RecordType() != '1' || ++lines % upc.marked_line_every != 0) continue;
    record.Set(costing::SaleRecord::kLineMark, "R")
        .Set(costing::SaleRecord::kUpcCode,
             bar_codes[(lines / upc.marked_line_every) % bar_codes.size()]);
    day.Put(n, record.Encode());
  }
  // The ticket sells the articles (or, without them, what the marked lines
  // sell).
  const std::vector<std::string>& sold = article_codes.empty() ? bar_codes : article_codes;
  if (!upc.with_ticket || sold.empty()) return;

  // A ticket of the day's date at the end of the file.
  int64_t n = day.Count() + 1;
  costing::SaleRecord ticket = costing::SaleRecord::Blank();
  ticket.Set(costing::SaleRecord::kRecordType, "0")
      .Set(costing::SaleRecord::kTicketDate,
           costing::SaleRecord::Decode(day.Get(1)).FileHeaderDate());
  day.Put(n++, ticket.Encode());
  ++*records;
  const std::string& first = sold[0];
  const std::string& second = sold[1 % sold.size()];
  const std::string& third = sold[2 % sold.size()];
  const int courtesy_link = static_cast<int>(n) + 3, loop_link = static_cast<int>(n) + 15;
  std::vector<costing::SaleRecord> ticket_records = {
      SaleLine({'R', 1, "11211", "BOTELLA", 2, 0, 90, first}),
      // Terminal 2 sends super-category 5 to warehouse 2.
      SaleLine({'R', 2, "51212", "GRANEL", 1, 2.5, 800, second}),
      // A courtesy of a tenth of the ticket.
      SaleLine({'G', 3, "11213", "PAQUETE", 3, 0, 60, third, courtesy_link}),
      LinkRecord(60, courtesy_link + 1),
      SaleLine({' ', 3, "94001", "CORTESIA", 1, 0, 6, ""}),
      // Each check of the UPC posting fails once.
      SaleLine({'R', 5, "11211", "SIN POS", 1, 0, 40, first}),
      SaleLine({'R', 4, "11211", "IGNORADA", 1, 0, 35, first}),
      SaleLine({'R', 3, "71111", "SIN SUP", 1, 0, 30, first}),
      SaleLine({'R', 3, "81111", "SIN ALM", 1, 0, 25, first}),
      SaleLine({'R', 1, "11214", "SIN UPC", 1, 0, 20, "750199999999"}),
      SaleLine(
          {'R', 1, "11215", "PTR UPC", 1, 0, 15, with_faulty_codes ? pointer_bar_code : first}),
      SaleLine({'R', 1, "11216", "NO INS", 1, 0, 12, with_faulty_codes ? empty_bar_code : first}),
      SaleLine({'R', 0, "11217", "POS 00", 1, 0, 10, first}),
      // A courtesy line of the ticket only adds to the adjustments.
      SaleLine({'R', 1, "94001", "CORTESIA", 1, 0, 5, first}),
      // A chain that loops on itself.
      SaleLine({'G', 1, "11218", "EN LOOP", 1, 0, 45, second, loop_link}),
      LinkRecord(90, loop_link + 1),
      SaleLine({' ', 1, "12222", "LIGA", 1, 0, 0, "", 0, loop_link + 1}),
  };
  for (const costing::SaleRecord& record : ticket_records) {
    day.Put(n++, record.Encode());
    ++*records;
    if (record.RecordType() == '1') ++*sale_lines;
  }
}

}  // namespace tools
