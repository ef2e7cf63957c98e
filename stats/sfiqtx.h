// SFIQTX: creates the statistics files with their initial contents, over
// any files already there.
#ifndef STATS_SFIQTX_H_
#define STATS_SFIQTX_H_

#include "common/library.h"

namespace stats {

void RunSfiqtx(common::Library& lib);

}  // namespace stats

#endif  // STATS_SFIQTX_H_
