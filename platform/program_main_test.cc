#include "platform/program_main.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/runtime_error.h"
#include "platform/temp_dir.h"
#include "platform/test_child.h"

namespace platform {
namespace {

// Runs RunProgramMain headless with the screens and the printer in a
// temporary directory; every setting it touches is put back afterwards.
class ProgramMainTest : public testing::Test {
 protected:
  ~ProgramMainTest() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }
  void Set(const std::string& name, const std::string& value) {
    if (const char* old = std::getenv(name.c_str())) {
      saved_.emplace_back(name, std::string(old));
    } else {
      saved_.emplace_back(name, std::nullopt);
    }
    ::setenv(name.c_str(), value.c_str(), 1);
  }
  int Run(const std::string& keys, const std::function<void(Env&)>& body,
          std::vector<std::string> arguments = {}) {
    Set("VELOR_KEYS", keys);
    Set("VELOR_SCREEN", dir_ / "screen");
    Set("VELOR_SCREEN_LOG", dir_ / "log");
    Set("VELOR_PRINTER", "|cat > '" + (dir_ / "printed") + "'");
    Set("VELOR_KEYS_RETURN", dir_ / "rest");
    std::string program = "/opt/velor/bin/TESTPROG";
    std::vector<char*> argv = {program.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    testing::internal::CaptureStderr();
    int status =
        RunProgramMain(static_cast<int>(argv.size() - 1), argv.data(), "tests a frame", body);
    stderr_ = testing::internal::GetCapturedStderr();
    return status;
  }
  std::vector<std::string> LogHeaders() const {
    std::vector<std::string> headers;
    std::string log = dir_.Read("log");
    for (size_t pos = 0; pos < log.size();) {
      size_t end = log.find('\n', pos);
      std::string line = log.substr(pos, end - pos);
      if (line.starts_with("== ")) headers.push_back(line);
      pos = end + 1;
    }
    return headers;
  }

  TempDir dir_;
  std::string stderr_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(ProgramMainTest, ANormalEndIsStatusZeroWithTheEndScreenAndThePrinterJobClosed) {
  int status = Run("a", [](Env& env) {
    env.screen().Write("hello");
    env.printer().Print("report");
    env.console().WaitByte();
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(stderr_, "");
  EXPECT_TRUE(dir_.Read("screen").starts_with("hello "));
  EXPECT_EQ(LogHeaders(), (std::vector<std::string>{"== wait 1", "== end"}));
  EXPECT_EQ(dir_.Read("printed"), "report");
  EXPECT_EQ(dir_.Read("rest"), "");
}

TEST_F(ProgramMainTest, AUsedUpScriptIsStatusThreeAndStillWritesTheScreens) {
  int status = Run("x", [](Env& env) {
    env.console().WaitByte();
    env.screen().Write("after x");
    env.console().WaitByte();
  });
  EXPECT_EQ(status, 3);
  EXPECT_EQ(stderr_, "TESTPROG: key script used up\n");
  EXPECT_EQ(LogHeaders(), (std::vector<std::string>{"== wait 1", "== wait 2", "== end"}));
  EXPECT_TRUE(dir_.Read("screen").starts_with("after x "));
}

TEST_F(ProgramMainTest, EndsMapToTheirStatuses) {
  EXPECT_EQ(Run("", [](Env&) { throw ProgramExit{1}; }), 1);
  EXPECT_EQ(stderr_, "");
  EXPECT_EQ(Run("", [](Env&) { throw RunTimeError(kFileNotFound, "File not found"); }), 2);
  EXPECT_TRUE(stderr_.starts_with("TESTPROG: error 53 (file not found); at platform/")) << stderr_;
  EXPECT_EQ(LogHeaders(), (std::vector<std::string>{"== end", "== end"}));
}

// The error a handler ended the run with, and one that no handler took,
// are told in one line after the end screens: the program, the number and
// its meaning, what it involved and the place in the code.
TEST_F(ProgramMainTest, AnEndThroughAnErrorIsToldInOneLine) {
  RunTimeError error(kPathNotFound, "Path not found", std::source_location::current());
  int line = error.line();
  error.Involving("file", "D:CORINV.DWK", "/data/d/CORINV.DWK")
      .Because("the directory /data/d does not exist");
  EXPECT_EQ(Run("", [&](Env&) { throw ProgramExit{1, error}; }), 1);
  EXPECT_EQ(stderr_,
            "TESTPROG: error 76 (path not found): file D:CORINV.DWK (/data/d/CORINV.DWK): "
            "the directory /data/d does not exist; at platform/program_main_test.cc:" +
                std::to_string(line) + "\n");
  EXPECT_EQ(LogHeaders().back(), "== end");
}

// Any argument: the usage line and status 2, before a setting is read or
// a file written (an invalid key script is not even looked at).
TEST_F(ProgramMainTest, AnArgumentGetsTheUsageLineAndTouchesNothing) {
  for (const char* argument : {"--help", "-h", "x", ""}) {
    bool ran = false;
    EXPECT_EQ(Run("{Nope}", [&](Env&) { ran = true; }, {argument}), 2) << argument;
    EXPECT_FALSE(ran);
    EXPECT_EQ(stderr_, UsageLine("TESTPROG", "tests a frame", ReadmePath()) + "\n");
    EXPECT_FALSE(dir_.Exists("log"));
    EXPECT_FALSE(dir_.Exists("screen"));
  }
  EXPECT_EQ(UsageLine("QINQTX", "explodes recipes", "/usr/share/doc/velor/README.md"),
            "usage: QINQTX (no arguments): explodes recipes; works on the site in the working "
            "directory; see /usr/share/doc/velor/README.md");
  EXPECT_TRUE(std::filesystem::exists(ReadmePath())) << ReadmePath();
}

TEST_F(ProgramMainTest, TheUnusedScriptGoesBackToTheParent) {
  EXPECT_EQ(Run("ab{F3}", [](Env& env) { env.console().WaitByte(); }), 0);
  EXPECT_EQ(dir_.Read("rest"), "b{F3}");
}

// The exec fails after the run was ended for it (the key script handed
// over is longer than the host takes): the program shows the error, takes
// its key, and its real end still writes the end screens. It runs in a
// child, so that an exec that works ends only the child.
TEST_F(ProgramMainTest, AFailedReplacementLeavesTheRunToEndAgain) {
  dir_.Write("site/NEXT", "#!/bin/sh\nexit 9\n");
  ::chmod((dir_ / "site/NEXT").c_str(), 0755);
  TestChild child([this](TestChild&) {
    Set("VELOR_DRIVE_C", dir_ / "site");
    int status = Run(std::string(200 * 1024, 'k'), [](Env& env) {
      env.screen().Write("before");
      int code = 0;
      try {
        env.programs().Replace("\\NEXT");
      } catch (const RunTimeError& error) {
        code = error.code();
      }
      env.screen().Locate(1, 1);
      env.screen().Write(code == kFileNotFound ? "ERROR 53" : "no error");
      env.console().WaitByte();
    });
    return status == 0 &&
           LogHeaders() == std::vector<std::string>{"== end", "== wait 1", "== end"} &&
           dir_.Read("screen").starts_with("ERROR 53");
  });
  EXPECT_EQ(child.Join(), 0);
}

TEST_F(ProgramMainTest, AnInvalidSettingIsStatusTwoBeforeTheProgramStarts) {
  bool ran = false;
  EXPECT_EQ(Run("ok{Nope}", [&](Env&) { ran = true; }), 2);
  EXPECT_FALSE(ran);
  EXPECT_NE(stderr_.find("{Nope}"), std::string::npos) << stderr_;
  EXPECT_FALSE(dir_.Exists("log"));
}

// VELOR_NOW must have the shape YYYY-MM-DD HH:MM in digits; the values are
// not checked, so month 13 runs.
TEST_F(ProgramMainTest, ANowSettingOfAnotherShapeIsRefused) {
  for (const char* now : {"garbage", "2026-03-07", "2026-03-07 6:30", "2026/03/07 06:30",
                          "2026-03-07 06:30 ", "2026-0a-07 06:30"}) {
    Set("VELOR_NOW", now);
    bool ran = false;
    EXPECT_EQ(Run("", [&](Env&) { ran = true; }), 2) << now;
    EXPECT_FALSE(ran) << now;
    EXPECT_EQ(stderr_, std::string("TESTPROG: VELOR_NOW: \"") + now +
                           "\" is not a date and time written as YYYY-MM-DD HH:MM\n");
  }
  Set("VELOR_NOW", "2026-13-32 25:61");
  std::string date, time;
  EXPECT_EQ(Run("",
                [&](Env& env) {
                  date = env.clock().Date();
                  time = env.clock().Time();
                }),
            0);
  EXPECT_EQ(date, "13-32-2026");
  EXPECT_EQ(time, "25:61:00");
}

}  // namespace
}  // namespace platform
