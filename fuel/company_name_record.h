// "EMPRESA.QTX", record 1: the company name of the fuel report.
#ifndef FUEL_COMPANY_NAME_RECORD_H_
#define FUEL_COMPANY_NAME_RECORD_H_

#include <string>
#include <string_view>

#include "platform/record_layout.h"

namespace fuel {

inline constexpr char kCompanyNameFileName[] = "EMPRESA.QTX";

struct CompanyNameRecord {
  static constexpr int kLength = 30;
  static constexpr char kFill = ' ';
  std::string CompanyName;  // blank-padded

  // The one field list serves both directions; Self is deduced, so it also binds to the const
  // record that Encode passes.
  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    // The text fills the whole record, so its 30 must stay equal to kLength.
    f.Text(1, 30, r.CompanyName);
  }

  static CompanyNameRecord Decode(std::string_view bytes) {
    return platform::DecodeRecord<CompanyNameRecord>(bytes);
  }
  std::string Encode() const { return platform::EncodeRecord(*this); }
};

}  // namespace fuel

#endif  // FUEL_COMPANY_NAME_RECORD_H_
