// A site for the scenario tests of the UPC posting: the inventory site's
// cost system (with a sales tax of 16 %), the stock file that the UPC
// posting names from MasterName3 ("EXIABC.ALM"), the terminal routing, the
// ignored terminals, the adjustment table, the closing status
// "CIERRER.DWK" of 14 March 2026, the point-of-sale menu "\CORPOS\PSMEN3"
// and the day sales file of 15 March 2026 (header and ticket record; the
// test writes the sale records from record 3 on). Every field is written at
// its layout position with the test support's writer.
//
// Routing: terminal 1 sends super-categories 1-6 to warehouse 1, has
// super-category 7 undefined and 8 without a warehouse; terminal 3 sends
// super-category 1 to warehouse 2; terminals 2 and 4 have no routing, and 4
// stands in "TERMPOS.QUE".
#ifndef TESTS_SCENARIO_UPC_SITE_H_
#define TESTS_SCENARIO_UPC_SITE_H_

#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/scenario/day_site.h"
#include "tests/scenario/inventory_site.h"

namespace test_support {

inline constexpr char kUpcStock[] = "EXIABC.ALM";
inline constexpr char kUpcIndex[] = "UPCABC.QTX";
inline constexpr char kRouting[] = "TSAABC.QTX";
inline constexpr char kUpcClosing[] = "CIERRER.DWK";
inline constexpr char kAdjustmentTable[] = "AJUSTEAB.QUE";
inline constexpr char kDaySales[] = "ORDER1.QUE";
inline constexpr char kMenuRan[] = "PSMEN3.RAN";

inline ParameterValues UpcParameters() {
  ParameterValues p;
  p.sales_tax = 16;
  return p;
}

class UpcSite : public InventorySite {
 public:
  explicit UpcSite(const ParameterValues& p = UpcParameters()) : InventorySite(p) {
    for (int sup = 1; sup <= 6; ++sup) Route(1, sup, '0' + sup, '1');
    Route(1, 7, '0', '1');
    Route(1, 8, '8', '0');
    Route(3, 1, '1', '2');
    site.WriteRecord("TERMPOS.QUE", 1, RecordBuilder(20, ' ').Text(1, 2, "04").Bytes());
    for (int n = 1; n <= 15; ++n) {
      site.WriteRecord(
          kAdjustmentTable, n,
          AdjustmentBytes(n == 1 ? "94111" : "", n == 1 ? "CORTESIA" : "", 1, 2, 3, 4));
    }
    site.WriteRecord(kUpcClosing, 1, "26031426031423:10");
    site.WriteText("CORPOS/PSMEN3", std::string("#!/bin/sh\necho ran > ") + kMenuRan + "\n");
    ::chmod(site.PathOf("CORPOS/PSMEN3").c_str(), 0755);
    site.WriteRecord(kDaySales, 1, SalesHeaderBytes("031526"));
    site.WriteRecord(kDaySales, 2, TicketBytes("031526"));
  }

  // The TSA record of a terminal and super-category.
  void Route(int terminal, int super_category, char routing_super_category, char warehouse) {
    site.WriteRecord(kRouting, RoutingRecord(terminal, super_category),
                     RoutingBytes(1, routing_super_category, warehouse));
  }
  // The stock record of an ingredient with its bar code (bytes 2896-2907);
  // the other bytes are fill.
  void BarCode(int record, std::string_view upc) {
    site.WriteRecord(kUpcStock, record, RecordBuilder(2941, 's').Text(2896, 12, upc).Bytes());
  }
  // Records of the day sales file from record 3 on.
  void Day(const std::vector<std::string>& records) {
    for (size_t i = 0; i < records.size(); ++i) {
      site.WriteRecord(kDaySales, static_cast<int>(i) + 3, records[i]);
    }
  }
};

}  // namespace test_support

#endif  // TESTS_SCENARIO_UPC_SITE_H_
