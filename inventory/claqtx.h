// CLAQTX: sets to zero the day part of the three day-and-month accumulators
// (concepts by consumption centre and by location, ingredient use by
// warehouse); the month parts stay. Asks nothing and prints nothing.
#ifndef INVENTORY_CLAQTX_H_
#define INVENTORY_CLAQTX_H_

namespace common {
class Library;
}

namespace inventory {

void RunClaqtx(common::Library& lib);

}  // namespace inventory

#endif  // INVENTORY_CLAQTX_H_
