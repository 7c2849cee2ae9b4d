// The part calculation program of the result book run on a small part: a
// work of twelve average points, the book printed on a form of five rows a
// page. The print-out is tools/supportdemo's (supportdemo/print.h).
#include <string>

#include "Tovrel/testing.h"
#include "section.h"
#include "supportdemo/print.h"

namespace demo {

// `call` said, then the documents the print stand-in closed since its last
// reset, each its text file and its pages, given to the page; false (and the
// section failed) when `done` is false or no page was written. Shared with
// the Dormel section.
bool ShowDocuments(Section& out, const fs::path& folder, const std::string& call, bool done,
                   const std::string& what) {
  out.Say(call);
  if (!done) return out.Fail("the " + what + " was not printed");
  bool paged = false;
  for (const tovrel::Document& doc : tovrel::Documents()) {
    out.Say("Document on form " + doc.form + ": " + std::to_string(doc.pages) + " page(s), " +
            std::to_string(doc.rows.size()) + " row(s).");
    for (std::size_t i = 0; i < doc.files.size(); ++i) {
      fs::path file = fs::path(doc.files[i]).is_absolute() ? fs::path(doc.files[i]) : folder / doc.files[i];
      if (i == 0) {
        out.Printed("The document's text: " + file.filename().string(), file);
      } else {
        out.Page("Page " + std::to_string(i) + " of " + std::to_string(doc.files.size() - 1), file);
        paged = true;
      }
    }
  }
  return paged ? true : out.Fail("the " + what + " printed no page");
}

bool Cindrel(Section& out) {
  out.Account("The part calculation program was run on a part of type 2383 whose work holds twelve average "
              "points, stored in reverse order. It printed the result book on a form of five rows a page: the "
              "book's title, then on each page its page number and the points in the order of their numbers "
              "with their names, coordinates and kind, three pages in all. The book's text and its printed "
              "pages are shown as written.");
  supportdemo::WriteForms(out.Folder() / "forms", 5);
  unsigned short result = supportdemo::PrintResultBook(out.Folder() / "book", 12);
  std::string call = "DoCalc of the result book on part 地区A (work 3, 12 points): " + std::to_string(result);
  return ShowDocuments(out, out.Folder() / "book", call, result == 0, "result book");
}

}  // namespace demo
