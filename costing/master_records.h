// The records of the cost system's configuration and master files, as far
// as the suite reads or writes them. Every type keeps the record as read in
// `raw` and Encode() overwrites only the named fields, so bytes that belong
// to the cost system go back unchanged. Positions are 1-based bytes; "int"
// is a 2-byte signed little-endian integer, "real4"/"real8" IEEE 754.
#ifndef COSTING_MASTER_RECORDS_H_
#define COSTING_MASTER_RECORDS_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

// "CORVAN.DWK", record 1.
//   1-12  MasterName1  ingredients        13-24 MasterName2  sub-recipes
//  25-36  MasterName3  concepts           37-48 MasterName4  fourth master
//  49-60  MasterName5  parameters         61-72 MasterName6  composite recipes
struct ConfigurationRecord {
  static constexpr int kLength = 72;
  std::string MasterName1, MasterName2, MasterName3, MasterName4, MasterName5, MasterName6;

  // MasterName k (1-6).
  const std::string& MasterName(int k) const;
  // The six names in the order 1-6.
  std::array<std::string, 6> MasterNames() const;

  static ConfigurationRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// Parameter file (MasterName5), record 1.
//   1-35  CompanyName (as stored, with its blanks)
//  36-59  CodeStructure, 12 int: (groups, items) of types 1, 2, 3, 4, 6, 5
//  60-259 not named
// 260-263 UhPercent real4        264-267 IndPercent real4
// 268-271 CostTaxPercent real4   272-273 ParameterSwitch1
// 274-275 OmitDescriptionLines   276-277 UseStoredCost
// 278-283 LastSalesDate (YYMMDD) 284 OutflowReportUnitSwitch
// 285     ApplyWasteInExplosion  286-294 StockReportByWarehouse (9 chars)
// 295     ReportClassSelector    296-313 StockSectionByWarehouse, 9 int
// 314-317 SalesTaxPercent real4  318-327 ReportOptions (10 chars)
// 328-512 not named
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

  static ParameterRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// Ingredient file (MasterName1).
//   1-7   IngredientCode        8 RecordStatusByte (255 = empty or deleted)
//   9-53  IngredientDescription 54-57 PurchaseUnit
//  58-65  PurchaseCost real8    66-69 RecipeUnit
//  70-77  RecipeUnitCost real8  78-115 not named
// 116-123 ConversionFactor real8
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

  static IngredientRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// One component of a recipe or of a concept's list (11 bytes):
//   1-7 ItemCode    8-11 Quantity real4
// A component whose first character is blank ends its list.
struct RecipeComponent {
  static constexpr int kLength = 11;
  std::string ItemCode;
  float Quantity = 0;

  bool EndsList() const { return ItemCode.empty() || ItemCode[0] == ' '; }

  static RecipeComponent Decode(std::string_view bytes);
  std::string Encode() const;
};

// Sub-recipe file (MasterName2) and composite-recipe file (MasterName6).
//   1-7   RecipeCode    8 RecordStatusByte (255 = empty or deleted)
//   9-46  RecipeName    47-50 RecipeUnit
//  51-270 RecipeComponents, 20 x 11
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

  static RecipeRecord Decode(std::string_view bytes);
  std::string Encode() const;
};
using SubRecipeRecord = RecipeRecord;
using CompositeRecipeRecord = RecipeRecord;

// Concept file (MasterName3).
//   1-7   ConceptCode       8 RecordStatusByte (255 = empty or deleted)
//   9-200 ConceptDescription (three lines of 64)
// 201-204 CostMark          205-314 RecipeList1, 10 x 11
// 315-424 RecipeList2       425-534 RecipeList3
// 535-574 WastePercents, 10 real4 (list 1)
// 575-578 OwnPercent real4  579 ReportClass   580-617 not named
// 618-625 IdealCostPercent real8              626-633 not named
// 634-641 StoredRecipeCost real8              642-657 not named
// 658-665 ClassField (first character = SalesClass "A", "B", "N")
// 666-673 NetUnitPrice real8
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

  static ConceptRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

}  // namespace costing

#endif  // COSTING_MASTER_RECORDS_H_
