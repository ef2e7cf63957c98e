// The start-up that the cost-system programs share: the printer's line
// width, the cost system's file set, the parameter record's start-up
// values, the rule style, the header date, the standard screen and the
// check of the last sales date. What a program does differently is an
// option, so every program's run starts with one call.
#ifndef COSTING_PROGRAM_START_H_
#define COSTING_PROGRAM_START_H_

#include <functional>
#include <string>

#include "common/library.h"
#include "costing/master_file_set.h"

namespace costing {

inline constexpr int kReportLineWidth = 150;

// How a program checks the LastSalesDate of the parameter record (a valid
// YYMMDD date with a month 1-12), and how an invalid one ends the run after
// "*** LA ULTIMA FECHA date, DE VENTA ES INCORRECTA" is printed.
enum class LastSalesDateCheck {
  kNone,
  kEndMessage,        // the end message; the start-up returns kEnded
  kStatusRowMessage,  // the message on the status row; the program ends there
};

struct ProgramStartOptions {
  MasterFileOptions files;
  bool read_rule_style = true;
  // The standard screen "INTERFASE VELOR" with this subtitle (code page
  // 437) once the start-up values are in; empty when the program sets up
  // its screen later itself.
  std::string screen_subtitle;
  LastSalesDateCheck last_sales_date = LastSalesDateCheck::kNone;
  // The program's own steps once the printer is set up, before any file of
  // the set is opened; and once the set is open, before the parameter
  // record is read.
  std::function<void()> before_file_set;
  std::function<void()> with_file_set;
};

struct ProgramStart {
  enum Outcome { kStarted, kEnded } outcome = kStarted;
  // With a last-sales-date check: the date (YYMMDD) and its month.
  std::string LastSalesDate;
  int SalesMonth = 0;
};

// Runs the start-up into *set.
ProgramStart StartCostProgram(common::Library& lib, const ProgramStartOptions& options,
                              MasterFileSet* set);

}  // namespace costing

#endif  // COSTING_PROGRAM_START_H_
