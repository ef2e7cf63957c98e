#include "common/error_handler.h"

#include "common/number_format.h"
#include "platform/operator_messages.h"

namespace common {

namespace {

// A plain number: a blank or the sign before it, a blank after it.
std::string Number(int value) { return PlainNumber(value, NumberPrecision::kSingle); }

constexpr char kCallTheMaker[] = ".. LLAME A CORVAN...               ";

}  // namespace

void CommonErrorHandler::Handle(const platform::RunTimeError& error) {
  if (ending_) throw error;
  switch (error.code()) {
    case platform::kPermissionDenied:
      TellLockWait(error);
      ShowLocked();
      return;
    case platform::kPrinterTimeout:
    case platform::kDeviceFault:
    case platform::kOutOfPaper:
      // Headless this is told at once, so that a run whose key script
      // ends at the notice says why; on a terminal, after its end.
      platform::TellOperator(error.Describe());
      library_.ShowCheckPrinter();
      return;
    default:
      break;
  }
  if (on_error && on_error(error)) return;
  EndWithError(error);
}

// The attempt, the text and the retry repeat for as long as the other
// computer holds the lock; the short pause keeps the retry from spinning.
void CommonErrorHandler::ShowLocked() {
  platform::TextScreen& screen = library_.screen();
  if (variant_ == HandlerVariant::kRow24) {
    screen.Locate(24, 1);
    screen.SetColour(16, 15);
    screen.Write("pd...");
  } else {
    screen.Locate(23, 1);
    screen.SetForeground(30);
    screen.WriteLine("pd...");
  }
  library_.env().clock().SleepMilliseconds(50);
}

// Headless, nobody sees "pd...": a run that waits says for what, when the
// wait begins and then every minute. Attempts come every few tens of
// milliseconds while the lock is held, so a longer gap, or another file or
// record, is a new wait.
void CommonErrorHandler::TellLockWait(const platform::RunTimeError& error) {
  if (!library_.env().headless()) return;
  constexpr int64_t kNewWaitGapMs = 2000;
  constexpr int64_t kRepeatMs = 60000;
  int64_t now = library_.env().clock().SteadyMilliseconds();
  std::string subject = error.Subject();
  if (subject.empty()) subject = "a file";
  bool new_wait = subject != lock_wait_.subject || now - lock_wait_.last_attempt > kNewWaitGapMs;
  lock_wait_.last_attempt = now;
  if (new_wait) {
    lock_wait_ = {subject, now, now, now};
    platform::TellOperator("waiting for " + subject +
                           ", which another station holds locked; trying again until it is free");
  } else if (now - lock_wait_.last_told >= kRepeatMs) {
    lock_wait_.last_told = now;
    int64_t minutes = (now - lock_wait_.started) / kRepeatMs;
    platform::TellOperator("still waiting for " + subject + " (" + std::to_string(minutes) +
                           (minutes == 1 ? " minute)" : " minutes)"));
  }
}

void CommonErrorHandler::EndWithError(const platform::RunTimeError& error) {
  try {
    ShowEndMessage(error);
  } catch (platform::KeysExhausted& exhausted) {
    // The script ran out at the message's key: the run still says what failed.
    exhausted.cause = error;
    throw;
  }
  // Closing writes the puts held back; when that fails too (a full disk),
  // the program still ends here, and the run's journal puts it back.
  ending_ = true;
  try {
    library_.env().files().CloseAll();
  } catch (const platform::RunTimeError&) {
  }
  throw platform::ProgramExit{1, error};
}

void CommonErrorHandler::ShowEndMessage(const platform::RunTimeError& error) {
  switch (variant_) {
    case HandlerVariant::kStandard:
    case HandlerVariant::kNone:
      HandleRuntimeError(error);
      break;
    case HandlerVariant::kDataMessage:
    case HandlerVariant::kRetail:
      HandleRuntimeErrorDataMessage(error);
      break;
    case HandlerVariant::kNoLine:
      HandleRuntimeErrorNoLine(error);
      break;
    case HandlerVariant::kPositioned:
      HandleRuntimeErrorPositioned(error);
      break;
    case HandlerVariant::kRow24:
      HandleRuntimeErrorRow24(error);
      break;
  }
}

void CommonErrorHandler::HandleRuntimeError(const platform::RunTimeError& error) {
  platform::TextScreen& screen = library_.screen();
  library_.Beep();
  screen.SetForeground(30);
  screen.Locate(23, 2);
  screen.WriteLine("ERROR " + Number(error.code()) + " " + "LINEA " + Number(error.line()));
  screen.Write(kCallTheMaker);
}

void CommonErrorHandler::HandleRuntimeErrorDataMessage(const platform::RunTimeError& error) {
  platform::TextScreen& screen = library_.screen();
  screen.Locate(23, 1);
  screen.WriteLine("Error en los datos " + Number(error.code()) + " Linea " + Number(error.line()) +
                   ". Llame a CORVAN.");
}

void CommonErrorHandler::HandleRuntimeErrorNoLine(const platform::RunTimeError& error) {
  library_.Beep();
  library_.SetForeground(30);
  library_.state.ScreenRow = 23;
  library_.state.ScreenCol = 2;
  library_.PositionCursor();
  library_.Print("ERROR " + Number(error.code()) + kCallTheMaker);
}

void CommonErrorHandler::HandleRuntimeErrorPositioned(const platform::RunTimeError& error) {
  library_.Beep();
  library_.SetForeground(30);
  library_.state.ScreenRow = 23;
  library_.state.ScreenCol = 2;
  library_.PositionCursor();
  library_.PrintLine("ERROR " + Number(error.code()) + "  LINEA" + Number(error.line()));
  library_.Print(kCallTheMaker);
}

void CommonErrorHandler::HandleRuntimeErrorRow24(const platform::RunTimeError& error) {
  platform::TextScreen& screen = library_.screen();
  screen.SetColour(16, 15);
  screen.Locate(24, 1);
  screen.Write("Error en los datos " + Number(error.code()) + " Linea " + Number(error.line()) +
               ". Llame a CORVAN.");
  library_.env().console().WaitByte();
}

}  // namespace common
