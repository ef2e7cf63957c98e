/*
 * Runs a Console over a fake display and a fake key source: a test queues keys, reads them back as
 * bytes and compares these bytes and the counters of the display. A key may give one byte or two,
 * so the number of reads differs from the number of keys. Each test has its own fixture, and with
 * it its own Console and empty queue.
 */
#include "platform/console.h"

#include <memory>
#include <vector>

#include "gtest/gtest.h"
#include "platform/runtime_error.h"

namespace platform {
namespace {

class ConsoleTest : public testing::Test {
 protected:
  ConsoleTest() {
    auto display = std::make_unique<FakeDisplay>();
    auto keys = std::make_unique<FakeKeySource>();
    // Taken before the move, since the Console owns both fakes afterwards; the pointers stay valid
    // as long as console_ lives.
    display_ = display.get();
    keys_ = keys.get();
    console_ = std::make_unique<Console>(std::move(display), std::move(keys));
  }
  std::vector<int> WaitBytes(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(console_->WaitByte());
    return out;
  }

  FakeDisplay* display_;
  FakeKeySource* keys_;
  std::unique_ptr<Console> console_;
};

TEST_F(ConsoleTest, ExtendedKeysArriveAsZeroAndTheScanCode) {
  keys_->Type("a");
  keys_->Press(kScanF5);
  keys_->Press(kScanUp);
  keys_->Press(kScanDel);
  EXPECT_EQ(WaitBytes(7), (std::vector<int>{'a', 0, 63, 0, 72, 0, 83}));
}

TEST_F(ConsoleTest, F8F9F10GiveOneTwoThreeOnlyAfterSetCommandKeys) {
  for (uint8_t scan : {kScanF8, kScanF9, kScanF10, kScanF7}) keys_->Press(scan);
  EXPECT_EQ(WaitBytes(8), (std::vector<int>{0, 66, 0, 67, 0, 68, 0, 65}));

  console_->SetCommandKeys(true);
  for (uint8_t scan : {kScanF8, kScanF9, kScanF10, kScanF7}) keys_->Press(scan);
  // The three command keys now take one byte each and F7 still two, hence 5 reads instead of 8.
  EXPECT_EQ(WaitBytes(5), (std::vector<int>{1, 2, 3, 0, 65}));
}

TEST_F(ConsoleTest, PollGivesTheScanCodeOfAPendingExtendedKeyWithoutWaiting) {
  EXPECT_FALSE(console_->PollByte().has_value());
  keys_->Press(kScanPgDn);
  EXPECT_EQ(console_->PollByte(), 0);
  // The first poll queued both bytes of the key, so this one is served without asking the key
  // source.
  EXPECT_EQ(console_->PollByte(), kScanPgDn);
  EXPECT_FALSE(console_->PollByte().has_value());
  EXPECT_EQ(display_->waits, 0);
}

TEST_F(ConsoleTest, AWaitIsShownBeforeTheKeyIsTakenAndAnEmptyScriptEndsIt) {
  keys_->Type("x");
  EXPECT_EQ(console_->WaitByte(), 'x');
  EXPECT_EQ(display_->waits, 1);
  EXPECT_THROW(console_->WaitByte(), KeysExhausted);
  // The display is told before the key source is asked, so the wait that threw is counted too.
  EXPECT_EQ(display_->waits, 2);
}

TEST_F(ConsoleTest, WritesAndPollsOfferTheFrontEndAnUpdateAndAWaitForcesIt) {
  console_->screen().Write("Registro 1");
  console_->screen().Clear();
  EXPECT_EQ(display_->updates, 2);
  EXPECT_EQ(display_->forced_updates, 0);
  // A poll for every record must not cost a terminal update per record.
  console_->PollByte();
  EXPECT_EQ(display_->updates, 3);
  EXPECT_EQ(display_->forced_updates, 0);
  keys_->Type("x");
  console_->WaitByte();
  EXPECT_EQ(display_->forced_updates, 1);
}

}  // namespace
}  // namespace platform
