/*
 * Runs small program bodies through RunProgramBody on fake services and checks what a failing
 * operation leaves behind. A failure reaches the current platform error handler; when that
 * returns, the operation is tried again, and when it ends the run, a ProgramExit with a status
 * comes out of the frame. Tests that count attempts put a counting handler in front of the
 * program's own and set the program's own back before the body ends. The results are read from the
 * fake screen, clock, files, printer and key queue, and from the lines told to the operator.
 */
#include "common/error_handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/library_test_fixture.h"
#include "common/program_frame.h"
#include "platform/operator_messages.h"
#include "platform/runtime_error.h"

namespace common {
namespace {

// Runs a body the way a program's frame does, on the fixture's services;
// returns the status it ended with (0 when it returned).
int RunBody(LibraryFixture& f, HandlerVariant variant, const std::function<void(Library&)>& body) {
  // Only a ProgramExit is turned into a status; any other exception passes through. Tests that
  // expect another exception, or need the exit's cause, therefore call RunProgramBody themselves.
  try {
    RunProgramBody(*f.fake.env, {Edition::kA, variant}, body);
  } catch (const platform::ProgramExit& exit) {
    return exit.status;
  }
  return 0;
}

// Sits between the platform and the program's handler to count the
// attempts; after `release_after` failures it frees the foreign lock.
class CountingHandler : public platform::ErrorHandler {
 public:
  // The inner handler is kept by reference, so it must live as long as this object.
  CountingHandler(platform::ErrorHandler& inner, std::function<void(int)> on_failure)
      : inner_(inner), on_failure_(std::move(on_failure)) {}
  void Handle(const platform::RunTimeError& error) override {
    ++failures;
    codes.push_back(error.code());
    // The callback runs before the inner handler, so a lock freed at failure n is already gone
    // when the operation is tried again, and the count stops at n.
    on_failure_(failures);
    inner_.Handle(error);
  }
  int failures = 0;
  std::vector<int> codes;

 private:
  platform::ErrorHandler& inner_;
  std::function<void(int)> on_failure_;
};

TEST(LockedRecordTest, RetriedWithPdUntilReleased) {
  LibraryFixture f;
  // With records of 20 bytes, record 2 is bytes 20 to 39: the 'b' half, and exactly the range
  // locked on the next line.
  f.fake.files->Contents("MAESTRO.DAT") = std::string(20, 'a') + std::string(20, 'b');
  f.fake.files->LockForeign("MAESTRO.DAT", 20, 20);
  std::string read;
  int failures = 0;
  int status = RunBody(f, HandlerVariant::kStandard, [&](Library& lib) {
    CountingHandler counting(*lib.error_handler, [&](int n) {
      if (n == 3) f.fake.files->UnlockForeign("MAESTRO.DAT", 20, 20);
    });
    // Takes the place of the handler that the frame installed; the inner handler still does the
    // waiting.
    platform::SetErrorHandler(&counting);
    auto file = lib.env().files().OpenRandom("MAESTRO.DAT", 20);
    read = file->Get(2);
    failures = counting.failures;
    // The counting handler is a local of this body, so the platform must stop pointing to it
    // before the body returns. Its count is copied out first for the same reason.
    platform::SetErrorHandler(lib.error_handler);
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(failures, 3);
  EXPECT_EQ(read, std::string(20, 'b'));
  EXPECT_EQ(f.Text(23, 1, 6), "pd... ");
  EXPECT_EQ(f.At(23, 1).fg, 30);
  EXPECT_EQ(f.At(23, 1).bg, 0);     // the background unchanged
  EXPECT_EQ(f.screen().row(), 24);  // with a line end
  EXPECT_EQ(f.screen().col(), 1);
  // Each failed attempt is followed by a pause of 50 ms: 3 x 50 = 150.
  EXPECT_EQ(f.fake.clock->slept_ms, 150);
  EXPECT_EQ(platform::CurrentErrorHandler(), nullptr) << "the handler ends with the run";
}

TEST(LockedRecordTest, Row24VariantWritesBlackOnWhiteWithoutLineEnd) {
  LibraryFixture f;
  // The file has no contents here; record 1 of length 10 is bytes 0 to 9, the locked range.
  f.fake.files->LockForeign("MAESTRO.DAT", 0, 10);
  int status = RunBody(f, HandlerVariant::kRow24, [&](Library& lib) {
    CountingHandler counting(*lib.error_handler, [&](int n) {
      if (n == 2) f.fake.files->UnlockForeign("MAESTRO.DAT", 0, 10);
    });
    platform::SetErrorHandler(&counting);
    auto file = lib.env().files().OpenRandom("MAESTRO.DAT", 10);
    file->Put(1, "0123456789");
    platform::SetErrorHandler(lib.error_handler);
  });
  EXPECT_EQ(status, 0);
  // The record was written although its first two attempts failed, so the retry repeats a Put as
  // well as a Get.
  EXPECT_EQ(f.fake.files->Contents("MAESTRO.DAT"), "0123456789");
  EXPECT_EQ(f.Text(24, 1, 6), "pd... ");
  EXPECT_EQ(f.At(24, 1).fg, 16);
  EXPECT_EQ(f.At(24, 1).bg, 15);
  EXPECT_EQ(f.screen().row(), 24);
  // The five characters of "pd..." from column 1 leave the cursor in column 6; the blank compared
  // above is the untouched cell after them.
  EXPECT_EQ(f.screen().col(), 6);
  // The row used by the standard variant stays empty.
  EXPECT_EQ(f.Text(23), Blanks(80));
}

// Catches the lines for standard error during a test.
class ToldLines {
 public:
  ToldLines() {
    platform::SetProgramName("TESTPROG");
    // The writer keeps a pointer to this object, so the destructor must take it away again;
    // otherwise a later message would be added to a vector that no longer exists.
    platform::SetOperatorMessageWriter([this](const std::string& line) { lines.push_back(line); });
  }
  ~ToldLines() { platform::SetOperatorMessageWriter(nullptr); }
  std::vector<std::string> lines;
};

// Headless, nobody sees "pd...": the wait is told when it begins and then
// every minute while it lasts (time passes here only by the handler's
// pauses between attempts); a wait for another record is a wait of its own.
TEST(LockedRecordTest, AHeadlessWaitIsToldOnceAndThenEveryMinute) {
  LibraryFixture f;
  ToldLines told;
  f.fake.files->Contents("MAESTRO.DAT") = std::string(40, 'a');
  f.fake.files->LockForeign("MAESTRO.DAT", 20, 20);
  int failures = 0;
  // The fixture is headless unless a test changes that, so nothing needs to be set here.
  int status = RunBody(f, HandlerVariant::kStandard, [&](Library& lib) {
    CountingHandler counting(*lib.error_handler, [&](int n) {
      failures = n;
      // Moves the lock from record 2 to record 1 in one step. The waiting Get(2) then succeeds on
      // its next attempt, and Get(1) meets the new lock as failure 2501, since the count runs on
      // over both waits.
      if (n == 2500) {
        f.fake.files->UnlockForeign("MAESTRO.DAT", 20, 20);
        f.fake.files->LockForeign("MAESTRO.DAT", 0, 20);
      }
      if (n == 2510) f.fake.files->UnlockForeign("MAESTRO.DAT", 0, 20);
    });
    platform::SetErrorHandler(&counting);
    auto file = lib.env().files().OpenRandom("MAESTRO.DAT", 20);
    file->Get(2);
    file->Get(1);
    platform::SetErrorHandler(lib.error_handler);
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(failures, 2510);
  // 2500 pauses of 50 ms: told at the start, after 1 and after 2 minutes.
  const std::string waiting = "TESTPROG: waiting for file MAESTRO.DAT, record ";
  const std::string free_again =
      ", which another station holds locked; trying again until it is free";
  // The first wait lasts 2500 x 50 ms = 125 seconds, which passes the first and second minute but
  // not the third. The second wait has 10 failures, half a second, so it gives only its opening
  // line.
  EXPECT_EQ(told.lines, (std::vector<std::string>{
                            waiting + "2" + free_again,
                            "TESTPROG: still waiting for file MAESTRO.DAT, record 2 (1 minute)",
                            "TESTPROG: still waiting for file MAESTRO.DAT, record 2 (2 minutes)",
                            waiting + "1" + free_again,
                        }));
}

// On a terminal the person sees "pd..." and nothing more is said.
TEST(LockedRecordTest, ATerminalWaitIsNotToldOnStandardError) {
  LibraryFixture f;
  ToldLines told;
  // Must come before the run, because the waiting happens inside the body.
  f.fake.env->set_headless(false);
  f.fake.files->LockForeign("MAESTRO.DAT", 0, 10);
  RunBody(f, HandlerVariant::kStandard, [&](Library& lib) {
    CountingHandler counting(*lib.error_handler, [&](int n) {
      if (n == 3) f.fake.files->UnlockForeign("MAESTRO.DAT", 0, 10);
    });
    platform::SetErrorHandler(&counting);
    lib.env().files().OpenRandom("MAESTRO.DAT", 10)->Get(1);
    platform::SetErrorHandler(lib.error_handler);
  });
  EXPECT_EQ(f.Text(23, 1, 5), "pd...");
  EXPECT_TRUE(told.lines.empty());
}

// A printer fault is told as it happens (headless) besides the notice, and
// the run that the handler ends hands its error to the frame.
TEST(PrinterErrorTest, AFaultIsToldAndAnEndGivesItsCause) {
  LibraryFixture f;
  ToldLines told;
  // This key answers the printer notice; with an empty queue the wait for it would end in
  // KeysExhausted.
  f.Type("x");
  int line = 0;
  std::optional<platform::RunTimeError> cause;
  try {
    // RunBody would keep only the status, and this test needs the cause carried by the exit.
    RunProgramBody(*f.fake.env, {Edition::kA, HandlerVariant::kStandard}, [&](Library& lib) {
      lib.env().printer().Print("A");
      // One failure with this code is set up: the first attempt to print "B" fails and the retry
      // goes through.
      f.fake.printer->fail_with = 25;
      f.fake.printer->failures_left = 1;
      // The expected message names the line of the Print call, so that call must stay on the line
      // directly after this one.
      line = __LINE__ + 1;
      lib.env().printer().Print("B");
      platform::Divide(1, 0);
    });
  } catch (const platform::ProgramExit& exit) {
    cause = exit.cause;
  }
  // Two errors happen but just one line is told: the division by zero ends the run and travels in
  // the exit's cause instead.
  ASSERT_EQ(told.lines.size(), 1u);
  EXPECT_EQ(told.lines[0], "TESTPROG: error 25 (device fault); at common/error_handler_test.cc:" +
                               std::to_string(line));
  ASSERT_TRUE(cause);
  EXPECT_EQ(cause->code(), platform::kDivisionByZero);
}

TEST(PrinterErrorTest, ShownAndRetriedAfterAKey) {
  for (int code : {24, 25, 27}) {
    // A new fixture for each code, so that keys, bells and printed text start from nothing.
    LibraryFixture f;
    f.Type("x");
    int status = RunBody(f, HandlerVariant::kStandard, [&](Library& lib) {
      lib.env().printer().Print("A");
      f.fake.printer->fail_with = code;
      f.fake.printer->failures_left = 1;
      lib.env().printer().Print("B");
    });
    EXPECT_EQ(status, 0) << code;
    // "B" appears once: the failed attempt printed nothing and the retry printed it.
    EXPECT_EQ(f.fake.printed(), "AB") << code;
    EXPECT_EQ(f.KeysLeft(), 0u);
    EXPECT_EQ(f.screen().bells(), 1);
    // The notice is gone once the key is taken. Columns 2 to 79 are compared, without the first
    // and last cell of the row.
    EXPECT_EQ(f.Text(23, 2, 78), Blanks(78));
  }
}

TEST(PrinterErrorTest, NoKeyLeftEndsTheRun) {
  LibraryFixture f;
  EXPECT_THROW(RunProgramBody(*f.fake.env, {Edition::kA, HandlerVariant::kStandard},
                              [&](Library& lib) {
                                lib.env().printer().Print("A");
                                f.fake.printer->fail_with = 27;
                                f.fake.printer->failures_left = 1;
                                lib.env().printer().Print("B");
                              }),
               platform::KeysExhausted);
  // The notice is written before the key is waited for and erased after it, so it is still there
  // when the wait fails.
  EXPECT_EQ(f.Text(23, 2, 25), "Verifique el impresor... ");
  // The frame takes its handler away also when an exception leaves the body.
  EXPECT_EQ(platform::CurrentErrorHandler(), nullptr);
}

TEST(FatalErrorTest, DivisionByZeroEndsWithItsNumberAndLine) {
  LibraryFixture f;
  // Declared outside the body so that the file object outlives the run and can be asked whether
  // the ending closed it.
  std::unique_ptr<platform::RandomFile> file;
  int line = 0;
  int status = RunBody(f, HandlerVariant::kStandard, [&](Library& lib) {
    file = lib.env().files().OpenRandom("MAESTRO.DAT", 10);
    // The screen must show the line of the division, so the call has to follow directly on the
    // next line.
    line = __LINE__ + 1;
    platform::Divide(1, 0);
  });
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(file->is_open());
  std::string expected = "ERROR  11  LINEA  " + std::to_string(line) + " ";
  // One cell more than the expected text is compared, which proves that no further digit follows
  // the line number.
  EXPECT_EQ(f.Text(23, 2, static_cast<int>(expected.size()) + 1), expected + " ");
  EXPECT_EQ(f.Text(24, 1, 35), ".. LLAME A CORVAN...               ");
  EXPECT_EQ(f.At(23, 2).fg, 30);
  EXPECT_EQ(f.At(24, 1).fg, 30);
  EXPECT_EQ(f.screen().bells(), 1);
}

TEST(FatalErrorTest, ThroughAnAttemptToo) {
  LibraryFixture f;
  // The notice must give the line held in this value, the place passed to Attempt, and not the
  // line where the division itself stands.
  auto where = std::source_location::current();
  int status = RunBody(f, HandlerVariant::kStandard,
                       [&](Library&) { platform::Attempt(where, [] { platform::Divide(1, 0); }); });
  EXPECT_EQ(status, 1);
  std::string expected = "ERROR  11  LINEA  " + std::to_string(where.line()) + " ";
  EXPECT_EQ(f.Text(23, 2, static_cast<int>(expected.size())), expected);
}

// One handler variant with the screen, bell and key use expected when error 53 ends the run.
struct VariantCase {
  HandlerVariant variant;
  // What the screen shows: text at a place, and its colours.
  int row, col;
  // Its length also sets how many cells are compared, so blanks at its end count.
  std::string text;
  int fg, bg;
  // A second row of text (the call-the-maker line), or empty.
  std::string next_row;
  int bells;
  // True when the handler takes a key before it ends the run.
  bool waits_for_key;
};

TEST(FatalErrorTest, EachVariantWritesItsMessage) {
  auto where = std::source_location::current();
  std::string line = std::to_string(where.line());
  const VariantCase cases[] = {
      {HandlerVariant::kStandard, 23, 2, "ERROR  53  LINEA  " + line + " ", 30, 0,
       ".. LLAME A CORVAN...               ", 1, false},
      {HandlerVariant::kDataMessage, 23, 1,
       "Error en los datos  53  Linea  " + line + " . Llame a CORVAN.", 7, 0, "", 0, false},
      {HandlerVariant::kRetail, 23, 1,
       "Error en los datos  53  Linea  " + line + " . Llame a CORVAN.", 7, 0, "", 0, false},
      {HandlerVariant::kNoLine, 23, 2, "ERROR  53 .. LLAME A CORVAN...               ", 30, 0, "",
       1, false},
      {HandlerVariant::kPositioned, 23, 2, "ERROR  53   LINEA " + line + " ", 30, 0,
       ".. LLAME A CORVAN...               ", 1, false},
      {HandlerVariant::kRow24, 24, 1,
       "Error en los datos  53  Linea  " + line + " . Llame a CORVAN.", 16, 15, "", 0, true},
  };
  for (const VariantCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.variant));
    LibraryFixture f;
    // One key is queued for every variant, so the number left tells whether the handler waited: 0
    // if it took the key, 1 if not.
    f.Type("k");
    int status = RunBody(f, c.variant, [&](Library&) {
      // The body throws on each attempt, so the run can end only through the handler.
      platform::Attempt(where, [] { throw platform::RunTimeError(53, "File not found"); });
    });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(f.Text(c.row, c.col, static_cast<int>(c.text.size())), c.text);
    EXPECT_EQ(f.At(c.row, c.col).fg, c.fg);
    EXPECT_EQ(f.At(c.row, c.col).bg, c.bg);
    // A case without a second row demands that the row below the message is blank. The rows used
    // are 23 and 24, so that row is 24 or 25.
    if (!c.next_row.empty()) {
      EXPECT_EQ(f.Text(c.row + 1, 1, static_cast<int>(c.next_row.size())), c.next_row);
    } else if (c.row < 25) {
      EXPECT_EQ(f.Text(c.row + 1), Blanks(80));
    }
    EXPECT_EQ(f.screen().bells(), c.bells);
    EXPECT_EQ(f.KeysLeft(), c.waits_for_key ? 0u : 1u);
  }
}

TEST(FatalErrorTest, Row24WaitsForAKey) {
  LibraryFixture f;
  // With no key queued, the wait after the message fails before the run can end with a status.
  EXPECT_THROW(RunProgramBody(*f.fake.env, {Edition::kA, HandlerVariant::kRow24},
                              [](Library&) { platform::Divide(1, 0); }),
               platform::KeysExhausted);
  // The 22 cells stop after the error number, so the line number is left out of the comparison.
  EXPECT_EQ(f.Text(24, 1, 22), "Error en los datos  11");
}

TEST(ErrorHookTest, HandledErrorIsTriedAgain) {
  LibraryFixture f;
  int attempts = 0;
  int status = RunBody(f, HandlerVariant::kRetail, [&](Library& lib) {
    // A hook that returns true marks the error as handled: the handler returns without a message
    // and Attempt runs its function again.
    lib.error_handler->on_error = [&](const platform::RunTimeError& error) {
      return error.code() == platform::kFileNotFound;
    };
    platform::Attempt(std::source_location::current(), [&] {
      // Attempts 1 and 2 throw and attempt 3 returns, which ends the retries.
      if (++attempts < 3) throw platform::RunTimeError(platform::kFileNotFound, "File not found");
    });
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(attempts, 3);
  EXPECT_EQ(f.Text(23), Blanks(80));
}

TEST(NoHandlerTest, FailureLeavesTheFrame) {
  LibraryFixture f;
  EXPECT_THROW(RunProgramBody(*f.fake.env, {Edition::kA, HandlerVariant::kNone},
                              [](Library& lib) {
                                // These checks stand before the division because nothing after it
                                // is reached.
                                EXPECT_EQ(lib.error_handler, nullptr);
                                EXPECT_EQ(platform::CurrentErrorHandler(), nullptr);
                                platform::Divide(1, 0);
                              }),
               platform::RunTimeError);
  // Without a handler the error leaves the frame as a RunTimeError, not as a ProgramExit, and
  // nothing is written.
  EXPECT_EQ(f.Text(23), Blanks(80));
}

TEST(ProgramsTest, ReplaceAndChild) {
  LibraryFixture f;
  auto file = f.fake.env->files().OpenRandom("MAESTRO.DAT", 10);
  f.fake.programs->child_status = 4;
  // The child comes first because it leaves the open file alone, while the replacement below
  // closes it.
  EXPECT_EQ(f.lib.RunChildProgram("HSPQTX"), 4);
  EXPECT_EQ(f.fake.programs->children, std::vector<std::string>{"HSPQTX"});
  EXPECT_TRUE(file->is_open());
  // A real replacement does not come back; the fake throws ReplacedBy in its place, so the state
  // just before the change can be checked.
  EXPECT_THROW(f.lib.ReplaceProgram("\\CORPOS\\PLRQTX"), platform::FakeProgramStarter::ReplacedBy);
  EXPECT_FALSE(file->is_open());
  EXPECT_EQ(f.fake.programs->replacements, std::vector<std::string>{"\\CORPOS\\PLRQTX"});
}

}  // namespace
}  // namespace common
