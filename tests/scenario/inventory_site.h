// A site for the scenario tests of the recipe explosion and the inventory
// posting: the cost system's configuration, parameter record and masters,
// the concept accumulator, the inventory set ("CORVAN.ALM" naming
// C:IN<n>ABC.DAT, its titles, ingredients, stock and the day use) and the
// settings file. Every field is written at its layout position with the
// test support's RecordBuilder (the master records with cost_records.h) and
// read back with plain reads at the same positions, so no production codec
// takes part.
//
// Names: MasterName1 "C:INGABC.DWK" makes the explosion's LCI file
// "C:LCIABC.DWK", the same file that the posting names from InventoryName1
// "C:IN1ABC.DAT", so QINQTX and KDXQTX can run one after the other.
#ifndef TESTS_SCENARIO_INVENTORY_SITE_H_
#define TESTS_SCENARIO_INVENTORY_SITE_H_

#include <array>
#include <map>
#include <string>
#include <vector>

#include "tests/support/cost_records.h"
#include "tests/support/day_records.h"
#include "tests/support/site_builder.h"

namespace test_support {

inline constexpr char kIngredientMaster[] = "INGABC.DWK";
inline constexpr char kSubRecipeMaster[] = "SUBABC.DWK";
inline constexpr char kConceptMaster[] = "CONABC.DWK";
inline constexpr char kParameterMaster[] = "PARABC.DWK";
inline constexpr char kCompositeMaster[] = "COMABC.DWK";
inline constexpr char kConceptSales[] = "LCCABC.DWK";
inline constexpr char kWarehouseUse[] = "LCIABC.DWK";
inline constexpr char kInventoryIngredients[] = "INSABC.DWK";
inline constexpr char kInventoryTitles[] = "TITABC.QTX";
inline constexpr char kStockCards[] = "CDXABC.DAT";
inline constexpr char kSettings[] = "CORCRT.GRL";

// Inventory file n (1-9).
inline std::string InventoryFile(int n) { return "IN" + std::to_string(n) + "ABC.DAT"; }
inline constexpr int kDocumentFile = 3, kControlFile = 4, kMonthlyFile = 5, kStockFile = 6,
                     kDocumentLinesFile = 7;

struct ParameterValues {
  std::string company = "RESTAURANTE DE PRUEBA";
  // (groups, items) of types 1, 2, 3, 4, 6, 5: ingredient records 1-40 of
  // type 1, 41-60 type 2, 61-80 type 3.
  std::array<int, 12> code_structure = {2, 20, 1, 20, 1, 20, 2, 20, 2, 20, 2, 20};
  std::string last_sales_date = "260314";
  char outflow_unit_switch = '0';
  char apply_waste = '0';
  std::string stock_report_by_warehouse = "000000000";
  std::array<int, 9> stock_section{};
  float sales_tax = 0;
};

class InventorySite {
 public:
  static constexpr int kIngredientRecords = 80;

  // The cost system with every ingredient and concept record marked empty.
  explicit InventorySite(const ParameterValues& p = {}) {
    site.WriteRecord("CORVAN.DWK", 1, ConfigurationBytes("ABC", ".DWK"));
    Parameters(p);
    for (int r = 1; r <= kIngredientRecords; ++r) {
      site.WriteRecord(kIngredientMaster, r, IngredientBytes("", "", 0, 0, 0, 255, ' '));
      site.WriteRecord(kInventoryIngredients, r, IngredientBytes("", "", 0, 0, 0, 255, ' '));
    }
    for (int r = 1; r <= 40; ++r) {
      site.WriteRecord(kConceptMaster, r, RecordBuilder(673, ' ').Byte(8, 255).Bytes());
    }
    RecordBuilder names(108, ' ');
    for (int n = 1; n <= 9; ++n) names.Text(12 * n - 11, 12, "C:" + InventoryFile(n));
    site.WriteRecord("CORVAN.ALM", 1, names.Bytes());
    for (int w = 1; w <= 9; ++w) Title(w, "");
    Settings(std::string(104, '1'));
  }

  void Parameters(const ParameterValues& p) {
    site.WriteRecord(kParameterMaster, 1,
                     ParameterBuilder({.company = p.company,
                                       .code_structure = p.code_structure,
                                       .last_sales_date = p.last_sales_date,
                                       .outflow_unit_switch = std::string(1, p.outflow_unit_switch),
                                       .apply_waste = std::string(1, p.apply_waste),
                                       .stock_report_by_warehouse = p.stock_report_by_warehouse,
                                       .stock_section = p.stock_section,
                                       .sales_tax_percent = p.sales_tax})
                         .Bytes());
  }

  // The same ingredient in the cost system and in the inventory.
  void Ingredient(int record, std::string_view code, std::string_view description,
                  double recipe_unit_cost = 0, double factor = 0, double purchase_cost = 0) {
    std::string bytes =
        IngredientBytes(code, description, recipe_unit_cost, factor, purchase_cost, 0, ' ');
    site.WriteRecord(kIngredientMaster, record, bytes);
    site.WriteRecord(kInventoryIngredients, record, bytes);
  }

  void SubRecipe(int record, std::string_view code, const std::vector<Component>& components) {
    site.WriteRecord(kSubRecipeMaster, record, RecipeBytes(code, components, 0, "PZA"));
  }
  void Composite(int record, std::string_view code, const std::vector<Component>& components) {
    site.WriteRecord(kCompositeMaster, record, RecipeBytes(code, components, 0, "PZA"));
  }

  // lists[0..2] are RecipeList1..3; waste[k] belongs to the k-th of list 1.
  void Concept(int record, std::string_view code, std::string_view description,
               const std::vector<Component> (&lists)[3], const std::vector<float>& waste = {}) {
    RecordBuilder b = ConceptBuilder(code, description, lists, waste);
    b.Fill(575, 99, 0);
    site.WriteRecord(kConceptMaster, record, b.Bytes());
  }
  // Units of concept record `record` sold per centre (the LCC day block).
  void ConceptSales(int record, const std::map<int, double>& units) {
    site.WriteRecord(kConceptSales, record, CentreSalesBytes("00001", units));
  }
  // The LCI record of an ingredient: day use per warehouse, and month
  // values (warehouse, month) -> value.
  void Use(int record, const std::map<int, double>& day,
           const std::map<std::pair<int, int>, double>& month = {}) {
    RecordBuilder b(936);
    for (auto [w, v] : day) b.Double(DayUsePosition(w), v);
    for (auto [wm, v] : month) b.Double(MonthUsePosition(wm.first, wm.second), v);
    site.WriteRecord(kWarehouseUse, record, b.Bytes());
  }

  void Title(int warehouse, std::string_view name) {
    site.WriteRecord(kInventoryTitles, 60 + warehouse,
                     RecordBuilder(20, ' ').Text(1, 20, name).Bytes());
  }
  void Control(int last_document, int highest_document, double control_value, float last_card) {
    site.WriteRecord(InventoryFile(kControlFile), 1,
                     RecordBuilder(535, 'k')
                         .Int16(1, last_document)
                         .Int16(3, highest_document)
                         .Double(420, control_value)
                         .Float(511, last_card)
                         .Bytes());
  }
  void Monthly(std::string_view date, const std::map<int, double>& months = {}) {
    RecordBuilder b(338, 'm');
    for (int m = 1; m <= 12; ++m) b.Double(222 + 8 * (m - 1), months.count(m) ? months.at(m) : 0);
    b.Text(318, 6, date);
    site.WriteRecord(InventoryFile(kMonthlyFile), 1, b.Bytes());
  }
  struct StockValues {
    int warehouse = 1, month = 3;
    double opening = 0, inflow = 0, outflow = 0, cost = 0, sale = 0;
    std::string last_outflow_date = "";
    std::string sections = "";
    std::string upc = "";
  };
  void Stock(int record, const StockValues& s) {
    int slot = (s.warehouse - 1) * 104 + (s.month - 1) * 8;
    RecordBuilder b(2941, 's');
    for (int block = 0; block < 3; ++block) b.Fill(1 + 936 * block, 936, 0);
    b.Double(1 + slot, s.opening).Double(937 + slot, s.inflow).Double(1873 + slot, s.outflow);
    b.Double(2809, s.sale).Double(2825, s.cost).Double(2853, 0).Double(2861, 0);
    b.Text(2870, 6, s.last_outflow_date).Text(2876, 20, s.sections).Text(2896, 12, s.upc);
    site.WriteRecord(InventoryFile(kStockFile), record, b.Bytes());
  }
  void Settings(const std::string& record) { site.WriteRecord(kSettings, 1, record); }

  // Reads at layout positions.
  std::string Record(std::string_view name, int n, int length) const {
    return site.ReadRecord(name, n, length);
  }
  int64_t Count(std::string_view name, int length) const {
    return site.Exists(name) ? site.RecordCount(name, length) : 0;
  }
  // The LCI file.
  double DayUse(int record, int w) const {
    return DoubleAt(Record(kWarehouseUse, record, 936), DayUsePosition(w));
  }
  double MonthUse(int record, int w, int m) const {
    return DoubleAt(Record(kWarehouseUse, record, 936), MonthUsePosition(w, m));
  }
  double StockOutflow(int record, int w, int m) const {
    return DoubleAt(Record(InventoryFile(kStockFile), record, 2941),
                    1873 + (w - 1) * 104 + (m - 1) * 8);
  }

  Site site;
};

}  // namespace test_support

#endif  // TESTS_SCENARIO_INVENTORY_SITE_H_
