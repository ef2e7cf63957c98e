#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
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

// A plain command is started without the shell, and the shell's own words
// still go to the shell.
TEST(PrinterDestinationTest, EveryFormOfCommandReceivesTheJob) {
  TempDir dir;
  std::string job = dir / "job";
  for (std::string command : {"dd of=" + job + " status=none", "exec dd of=" + job + " status=none",
                              "cat > '" + job + "'", "  cat>" + job}) {
    SCOPED_TRACE(command);
    std::unique_ptr<PrinterSink> sink = OpenPrinterDestination("|" + command);
    sink->Write("\x1b@page\r\n");
    sink->Close();
    EXPECT_EQ(dir.Read("job"), "\x1b@page\r\n");
    std::remove(job.c_str());
  }
}

// A command that cannot be started is known when the job opens, like a
// path that cannot be opened, and not lost when its bytes fit in the pipe.
TEST(PrinterDestinationTest, ACommandThatCannotBeStartedIsADeviceFault) {
  TempDir dir;
  std::string not_executable = dir.Write("lpfilter", "#!/bin/sh\ncat\n");
  for (std::string command : {std::string("nonexistent_printer_command_xyz -o raw"),
                              dir / "missing/lp", not_executable}) {
    SCOPED_TRACE(command);
    EXPECT_EQ(ErrorOf([&] { OpenPrinterDestination("|" + command); }), kDeviceFault);
  }
}

// On a terminal the command's output goes to /dev/null; the command gets
// that as its standard output and no other descriptor of it.
TEST(PrinterDestinationTest, ACommandOnATerminalHoldsNoExtraDescriptor) {
  TempDir dir;
  std::string listing = dir / "fds";
  TestChild child([&](TestChild&) {
    int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return false;
    int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    if (terminal < 0 || ::dup2(terminal, STDOUT_FILENO) < 0 ||
        ::dup2(terminal, STDERR_FILENO) < 0) {
      return false;
    }
    std::unique_ptr<PrinterSink> sink = OpenPrinterDestination("|ls -l /proc/self/fd > " + listing);
    sink->Write("x");
    sink->Close();
    return true;
  });
  ASSERT_EQ(child.Join(), 0);
  std::string fds = dir.Read("fds");
  EXPECT_NE(fds.find(listing), std::string::npos) << fds;  // the listing ran
  EXPECT_EQ(fds.find("/dev/null"), std::string::npos) << fds;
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

// A file gathers the print statements' bytes and writes them at a page
// end, at a flush and when the job closes.
TEST(PrinterDestinationTest, AFileIsWrittenAtPageEndsFlushesAndTheClose) {
  TempDir dir;
  dir.Write("LPT1.PRN", "before");
  std::unique_ptr<PrinterSink> sink = OpenPrinterDestination(dir / "LPT1.PRN");
  sink->Write("line 1\r\n");
  sink->Write("line 2");
  EXPECT_EQ(dir.Read("LPT1.PRN"), "before");
  sink->Write("\f\r\n");
  EXPECT_EQ(dir.Read("LPT1.PRN"), "beforeline 1\r\nline 2\f\r\n");
  sink->Write("next");
  sink->Flush();
  EXPECT_EQ(dir.Read("LPT1.PRN"), "beforeline 1\r\nline 2\f\r\nnext");
  sink->Write(" page");
  sink->Close();
  EXPECT_EQ(dir.Read("LPT1.PRN"), "beforeline 1\r\nline 2\f\r\nnext page");
}

// A device gets every statement at once.
TEST(PrinterDestinationTest, ADeviceIsWrittenAtEveryStatement) {
  TempDir dir;
  std::string fifo = dir / "lp0";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::unique_ptr<PrinterSink> sink = OpenPrinterDestination(fifo);
  sink->Write("abc");
  char bytes[8];
  EXPECT_EQ(::read(reader, bytes, sizeof bytes), 3);
  sink->Close();
  ::close(reader);
}

// A write to a file that stops part way (here at the size limit of the
// process) takes back the bytes that went out, and the statement that met
// it keeps its own bytes out, so that the statement tried again prints
// every byte once.
TEST(PrinterDestinationTest, AFailedWriteToAFileIsTakenBackWhole) {
  TempDir dir;
  dir.Write("LPT1.PRN", "before");
  TestChild child([&](TestChild&) {
    ::signal(SIGXFSZ, SIG_IGN);
    std::unique_ptr<PrinterSink> sink = OpenPrinterDestination(dir / "LPT1.PRN");
    sink->Write("[");
    rlimit limit = {10, RLIM_INFINITY};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    if (ErrorOf([&] { sink->Write("0123456789\f"); }) != kPrinterTimeout) return false;
    if (dir.Read("LPT1.PRN") != "before") return false;
    limit.rlim_cur = RLIM_INFINITY;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    sink->Write("0123456789\f");  // the statement tried again
    return true;
  });
  EXPECT_EQ(child.Join(), 0);
  EXPECT_EQ(dir.Read("LPT1.PRN"), "before[0123456789\f");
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
