// Starting other programs: a child that the program waits for, and the
// replacement of the running program (exec).
#ifndef PLATFORM_PROGRAMS_H_
#define PLATFORM_PROGRAMS_H_

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Starts the program of that DOS name without arguments and waits; returns
  // its exit status. A program that cannot be found raises 53.
  virtual int RunChild(std::string_view dos_name,
                       std::source_location where = std::source_location::current()) = 0;
  // Replaces the running program; returns only by raising 53 when the
  // program cannot be found (the caller has handed everything over first).
  virtual void Replace(std::string_view dos_name,
                       std::source_location where = std::source_location::current()) = 0;
};

// Records the programs started (unit tests). Replace() throws
// ReplacedBy so that the test sees the run end there.
class FakeProgramStarter : public ProgramStarter {
 public:
  struct ReplacedBy {
    std::string name;
  };
  int RunChild(std::string_view dos_name, std::source_location where) override;
  void Replace(std::string_view dos_name, std::source_location where) override;
  std::vector<std::string> children;
  std::vector<std::string> replacements;
  int child_status = 0;
};

}  // namespace platform

#endif  // PLATFORM_PROGRAMS_H_
