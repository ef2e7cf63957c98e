// The steps of the UPC posting besides the day interface's own: its rules
// (the lines marked "R" or "G", the walk that ends after eleven records in
// a row of a non-digit type, its closing status "CIERRER.DWK" and the
// point-of-sale program "\CORPOS\PSMEN3"), the match of a line's bar code
// to its ingredient through the UPC index and the posting of its quantity
// into the ingredient-use file, and the report "SALIDAS POR ALMACEN UPCs".
#ifndef INVENTORY_UPC_POSTING_H_
#define INVENTORY_UPC_POSTING_H_

#include "dayinterface/day_interface_rules.h"
#include "dayinterface/day_session.h"
#include "dayinterface/day_steps.h"
#include "inventory/recipe_explosion.h"
#include "inventory/upc_index.h"

namespace inventory {

inline constexpr char kUpcClosingStatusFileName[] = "CIERRER.DWK";
inline constexpr char kUpcPointOfSaleMenu[] = "\\CORPOS\\PSMEN3";

// The rules of UPOQTX. Its match_line is set by the run (UpcPosting).
dayinterface::DayInterfaceRules UpoqtxRules();

// The match and the posting of the day's lines: a line that passed the
// routing checks is looked up by its UpcCode in the index; its ingredient
// record (by the ItemRecordNumber of the index's ingredient code) receives
// LineQuantity in the day use of warehouse LineCentre and in the month
// SalesMonth, a damaged month value corrected with its line.
class UpcPosting {
 public:
  explicit UpcPosting(dayinterface::DaySession& day) : day_(day) {}

  // The rules' match_line, bound to this posting.
  dayinterface::LineMatchHook Hook();
  // The UPC index rebuilt (before the day is read); a print cancel during
  // the build or a failed sort ends the run.
  [[nodiscard]] dayinterface::StepOutcome RebuildIndex();

 private:
  void MatchAndPost(dayinterface::LineInHand& line);

  dayinterface::DaySession& day_;
  UpcIndex index_;
  ExplosionRun use_;
};

// "SALIDAS POR ALMACEN UPCs" over the ingredient master and the LCI file,
// with the stock file open for it, the day's sales date and UpcSalesTotal.
void PrintUpcOutflowReport(dayinterface::DaySession& day);

}  // namespace inventory

#endif  // INVENTORY_UPC_POSTING_H_
