// The retail export file "RETAIL.QTX" that REXQTX and REVQTX write for
// another system and RLVQTX lists, and the work file "INDICE.QTX" in which
// its article records are sorted. Positions are 1-based bytes; "real8" is
// an IEEE 754 8-byte real.
#ifndef FUEL_RETAIL_EXPORT_RECORDS_H_
#define FUEL_RETAIL_EXPORT_RECORDS_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/record_layout.h"

namespace fuel {

inline constexpr char kRetailExportFileName[] = "RETAIL.QTX";
inline constexpr char kRetailSortFileName[] = "INDICE.QTX";
inline constexpr char kRetailDepartment[] = "01    ";

// Record 1 of "RETAIL.QTX".
//   1-6 RecordCountText: the records of the file, header included, as
//       digits left-justified and blank-padded
//   7-12 SalesDate (YYMMDD)   13-34 blanks
struct RetailExportHeader {
  static constexpr int kLength = 34;
  static constexpr char kFill = ' ';
  std::string RecordCountText;
  std::string SalesDate;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 6, r.RecordCountText);
    f.Text(7, 6, r.SalesDate);
  }

  // The count as the header holds it: n's decimal digits without sign.
  static std::string CountText(int n);
  // The numeric value of bytes 1-6.
  double RecordCountValue() const;

  static RetailExportHeader Decode(std::string_view bytes);
  std::string Encode() const;
};

// Records 2 on of "RETAIL.QTX", one per article.
//   1-6 Department ("01    ")   7-18 ArticleCode: a PLU and seven blanks,
//   or a 12-character bar code   19-26 Quantity real8   27-34 UnitPrice real8
struct RetailExportRecord {
  static constexpr int kLength = 34;
  static constexpr char kFill = ' ';
  std::string Department = kRetailDepartment;
  std::string ArticleCode;
  double Quantity = 0;
  double UnitPrice = 0;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 6, r.Department);
    f.Text(7, 12, r.ArticleCode);
    f.Real8(19, r.Quantity);
    f.Real8(27, r.UnitPrice);
  }

  static RetailExportRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// "INDICE.QTX": 1-34 the bytes of a RetailExportRecord, 35-36 SortFlag
// int (always 1, so the sort kit's drop clause keeps every record).
struct RetailSortRecord {
  static constexpr int kLength = 36;
  std::string ExportBytes;  // 34 bytes
  int16_t SortFlag = 1;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.RawText(1, RetailExportRecord::kLength, r.ExportBytes);
    f.Int16(35, r.SortFlag);
  }

  static RetailSortRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The sort kit's specification text for the work file: 36-byte records,
// department then article code ascending as unsigned bytes, and the clause
// that drops a record whose last two bytes hold 0.
std::string RetailSortSpecification();

}  // namespace fuel

#endif  // FUEL_RETAIL_EXPORT_RECORDS_H_
