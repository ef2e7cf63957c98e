#include "platform/program_main.h"

#include <stdlib.h>
#include <sys/stat.h>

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
  int Run(const std::string& keys, const std::function<void(Env&)>& body) {
    Set("VELOR_KEYS", keys);
    Set("VELOR_SCREEN", dir_ / "screen");
    Set("VELOR_SCREEN_LOG", dir_ / "log");
    Set("VELOR_PRINTER", "|cat > '" + (dir_ / "printed") + "'");
    Set("VELOR_KEYS_RETURN", dir_ / "rest");
    testing::internal::CaptureStderr();
    int status = RunProgramMain(body);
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
  EXPECT_EQ(stderr_, "key script used up\n");
  EXPECT_EQ(LogHeaders(), (std::vector<std::string>{"== wait 1", "== wait 2", "== end"}));
  EXPECT_TRUE(dir_.Read("screen").starts_with("after x "));
}

TEST_F(ProgramMainTest, EndsMapToTheirStatuses) {
  EXPECT_EQ(Run("", [](Env&) { throw ProgramExit{1}; }), 1);
  EXPECT_EQ(stderr_, "");
  EXPECT_EQ(Run("", [](Env&) { throw RunTimeError(kFileNotFound, "File not found"); }), 2);
  EXPECT_TRUE(stderr_.starts_with("ERROR 53: File not found")) << stderr_;
  EXPECT_EQ(LogHeaders(), (std::vector<std::string>{"== end", "== end"}));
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

}  // namespace
}  // namespace platform
