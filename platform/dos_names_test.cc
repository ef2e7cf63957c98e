/*
 * Checks how DosNames turns DOS names into host paths, using real files in a temporary directory.
 * The fixture builds the tree and one DosNames over it; tests that need another drive table build
 * their own on the same tree. Each expectation is a host path, a drive root or the number of the
 * run-time error raised. The last two tests take the mapping from environment variables and the
 * current directory of the process, so they change both and put them back.
 */
#include "platform/dos_names.h"

#include <stdlib.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <string>

#include "gtest/gtest.h"
#include "platform/runtime_error.h"
#include "platform/temp_dir.h"
#include "platform/test_error.h"

namespace platform {
namespace {

// A working directory, a root for C: and one for F:, holding files whose
// host names are in mixed case.
class DosNamesTest : public testing::Test {
 protected:
  // Runs after names_ is built, so the tree appears later than the mapping; the tests rely on
  // HostPath looking at the host directories when it is called.
  DosNamesTest() {
    dir_.Write("work/Order1.que", "");
    dir_.Write("work/CORCRT.GRL", "");
    dir_.Write("work/SubDir/item.dat", "");
    dir_.Write("cdrive/CorPos/psmenu", "");
    dir_.Write("cdrive/ROOT.DAT", "");
    dir_.Write("fdrive/concor01.dat", "");
    dir_.Write("fdrive/Data/x.dat", "");
  }

  // The code of the error that mapping name raises, or 0.
  static int ErrorOf(const DosNames& names, const std::string& name) {
    // The qualifier is needed: inside the class the plain name finds this two-argument member,
    // which hides the helper of the namespace.
    return platform::ErrorOf([&] { names.HostPath(name); });
  }

  // Must stay declared before names_, whose initializer takes paths from it: members are built in
  // the order of declaration.
  TempDir dir_;
  DosNames names_{{{'C', dir_ / "cdrive"}, {'F', dir_ / "fdrive"}}, dir_ / "work"};
};

// "c:order1.que   " loses its blanks, goes to the working directory through C: and takes the host
// spelling Order1.que. In "SUBDIR\NEW.DAT" the directory exists and becomes SubDir, while the
// missing file keeps NEW.DAT as written.
TEST_F(DosNamesTest, MapsNamesToHostPaths) {
  struct Case {
    const char* name;
    const char* path;
  } cases[] = {
      // The working directory: plain names and C: without a root.
      {"ORDER1.QUE", "work/Order1.que"},
      {"C:ORDER1.QUE", "work/Order1.que"},
      {"c:order1.que   ", "work/Order1.que"},
      {"NEW.DAT", "work/NEW.DAT"},
      {"C:NEW.DAT  ", "work/NEW.DAT"},
      {"SUBDIR\\ITEM.DAT", "work/SubDir/item.dat"},
      {"SUBDIR\\NEW.DAT", "work/SubDir/NEW.DAT"},
      // From the root of C:.
      {"\\CORPOS\\PSMENU", "cdrive/CorPos/psmenu"},
      {"C:\\CORPOS\\PSMENU", "cdrive/CorPos/psmenu"},
      {"/CORPOS/PSMENU", "cdrive/CorPos/psmenu"},
      {"\\CORPOS\\PSMEN2", "cdrive/CorPos/PSMEN2"},
      {"\\ROOT.DAT", "cdrive/ROOT.DAT"},
      // Another drive is always at its root.
      {"F:CONCOR01.DAT", "fdrive/concor01.dat"},
      {"F:\\CONCOR01.DAT", "fdrive/concor01.dat"},
      {"f:data\\X.DAT", "fdrive/Data/x.dat"},
      {"F:NEW.DAT", "fdrive/NEW.DAT"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(names_.HostPath(c.name), dir_ / c.path) << c.name;
  }
}

TEST_F(DosNamesTest, RaisesTheNameErrors) {
  struct Case {
    const char* name;
    int code;
  } cases[] = {
      {"", kBadFileName},
      {"     ", kBadFileName},
      {"C:", kBadFileName},
      {"\\", kBadFileName},
      {"F:\\  ", kBadFileName},
      {"ORD*.QUE", kBadFileName},
      {"1:ORDER1.QUE", kBadFileName},
      {"D:X.DAT", kDeviceUnavailable},
      {"D:\\X.DAT", kDeviceUnavailable},
      {"z:x", kDeviceUnavailable},
      {"\\NOPE\\PSMENU", kPathNotFound},
      {"F:NOPE\\X.DAT", kPathNotFound},
      {"SUBDIR\\NOPE\\X.DAT", kPathNotFound},
      {"ORDER1.QUE\\X.DAT", kPathNotFound},  // a file is no directory
  };
  // The quotes in the failure message make the empty and blank names visible.
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(names_, c.name), c.code) << '"' << c.name << '"';
}

// As in DOS, ".." at the root of a drive stays at the root: a name taken
// from a data file cannot reach a host path outside its drive.
TEST_F(DosNamesTest, DotDotStopsAtTheRootOfTheDrive) {
  // This directory lies inside the root of C:, unlike work, and serves as the working directory of
  // the second mapping below.
  dir_.Write("cdrive/work2/inner.dat", "");
  struct Case {
    const char* name;
    std::string path;
  };
  // In the second case the first ".." stays at the root, DATA goes down, the next ".." comes back
  // and the last one stays, which leaves fdrive/concor01.dat. In the third, X.DAT is looked for in
  // the root and not in Data, so it is missing there and keeps its upper case.
  const Case cases[] = {
      {"F:..\\..\\ESC.DT", dir_ / "fdrive/ESC.DT"},
      {"F:\\..\\DATA\\..\\..\\CONCOR01.DAT", dir_ / "fdrive/concor01.dat"},
      {"F:DATA\\..\\X.DAT", dir_ / "fdrive/X.DAT"},
      {"F:.\\DATA\\.\\X.DAT", dir_ / "fdrive/Data/x.dat"},
      {"\\..\\..\\ROOT.DAT", dir_ / "cdrive/ROOT.DAT"},
      // The working directory is not inside C:'s directory here: it is
      // its own floor.
      {"..\\..\\ORDER1.QUE", dir_ / "work/Order1.que"},
      {"SUBDIR\\..\\..\\CORCRT.GRL", dir_ / "work/CORCRT.GRL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(names_.HostPath(c.name), c.path);
  }
  // A working directory inside C:'s directory may climb to that root.
  DosNames inside({{'C', dir_ / "cdrive"}}, dir_ / "cdrive/work2");
  EXPECT_EQ(inside.HostPath("..\\ROOT.DAT"), dir_ / "cdrive/ROOT.DAT");
  // One ".." goes from work2 to cdrive; the other two have no effect, so the result equals that of
  // the line before.
  EXPECT_EQ(inside.HostPath("..\\..\\..\\ROOT.DAT"), dir_ / "cdrive/ROOT.DAT");
  EXPECT_EQ(inside.HostPath("INNER.DAT"), dir_ / "cdrive/work2/inner.dat");
}

// The root of C: and its working directory are then the same place, so a name gives the same path
// with or without "\" after the drive. DriveRoot takes a lower-case letter too, and answers for C:
// although the table has no entry for it.
TEST_F(DosNamesTest, CWithoutAMappingIsTheWorkingDirectory) {
  DosNames names({{'F', dir_ / "fdrive"}}, dir_ / "work");
  EXPECT_EQ(names.HostPath("\\CORCRT.GRL"), dir_ / "work/CORCRT.GRL");
  EXPECT_EQ(names.HostPath("C:\\SUBDIR\\ITEM.DAT"), dir_ / "work/SubDir/item.dat");
  EXPECT_EQ(names.HostPath("C:CORCRT.GRL"), dir_ / "work/CORCRT.GRL");
  EXPECT_EQ(ErrorOf(names, "E:X.DAT"), kDeviceUnavailable);
  EXPECT_EQ(*names.DriveRoot('c'), dir_ / "work");
  EXPECT_EQ(names.DriveRoot('E'), nullptr);
}

// The drive has a mapping, so the error is 76 and not 68, and building the DosNames does not fail.
// A missing last component is accepted only when its directory exists.
TEST_F(DosNamesTest, AMissingDriveDirectoryIsAMissingPath) {
  DosNames names({{'G', dir_ / "gone"}}, dir_ / "work");
  EXPECT_EQ(ErrorOf(names, "G:X.DAT"), kPathNotFound);
  EXPECT_EQ(ErrorOf(names, "G:\\X.DAT"), kPathNotFound);
}

// Needs a host file system that tells case apart, or the three writes would make one file.
// "aB.dat" matches none exactly, so the lowest in byte order is taken: "AB.DAT" comes before
// "Ab.dat" because 'B' is less than 'b'.
TEST_F(DosNamesTest, TheExactSpellingWinsAndOtherwiseTheLowest) {
  dir_.Write("work/Ab.dat", "");
  dir_.Write("work/AB.DAT", "");
  dir_.Write("work/ab.DAT", "");
  EXPECT_EQ(names_.HostPath("Ab.dat"), dir_ / "work/Ab.dat");
  EXPECT_EQ(names_.HostPath("ab.DAT"), dir_ / "work/ab.DAT");
  EXPECT_EQ(names_.HostPath("aB.dat"), dir_ / "work/AB.DAT");
}

// Sets environment variables for one test and puts them back afterwards.
class ScopedEnvironment {
 public:
  // Also runs when a failed ASSERT leaves the test early, so later tests in the process see the
  // former values.
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }
  void Set(const std::string& name, const char* value) {
    // Only the first Set of a name saves its value; a second one would otherwise save what the
    // test itself had set.
    if (!saved_.count(name)) {
      const char* old = ::getenv(name.c_str());
      // Copied into a string, since the pointer from getenv may not outlive the setenv below. No
      // value means that the variable was unset, which differs from set but empty.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
      ::setenv(name.c_str(), value, 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(DosNamesTest, FromEnvironmentReadsTheDriveSettings) {
  std::string old_directory = std::filesystem::current_path().string();
  ASSERT_EQ(::chdir((dir_ / "work").c_str()), 0);
  ScopedEnvironment environment;
  environment.Set("VELOR_DRIVE_C", (dir_ / "cdrive").c_str());
  // Unset explicitly, so that a D: setting in the environment of whoever runs the tests cannot
  // turn the expected error into a path.
  environment.Set("VELOR_DRIVE_D", nullptr);
  environment.Set("VELOR_DRIVE_G", "SubDir");  // relative to the working directory
  environment.Set("VELOR_DRIVE_H", "");        // empty: no mapping
  DosNames names = DosNames::FromEnvironment();
  // Left before the checks on purpose of the G: case: its relative directory must have been
  // resolved when the mapping was made, not when a name is looked up.
  ASSERT_EQ(::chdir(old_directory.c_str()), 0);

  EXPECT_EQ(names.working_directory(), dir_ / "work");
  EXPECT_EQ(names.HostPath("ORDER1.QUE"), dir_ / "work/Order1.que");
  EXPECT_EQ(names.HostPath("\\CORPOS\\PSMENU"), dir_ / "cdrive/CorPos/psmenu");
  EXPECT_EQ(names.HostPath("G:ITEM.DAT"), dir_ / "work/SubDir/item.dat");
  EXPECT_EQ(ErrorOf(names, "D:X.DAT"), kDeviceUnavailable);
  EXPECT_EQ(ErrorOf(names, "H:X.DAT"), kDeviceUnavailable);
}

// Only C: has a default. F: without a setting stays unmapped, so its names raise 68 even though
// the tree holds an fdrive directory.
TEST_F(DosNamesTest, FromEnvironmentWithoutSettingsUsesTheWorkingDirectoryForC) {
  std::string old_directory = std::filesystem::current_path().string();
  ASSERT_EQ(::chdir((dir_ / "work").c_str()), 0);
  ScopedEnvironment environment;
  environment.Set("VELOR_DRIVE_C", nullptr);
  environment.Set("VELOR_DRIVE_F", nullptr);
  DosNames names = DosNames::FromEnvironment();
  ASSERT_EQ(::chdir(old_directory.c_str()), 0);

  EXPECT_EQ(names.HostPath("\\CORCRT.GRL"), dir_ / "work/CORCRT.GRL");
  EXPECT_EQ(ErrorOf(names, "F:CONCOR01.DAT"), kDeviceUnavailable);
}

}  // namespace
}  // namespace platform
