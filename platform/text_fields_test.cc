/*
 * Checks the splitting of literal lines and the lookup of fields that are not there.
 */
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/file_system.h"

namespace platform {
namespace {

TEST(TextFieldsTest, SplitFieldsAtCommasOutsideQuotes) {
  struct Case {
    std::string line;
    std::vector<std::string> fields;
  } cases[] = {
      {"a,b,c", {"a", "b", "c"}},
      {"", {""}},
      {"a,,c", {"a", "", "c"}},
      {"a,", {"a", ""}},
      {",", {"", ""}},
      {"\"x,y\",2", {"x,y", "2"}},
      {"1,\"SOPA, DEL DIA\",  3.50", {"1", "SOPA, DEL DIA", "  3.50"}},
      {"\"\",x", {"", "x"}},
      {" a , b ", {" a ", " b "}},
  };
  // Quotes are dropped and spaces kept, so the price in the SOPA line keeps its two leading
  // blanks.
  for (const Case& c : cases) EXPECT_EQ(SplitFields(c.line), c.fields) << c.line;
}

TEST(TextFieldsTest, MissingFieldsAreEmpty) {
  // The comma inside quotes does not split, which makes index 2 the first one missing.
  std::vector<std::string> fields = SplitFields("10,\"A,B\"");
  EXPECT_EQ(Field(fields, 0), "10");
  EXPECT_EQ(Field(fields, 1), "A,B");
  EXPECT_EQ(Field(fields, 2), "");
  EXPECT_EQ(Field(fields, 100), "");
  EXPECT_EQ(Field({}, 0), "");
}

}  // namespace
}  // namespace platform
