// Records of the inventory system's files that the inventory posting reads
// and writes. Positions in the tables are 1-based bytes; integers are 2-byte
// little-endian, reals IEEE 754 little-endian, text blank padded. Records
// whose other bytes belong to the inventory system keep them in `bytes`, so
// that Encode() writes back exactly what Decode() read apart from the named
// fields.
#ifndef INVENTORY_INVENTORY_RECORDS_H_
#define INVENTORY_INVENTORY_RECORDS_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace inventory {

// "CORVAN.ALM", record 1: the names of the nine inventory files.
//   1-12 InventoryName1, 13-24 InventoryName2, ... 97-108 InventoryName9
struct InventoryConfigurationRecord {
  static constexpr int kLength = 108;
  static constexpr int kNameWidth = 12;

  std::string InventoryName1, InventoryName2, InventoryName3, InventoryName4, InventoryName5,
      InventoryName6, InventoryName7, InventoryName8, InventoryName9;

  // InventoryName<n>, n = 1-9.
  const std::string& InventoryName(int n) const;
  std::string& InventoryName(int n);

  static InventoryConfigurationRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The title file (TIT): one 20-character title per record; records 61-69
// name warehouses 1-9, 20 blanks for a warehouse not in use.
//   1-20 Title
struct TitleRecord {
  static constexpr int kLength = 20;
  static constexpr int kFirstWarehouseRecord = 61;

  std::string Title;

  // No name: blanks only. A record past the end of the file (zero bytes)
  // names no warehouse either.
  bool IsBlank() const;

  static TitleRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The control record (record 1 of InventoryName4): the shared counters of
// documents and stock cards.
//   1-2     LastDocumentNumber     integer
//   3-4     HighestDocumentNumber  integer
//   420-427 ControlValue           8-byte real
//   511-514 LastCardNumber         4-byte real
//   every other byte kept
struct InventoryControlRecord {
  static constexpr int kLength = 535;

  int16_t LastDocumentNumber = 0;
  int16_t HighestDocumentNumber = 0;
  double ControlValue = 0;
  float LastCardNumber = 0;
  std::string bytes = std::string(kLength, '\0');

  static InventoryControlRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// An outflow document header (InventoryName3, record = document number),
// written whole:
//   1 byte 0 | 2-7 DocumentId | 8-13 LastSalesDate | 14-15 integer 1 |
//   16-21 blanks | 22-23 integer 1 | 24-45 blanks | 46 "1" |
//   47-126 DocumentTotal then nine zero reals | 127-134 DocumentTotal |
//   135-142 ControlValue | 143-220 blanks | 221 "F" | 222-224 blanks |
//   225 WarehouseNumber digit | 226 "*" | 227-228 integer 1
struct OutflowDocumentRecord {
  static constexpr int kLength = 228;

  std::string DocumentId;     // "VD" + month and day of the sales date
  std::string LastSalesDate;  // YYMMDD
  double DocumentTotal = 0;
  double ControlValue = 0;
  int WarehouseNumber = 0;  // 1-9

  static OutflowDocumentRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// One line of an outflow document; a code of 7 blanks is an empty line.
struct OutflowDocumentLine {
  std::string IngredientCode = std::string(7, ' ');
  double Quantity = 0;  // purchase units
  double Cost = 0;      // PurchaseCost of the ingredient

  bool IsEmpty() const { return IngredientCode == std::string(7, ' '); }
};

// The lines of an outflow document (InventoryName7, record = document
// number), written whole; line k = 1-24:
//   1-168   codes, line k at 7k-6
//   169-360 quantities, line k at 169 + 8(k-1)
//   361-552 costs, line k at 361 + 8(k-1)
//   553-744 the costs again
//   745-760 two zero reals
// The code, quantity and cost fields of an empty line are blanks.
struct OutflowDocumentLinesRecord {
  static constexpr int kLength = 760;
  static constexpr int kLines = 24;

  std::array<OutflowDocumentLine, kLines> Lines;

  static OutflowDocumentLinesRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The monthly outflow totals (record 1 of InventoryName5):
//   222-317 MonthOutflowTotals, twelve 8-byte reals, month m at 222 + 8(m-1)
//   318-323 LatestOutflowDate (YYMMDD)
//   every other byte kept
struct MonthlyOutflowRecord {
  static constexpr int kLength = 338;

  std::array<double, 12> MonthOutflowTotals{};
  std::string LatestOutflowDate = std::string(6, '\0');
  std::string bytes = std::string(kLength, '\0');

  static MonthlyOutflowRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The stock of one ingredient (InventoryName6 and the stock file EXI,
// record = the ingredient's record number). Each quantity block holds 13
// reals per warehouse; month m of warehouse w is at (w-1)*104 + (m-1)*8
// within the block.
//   1-936     OpeningQuantity [9][13]   (-999 = no opening count)
//   937-1872  InflowQuantity  [9][13]
//   1873-2808 OutflowQuantity [9][13]
//   2809-2816 SalePrice        2825-2832 StockUnitCost
//   2853-2860 MaximumStock     2861-2868 MinimumStock
//   2870-2875 LastOutflowDate  2876-2895 StockSectionFlags
//   2896-2907 UpcCode
//   every other byte kept
struct IngredientStockRecord {
  static constexpr int kLength = 2941;
  static constexpr int kWarehouses = 9;
  static constexpr int kMonthSlots = 13;
  static constexpr double kNoOpeningCount = -999;

  using QuantityBlock = std::array<std::array<double, kMonthSlots>, kWarehouses>;

  // Indexed [w - 1][m - 1].
  QuantityBlock OpeningQuantity{};
  QuantityBlock InflowQuantity{};
  QuantityBlock OutflowQuantity{};
  double SalePrice = 0;
  double StockUnitCost = 0;
  double MaximumStock = 0;
  double MinimumStock = 0;
  std::string LastOutflowDate = std::string(6, '\0');
  std::string StockSectionFlags = std::string(20, '\0');
  std::string UpcCode = std::string(12, '\0');
  std::string bytes = std::string(kLength, '\0');

  static IngredientStockRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// A stock card (CDX), one per posted line, appended:
//   1 byte 0 | 2-8 IngredientCode | 9-14 LastSalesDate | 15-16 DocumentNumber |
//   17 "V" | 18 "F" | 19-26 Quantity | 27-34 Cost | 35-42 Amount |
//   43 WarehouseNumber digit | 44 "*" | 45-46 integer 1
struct StockCardRecord {
  static constexpr int kLength = 46;

  std::string IngredientCode;
  std::string LastSalesDate;
  int16_t DocumentNumber = 0;
  double Quantity = 0;  // purchase units
  double Cost = 0;      // PurchaseCost
  double Amount = 0;    // Quantity x Cost
  int WarehouseNumber = 0;

  static StockCardRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

}  // namespace inventory

#endif  // INVENTORY_INVENTORY_RECORDS_H_
