// The demo site's point-of-sale statistics: the statistics files as SFIQTX
// makes them, waiter numbers on the day's sale lines, the point-of-sale
// waiter file "POS-B" and PLU name file "ASC-B", and "\CORPOS\PLRQTX",
// which WSRQTX starts.
#ifndef TOOLS_DEMO_STATS_H_
#define TOOLS_DEMO_STATS_H_

#include <string>

namespace tools {

struct DemoStatisticsOptions {
  // Waiters in "POS-B"; the day's tickets go to them in turn.
  int waiters = 12;
  // Every waiter and every PLU of the site already has its slot, as on a
  // site well into its year (the slots hold no sales).
  bool slots_in_use = false;
};

// Writes the statistics set into directory, which already holds the cost
// system's configuration, its concepts and their PLUs, and the day sales
// file. "\CORPOS\PLRQTX" is a link to the PLRQTX built beside the running
// program.
void WriteDemoStatistics(const std::string& directory, const DemoStatisticsOptions& options = {});

}  // namespace tools

#endif  // TOOLS_DEMO_STATS_H_
