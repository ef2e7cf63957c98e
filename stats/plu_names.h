// The names of the PLUs in use, from the point-of-sale PLU name file
// "ASC-B": comma-separated entries whose field 2 holds the PLU from its
// second character, field 3 the name and field 4 an 8-character value.
#ifndef STATS_PLU_NAMES_H_
#define STATS_PLU_NAMES_H_

#include "common/library.h"
#include "stats/slot_table.h"

namespace stats {

// Each PLU slot in use takes the name and the value of the first entry
// whose code is its PLU; entries whose code has a value of 9999 or less
// name no PLU, and a PLU without an entry keeps its fields. "ASC-B" is
// read once, when the first slot in use is reached; a missing file is an
// error of the handler.
void NamePlusFromPluFile(common::Library& lib, PluSlots& plus);

}  // namespace stats

#endif  // STATS_PLU_NAMES_H_
