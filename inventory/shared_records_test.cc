/*
 * Checks the locked read-change-write cycles from two sides. A storage that logs its operations
 * shows the order of locks, reads and writes, while a fake file system shows which bytes change
 * and how errors and foreign locks end. The file tests keep a reference to a file's contents, set
 * its bytes before the call and look at the same bytes afterwards. Positions given to the number
 * helpers count from 1, offsets in substr and replace from 0.
 */
#include "inventory/shared_records.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gmock/gmock.h"
#include "gtest/gtest.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"
#include "tests/support/site_builder.h"

namespace inventory {
namespace {

using ::testing::ElementsAre;

using test_support::FloatAt;
using test_support::Int16At;
// Reads of the test support's, under names that say so.
int16_t Int16Of(const std::string& r, int pos) { return test_support::Int16At(r, pos); }
float FloatOf(const std::string& r, int pos) { return test_support::FloatAt(r, pos); }
double DoubleOf(const std::string& r, int pos) { return test_support::DoubleAt(r, pos); }

// Storage in memory that logs every operation of every file sharing the
// log, to check the order of locks, reads and writes.
class LoggingStorage : public platform::RecordStorage {
 public:
  // The log belongs to the test and is shared by several storages, so their operations stand in
  // one sequence. It must outlive them.
  LoggingStorage(std::string name, std::vector<std::string>* log) : name_(name), log_(log) {}
  int64_t Size() override { return bytes_.size(); }
  // Noted before the end-of-file test, so a read of a still empty file appears in the log too.
  // Past the end it returns 0 bytes, and a record cut short gives only the bytes present.
  size_t Read(int64_t offset, char* buffer, size_t n) override {
    Note("get", offset, n);
    if (offset >= Size()) return 0;
    size_t got = std::min<size_t>(n, bytes_.size() - offset);
    std::memcpy(buffer, bytes_.data() + offset, got);
    return got;
  }
  void Write(int64_t offset, const char* bytes, size_t n) override {
    Note("put", offset, n);
    // A write past the end fills the gap with zero bytes, so records can be written in any order.
    if (bytes_.size() < offset + n) bytes_.resize(offset + n, '\0');
    std::memcpy(bytes_.data() + offset, bytes, n);
  }
  // Locks are only noted and always succeed; contention is tested with the fake file system
  // instead.
  void Lock(int64_t offset, int64_t n) override { Note("lock", offset, n); }
  void Unlock(int64_t offset, int64_t n) override { Note("unlock", offset, n); }
  void Close() override {}

 private:
  // An entry such as "cards put 46+46" gives the file, the operation, the byte offset and the
  // length: here record 2 of a file with 46-byte records.
  void Note(const char* what, int64_t offset, int64_t n) {
    log_->push_back(name_ + " " + what + " " + std::to_string(offset) + "+" + std::to_string(n));
  }
  std::string name_;
  std::vector<std::string>* log_;
  std::string bytes_;
};

// The control record is empty at first, so the numbers start at 1 and card 2 goes to offset 46.
// The card's lock is released only after the new LastCardNumber is written, and the control lock
// last, so no other station can read the old number in between.
TEST(SharedRecordsTest, CardAppendLockOrder) {
  std::vector<std::string> log;
  platform::RecordFile<InventoryControlRecord> control(std::make_unique<platform::RandomFile>(
      "CONTROL", 535, std::make_unique<LoggingStorage>("control", &log)));
  platform::RecordFile<StockCardRecord> cards(std::make_unique<platform::RandomFile>(
      "CARDS", 46, std::make_unique<LoggingStorage>("cards", &log)));
  StockCardRecord card;
  card.IngredientCode = "1010002";
  EXPECT_EQ(AppendStockCard(control, cards, card), 1);
  EXPECT_THAT(log, ElementsAre("control lock 0+535", "control get 0+535", "cards lock 0+46",
                               "cards put 0+46", "control put 0+535", "cards unlock 0+46",
                               "control unlock 0+535"));
  log.clear();
  // The second append reads the control record from the storage again under its new lock instead
  // of relying on what it wrote before.
  EXPECT_EQ(AppendStockCard(control, cards, card), 2);
  EXPECT_THAT(log, ElementsAre("control lock 0+535", "control get 0+535", "cards lock 46+46",
                               "cards put 46+46", "control put 0+535", "cards unlock 46+46",
                               "control unlock 0+535"));
}

// The put must stand before the unlock, or another station could take the same document number.
TEST(SharedRecordsTest, DocumentNumberLockOrder) {
  std::vector<std::string> log;
  platform::RecordFile<InventoryControlRecord> control(std::make_unique<platform::RandomFile>(
      "CONTROL", 535, std::make_unique<LoggingStorage>("control", &log)));
  EXPECT_EQ(TakeDocumentNumber(control), 1);
  EXPECT_THAT(log, ElementsAre("control lock 0+535", "control get 0+535", "control put 0+535",
                               "control unlock 0+535"));
}

class SharedRecordsFileTest : public ::testing::Test {
 protected:
  std::unique_ptr<platform::RandomFile> Open(const char* name, int length) {
    return static_cast<platform::FileSystem&>(files_).OpenRandom(name, length);
  }
  template <class R>
  std::unique_ptr<platform::RecordFile<R>> Open(const char* name, int length) {
    return std::make_unique<platform::RecordFile<R>>(Open(name, length));
  }
  platform::FakeFileSystem files_;
};

// The two 2-byte numbers fill the first 4 bytes. The other 531 of the 535 hold x and must come
// through the rewrite unchanged.
TEST_F(SharedRecordsFileTest, DocumentNumbersCountUpAndKeepTheOtherBytes) {
  std::string& bytes = files_.Contents("CTL.DAT");
  bytes.assign(535, 'x');
  Int16At(&bytes, 1, 40);
  Int16At(&bytes, 3, 41);
  auto control = Open<InventoryControlRecord>("CTL.DAT", 535);
  EXPECT_EQ(TakeDocumentNumber(*control), 41);
  EXPECT_EQ(Int16Of(bytes, 1), 41);
  EXPECT_EQ(Int16Of(bytes, 3), 41);  // not above the highest: unchanged
  EXPECT_EQ(TakeDocumentNumber(*control), 42);
  EXPECT_EQ(Int16Of(bytes, 3), 42);
  EXPECT_EQ(bytes.substr(4), std::string(531, 'x'));
}

// 32768 does not fit in 2 bytes. The error is raised before anything is written, so the whole
// record must equal its earlier copy.
TEST_F(SharedRecordsFileTest, DocumentNumberPast32767RaisesOverflowAndLeavesTheRecord) {
  std::string& bytes = files_.Contents("CTL.DAT");
  bytes.assign(535, '\0');
  Int16At(&bytes, 1, 32767);
  Int16At(&bytes, 3, 32767);
  std::string before = bytes;
  auto control = Open<InventoryControlRecord>("CTL.DAT", 535);
  try {
    TakeDocumentNumber(*control);
    FAIL() << "no error";
  } catch (const platform::RunTimeError& error) {
    EXPECT_EQ(error.code(), platform::kOverflow);
  }
  EXPECT_EQ(bytes, before);
  // The lock went with the error: another open can take it.
  auto other = Open("CTL.DAT", 535);
  // control is still open here, so the lock cannot have gone through a close: it was released
  // while the error passed through.
  EXPECT_NO_THROW(other->Lock(1));
}

// LastCardNumber starts at 7, so the cards become records 8 and 9 and the file grows to 9 x 46 =
// 414 bytes. Card 8 begins at offset 7 x 46 = 322 with its code one byte further on. The seven
// records before it were not written and read as zeros.
TEST_F(SharedRecordsFileTest, CardsAppendAtTheNextCardNumber) {
  std::string& control_bytes = files_.Contents("CTL.DAT");
  control_bytes.assign(535, '\0');
  FloatAt(&control_bytes, 511, 7);
  auto control = Open<InventoryControlRecord>("CTL.DAT", 535);
  auto cards = Open<StockCardRecord>("CDX.DAT", 46);
  StockCardRecord card;
  card.IngredientCode = "1010002";
  card.DocumentNumber = 5;
  EXPECT_EQ(AppendStockCard(*control, *cards, card), 8);
  card.IngredientCode = "1010003";
  EXPECT_EQ(AppendStockCard(*control, *cards, card), 9);
  EXPECT_EQ(FloatOf(control_bytes, 511), 9.0f);
  const std::string& card_bytes = files_.Contents("CDX.DAT");
  ASSERT_EQ(card_bytes.size(), 9u * 46);
  EXPECT_EQ(card_bytes.substr(7 * 46 + 1, 7), "1010002");
  EXPECT_EQ(card_bytes.substr(8 * 46 + 1, 7), "1010003");
  EXPECT_EQ(card_bytes.substr(0, 7 * 46), std::string(7 * 46, '\0'));
}

// Frees a lock held by another computer after it has been met a few times,
// the way the program's handler would retry until the other station is done.
class ReleasingHandler : public platform::ErrorHandler {
 public:
  ReleasingHandler(platform::FakeFileSystem* files, std::string name)
      : files_(files), name_(std::move(name)) {}
  // Returning without an exception makes the failed operation run again. The third call frees the
  // foreign lock, so the attempt after it succeeds.
  void Handle(const platform::RunTimeError& error) override {
    codes.push_back(error.code());
    if (codes.size() == 3) files_->UnlockForeign(name_, 0, 535);
  }
  std::vector<int> codes;

 private:
  platform::FakeFileSystem* files_;
  std::string name_;
};

// Three attempts meet the lock and raise 70; the fourth gets it, and the number taken is 1 because
// the record was all zeros.
TEST_F(SharedRecordsFileTest, ControlRecordLockedElsewhereIsRetriedUntilFree) {
  files_.Contents("CTL.DAT").assign(535, '\0');
  files_.LockForeign("CTL.DAT", 0, 535);
  ReleasingHandler handler(&files_, "CTL.DAT");
  platform::SetErrorHandler(&handler);
  auto control = Open<InventoryControlRecord>("CTL.DAT", 535);
  EXPECT_EQ(TakeDocumentNumber(*control), 1);
  // The handler is a local object registered for the whole program, so it is taken out before it
  // goes out of scope.
  platform::SetErrorHandler(nullptr);
  EXPECT_THAT(handler.codes, ElementsAre(70, 70, 70));
}

TEST_F(SharedRecordsFileTest, MonthlyTotalsAddAndTheDateMovesForwardOnly) {
  std::string& bytes = files_.Contents("MON.DAT");
  bytes.assign(338, 'm');
  bytes.replace(317, 6, "260310");
  // The fill of m would otherwise be read as stored totals. The twelve totals take offsets 221 to
  // 316, the date 317 to 322, and the last 15 bytes of the 338 must stay as they were.
  for (int m = 1; m <= 12; ++m) std::memset(bytes.data() + 221 + 8 * (m - 1), 0, 8);
  auto monthly = Open<MonthlyOutflowRecord>("MON.DAT", 338);
  AddMonthlyOutflow(*monthly, 3, 10.5, "260314");
  AddMonthlyOutflow(*monthly, 3, 2, "260301");  // earlier: the date stays
  // Month 3 lies two 8-byte totals after the first, and 10.5 + 2 = 12.5: the earlier date holds
  // back only the date, not the amount.
  EXPECT_EQ(DoubleOf(bytes, 222 + 16), 12.5);
  EXPECT_EQ(DoubleOf(bytes, 222), 0);
  EXPECT_EQ(bytes.substr(317, 6), "260314");
  EXPECT_EQ(bytes.substr(0, 221), std::string(221, 'm'));
  EXPECT_EQ(bytes.substr(323), std::string(15, 'm'));
}

// Six zero bytes sort below any digit, so a record without a date takes the first one that comes.
// An equal date changes nothing.
TEST_F(SharedRecordsFileTest, StockOutflowAddsToItsWarehouseAndMonth) {
  struct Case {
    std::string stored_date, sales_date, expected_date;
  } cases[] = {
      {std::string(6, '\0'), "260314", "260314"},  // never posted
      {"260301", "260314", "260314"},
      {"260320", "260314", "260320"},
      {"260314", "260314", "260314"},
  };
  for (const Case& c : cases) {
    std::string& bytes = files_.Contents("EXI.DAT");
    // Filled anew for each case, or the outflow of the case before would be added to the 1.25
    // expected below.
    bytes.assign(3 * 2941, '\0');
    bytes.replace(2941 + 2869, 6, c.stored_date);
    auto stock = Open<IngredientStockRecord>("EXI.DAT", 2941);
    AddStockOutflow(*stock, 2, 4, 3, 0.75, c.sales_date);
    AddStockOutflow(*stock, 2, 4, 3, 0.5, c.sales_date);
    // Record 2 starts at offset 2941. Warehouse 4 is three rows of 104 bytes into the table and
    // month 3 two values of 8 bytes into the row; the two posts give 0.75 + 0.5 = 1.25.
    EXPECT_EQ(DoubleOf(bytes, 2941 + 1873 + 3 * 104 + 2 * 8), 1.25);
    EXPECT_EQ(bytes.substr(2941 + 2869, 6), c.expected_date);
    EXPECT_EQ(bytes.substr(0, 2941), std::string(2941, '\0'));  // record 1 untouched
  }
}

}  // namespace
}  // namespace inventory
