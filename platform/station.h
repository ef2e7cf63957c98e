// The name of the computer the program runs on, as the network knows it:
// what tells one station's records from another's in files they share.
#ifndef PLATFORM_STATION_H_
#define PLATFORM_STATION_H_

#include <string>

namespace platform {

// The host name; empty when the host gives none.
std::string StationName();

}  // namespace platform

#endif  // PLATFORM_STATION_H_
