#include "platform/env.h"

#include "platform/operator_messages.h"

namespace platform {

Env::Env(std::unique_ptr<Console> console, std::unique_ptr<PrinterPort> printer,
         std::unique_ptr<FileSystem> files, std::unique_ptr<ProgramStarter> programs,
         std::unique_ptr<Clock> clock, std::unique_ptr<SortKit> sort_kit)
    : console_(std::move(console)),
      printer_(std::move(printer)),
      files_(std::move(files)),
      programs_(std::move(programs)),
      clock_(std::move(clock)),
      sort_kit_(std::move(sort_kit)) {
  // Held puts reach the files while the program waits for a person, and
  // soon after they were made while it polls.
  console_->SetWaitListener([this](bool blocking) { files_->FlushQuietly(!blocking); });
}

Env::~Env() = default;

void Env::PrepareForChild() {
  printer_->Flush();
  files_->Flush();
  console_->Refresh(true);
  console_->display().Suspend();
}

void Env::RecoverFromChild() {
  ended_ = false;
  console_->display().Resume(console_->screen());
}

void Env::CompleteRun(std::source_location where) {
  printer_->Flush();
  files_->CompleteRun(where);
}

void Env::EndRun() {
  if (ended_) return;
  ended_ = true;
  console_->End();
  if (end_hook_) end_hook_();
  printer_->Close();
  console_->display().Suspend();
  // The terminal is handed back: what was held for standard error is told.
  ReleaseOperatorMessages();
}

FakeEnv::FakeEnv() : all_printed(std::make_shared<std::string>()) {
  auto display = std::make_unique<FakeDisplay>();
  auto keys = std::make_unique<FakeKeySource>();
  auto files_owned = std::make_unique<FakeFileSystem>();
  auto programs_owned = std::make_unique<FakeProgramStarter>();
  auto clock_owned = std::make_unique<FakeClock>();
  this->display = display.get();
  this->keys = keys.get();
  files = files_owned.get();
  programs = programs_owned.get();
  clock = clock_owned.get();
  printer = nullptr;
  // Each print job gets a new fake sink; what it receives is also kept in
  // all_printed so that a test sees every job of the run.
  class TeeSink : public FakePrinterSink {
   public:
    TeeSink(std::shared_ptr<std::string> all) : all_(std::move(all)) {}
    void Write(std::string_view data) override {
      FakePrinterSink::Write(data);
      all_->append(data);
    }

   private:
    std::shared_ptr<std::string> all_;
  };
  auto printer_port = std::make_unique<PrinterPort>([this] {
    auto sink = std::make_unique<TeeSink>(all_printed);
    printer = sink.get();
    return sink;
  });
  auto sort_kit = std::make_unique<FileSortKit>(*files_owned);
  env = std::make_unique<Env>(std::make_unique<Console>(std::move(display), std::move(keys)),
                              std::move(printer_port), std::move(files_owned),
                              std::move(programs_owned), std::move(clock_owned),
                              std::move(sort_kit));
}

std::string FakeEnv::printed() const { return *all_printed; }

int FakeProgramStarter::RunChild(std::string_view dos_name, std::source_location) {
  children.emplace_back(dos_name);
  return child_status;
}

void FakeProgramStarter::Replace(std::string_view dos_name, std::source_location) {
  replacements.emplace_back(dos_name);
  throw ReplacedBy{std::string(dos_name)};
}

}  // namespace platform
