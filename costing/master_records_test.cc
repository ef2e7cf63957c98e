#include "costing/master_records.h"

#include <gtest/gtest.h>

#include "costing/test_site.h"

namespace costing {
namespace {

using testing::Bytes;

TEST(ConfigurationRecordTest, NamesAtTheirPositions) {
  Bytes bytes(72, ' ');
  bytes.RawText(1, "C:INGABC.DAT").RawText(13, "C:SUBABC.DAT").RawText(25, "C:CONABC.DAT");
  bytes.RawText(37, "C:CUAABC.DAT").RawText(49, "C:PARABC.DAT").RawText(61, 12, "D:COMP.DAT");

  ConfigurationRecord r = ConfigurationRecord::Decode(bytes);
  EXPECT_EQ(r.MasterName1, "C:INGABC.DAT");
  EXPECT_EQ(r.MasterName2, "C:SUBABC.DAT");
  EXPECT_EQ(r.MasterName3, "C:CONABC.DAT");
  EXPECT_EQ(r.MasterName4, "C:CUAABC.DAT");
  EXPECT_EQ(r.MasterName5, "C:PARABC.DAT");
  EXPECT_EQ(r.MasterName6, "D:COMP.DAT  ");
  EXPECT_EQ(r.MasterName(3), "C:CONABC.DAT");
  EXPECT_EQ(r.MasterNames()[5], "D:COMP.DAT  ");
  EXPECT_EQ(r.Encode(), bytes.str());

  ConfigurationRecord written;
  written.MasterName1 = "C:INGABC.DAT";
  written.MasterName2 = "C:SUBABC.DAT";
  written.MasterName3 = "C:CONABC.DAT";
  written.MasterName4 = "C:CUAABC.DAT";
  written.MasterName5 = "C:PARABC.DAT";
  written.MasterName6 = "D:COMP.DAT";
  EXPECT_EQ(written.Encode(), bytes.str());
}

TEST(ConfigurationRecordTest, ShortRecordReadsAsZeroBytes) {
  ConfigurationRecord r = ConfigurationRecord::Decode("C:X");
  EXPECT_EQ(r.MasterName1, std::string("C:X") + std::string(9, '\0'));
  EXPECT_EQ(r.MasterName6, std::string(12, '\0'));
}

// A parameter record with every unnamed byte distinct and every named field
// set at its position.
Bytes ParameterBytes() {
  Bytes b(512);
  b.Pattern(1, 512);
  b.RawText(1, 35, "RESTAURANTE EL PATIO");
  const int16_t cs[12] = {5, 100, 3, 200, 2, 50, 4, 30, 8, 60, 1, 20};
  for (int i = 0; i < 12; ++i) b.Int16(36 + 2 * i, cs[i]);
  b.Float(260, 5.0f).Float(264, 10.0f).Float(268, 15.0f);
  b.RawText(272, "AB").RawText(274, "SI").RawText(276, "NO").RawText(278, "260307");
  b.RawText(284, "1").RawText(285, "0").RawText(286, "101010101").RawText(295, "X");
  for (int i = 0; i < 9; ++i) b.Int16(296 + 2 * i, static_cast<int16_t>(i + 1));
  b.Float(314, 16.0f).RawText(318, "1100010000");
  return b;
}

TEST(ParameterRecordTest, DecodesEveryNamedField) {
  ParameterRecord r = ParameterRecord::Decode(ParameterBytes());
  EXPECT_EQ(r.CompanyName, "RESTAURANTE EL PATIO" + std::string(15, ' '));
  EXPECT_EQ(r.CodeStructure[0], 5);
  EXPECT_EQ(r.CodeStructure[1], 100);
  EXPECT_EQ(r.CodeStructure[8], 8);
  EXPECT_EQ(r.CodeStructure[9], 60);
  EXPECT_EQ(r.CodeStructure[11], 20);
  EXPECT_EQ(r.UhPercent, 5.0f);
  EXPECT_EQ(r.IndPercent, 10.0f);
  EXPECT_EQ(r.CostTaxPercent, 15.0f);
  EXPECT_EQ(r.ParameterSwitch1, "AB");
  EXPECT_EQ(r.OmitDescriptionLines, "SI");
  EXPECT_EQ(r.UseStoredCost, "NO");
  EXPECT_EQ(r.LastSalesDate, "260307");
  EXPECT_EQ(r.OutflowReportUnitSwitch, '1');
  EXPECT_EQ(r.ApplyWasteInExplosion, '0');
  EXPECT_EQ(r.StockReportByWarehouse, "101010101");
  EXPECT_EQ(r.ReportClassSelector, 'X');
  EXPECT_EQ(r.StockSectionByWarehouse[0], 1);
  EXPECT_EQ(r.StockSectionByWarehouse[8], 9);
  EXPECT_EQ(r.SalesTaxPercent, 16.0f);
  EXPECT_EQ(r.ReportOptions, "1100010000");
  EXPECT_EQ(r.ReportOption(1), '1');
  EXPECT_EQ(r.ReportOption(3), '0');
  EXPECT_EQ(r.ReportOption(6), '1');
  EXPECT_EQ(r.ReportOption(11), ' ');
}

TEST(ParameterRecordTest, EncodeWritesNamedFieldsAndKeepsTheRest) {
  Bytes original = ParameterBytes();
  ParameterRecord r = ParameterRecord::Decode(original);
  EXPECT_EQ(r.Encode(), original.str());

  r.LastSalesDate = "260308";
  r.CodeStructure[9] = 61;
  r.SalesTaxPercent = 8.5f;
  r.StockSectionByWarehouse[8] = -3;
  r.ReportClassSelector = 'Y';
  Bytes expected = ParameterBytes();
  expected.RawText(278, "260308")
      .Int16(36 + 18, 61)
      .Float(314, 8.5f)
      .Int16(312, -3)
      .RawText(295, "Y");
  EXPECT_EQ(r.Encode(), expected.str());
}

Bytes IngredientBytes() {
  Bytes b(123);
  b.Pattern(1, 123);
  b.RawText(1, "1020005").Byte(8, 0).RawText(9, 45, "HARINA DE TRIGO").RawText(54, "KG");
  b.Double(58, 12.5).RawText(66, 4, "GR").Double(70, 0.0125).Double(116, 1000);
  return b;
}

TEST(IngredientRecordTest, GoldenBytesAndRoundTrip) {
  Bytes original = IngredientBytes();
  IngredientRecord r = IngredientRecord::Decode(original);
  EXPECT_EQ(r.IngredientCode, "1020005");
  EXPECT_EQ(r.RecordStatusByte, 0);
  EXPECT_FALSE(r.IsDeleted());
  EXPECT_EQ(r.IngredientDescription, "HARINA DE TRIGO" + std::string(30, ' '));
  EXPECT_EQ(r.PurchaseUnit, std::string("KG") + original.str().substr(55, 2));
  EXPECT_EQ(r.PurchaseCost, 12.5);
  EXPECT_EQ(r.RecipeUnit, "GR  ");
  EXPECT_EQ(r.RecipeUnitCost, 0.0125);
  EXPECT_EQ(r.ConversionFactor, 1000);
  EXPECT_EQ(r.Encode(), original.str());

  r.RecordStatusByte = 255;
  r.RecipeUnitCost = 2.25;
  r.PurchaseUnit = "LT";
  Bytes expected = IngredientBytes();
  expected.Byte(8, 255).Double(70, 2.25).RawText(54, 4, "LT");
  EXPECT_EQ(r.Encode(), expected.str());
  EXPECT_TRUE(IngredientRecord::Decode(expected).IsDeleted());
}

TEST(RecipeComponentTest, CodeAndQuantity) {
  Bytes b(11);
  b.RawText(1, "4010002").Float(8, 2.5f);
  RecipeComponent c = RecipeComponent::Decode(b);
  EXPECT_EQ(c.ItemCode, "4010002");
  EXPECT_EQ(c.Quantity, 2.5f);
  EXPECT_FALSE(c.EndsList());
  EXPECT_EQ(c.Encode(), b.str());
  EXPECT_TRUE(RecipeComponent::Decode(Bytes(11, ' ')).EndsList());
}

Bytes RecipeBytes() {
  Bytes b(270);
  b.Pattern(1, 270);
  b.RawText(1, "4010002").Byte(8, 0).RawText(9, 38, "SALSA ROJA").RawText(47, "LT  ");
  b.RawText(51, "1010001").Float(58, 0.25f);   // component 1
  b.RawText(62, "3020050").Float(69, 1.5f);    // component 2
  b.RawText(260, "2010001").Float(267, 4.0f);  // component 20
  return b;
}

TEST(RecipeRecordTest, GoldenBytesAndRoundTrip) {
  Bytes original = RecipeBytes();
  RecipeRecord r = RecipeRecord::Decode(original);
  EXPECT_EQ(r.RecipeCode, "4010002");
  EXPECT_EQ(r.RecipeName, "SALSA ROJA" + std::string(28, ' '));
  EXPECT_EQ(r.RecipeUnit, "LT  ");
  EXPECT_EQ(r.RecipeComponents[0].ItemCode, "1010001");
  EXPECT_EQ(r.RecipeComponents[0].Quantity, 0.25f);
  EXPECT_EQ(r.RecipeComponents[1].ItemCode, "3020050");
  EXPECT_EQ(r.RecipeComponents[1].Quantity, 1.5f);
  EXPECT_EQ(r.RecipeComponents[19].ItemCode, "2010001");
  EXPECT_EQ(r.RecipeComponents[19].Quantity, 4.0f);
  EXPECT_EQ(r.Encode(), original.str());

  r.RecipeComponents[19].Quantity = 8.0f;
  r.RecordStatusByte = 255;
  Bytes expected = RecipeBytes();
  expected.Float(267, 8.0f).Byte(8, 255);
  EXPECT_EQ(r.Encode(), expected.str());
}

Bytes ConceptBytes() {
  Bytes b(673);
  b.Pattern(1, 673);
  b.RawText(1, "6020003").Byte(8, 0);
  b.RawText(9, std::string(64, 'A') + std::string(64, 'B') + std::string(64, 'C'));
  b.RawText(201, "*   ");
  b.RawText(205, "1010001").Float(212, 2.0f);  // list 1, component 1
  b.RawText(304, "1010010").Float(311, 3.0f);  // list 1, component 10
  b.RawText(315, "4010002").Float(322, 1.0f);  // list 2, component 1
  b.RawText(425, "5010001").Float(432, 0.5f);  // list 3, component 1
  b.RawText(524, "2010009").Float(531, 9.0f);  // list 3, component 10
  for (int i = 0; i < 10; ++i) b.Float(535 + 4 * i, static_cast<float>(i) + 0.5f);
  b.Float(575, 10.0f).RawText(579, "K");
  b.Double(618, 31.5).Double(634, 4.9450).RawText(658, "A       ").Double(666, 9.25);
  return b;
}

TEST(ConceptRecordTest, DecodesEveryNamedField) {
  ConceptRecord r = ConceptRecord::Decode(ConceptBytes());
  EXPECT_EQ(r.ConceptCode, "6020003");
  EXPECT_EQ(r.ConceptDescription.size(), 192u);
  EXPECT_EQ(r.ConceptDescription.substr(64, 64), std::string(64, 'B'));
  EXPECT_EQ(r.CostMark, "*   ");
  EXPECT_EQ(r.RecipeList1[0].ItemCode, "1010001");
  EXPECT_EQ(r.RecipeList1[0].Quantity, 2.0f);
  EXPECT_EQ(r.RecipeList1[9].ItemCode, "1010010");
  EXPECT_EQ(r.RecipeList1[9].Quantity, 3.0f);
  EXPECT_EQ(r.RecipeList2[0].ItemCode, "4010002");
  EXPECT_EQ(r.RecipeList3[0].ItemCode, "5010001");
  EXPECT_EQ(r.RecipeList3[0].Quantity, 0.5f);
  EXPECT_EQ(r.RecipeList3[9].ItemCode, "2010009");
  EXPECT_EQ(&r.RecipeListAt(2), &r.RecipeList2);
  EXPECT_EQ(r.WastePercents[0], 0.5f);
  EXPECT_EQ(r.WastePercents[9], 9.5f);
  EXPECT_EQ(r.OwnPercent, 10.0f);
  EXPECT_EQ(r.ReportClass, 'K');
  EXPECT_EQ(r.IdealCostPercent, 31.5);
  EXPECT_EQ(r.StoredRecipeCost, 4.9450);
  EXPECT_EQ(r.ClassField, "A       ");
  EXPECT_EQ(r.SalesClass(), 'A');
  EXPECT_EQ(r.NetUnitPrice, 9.25);
}

TEST(ConceptRecordTest, WriteBackChangesOnlyCostAndPrice) {
  Bytes original = ConceptBytes();
  ConceptRecord r = ConceptRecord::Decode(original);
  EXPECT_EQ(r.Encode(), original.str());
  r.StoredRecipeCost = 5.4395;
  r.NetUnitPrice = 9.5833;
  Bytes expected = ConceptBytes();
  expected.Double(634, 5.4395).Double(666, 9.5833);
  EXPECT_EQ(r.Encode(), expected.str());
}

TEST(ConceptRecordTest, EmptyRecordIsNotDeleted) {
  ConceptRecord r = ConceptRecord::Decode(std::string(673, '\0'));
  EXPECT_FALSE(r.IsDeleted());
  EXPECT_EQ(r.NetUnitPrice, 0);
  EXPECT_EQ(r.Encode(), std::string(673, '\0'));
}

}  // namespace
}  // namespace costing
