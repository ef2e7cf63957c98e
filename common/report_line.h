// One printed line of a report built field by field: each field at its
// column (TAB first, a line end when already past it), in a print mode,
// figures through their pictures.
#ifndef COMMON_REPORT_LINE_H_
#define COMMON_REPORT_LINE_H_

#include <initializer_list>
#include <string_view>

#include "common/number_format.h"
#include "platform/printer.h"

namespace common {

class ReportLine {
 public:
  explicit ReportLine(platform::PrinterPort& printer) : printer_(printer) {}

  // ESC "!" n from here on.
  ReportLine& Mode(int n) {
    printer_.SelectMode(n);
    return *this;
  }
  ReportLine& At(int column, std::string_view text) {
    printer_.PrintAt(column, text);
    return *this;
  }
  // Text where the print position stands.
  ReportLine& Text(std::string_view text) {
    printer_.Print(text);
    return *this;
  }
  // Values through a picture at a column.
  ReportLine& Figure(int column, std::string_view picture, double value) {
    return At(column, FormatPicture(picture, {value}));
  }
  ReportLine& Figures(int column, std::string_view picture, std::initializer_list<double> values) {
    return At(column, FormatPicture(picture, values));
  }
  // The figure only when the value is not 0.
  ReportLine& FigureIfNotZero(int column, std::string_view picture, double value) {
    return value != 0 ? Figure(column, picture, value) : *this;
  }
  // CR LF.
  void End() { printer_.NewLine(); }

 private:
  platform::PrinterPort& printer_;
};

}  // namespace common

#endif  // COMMON_REPORT_LINE_H_
