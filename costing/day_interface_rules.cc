#include "costing/day_interface_rules.h"

namespace costing {

// The defaults of DayInterfaceRules are those of DCPQTX3; the factory names
// them so that a reader of a main sees which build it is.
DayInterfaceRules Dcpqtx3Rules() { return DayInterfaceRules{}; }

}  // namespace costing
