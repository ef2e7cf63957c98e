// The articles of a demo site that are sold by their bar code: bar codes in
// the stock file and sale lines marked "R" or "G" in the day sales file, for
// the UPC posting.
#ifndef TOOLS_DEMO_UPC_H_
#define TOOLS_DEMO_UPC_H_

#include <string>

namespace tools {

struct UpcSales {
  // Raw materials that no recipe of the site names become articles sold as
  // they are, under a bar code of their own: a bottle, a bulk good by the
  // kilogram, a packet. The ticket below sells them. Up to this many (at
  // most three); 0 = none.
  int articles = 3;
  // Every n-th sale line of the day is marked "R" and sold under one of the
  // bar codes that every bar_code_every-th ingredient record (not a group
  // title, not empty) gets for them; 0 = no marked lines and no such bar
  // codes.
  int marked_line_every = 0;
  int bar_code_every = 3;
  // A ticket of lines marked "R" and "G" at the end of the day: some posted
  // (one with a decimal quantity, one with a courtesy), a few failing each
  // check of the UPC posting. For two of those, three equipment records are
  // added to the code structure: one whose code addresses no record and one
  // whose code names the third, which is empty.
  bool with_ticket = true;
};

// Adds the UPC sales to the site that WriteDemoSite wrote into directory,
// through the records' own codecs, and the sale lines and records it adds
// to the day to *sale_lines and *records.
void AddUpcSales(const std::string& directory, const UpcSales& upc, int* sale_lines, int* records);

}  // namespace tools

#endif  // TOOLS_DEMO_UPC_H_
