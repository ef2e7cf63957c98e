/*
 * Checks how a run-time error builds its description and when that happens. The first two tests
 * make errors by hand, chain on a subject, a record and a reason, and compare the text or fields
 * that come out. The last one installs its own handler and runs steps through Attempt, which adds
 * the description to a failed step's error before the handler gets it; the handler then ends the
 * run with a ProgramExit that carries the error as its cause.
 */
#include "platform/runtime_error.h"

#include <string>

#include "gtest/gtest.h"

namespace platform {
namespace {

TEST(RunTimeErrorTest, DescribesTheErrorWhatItInvolvedWhyAndWhere) {
  std::source_location here = std::source_location::current();
  // The line number comes from the same location object the errors get, so moving the test does
  // not break the expected texts.
  std::string at = "; at platform/runtime_error_test.cc:" + std::to_string(here.line());
  struct Case {
    RunTimeError error;
    std::string told;
  } cases[] = {
      {RunTimeError(kDivisionByZero, "Division by zero", here), "error 11 (division by zero)" + at},
      {RunTimeError(kPermissionDenied, "Permission denied", here)
           .Involving("file", "C:CORKDX.DWK", "/site/CORKDX.DWK"),
       "error 70 (permission denied): file C:CORKDX.DWK (/site/CORKDX.DWK)" + at},
      {RunTimeError(kFileNotFound, "File not found", here)
           .Involving("program", "\\CORPOS\\PSMENU", "")
           .Because("the directory /site/CORPOS does not exist"),
       "error 53 (file not found): program \\CORPOS\\PSMENU: the directory /site/CORPOS does "
       "not exist" +
           at},
      {RunTimeError(99, "Something odd", here), "error 99 (Something odd)" + at},
  };
  for (const Case& c : cases) EXPECT_EQ(c.error.Describe(), c.told);

  RunTimeError locked(kPermissionDenied, "Permission denied", here);
  locked.Involving("file", "C:CORKDX.DWK", "/site/CORKDX.DWK").AtRecord(12);
  EXPECT_EQ(locked.Subject(), "file C:CORKDX.DWK (/site/CORKDX.DWK), record 12");

  // A name read from a damaged record, and one that is all blanks.
  RunTimeError damaged(kBadFileName, "Bad file name");
  // The length 5 is needed because the name holds a zero byte; without it the string would stop
  // after "C:". Control bytes come out as hex escapes, and byte A4 as ñ.
  damaged.Involving("file", std::string("C:\0\x01\xA4", 5), "");
  EXPECT_EQ(damaged.Subject(), "file C:\\x00\\x01ñ");
  RunTimeError blank(kBadFileName, "Bad file name");
  blank.Involving("file", "", "");
  EXPECT_EQ(blank.Subject(), "file with a blank name");
}

// The innermost layer knows the file best: what it said stays when an
// outer one adds its own words.
TEST(RunTimeErrorTest, TheFirstSubjectAndReasonGivenAreKept) {
  RunTimeError error(kPathNotFound, "Path not found");
  error.Involving("file", "D:X.DAT", "/d/X.DAT").Because("the directory /d does not exist");
  // The first call gave no record, so record 3 is still the first one and stays; 4 and the second
  // reason come too late.
  error.Involving("file", "X.DAT", "").AtRecord(3).AtRecord(4).Because("another reason");
  EXPECT_EQ(error.dos_name(), "D:X.DAT");
  EXPECT_EQ(error.host_path(), "/d/X.DAT");
  EXPECT_EQ(error.record(), 3);
  EXPECT_EQ(error.reason(), "the directory /d does not exist");
}

// The words are added on the way to the handler, so the handler sees them;
// a statement that works never builds them.
TEST(RunTimeErrorTest, AttemptDescribesAFailureBeforeTheHandlerSeesIt) {
  struct Recording : ErrorHandler {
    void Handle(const RunTimeError& error) override {
      seen.push_back(error.Subject());
      // The failing step below fails each time it runs, so this throw is what ends its Attempt.
      // After the first, normal return the handler sees the error again, with the same subject and
      // not a doubled one.
      if (seen.size() == 2) throw ProgramExit{1, error};
    }
    std::vector<std::string> seen;
  } handler;
  SetErrorHandler(&handler);
  int described = 0;
  auto describe = [&](RunTimeError& error) {
    ++described;
    error.Involving("file", "C:A.DAT", "/a/A.DAT").AtRecord(5);
  };
  EXPECT_EQ(Attempt(
                std::source_location::current(), [] { return 7; }, describe),
            7);
  EXPECT_EQ(described, 0);
  std::optional<RunTimeError> cause;
  try {
    Attempt(
        std::source_location::current(),
        [] { throw RunTimeError(kPermissionDenied, "Permission denied"); }, describe);
  } catch (const ProgramExit& exit) {
    cause = exit.cause;
  }
  // The handler is a local object, so it is taken out before the ASSERT below can leave the test
  // early.
  SetErrorHandler(nullptr);
  EXPECT_EQ(handler.seen, (std::vector<std::string>{"file C:A.DAT (/a/A.DAT), record 5",
                                                    "file C:A.DAT (/a/A.DAT), record 5"}));
  ASSERT_TRUE(cause);
  EXPECT_EQ(cause->code(), kPermissionDenied);
}

}  // namespace
}  // namespace platform
