/*
 * Asks gethostname afresh on each call.
 */
#include "platform/station.h"

#include <limits.h>
#include <unistd.h>

namespace platform {

std::string StationName() {
  // The spare last byte stays zero, ending even a truncated name.
  char name[HOST_NAME_MAX + 1] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "";
  return name;
}

}  // namespace platform
