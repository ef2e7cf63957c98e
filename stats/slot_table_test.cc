/*
 * Checks the slot table's searches and its index after a write, together with SlotForSale, which
 * uses both searches to place a sale. Each test builds the table from a file of 750 waiter slots.
 */
#include "stats/slot_table.h"

#include <gtest/gtest.h>

#include "stats/slot_steps.h"
#include "stats/stats_test_fixture.h"
#include "tests/support/statistics_site.h"

namespace stats {
namespace {

using statistics_site::FreeWaiterBytes;
using statistics_site::WaiterBytes;

class SlotTableTest : public ::testing::Test {
 protected:
  // Slots 1-6: free "0007", in use "0003", free, in use "0007", in use
  // "0003", free; the rest of the 750 free.
  SlotTableTest() {
    // Status 255 makes the slot free, though it still carries a number; this separates Find from
    // FindInUse.
    f.PutRecord("VTAXME.QUE", 1, WaiterBytes({.status = 255, .number = "0007"}));
    f.PutRecord("VTAXME.QUE", 2, WaiterBytes({.number = "0003", .name = "PRIMERO"}));
    f.PutRecord("VTAXME.QUE", 3, FreeWaiterBytes());
    f.PutRecord("VTAXME.QUE", 4, WaiterBytes({.number = "0007"}));
    f.PutRecord("VTAXME.QUE", 5, WaiterBytes({.number = "0003", .name = "SEGUNDO"}));
    for (int n = 6; n <= kWaiterSlots; ++n) f.PutRecord("VTAXME.QUE", n, FreeWaiterBytes());
  }

  // The table refers to this member, so a second call would replace the file under a table still
  // in use.
  WaiterFile& Open() {
    file = WaiterFile(f.fake.files->OpenRandom("VTAXME.QUE", WaiterSalesRecord::kLength, {}));
    return file;
  }

  StatsFixture f;
  WaiterFile file;
};

TEST_F(SlotTableTest, SearchesAnswerInSlotOrder) {
  WaiterSlots slots(Open(), kWaiterSlots);
  EXPECT_EQ(slots.FindInUse("0003"), 2);  // the first slot in use wins
  EXPECT_EQ(slots.FindInUse("0007"), 4);  // a free slot with the number is no match
  EXPECT_EQ(slots.Find("0007"), 1);       // ... but the status-blind search finds it
  EXPECT_EQ(slots.FindInUse("0009"), 0);
  EXPECT_EQ(slots.FirstFree(), 1);
  EXPECT_EQ(slots[5].WaiterName.substr(0, 7), "SEGUNDO");
}

TEST_F(SlotTableTest, TakingAFreeSlotMovesTheIndexAndWritesTheSlot) {
  WaiterSlots slots(Open(), kWaiterSlots);
  WaiterSalesRecord record;
  // SlotForSale only fills the record; the table and the file change at Put.
  EXPECT_EQ(SlotForSale(slots, "0009", &record, NewWaiterSlot), 1);
  record.WaiterDaySales = 12;
  slots.Put(1, record);
  EXPECT_EQ(slots.FindInUse("0009"), 1);
  // Slot 1 gave up its old number when it was taken, so the search moves on to slot 4, and the
  // first free slot is now 3.
  EXPECT_EQ(slots.Find("0007"), 4);
  EXPECT_EQ(slots.FirstFree(), 3);
  EXPECT_EQ(SlotForSale(slots, "0003", &record, NewWaiterSlot), 2);
  EXPECT_EQ(record.WaiterName.substr(0, 7), "PRIMERO");

  file.Close();
  std::string written = f.Record("VTAXME.QUE", 1, 256);
  EXPECT_EQ(static_cast<uint8_t>(written[0]), 0);
  EXPECT_EQ(written.substr(1, 4), "0009");
  EXPECT_EQ(statistics_site::DoubleAt(written, 40), 12);
}

TEST_F(SlotTableTest, NoSlotWhenNoneMatchesAndNoneIsFree) {
  for (int n = 1; n <= kWaiterSlots; ++n) {
    char number[5];
    std::snprintf(number, sizeof number, "%04d", n);
    f.PutRecord("VTAXME.QUE", n, WaiterBytes({.number = number}));
  }
  WaiterSlots slots(Open(), kWaiterSlots);
  WaiterSalesRecord record;
  // With no free slot a new number gets 0, while 0750 is still found in its own slot, since a
  // match needs no free one.
  EXPECT_EQ(SlotForSale(slots, "0751", &record, NewWaiterSlot), 0);
  EXPECT_EQ(SlotForSale(slots, "0750", &record, NewWaiterSlot), 750);
}

}  // namespace
}  // namespace stats
