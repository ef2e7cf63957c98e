/*
 * Splits a comma-separated line into fields and looks them up by index, giving empty text past the
 * end.
 */
#include "platform/file_system.h"

namespace platform {

std::vector<std::string> SplitFields(std::string_view line) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.push_back(std::move(field));
      field.clear();
    } else {
      field.push_back(c);
    }
  }
  // No comma follows the last field, so "a," gives two fields.
  fields.push_back(std::move(field));
  return fields;
}

std::string Field(const std::vector<std::string>& fields, size_t i) {
  return i < fields.size() ? fields[i] : std::string();
}

}  // namespace platform
