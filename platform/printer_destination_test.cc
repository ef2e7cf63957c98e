#include <unistd.h>

#include <memory>
#include <string>

#include "gtest/gtest.h"
#include "platform/printer.h"
#include "platform/runtime_error.h"
#include "platform/temp_dir.h"
#include "platform/test_child.h"
#include "platform/test_error.h"

namespace platform {
namespace {

TEST(PrinterDestinationTest, AFileIsAppendedJobAfterJob) {
  TempDir dir;
  dir.Write("LPT1.PRN", "before\r\n");
  for (const char* job : {"first\r\n", "second\f"}) {
    std::unique_ptr<PrinterSink> sink = OpenPrinterDestination(dir / "LPT1.PRN");
    sink->Write(job);
    sink->Close();
  }
  EXPECT_EQ(dir.Read("LPT1.PRN"), "before\r\nfirst\r\nsecond\f");
}

TEST(PrinterDestinationTest, ARelativePathIsTakenFromTheWorkingDirectory) {
  TempDir dir;
  dir.MakeDirectory("site");
  std::string site = dir / "site";
  TestChild child([&](TestChild&) {
    if (::chdir(site.c_str()) != 0) return false;
    OpenPrinterDestination("LPT1.PRN")->Write("x");
    return true;
  });
  EXPECT_EQ(child.Join(), 0);
  EXPECT_EQ(dir.Read("site/LPT1.PRN"), "x");
}

TEST(PrinterDestinationTest, ACommandReceivesTheBytesAndCloseWaitsForIt) {
  TempDir dir;
  std::unique_ptr<PrinterSink> sink = OpenPrinterDestination("|cat > '" + (dir / "job") + "'");
  std::string bytes = "\x1b@report\r\n";
  bytes += std::string(200000, 'z');  // more than a pipe holds at once
  sink->Write(bytes);
  sink->Write("\f");
  sink->Close();
  EXPECT_EQ(dir.Read("job"), bytes + "\f");
}

TEST(PrinterDestinationTest, APathThatCannotBeOpenedIsADeviceFault) {
  TempDir dir;
  EXPECT_EQ(ErrorOf([&] { OpenPrinterDestination(dir / "missing/LPT1.PRN"); }), kDeviceFault);
  EXPECT_EQ(ErrorOf([&] { OpenPrinterDestination(dir.path()); }), kDeviceFault);
}

TEST(PrinterDestinationTest, AFullDeviceIsOutOfPaper) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  std::unique_ptr<PrinterSink> sink = OpenPrinterDestination("/dev/full");
  EXPECT_EQ(ErrorOf([&] { sink->Write("page"); }), kOutOfPaper);
}

TEST(PrinterDestinationTest, ACommandThatStopsReadingIsATimeOut) {
  // The write fails with EPIPE once the command is gone; the process must
  // not die of SIGPIPE.
  std::unique_ptr<PrinterSink> sink = OpenPrinterDestination("|exit 0");
  std::string bytes(1 << 20, 'p');
  EXPECT_EQ(ErrorOf([&] { sink->Write(bytes); }), kPrinterTimeout);
  sink->Close();
}

}  // namespace
}  // namespace platform
