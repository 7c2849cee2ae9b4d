// The field book's observation list printed: two stations of five
// observations over a small point database, on both list forms. The
// print-out is tools/supportdemo's (supportdemo/print.h).
#include <string>

#include "section.h"
#include "supportdemo/print.h"

namespace demo {

bool ShowDocuments(Section& out, const fs::path& folder, const std::string& call, bool done,
                   const std::string& what);

bool Dormel(Section& out) {
  out.Account("A field book of two stations, each with five observations, was printed as its observation "
              "list on both forms of the list's kind (the headless host chooses every form): one row an "
              "observation, the station and its back sight by number and name on the station's first row, "
              "then the target and the angles, distances and heights rounded as the calculation conditions "
              "say; the place name and the number of rows in the document's fields. Each document's text and "
              "printed page are shown as written.");
  supportdemo::WriteForms(out.Folder() / "forms", 25);
  int printed = supportdemo::PrintObservationList(out.Folder() / "list", 2);
  std::string call = "PrintOutDormel of the field book at 大字北町 (2 stations): " + std::to_string(printed);
  return ShowDocuments(out, out.Folder() / "list", call, printed == 1, "observation list");
}

}  // namespace demo
