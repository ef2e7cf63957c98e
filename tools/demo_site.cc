#include "tools/demo_site.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>

#include "platform/coding.h"
#include "platform/cp437.h"
#include "tools/demo_stats.h"
#include "tools/demo_tables.h"
#include "tools/demo_variants.h"

namespace tools {

namespace {

using platform::PutDouble;
using platform::PutFloat;
using platform::PutInt16;
using platform::PutText;

// A host file written record by record.
class RecordWriter {
 public:
  RecordWriter(const std::string& path, int length) : out_(path, std::ios::binary), length_(length) {
    if (!out_) throw std::runtime_error("cannot write " + path);
  }
  void Add(std::string record) {
    record.resize(length_, '\0');
    out_.write(record.data(), length_);
  }

 private:
  std::ofstream out_;
  int length_;
};

std::string Blank(int length) { return std::string(length, ' '); }
std::string Zeros(int length) { return std::string(length, '\0'); }

std::string Fmt(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string Code(char type, int group, int item) {
  char text[32];
  std::snprintf(text, sizeof text, "%c%02d%04d", type, group % 100, item % 10000);
  return text;
}

struct Component {
  std::string code;
  float quantity;
};

void PutComponents(std::string* record, int position, int slots,
                   const std::vector<Component>& components) {
  for (int i = 0; i < slots; ++i) {
    int at = position + i * 11;
    if (i < static_cast<int>(components.size())) {
      PutText(record, at, 7, components[i].code);
      PutFloat(record, at + 7, components[i].quantity);
    } else {
      PutText(record, at, 7, "");
      PutFloat(record, at + 7, 0);
    }
  }
}

const char* kIngredientGroups[] = {"CARNES Y AVES", "LACTEOS Y ABARROTES", "FRUTAS Y VERDURAS",
                                   "BEBIDAS Y LICORES", "PANADERIA"};
const char* kIngredientNames[] = {"RES FILETE",  "POLLO PECHUGA", "CERDO LOMO",   "QUESO FRESCO",
                                  "CREMA",       "HARINA",        "ARROZ",        "FRIJOL",
                                  "TOMATE",      "CEBOLLA",       "LIMON",        "AGUACATE",
                                  "TEQUILA",     "CERVEZA",       "REFRESCO",     "CAFE GRANO",
                                  "PAN BOLILLO", "TORTILLA",      "ACEITE",       "AZUCAR"};
const char* kConceptGroups[] = {"ENTRADAS", "PLATOS FUERTES", "POSTRES", "BEBIDAS", "VARIOS"};
const char* kConceptNames[] = {"SOPA DE TORTILLA", "ENSALADA CESAR", "TACOS AL PASTOR",
                               "ENCHILADAS SUIZAS", "FILETE A LA TAMPIQUEÑA", "POLLO EN MOLE",
                               "FLAN NAPOLITANO", "PASTEL DE CHOCOLATE", "CAFE AMERICANO",
                               "CERVEZA NACIONAL", "MARGARITA", "AGUA DE JAMAICA",
                               "CHILAQUILES", "QUESADILLAS", "ARROZ CON LECHE", "LIMONADA"};

// The inventory system's files: CORVAN.ALM with its nine names, the
// warehouse names in the title file, the control record, the monthly
// totals and a stock record per ingredient.
void WriteInventorySet(const std::string& directory, int ingredient_records, std::mt19937& random) {
  auto path = [&](const char* name) { return directory + "/" + name; };
  const char* names[9] = {"C:ALMDEM.DAT", "C:ALTDEM.DAT", "C:SADDEM.DAT",
                          "C:CTLDEM.DAT", "C:MESDEM.DAT", "C:EXIDEM.ALM",
                          "C:SALDEM.DAT", "C:IN8DEM.DAT", "C:IN9DEM.DAT"};
  const int lengths[9] = {143, 114, 228, 535, 338, 2941, 760, 699, 135};
  {
    RecordWriter out(path("CORVAN.ALM"), 108);
    std::string r = Blank(108);
    for (int i = 0; i < 9; ++i) PutText(&r, 1 + 12 * i, 12, names[i]);
    out.Add(r);
  }
  // Files the posting opens and closes again: one blank record each.
  for (int i : {0, 1, 7, 8}) {
    RecordWriter out(path(names[i] + 2), lengths[i]);
    out.Add(Blank(lengths[i]));
  }
  {
    RecordWriter out(path("TITDEM.QTX"), 20);
    const char* warehouses[9] = {"COCINA", "BAR", "CAFETERIA", "", "", "", "", "", ""};
    for (int i = 1; i <= 69; ++i) {
      std::string r = Blank(20);
      if (i >= 61) PutText(&r, 1, 20, warehouses[i - 61]);
      out.Add(r);
    }
  }
  {
    RecordWriter out(path("CTLDEM.DAT"), 535);
    std::string r = Zeros(535);
    PutInt16(&r, 1, 120);
    PutInt16(&r, 3, 120);
    PutDouble(&r, 420, 1);
    PutFloat(&r, 511, 5000);
    out.Add(r);
  }
  {
    RecordWriter out(path("MESDEM.DAT"), 338);
    std::string r = Zeros(338);
    PutText(&r, 318, 6, "260228");
    out.Add(r);
  }
  {
    // Stock of March (the month of the demo day) in warehouses 1-3.
    RecordWriter out(path("EXIDEM.ALM"), 2941);
    auto uniform = [&](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int k = 1; k <= ingredient_records; ++k) {
      std::string r = Zeros(2941);
      for (int w = 1; w <= 3; ++w) {
        int at = (w - 1) * 104 + 2 * 8;  // month 3
        PutDouble(&r, 1 + at, k % 13 == 0 ? -999 : uniform(5, 60));
        PutDouble(&r, 937 + at, uniform(0, 20));
      }
      PutDouble(&r, 2809, uniform(50, 300));
      PutDouble(&r, 2825, uniform(20, 200));
      PutDouble(&r, 2853, 80);
      PutDouble(&r, 2861, 10);
      PutText(&r, 2870, 6, "260228");
      PutText(&r, 2876, 20, k % 2 ? "11000000000000000000" : "10100000000000000000");
      PutText(&r, 2896, 12, k % 5 == 0 ? "750100" + std::to_string(100000 + k).substr(0, 6) : "");
      out.Add(r);
    }
  }
}

}  // namespace

SiteSummary WriteDemoSite(const std::string& directory, const SiteSize& size) {
  std::mt19937 random(size.seed);
  auto uniform = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  auto path = [&](const char* name) { return directory + "/" + name; };
  SiteSummary summary;

  const int ingredient_count = size.ingredient_groups * size.ingredients_per_group;
  const int labour_items = 5, equipment_items = 5, sub_recipes = 10, composites = 10;

  // Configuration: the six master names.
  {
    RecordWriter out(path("CORVAN.DWK"), 72);
    std::string r = Blank(72);
    PutText(&r, 1, 12, "C:INSDEM.DWK");
    PutText(&r, 13, 12, "C:SUBDEM.DAT");
    PutText(&r, 25, 12, "C:CONDEM.DAT");
    PutText(&r, 37, 12, "C:CUADEM.DAT");
    PutText(&r, 49, 12, "C:PARDEM.DAT");
    PutText(&r, 61, 12, "C:COMDEM.DAT");
    out.Add(r);
  }

  // Parameter record.
  {
    RecordWriter out(path("PARDEM.DAT"), 512);
    std::string r = Zeros(512);
    PutText(&r, 1, 35, "RESTAURANTE LA PLAZA DEMO");
    int structure[12] = {size.ingredient_groups, size.ingredients_per_group, 1, labour_items, 1,
                         equipment_items, 1, sub_recipes, size.concept_groups,
                         size.concepts_per_group, 1, composites};
    for (int i = 0; i < 12; ++i) PutInt16(&r, 36 + 2 * i, static_cast<int16_t>(structure[i]));
    PutText(&r, 60, 200, "");
    PutFloat(&r, 260, 5);    // UH
    PutFloat(&r, 264, 3);    // IND
    PutFloat(&r, 268, 15);   // cost tax
    PutText(&r, 272, 2, "  ");
    PutText(&r, 274, 2, "NO");
    PutText(&r, 276, 2, "SI");
    PutText(&r, 278, 6, "");
    PutText(&r, 284, 1, "0");
    PutText(&r, 285, 1, "1");
    PutText(&r, 286, 9, "111000000");
    PutText(&r, 295, 1, " ");
    for (int w = 0; w < 9; ++w) PutInt16(&r, 296 + 2 * w, 0);
    PutFloat(&r, 314, 15);  // sales tax
    PutText(&r, 318, 10, "11  1 1");
    out.Add(r);
  }

  // Ingredients: three blocks (raw materials, labour, equipment); item 0001
  // of each group is its title.
  std::vector<double> ingredient_cost(ingredient_count + labour_items + equipment_items + 1, 0);
  {
    RecordWriter out(path("INSDEM.DWK"), 123);
    auto add = [&](char type, int group, int item, const std::string& name, double cost,
                   const char* purchase_unit, const char* recipe_unit, double factor) {
      std::string r = Zeros(123);
      PutText(&r, 1, 7, Code(type, group, item));
      PutText(&r, 8, 1, " ");
      PutText(&r, 9, 45, platform::Cp437FromUtf8(name));
      PutText(&r, 54, 4, purchase_unit);
      PutDouble(&r, 58, cost * factor);
      PutText(&r, 66, 4, recipe_unit);
      PutDouble(&r, 70, cost);
      PutText(&r, 78, 6, "");
      PutDouble(&r, 116, factor);
      out.Add(r);
    };
    int number = 0;
    for (int g = 1; g <= size.ingredient_groups; ++g) {
      for (int i = 1; i <= size.ingredients_per_group; ++i) {
        ++number;
        if (i == 1) {
          add('1', g, i, kIngredientGroups[(g - 1) % 5], 0, "    ", "    ", 0);
          continue;
        }
        double cost = uniform(2, 60) / 1000.0;  // per gram or millilitre
        ingredient_cost[number] = cost;
        std::string name = kIngredientNames[(number * 7) % 20];
        add('1', g, i, name + " " + std::to_string(number), cost, "KG  ", "GR  ", 1000);
      }
    }
    for (int i = 1; i <= labour_items; ++i) {
      ++number;
      ingredient_cost[number] = i == 1 ? 0 : 0.4;
      add('2', 1, i, i == 1 ? "MANO DE OBRA" : "PREPARACION " + std::to_string(i), ingredient_cost[number],
          "HORA", "MIN ", 60);
    }
    for (int i = 1; i <= equipment_items; ++i) {
      ++number;
      ingredient_cost[number] = i == 1 ? 0 : 0.25;
      add('3', 1, i, i == 1 ? "EQUIPO" : "GAS Y ENERGIA " + std::to_string(i), ingredient_cost[number],
          "LOTE", "USO ", 1);
    }
  }
  auto ingredient_code = [&](int k) {  // k from 0: the k-th raw material that is not a title
    int per = size.ingredients_per_group - 1;
    int group = k / per % size.ingredient_groups + 1;
    int item = k % per + 2;
    return Code('1', group, item);
  };

  // Sub-recipes and composite recipes.
  auto write_recipes = [&](const char* name, char type, int count, bool with_sub_recipes) {
    RecordWriter out(path(name), 270);
    for (int i = 1; i <= count; ++i) {
      std::string r = Zeros(270);
      PutText(&r, 1, 7, Code(type, 1, i));
      PutText(&r, 8, 1, i == count ? "\xff" : " ");  // the last slot is a deleted recipe
      PutText(&r, 9, 38, std::string(type == '4' ? "SALSA BASE " : "GUARNICION ") + std::to_string(i));
      PutText(&r, 47, 4, "PORC");
      std::vector<Component> parts;
      int n = uniform(2, 5);
      for (int c = 0; c < n; ++c) parts.push_back({ingredient_code(uniform(0, 40)), uniform(5, 120) * 1.0f});
      if (with_sub_recipes) parts.push_back({Code('4', 1, uniform(1, sub_recipes - 1)), 2.0f});
      PutComponents(&r, 51, 20, parts);
      out.Add(r);
    }
  };
  write_recipes("SUBDEM.DAT", '4', sub_recipes, false);
  write_recipes("COMDEM.DAT", '5', composites, true);

  // Fourth master: one blank record; nothing reads it.
  {
    RecordWriter out(path("CUADEM.DAT"), 68);
    out.Add(Blank(68));
  }

  // Concepts and their accumulator records (PLU in the first five bytes).
  std::vector<std::string> plus;        // sellable PLUs
  std::vector<double> prices;           // their price with taxes
  std::string class_x_plu, class_n_plu;
  {
    RecordWriter concepts(path("CONDEM.DAT"), 673);
    RecordWriter accumulators(path("LCCDEM.DAT"), 941);
    for (int g = 1; g <= size.concept_groups; ++g) {
      for (int i = 1; i <= size.concepts_per_group; ++i) {
        std::string r = Zeros(673);
        std::string lcc = Zeros(941);
        PutText(&r, 1, 7, Code('6', g, i));
        PutText(&r, 8, 1, " ");
        bool beverage = (g % 4) == 0;
        if (i == 1) {
          PutText(&r, 9, 192, kConceptGroups[(g - 1) % 5]);
          PutText(&lcc, 1, 5, "");
          concepts.Add(r);
          accumulators.Add(lcc);
          continue;
        }
        ++summary.concepts;
        int n = summary.concepts;
        std::string description = std::string(kConceptNames[(n - 1) % 16]) + " " + std::to_string(n);
        std::string lines = platform::Cp437FromUtf8(description);
        lines.resize(64, ' ');
        lines += n % 5 == 0 ? std::string("CON GUARNICION DE LA CASA") + std::string(39, ' ')
                            : std::string(64, ' ');
        lines += std::string(64, ' ');
        PutText(&r, 9, 192, lines);
        PutText(&r, 201, 4, n % 7 == 0 ? "*" : "");
        std::vector<Component> list1, list2, list3;
        int parts = uniform(1, 4);
        for (int c = 0; c < parts; ++c) list1.push_back({ingredient_code(uniform(0, 50)), uniform(20, 200) * 1.0f});
        if (n % 3 == 0) list1.push_back({Code('4', 1, uniform(1, sub_recipes - 1)), 1.0f});
        if (n % 4 == 0) list1.push_back({Code('5', 1, uniform(1, composites - 1)), 1.0f});
        list2.push_back({Code('2', 1, uniform(2, labour_items)), uniform(2, 15) * 1.0f});
        if (n % 6 == 0) list3.push_back({Code('3', 1, uniform(2, equipment_items)), 1.0f});
        if (n % 11 == 0) list1.push_back({"7019999", 1.0f});  // a code of no known type
        PutComponents(&r, 205, 10, list1);
        PutComponents(&r, 315, 10, list2);
        PutComponents(&r, 425, 10, list3);
        for (int w = 0; w < 10; ++w) PutFloat(&r, 535 + 4 * w, w < 2 ? uniform(0, 10) : 0);
        PutFloat(&r, 575, n % 2 ? 10 : 0);
        PutText(&r, 579, 1, " ");
        PutDouble(&r, 618, 28 + n % 10);
        PutDouble(&r, 634, 0);
        bool other = (n == 23);
        bool bad_class = (n == 29);
        PutText(&r, 658, 8, bad_class ? "X" : other ? "N" : beverage ? "B" : "A");
        double price = uniform(25, 320);
        PutDouble(&r, 666, price / 1.20);
        char plu[32];
        int super_category = beverage ? 5 + n % 2 : 1 + n % 4;
        // Digits 2 and 3 are never 0, so that every PLU counts in the PLU statistics.
        std::snprintf(plu, sizeof plu, "%d%d%d%02d", super_category, 1 + (n - 1) / 900 % 9,
                      1 + (n - 1) / 100 % 9, (n - 1) % 100);
        PutText(&lcc, 1, 5, plu);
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

  // Terminal routing: terminals 1-3 route every super-category to centres 1-3;
  // terminal 3 has super-category 7 undefined and 8 without a centre;
  // terminal 4 has no routing but is ignored; terminal 5 has none at all.
  {
    RecordWriter out(path("TSADEM.QTX"), 4);
    for (int terminal = 1; terminal <= 5; ++terminal) {
      for (int super_category = 1; super_category <= 8; ++super_category) {
        std::string r = Zeros(4);
        if (terminal <= 3) {
          PutInt16(&r, 1, 1);
          char digits[3] = {static_cast<char>('0' + super_category), static_cast<char>('0' + terminal), 0};
          if (terminal == 3 && super_category == 7) digits[0] = '0';
          if (terminal == 3 && super_category == 8) digits[1] = '0';
          PutText(&r, 3, 2, digits);
        }
        out.Add(r);
      }
    }
  }
  {
    RecordWriter out(path("TERMPOS.QUE"), 20);
    out.Add("04" + Blank(18));
  }
  {
    RecordWriter out(path("AJUSTEAB.QUE"), 52);
    for (int i = 1; i <= 15; ++i) {
      std::string r = Zeros(52);
      PutText(&r, 1, 5, i == 1 ? "94001" : i == 2 ? "94002" : "");
      PutText(&r, 6, 15, i == 1 ? "CORTESIA" : i == 2 ? "DESCUENTO 10%" : "");
      for (int k = 0; k < 4; ++k) PutDouble(&r, 21 + 8 * k, 7.5);  // yesterday's amounts
      out.Add(r);
    }
  }
  {
    RecordWriter out(path("CORCRT.GRL"), 104);
    out.Add("00" + std::string(102, '1'));
  }

  // The day sales file.
  {
    RecordWriter out(path("ORDER1.QUE"), 128);
    int record = 1;
    std::string header = Blank(128);
    PutText(&header, 41, 6, kDemoSalesDateMmddyy);
    out.Add(header);
    auto sale_line = [&](int terminal, const std::string& plu, const std::string& description,
                         int units, double decimal_quantity, double amount, int first_link) {
      std::string r = Blank(128);
      PutText(&r, 5, 4, "1430");
      PutText(&r, 9, 1, "1");
      PutText(&r, 17, 2, Fmt("%02.0f", terminal));
      PutText(&r, 29, 1, std::to_string(units % 10));
      PutText(&r, 31, 5, plu);
      PutText(&r, 37, 8, description);
      PutText(&r, 61, 8, decimal_quantity != 0 ? Fmt("%8.2f", decimal_quantity) : "    0.00");
      PutText(&r, 70, 8, Fmt("%8.2f", amount));
      PutText(&r, 91, 4, "0012");
      PutText(&r, 111, 1, std::to_string(terminal % 3 + 1));
      PutText(&r, 112, 5, "    0");
      PutText(&r, 117, 5, Fmt("%5.0f", first_link));
      return r;
    };
    for (int t = 0; t < size.tickets; ++t) {
      int terminal = t % 3 + 1;
      int lines = uniform(1, size.max_lines_per_ticket);
      bool adjusted = (t % 9 == 4);
      std::vector<std::string> ticket;
      std::string ticket_record = Blank(128);
      PutText(&ticket_record, 5, 4, "1425");
      PutText(&ticket_record, 9, 1, "0");
      PutText(&ticket_record, 10, 6, kDemoSalesDateMmddyy);
      PutText(&ticket_record, 111, 1, "1");
      int ticket_number = record + 1;
      int link_record = ticket_number + lines + 1;
      double subtotal = 0;
      for (int l = 0; l < lines; ++l) {
        int k = uniform(0, static_cast<int>(plus.size()) - 1);
        if (plus[k] == class_x_plu || plus[k] == class_n_plu) k = (k + 1) % plus.size();
        int units = uniform(1, 3);
        double decimal = 0;
        if (l == 0 && t % 17 == 3) decimal = units + 0.5;  // a portion and a half
        double quantity = decimal != 0 ? decimal : units;
        double amount = prices[k] * quantity;
        subtotal += amount;
        std::string line = sale_line(terminal, plus[k], "VENTA", units, decimal, amount,
                                     adjusted ? link_record : 0);
        if (t % 41 == 7 && l == 0) PutText(&line, 30, 1, "V");  // voided
        ticket.push_back(line);
      }
      if (adjusted) {
        std::string link = Blank(128);
        PutText(&link, 9, 1, "2");
        PutText(&link, 46, 8, Fmt("%8.2f", subtotal));
        PutText(&link, 112, 5, "    0");
        PutText(&link, 117, 5, Fmt("%5.0f", link_record + 1));
        ticket.push_back(link);
        bool courtesy = t % 2 == 0;
        std::string adjustment = sale_line(terminal, courtesy ? "94001" : "94002",
                                           courtesy ? "CORTESIA" : "DESC 10%", 1, 0,
                                           courtesy ? subtotal * 0.25 : subtotal * 0.10, 0);
        ticket.push_back(adjustment);
      }
      out.Add(ticket_record);
      ++record;
      for (auto& r : ticket) {
        out.Add(r);
        ++record;
        if (r[8] == '1') ++summary.sale_lines;
      }
    }
    if (size.with_faulty_lines) {
      // One line for each check of the intake.
      std::string ticket_record = Blank(128);
      PutText(&ticket_record, 9, 1, "0");
      PutText(&ticket_record, 10, 6, kDemoSalesDateMmddyy);
      out.Add(ticket_record);
      ++record;
      std::vector<std::string> faulty = {
          sale_line(5, plus[0], "SIN POS", 1, 0, 50, 0),         // no routing
          sale_line(4, plus[0], "IGNORADA", 1, 0, 40, 0),        // ignored terminal
          sale_line(3, "71234", "SIN SUP", 1, 0, 30, 0),         // super-category undefined
          sale_line(3, "81234", "SIN ALM", 2, 0, 20, 0),         // no centre
          sale_line(1, "29999", "SIN PLU", 1, 0, 15, 0),         // no concept for the PLU
          sale_line(0, plus[0], "POS 00", 1, 0, 12, 0),          // terminal 00
          sale_line(1, "90001", "NO COST", 1, 0, 9, 0),          // not costed, dropped
          sale_line(2, class_n_plu.empty() ? plus[1] : class_n_plu, "OTRAS", 1, 0, 80, 0),
          sale_line(2, class_x_plu.empty() ? plus[2] : class_x_plu, "TIPO X", 1, 0, 60, 0),
      };
      for (auto& r : faulty) {
        out.Add(r);
        ++record;
        ++summary.sale_lines;
      }
      // A line whose link chain loops on itself.
      int link = record + 2;
      out.Add(sale_line(1, plus[3], "EN LOOP", 1, 0, 45, link));
      ++record;
      ++summary.sale_lines;
      std::string link_record = Blank(128);
      PutText(&link_record, 9, 1, "2");
      PutText(&link_record, 46, 8, Fmt("%8.2f", 90));
      PutText(&link_record, 117, 5, Fmt("%5.0f", link + 1));
      out.Add(link_record);
      ++record;
      std::string looping = sale_line(1, "94001", "CORTESIA", 1, 0, 0.01, 0);
      PutText(&looping, 112, 5, Fmt("%5.0f", link + 1));
      out.Add(looping);
      ++record;
      ++summary.sale_lines;
    }
    summary.records = record;
  }

  WriteInventorySet(directory, ingredient_count + labour_items + equipment_items, random);
  WriteDemoTables(directory);
  WriteDemoStatistics(directory);
  WriteDemoVariants(directory);
  return summary;
}

}  // namespace tools
