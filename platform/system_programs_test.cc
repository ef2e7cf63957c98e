#include "platform/system_programs.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

#include "gtest/gtest.h"
#include "platform/dos_names.h"
#include "platform/key_script.h"
#include "platform/posix_file_system.h"
#include "platform/runtime_error.h"
#include "platform/temp_dir.h"
#include "platform/test_child.h"
#include "platform/test_error.h"

namespace platform {
namespace {

// Sets an environment variable for one test.
class ScopedSetting {
 public:
  ScopedSetting(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedSetting() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A working directory "site" (C:) holding the programs, written as shell
// scripts.
class SystemProgramsTest : public testing::Test {
 protected:
  SystemProgramsTest()
      : files_(DosNames({}, dir_ / "site")),
        keys_("xy{Enter}"),
        starter_(files_, keys_,
                 ProgramHooks{[this] { events_ += "prepare "; }, [this] { events_ += "recover "; },
                              [this] { events_ += "end "; }}) {
    dir_.MakeDirectory("site");
  }
  void Program(const std::string& relative, const std::string& script, bool executable = true) {
    std::string path = dir_.Write(relative, script);
    ::chmod(path.c_str(), executable ? 0755 : 0644);
  }
  TempDir dir_;
  PosixFileSystem files_;
  ScriptKeySource keys_;
  std::string events_;
  SystemProgramStarter starter_;
};

TEST_F(SystemProgramsTest, FindsProgramsByDosNameWithoutAddingAnExtension) {
  Program("site/hspqtx", "#!/bin/sh\n");
  Program("site/PLUDWK.bat", "exit 0\n", false);  // a batch file needs no x bit
  Program("site/CORPOS/psmenu", "#!/bin/sh\n");
  Program("site/NOTEXEC", "#!/bin/sh\n", false);
  EXPECT_EQ(starter_.FindProgram("HSPQTX"), dir_ / "site/hspqtx");
  EXPECT_EQ(starter_.FindProgram("HSPQTX  "), dir_ / "site/hspqtx");
  EXPECT_EQ(starter_.FindProgram("PLUDWK.BAT"), dir_ / "site/PLUDWK.bat");
  EXPECT_EQ(starter_.FindProgram("\\CORPOS\\PSMENU"), dir_ / "site/CORPOS/psmenu");
  EXPECT_EQ(starter_.FindProgram("C:HSPQTX"), dir_ / "site/hspqtx");
  EXPECT_FALSE(starter_.FindProgram("HSPQTX.EXE"));
  EXPECT_FALSE(starter_.FindProgram("NOTEXEC"));
  EXPECT_FALSE(starter_.FindProgram("\\MISSING\\PSMENU"));
  EXPECT_FALSE(starter_.FindProgram(""));
}

TEST_F(SystemProgramsTest, APlainNameIsLookedForOnPathAfterTheWorkingDirectory) {
  Program("bin/Tool1", "#!/bin/sh\n");
  Program("bin/TOOL2", "#!/bin/sh\n");
  Program("site/tool2", "#!/bin/sh\n");
  ScopedSetting path("PATH", dir_ / "nowhere" + ":" + dir_ / "bin");
  EXPECT_EQ(starter_.FindProgram("TOOL1"), dir_ / "bin/Tool1");
  EXPECT_EQ(starter_.FindProgram("TOOL2"), dir_ / "site/tool2");
  // A name with a directory is only where it says.
  EXPECT_FALSE(starter_.FindProgram("\\TOOL1"));
}

TEST_F(SystemProgramsTest, RunChildReturnsTheStatusAndPassesTheRestOfTheScript) {
  // The child sees the unused keys and hands back what it did not use.
  Program("site/CHILD.BAT",
          "printf '%s' \"$VELOR_KEYS\" > '" + (dir_ / "seen") +
              "'\n"
              "printf '%s' '{Enter}' > \"$VELOR_KEYS_RETURN\"\n"
              "exit 7\n",
          false);
  keys_.Wait();
  EXPECT_EQ(starter_.RunChild("child.bat"), 7);
  EXPECT_EQ(dir_.Read("seen"), "y{Enter}");
  EXPECT_EQ(keys_.RemainingScript(), "{Enter}");
  EXPECT_EQ(events_, "prepare recover ");
}

TEST_F(SystemProgramsTest, AChildThatHandsNothingBackLeavesTheScript) {
  Program("site/QUIET", "#!/bin/sh\nexit 0\n");
  EXPECT_EQ(starter_.RunChild("QUIET"), 0);
  EXPECT_EQ(keys_.RemainingScript(), "xy{Enter}");
}

TEST_F(SystemProgramsTest, AMissingProgramIsError53BeforeAnythingIsHandedOver) {
  EXPECT_EQ(ErrorOf([&] { starter_.RunChild("NOSUCH"); }), kFileNotFound);
  EXPECT_EQ(ErrorOf([&] { starter_.Replace("NOSUCH.BAT"); }), kFileNotFound);
  EXPECT_EQ(events_, "");
}

TEST_F(SystemProgramsTest, ReplaceEndsTheRunAndExecsWithTheRestOfTheScript) {
  Program("site/NEXT.BAT", "printf '%s' \"$VELOR_KEYS\" > '" + (dir_ / "seen") + "'\nexit 5\n",
          false);
  std::string marker = dir_ / "ended";
  TestChild child([&](TestChild&) {
    keys_.Wait();
    starter_.set_hooks(ProgramHooks{{}, {}, [&] { ::close(::creat(marker.c_str(), 0644)); }});
    starter_.Replace("NEXT.BAT");
    return false;
  });
  EXPECT_EQ(child.Join(), 5);
  EXPECT_EQ(dir_.Read("seen"), "y{Enter}");
  EXPECT_TRUE(dir_.Exists("ended"));
}

// A program that cannot start is error 53 with this run still going: what
// can be known beforehand (a "#!" interpreter that is missing) is found
// before anything is handed over; an exec that fails all the same (here a
// key script longer than the host passes to a program) takes the terminal
// back. Each case runs in a child, so that an exec that works ends only it.
TEST_F(SystemProgramsTest, AReplacementThatCannotStartIsError53AndTheRunGoesOn) {
  Program("site/BADSHEBANG", "#!/nonexistent/interp\nexit 9\n");
  Program("site/NEXT", "#!/bin/sh\nexit 9\n");  // 9: it ran
  struct Case {
    const char* program;
    size_t script_length;
    const char* events;
  } cases[] = {
      {"BADSHEBANG", 10, ""},
      {"NEXT", 200 * 1024, "end recover "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    TestChild child([&](TestChild&) {
      ScriptKeySource keys(std::string(c.script_length, 'k'));
      SystemProgramStarter starter(
          files_, keys,
          ProgramHooks{[this] { events_ += "prepare "; }, [this] { events_ += "recover "; },
                       [this] { events_ += "end "; }});
      int code = ErrorOf([&] { starter.Replace(c.program); });
      return code == kFileNotFound && events_ == c.events;
    });
    EXPECT_EQ(child.Join(), 0);
  }
}

TEST(KeysForParentTest, WritesTheRemainderWhereTheParentAsked) {
  TempDir dir;
  ScriptKeySource keys("ab{F1}");
  keys.Wait();
  {
    ScopedSetting setting(kKeysReturnVariable, dir / "rest");
    WriteKeysForParent(keys);
  }
  EXPECT_EQ(dir.Read("rest"), "b{F1}");
  ::unsetenv(kKeysReturnVariable);
  WriteKeysForParent(keys);  // nothing asked, nothing written
}

}  // namespace
}  // namespace platform
