#include "platform/sort_kit.h"

#include "platform/file_system.h"

namespace platform {

// Placeholder until the kit lands: reports a bad specification.
SortResult FileSortKit::Sort(std::string_view specification) { return {kSortBadValue, 0}; }

}  // namespace platform
