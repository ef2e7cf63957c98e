// "EMPRESA.QTX", record 1: the company name of the fuel report.
//   1-30 CompanyName (blank-padded)
#ifndef FUEL_COMPANY_NAME_RECORD_H_
#define FUEL_COMPANY_NAME_RECORD_H_

#include <string>
#include <string_view>

#include "platform/coding.h"

namespace fuel {

inline constexpr char kCompanyNameFileName[] = "EMPRESA.QTX";

struct CompanyNameRecord {
  static constexpr int kLength = 30;
  std::string CompanyName;

  static CompanyNameRecord Decode(std::string_view bytes) {
    return {platform::GetText(platform::SizedRecord(bytes, kLength), 1, kLength)};
  }
  std::string Encode() const {
    std::string b(kLength, ' ');
    platform::PutText(&b, 1, kLength, CompanyName);
    return b;
  }
};

}  // namespace fuel

#endif  // FUEL_COMPANY_NAME_RECORD_H_
