// Records of the inventory system's files that the inventory posting reads
// and writes. Each type's Layout is its table of fields at their 1-based
// byte positions (platform/record_layout.h). Records whose other bytes
// belong to the inventory system keep them in `raw`, so that Encode() writes
// back exactly what Decode() read apart from the named fields.
#ifndef INVENTORY_INVENTORY_RECORDS_H_
#define INVENTORY_INVENTORY_RECORDS_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/record_layout.h"

namespace inventory {

// "CORVAN.ALM", record 1: the names of the nine inventory files.
struct InventoryConfigurationRecord {
  static constexpr int kLength = 108;
  static constexpr char kFill = ' ';
  static constexpr int kNameWidth = 12;

  std::string InventoryName1, InventoryName2, InventoryName3, InventoryName4, InventoryName5,
      InventoryName6, InventoryName7, InventoryName8, InventoryName9;

  // InventoryName<n>, n = 1-9.
  const std::string& InventoryName(int n) const;
  std::string& InventoryName(int n);

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    for (int n = 1; n <= 9; ++n) f.Text(1 + (n - 1) * kNameWidth, kNameWidth, r.InventoryName(n));
  }

  static InventoryConfigurationRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The title file (TIT): one 20-character title per record; records 61-69
// name warehouses 1-9, 20 blanks for a warehouse not in use.
struct TitleRecord {
  static constexpr int kLength = 20;
  static constexpr char kFill = ' ';
  static constexpr int kFirstWarehouseRecord = 61;

  std::string Title;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 20, r.Title);
  }

  // No name: blanks only. A record past the end of the file (zero bytes)
  // names no warehouse either.
  bool IsBlank() const;

  static TitleRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The control record (record 1 of InventoryName4): the shared counters of
// documents and stock cards; every other byte kept.
struct InventoryControlRecord {
  static constexpr int kLength = 535;

  int16_t LastDocumentNumber = 0;
  int16_t HighestDocumentNumber = 0;
  double ControlValue = 0;
  float LastCardNumber = 0;
  std::string raw = std::string(kLength, '\0');

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Int16(1, r.LastDocumentNumber);
    f.Int16(3, r.HighestDocumentNumber);
    f.Real8(420, r.ControlValue);
    f.Real4(511, r.LastCardNumber);
  }

  static InventoryControlRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// An outflow document header (InventoryName3, record = document number),
// written whole on blanks, with DocumentTotal twice.
struct OutflowDocumentRecord {
  static constexpr int kLength = 228;
  static constexpr char kFill = ' ';

  std::string DocumentId;     // "VD" + month and day of the sales date
  std::string LastSalesDate;  // YYMMDD
  double DocumentTotal = 0;
  double ControlValue = 0;
  int WarehouseNumber = 0;  // 1-9

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.FixedByte(1, 0);
    f.Text(2, 6, r.DocumentId);
    f.Text(8, 6, r.LastSalesDate);
    f.FixedInt16(14, 1);
    f.FixedInt16(22, 1);
    f.FixedByte(46, '1');
    f.Real8(47, r.DocumentTotal);
    for (int k = 1; k <= 9; ++k) f.FixedReal8(47 + 8 * k, 0);
    f.Real8Copy(127, r.DocumentTotal);
    f.Real8(135, r.ControlValue);
    f.FixedByte(221, 'F');
    f.Digit(225, r.WarehouseNumber);
    f.FixedByte(226, '*');
    f.FixedInt16(227, 1);
  }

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
// number), written whole on blanks: the codes of the 24 lines, their
// quantities, their costs, the costs again, and two zero reals. The code,
// quantity and cost fields of an empty line are blanks.
struct OutflowDocumentLinesRecord {
  static constexpr int kLength = 760;
  static constexpr char kFill = ' ';
  static constexpr int kLines = 24;

  std::array<OutflowDocumentLine, kLines> Lines;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    for (int k = 1; k <= kLines; ++k) {
      auto& line = r.Lines[k - 1];
      f.Text(7 * k - 6, 7, line.IngredientCode);
      if (line.IsEmpty()) continue;  // its figures are blanks, not numbers
      f.Real8(169 + 8 * (k - 1), line.Quantity);
      f.Real8(361 + 8 * (k - 1), line.Cost);
      f.Real8Copy(553 + 8 * (k - 1), line.Cost);
    }
    f.FixedReal8(745, 0);
    f.FixedReal8(753, 0);
  }

  static OutflowDocumentLinesRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The monthly outflow totals (record 1 of InventoryName5) and the latest
// outflow date (YYMMDD); every other byte kept.
struct MonthlyOutflowRecord {
  static constexpr int kLength = 338;

  std::array<double, 12> MonthOutflowTotals{};
  std::string LatestOutflowDate = std::string(6, '\0');
  std::string raw = std::string(kLength, '\0');

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    for (int m = 1; m <= 12; ++m) f.Real8(222 + 8 * (m - 1), r.MonthOutflowTotals[m - 1]);
    f.RawText(318, 6, r.LatestOutflowDate);
  }

  static MonthlyOutflowRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The stock of one ingredient (InventoryName6 and the stock file EXI,
// record = the ingredient's record number). Each quantity block holds 13
// reals per warehouse (an OpeningQuantity of -999 = no opening count); the
// text fields keep their exact bytes (a never-written field is zeros); every
// other byte kept.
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
  std::string raw = std::string(kLength, '\0');

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    QuantityFields(f, 1, r.OpeningQuantity);
    QuantityFields(f, 937, r.InflowQuantity);
    QuantityFields(f, 1873, r.OutflowQuantity);
    f.Real8(2809, r.SalePrice);
    f.Real8(2825, r.StockUnitCost);
    f.Real8(2853, r.MaximumStock);
    f.Real8(2861, r.MinimumStock);
    f.RawText(2870, 6, r.LastOutflowDate);
    f.RawText(2876, 20, r.StockSectionFlags);
    f.RawText(2896, 12, r.UpcCode);
  }
  // Month m of warehouse w at (w - 1) x 104 + (m - 1) x 8 within the block.
  template <class Fields, class Block>
  static void QuantityFields(Fields& f, int position, Block& block) {
    for (int w = 0; w < kWarehouses; ++w) {
      for (int m = 0; m < kMonthSlots; ++m) f.Real8(position + w * 104 + m * 8, block[w][m]);
    }
  }

  // Whether UpcCode holds a bar code: neither 12 blanks nor a code of
  // numeric value 0 (a field never written holds zero bytes, which is 0).
  bool HasUpcCode() const;

  static IngredientStockRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// A stock card (CDX), one per posted line, appended, written whole on
// blanks.
struct StockCardRecord {
  static constexpr int kLength = 46;
  static constexpr char kFill = ' ';

  std::string IngredientCode;
  std::string LastSalesDate;
  int16_t DocumentNumber = 0;
  double Quantity = 0;  // purchase units
  double Cost = 0;      // PurchaseCost
  double Amount = 0;    // Quantity x Cost
  int WarehouseNumber = 0;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.FixedByte(1, 0);
    f.Text(2, 7, r.IngredientCode);
    f.Text(9, 6, r.LastSalesDate);
    f.Int16(15, r.DocumentNumber);
    f.FixedByte(17, 'V');
    f.FixedByte(18, 'F');
    f.Real8(19, r.Quantity);
    f.Real8(27, r.Cost);
    f.Real8(35, r.Amount);
    f.Digit(43, r.WarehouseNumber);
    f.FixedByte(44, '*');
    f.FixedInt16(45, 1);
  }

  static StockCardRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

}  // namespace inventory

#endif  // INVENTORY_INVENTORY_RECORDS_H_
