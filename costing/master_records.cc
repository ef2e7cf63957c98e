#include "costing/master_records.h"

#include "platform/coding.h"

namespace costing {

using platform::GetByte;
using platform::GetDouble;
using platform::GetFloat;
using platform::GetInt16;
using platform::GetText;
using platform::PutByte;
using platform::PutDouble;
using platform::PutFloat;
using platform::PutInt16;
using platform::PutText;
using platform::SizedRecord;

// --- ConfigurationRecord ------------------------------------------------------

const std::string& ConfigurationRecord::MasterName(int k) const {
  switch (k) {
    case 1:
      return MasterName1;
    case 2:
      return MasterName2;
    case 3:
      return MasterName3;
    case 4:
      return MasterName4;
    case 5:
      return MasterName5;
    default:
      return MasterName6;
  }
}

std::array<std::string, 6> ConfigurationRecord::MasterNames() const {
  return {MasterName1, MasterName2, MasterName3, MasterName4, MasterName5, MasterName6};
}

ConfigurationRecord ConfigurationRecord::Decode(std::string_view bytes) {
  std::string raw = SizedRecord(bytes, kLength);
  ConfigurationRecord r;
  r.MasterName1 = GetText(raw, 1, 12);
  r.MasterName2 = GetText(raw, 13, 12);
  r.MasterName3 = GetText(raw, 25, 12);
  r.MasterName4 = GetText(raw, 37, 12);
  r.MasterName5 = GetText(raw, 49, 12);
  r.MasterName6 = GetText(raw, 61, 12);
  return r;
}

std::string ConfigurationRecord::Encode() const {
  std::string raw(kLength, ' ');
  PutText(&raw, 1, 12, MasterName1);
  PutText(&raw, 13, 12, MasterName2);
  PutText(&raw, 25, 12, MasterName3);
  PutText(&raw, 37, 12, MasterName4);
  PutText(&raw, 49, 12, MasterName5);
  PutText(&raw, 61, 12, MasterName6);
  return raw;
}

// --- ParameterRecord ------------------------------------------------------------

char ParameterRecord::ReportOption(int k) const {
  if (k < 1 || k > static_cast<int>(ReportOptions.size())) return ' ';
  return ReportOptions[k - 1];
}

ParameterRecord ParameterRecord::Decode(std::string_view bytes) {
  ParameterRecord r;
  r.raw = SizedRecord(bytes, kLength);
  const std::string& b = r.raw;
  r.CompanyName = GetText(b, 1, 35);
  for (int i = 0; i < 12; ++i) r.CodeStructure[i] = GetInt16(b, 36 + 2 * i);
  r.UhPercent = GetFloat(b, 260);
  r.IndPercent = GetFloat(b, 264);
  r.CostTaxPercent = GetFloat(b, 268);
  r.ParameterSwitch1 = GetText(b, 272, 2);
  r.OmitDescriptionLines = GetText(b, 274, 2);
  r.UseStoredCost = GetText(b, 276, 2);
  r.LastSalesDate = GetText(b, 278, 6);
  r.OutflowReportUnitSwitch = b[283];
  r.ApplyWasteInExplosion = b[284];
  r.StockReportByWarehouse = GetText(b, 286, 9);
  r.ReportClassSelector = b[294];
  for (int i = 0; i < 9; ++i) r.StockSectionByWarehouse[i] = GetInt16(b, 296 + 2 * i);
  r.SalesTaxPercent = GetFloat(b, 314);
  r.ReportOptions = GetText(b, 318, 10);
  return r;
}

std::string ParameterRecord::Encode() const {
  std::string b = SizedRecord(raw, kLength);
  PutText(&b, 1, 35, CompanyName);
  for (int i = 0; i < 12; ++i) PutInt16(&b, 36 + 2 * i, CodeStructure[i]);
  PutFloat(&b, 260, UhPercent);
  PutFloat(&b, 264, IndPercent);
  PutFloat(&b, 268, CostTaxPercent);
  PutText(&b, 272, 2, ParameterSwitch1);
  PutText(&b, 274, 2, OmitDescriptionLines);
  PutText(&b, 276, 2, UseStoredCost);
  PutText(&b, 278, 6, LastSalesDate);
  b[283] = OutflowReportUnitSwitch;
  b[284] = ApplyWasteInExplosion;
  PutText(&b, 286, 9, StockReportByWarehouse);
  b[294] = ReportClassSelector;
  for (int i = 0; i < 9; ++i) PutInt16(&b, 296 + 2 * i, StockSectionByWarehouse[i]);
  PutFloat(&b, 314, SalesTaxPercent);
  PutText(&b, 318, 10, ReportOptions);
  return b;
}

// --- IngredientRecord --------------------------------------------------------------

IngredientRecord IngredientRecord::Decode(std::string_view bytes) {
  IngredientRecord r;
  r.raw = SizedRecord(bytes, kLength);
  const std::string& b = r.raw;
  r.IngredientCode = GetText(b, 1, 7);
  r.RecordStatusByte = GetByte(b, 8);
  r.IngredientDescription = GetText(b, 9, 45);
  r.PurchaseUnit = GetText(b, 54, 4);
  r.PurchaseCost = GetDouble(b, 58);
  r.RecipeUnit = GetText(b, 66, 4);
  r.RecipeUnitCost = GetDouble(b, 70);
  r.ConversionFactor = GetDouble(b, 116);
  return r;
}

std::string IngredientRecord::Encode() const {
  std::string b = SizedRecord(raw, kLength);
  PutText(&b, 1, 7, IngredientCode);
  PutByte(&b, 8, RecordStatusByte);
  PutText(&b, 9, 45, IngredientDescription);
  PutText(&b, 54, 4, PurchaseUnit);
  PutDouble(&b, 58, PurchaseCost);
  PutText(&b, 66, 4, RecipeUnit);
  PutDouble(&b, 70, RecipeUnitCost);
  PutDouble(&b, 116, ConversionFactor);
  return b;
}

// --- RecipeComponent --------------------------------------------------------------------

RecipeComponent RecipeComponent::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kLength);
  RecipeComponent c;
  c.ItemCode = GetText(b, 1, 7);
  c.Quantity = GetFloat(b, 8);
  return c;
}

std::string RecipeComponent::Encode() const {
  std::string b(kLength, '\0');
  PutText(&b, 1, 7, ItemCode);
  PutFloat(&b, 8, Quantity);
  return b;
}

namespace {

template <size_t N>
void DecodeComponents(const std::string& b, int position, std::array<RecipeComponent, N>* list) {
  for (size_t i = 0; i < N; ++i) {
    (*list)[i] = RecipeComponent::Decode(std::string_view(b).substr(
        position - 1 + i * RecipeComponent::kLength, RecipeComponent::kLength));
  }
}

template <size_t N>
void EncodeComponents(const std::array<RecipeComponent, N>& list, int position, std::string* b) {
  for (size_t i = 0; i < N; ++i) {
    int at = position + static_cast<int>(i) * RecipeComponent::kLength;
    PutText(b, at, 7, list[i].ItemCode);
    PutFloat(b, at + 7, list[i].Quantity);
  }
}

}  // namespace

// --- RecipeRecord ------------------------------------------------------------------------

RecipeRecord RecipeRecord::Decode(std::string_view bytes) {
  RecipeRecord r;
  r.raw = SizedRecord(bytes, kLength);
  const std::string& b = r.raw;
  r.RecipeCode = GetText(b, 1, 7);
  r.RecordStatusByte = GetByte(b, 8);
  r.RecipeName = GetText(b, 9, 38);
  r.RecipeUnit = GetText(b, 47, 4);
  DecodeComponents(b, 51, &r.RecipeComponents);
  return r;
}

std::string RecipeRecord::Encode() const {
  std::string b = SizedRecord(raw, kLength);
  PutText(&b, 1, 7, RecipeCode);
  PutByte(&b, 8, RecordStatusByte);
  PutText(&b, 9, 38, RecipeName);
  PutText(&b, 47, 4, RecipeUnit);
  EncodeComponents(RecipeComponents, 51, &b);
  return b;
}

// --- ConceptRecord -------------------------------------------------------------------------

const ConceptRecord::RecipeList& ConceptRecord::RecipeListAt(int k) const {
  return k == 1 ? RecipeList1 : k == 2 ? RecipeList2 : RecipeList3;
}

ConceptRecord ConceptRecord::Decode(std::string_view bytes) {
  ConceptRecord r;
  r.raw = SizedRecord(bytes, kLength);
  const std::string& b = r.raw;
  r.ConceptCode = GetText(b, 1, 7);
  r.RecordStatusByte = GetByte(b, 8);
  r.ConceptDescription = GetText(b, 9, 192);
  r.CostMark = GetText(b, 201, 4);
  DecodeComponents(b, 205, &r.RecipeList1);
  DecodeComponents(b, 315, &r.RecipeList2);
  DecodeComponents(b, 425, &r.RecipeList3);
  for (int i = 0; i < kListLength; ++i) r.WastePercents[i] = GetFloat(b, 535 + 4 * i);
  r.OwnPercent = GetFloat(b, 575);
  r.ReportClass = b[578];
  r.IdealCostPercent = GetDouble(b, 618);
  r.StoredRecipeCost = GetDouble(b, 634);
  r.ClassField = GetText(b, 658, 8);
  r.NetUnitPrice = GetDouble(b, 666);
  return r;
}

std::string ConceptRecord::Encode() const {
  std::string b = SizedRecord(raw, kLength);
  PutText(&b, 1, 7, ConceptCode);
  PutByte(&b, 8, RecordStatusByte);
  PutText(&b, 9, 192, ConceptDescription);
  PutText(&b, 201, 4, CostMark);
  EncodeComponents(RecipeList1, 205, &b);
  EncodeComponents(RecipeList2, 315, &b);
  EncodeComponents(RecipeList3, 425, &b);
  for (int i = 0; i < kListLength; ++i) PutFloat(&b, 535 + 4 * i, WastePercents[i]);
  PutFloat(&b, 575, OwnPercent);
  b[578] = ReportClass;
  PutDouble(&b, 618, IdealCostPercent);
  PutDouble(&b, 634, StoredRecipeCost);
  PutText(&b, 658, 8, ClassField);
  PutDouble(&b, 666, NetUnitPrice);
  return b;
}

}  // namespace costing
