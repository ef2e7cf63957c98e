// The records of the cost system's configuration and master files, as far
// as the suite reads or writes them. Each type's Layout is its table of
// fields at their 1-based byte positions (platform/record_layout.h): Int16 a
// 2-byte signed little-endian integer, Real4/Real8 IEEE 754. The master
// records keep the record as read in `raw` and Encode() overwrites only the
// named fields, so bytes that belong to the cost system go back unchanged.
#ifndef COSTING_MASTER_RECORDS_H_
#define COSTING_MASTER_RECORDS_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/record_layout.h"

namespace costing {

// The status byte of a master record that marks it empty or deleted.
inline constexpr uint8_t kDeletedStatus = 255;

// Record lengths of the six master files.
inline constexpr int kIngredientRecordLength = 123;
inline constexpr int kSubRecipeRecordLength = 270;
inline constexpr int kConceptRecordLength = 673;
inline constexpr int kFourthMasterRecordLength = 68;
inline constexpr int kParameterRecordLength = 512;
inline constexpr int kCompositeRecipeRecordLength = 270;

// "CORVAN.DWK", record 1: the names of the masters of ingredients,
// sub-recipes, concepts, the fourth master, parameters and composite
// recipes, in that order.
struct ConfigurationRecord {
  static constexpr int kLength = 72;
  static constexpr char kFill = ' ';
  std::string MasterName1, MasterName2, MasterName3, MasterName4, MasterName5, MasterName6;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 12, r.MasterName1);
    f.Text(13, 12, r.MasterName2);
    f.Text(25, 12, r.MasterName3);
    f.Text(37, 12, r.MasterName4);
    f.Text(49, 12, r.MasterName5);
    f.Text(61, 12, r.MasterName6);
  }

  // MasterName k (1-6).
  const std::string& MasterName(int k) const;
  // The six names in the order 1-6.
  std::array<std::string, 6> MasterNames() const;

  static ConfigurationRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// Parameter file (MasterName5), record 1. CompanyName is kept as stored,
// with its blanks; CodeStructure holds (groups, items) of the types 1, 2, 3,
// 4, 6, 5; LastSalesDate is YYMMDD.
struct ParameterRecord {
  static constexpr int kLength = kParameterRecordLength;
  std::string raw;
  std::string CompanyName;
  std::array<int16_t, 12> CodeStructure{};
  float UhPercent = 0;
  float IndPercent = 0;
  float CostTaxPercent = 0;
  std::string ParameterSwitch1;
  std::string OmitDescriptionLines;
  std::string UseStoredCost;
  std::string LastSalesDate;
  char OutflowReportUnitSwitch = ' ';
  char ApplyWasteInExplosion = ' ';
  std::string StockReportByWarehouse;  // 9 characters, warehouse w at [w - 1]
  char ReportClassSelector = ' ';
  std::array<int16_t, 9> StockSectionByWarehouse{};
  float SalesTaxPercent = 0;
  std::string ReportOptions;  // 10 characters

  // Option character k (1-10) of ReportOptions.
  char ReportOption(int k) const;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 35, r.CompanyName);
    for (int i = 0; i < 12; ++i) f.Int16(36 + 2 * i, r.CodeStructure[i]);
    f.Real4(260, r.UhPercent);
    f.Real4(264, r.IndPercent);
    f.Real4(268, r.CostTaxPercent);
    f.Text(272, 2, r.ParameterSwitch1);
    f.Text(274, 2, r.OmitDescriptionLines);
    f.Text(276, 2, r.UseStoredCost);
    f.Text(278, 6, r.LastSalesDate);
    f.Char(284, r.OutflowReportUnitSwitch);
    f.Char(285, r.ApplyWasteInExplosion);
    f.Text(286, 9, r.StockReportByWarehouse);
    f.Char(295, r.ReportClassSelector);
    for (int i = 0; i < 9; ++i) f.Int16(296 + 2 * i, r.StockSectionByWarehouse[i]);
    f.Real4(314, r.SalesTaxPercent);
    f.Text(318, 10, r.ReportOptions);
  }

  static ParameterRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// Ingredient file (MasterName1); RecordStatusByte 255 = empty or deleted.
struct IngredientRecord {
  static constexpr int kLength = kIngredientRecordLength;
  std::string raw;
  std::string IngredientCode;
  uint8_t RecordStatusByte = 0;
  std::string IngredientDescription;
  std::string PurchaseUnit;
  double PurchaseCost = 0;
  std::string RecipeUnit;
  double RecipeUnitCost = 0;
  double ConversionFactor = 0;

  bool IsDeleted() const { return RecordStatusByte == kDeletedStatus; }

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 7, r.IngredientCode);
    f.Byte(8, r.RecordStatusByte);
    f.Text(9, 45, r.IngredientDescription);
    f.Text(54, 4, r.PurchaseUnit);
    f.Real8(58, r.PurchaseCost);
    f.Text(66, 4, r.RecipeUnit);
    f.Real8(70, r.RecipeUnitCost);
    f.Real8(116, r.ConversionFactor);
  }

  static IngredientRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// One component of a recipe or of a concept's list (11 bytes). A component
// whose first character is blank ends its list.
struct RecipeComponent {
  static constexpr int kLength = 11;
  std::string ItemCode;
  float Quantity = 0;

  bool EndsList() const { return ItemCode.empty() || ItemCode[0] == ' '; }

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 7, r.ItemCode);
    f.Real4(8, r.Quantity);
  }

  static RecipeComponent Decode(std::string_view bytes);
  std::string Encode() const;
};

// Sub-recipe file (MasterName2) and composite-recipe file (MasterName6);
// RecordStatusByte 255 = empty or deleted.
struct RecipeRecord {
  static constexpr int kLength = kSubRecipeRecordLength;
  static constexpr int kComponents = 20;
  std::string raw;
  std::string RecipeCode;
  uint8_t RecordStatusByte = 0;
  std::string RecipeName;
  std::string RecipeUnit;
  std::array<RecipeComponent, kComponents> RecipeComponents;

  bool IsDeleted() const { return RecordStatusByte == kDeletedStatus; }

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 7, r.RecipeCode);
    f.Byte(8, r.RecordStatusByte);
    f.Text(9, 38, r.RecipeName);
    f.Text(47, 4, r.RecipeUnit);
    for (int i = 0; i < kComponents; ++i) f.Record(51 + 11 * i, r.RecipeComponents[i]);
  }

  static RecipeRecord Decode(std::string_view bytes);
  std::string Encode() const;
};
using SubRecipeRecord = RecipeRecord;
using CompositeRecipeRecord = RecipeRecord;

// The fields of a concept record that posting a sale line reads and
// writes, a view of the record that keeps none of its other bytes: a line
// decodes these four and none of the recipe lists. ConceptRecord lists them
// through this table too.
struct ConceptSaleFields {
  static constexpr int kLength = kConceptRecordLength;
  std::string ConceptCode;
  uint8_t RecordStatusByte = 0;
  std::string ClassField;
  double NetUnitPrice = 0;

  bool IsDeleted() const { return RecordStatusByte == kDeletedStatus; }
  char SalesClass() const { return ClassField.empty() ? ' ' : ClassField[0]; }

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 7, r.ConceptCode);
    f.Byte(8, r.RecordStatusByte);
    f.Text(658, 8, r.ClassField);
    f.Real8(666, r.NetUnitPrice);
  }

  static ConceptSaleFields Decode(std::string_view bytes);
};

// The stored recipe cost of a concept record alone, as a report writes it
// back.
struct ConceptStoredCost {
  static constexpr int kLength = kConceptRecordLength;
  double StoredRecipeCost = 0;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Real8(634, r.StoredRecipeCost);
  }
};

// Concept file (MasterName3); RecordStatusByte 255 = empty or deleted.
// ConceptDescription is three lines of 64 characters, WastePercents go with
// list 1, and the first character of ClassField is the SalesClass ("A",
// "B", "N").
struct ConceptRecord {
  static constexpr int kLength = kConceptRecordLength;
  static constexpr int kListLength = 10;
  using RecipeList = std::array<RecipeComponent, kListLength>;
  std::string raw;
  std::string ConceptCode;
  uint8_t RecordStatusByte = 0;
  std::string ConceptDescription;
  std::string CostMark;
  RecipeList RecipeList1;
  RecipeList RecipeList2;
  RecipeList RecipeList3;
  std::array<float, kListLength> WastePercents{};
  float OwnPercent = 0;
  char ReportClass = ' ';
  double IdealCostPercent = 0;
  double StoredRecipeCost = 0;
  std::string ClassField;
  double NetUnitPrice = 0;

  bool IsDeleted() const { return RecordStatusByte == kDeletedStatus; }
  char SalesClass() const { return ClassField.empty() ? ' ' : ClassField[0]; }
  // List k (1-3).
  const RecipeList& RecipeListAt(int k) const;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    ConceptSaleFields::Layout(f, r);
    f.Text(9, 192, r.ConceptDescription);
    f.Text(201, 4, r.CostMark);
    for (int i = 0; i < kListLength; ++i) f.Record(205 + 11 * i, r.RecipeList1[i]);
    for (int i = 0; i < kListLength; ++i) f.Record(315 + 11 * i, r.RecipeList2[i]);
    for (int i = 0; i < kListLength; ++i) f.Record(425 + 11 * i, r.RecipeList3[i]);
    for (int i = 0; i < kListLength; ++i) f.Real4(535 + 4 * i, r.WastePercents[i]);
    f.Real4(575, r.OwnPercent);
    f.Char(579, r.ReportClass);
    f.Real8(618, r.IdealCostPercent);
    ConceptStoredCost::Layout(f, r);
  }

  static ConceptRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

}  // namespace costing

#endif  // COSTING_MASTER_RECORDS_H_
