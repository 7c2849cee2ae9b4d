// The table of the demo's sections: one row a deliverable, in the order of
// the page. A section is one file in sections/ defining the function of its
// row. A deliverable still to come keeps its row commented with its name.
#include "section.h"

namespace demo {

// Declares the section functions and binds each to a name and a page title in one table, which
// callers reach through Sections(). The table alone decides the order; the order of these
// declarations has no effect. Since the table takes the address of each function, one that is
// declared and listed but defined nowhere stops the program from linking.
bool Dastrel(Section&);
bool Lathren(Section&);
bool Mossel(Section&);
bool Halpric(Section&);
bool Istrel(Section&);
bool Nerith(Section&);
bool Obrel(Section&);
bool Pallow(Section&);
bool Rosket(Section&);
bool Ulvane(Section&);
bool Jassik(Section&);
bool Gorvane(Section&);
bool Jusmer(Section&);
bool Tormel(Section&);
bool Yeltis(Section&);
bool Zobren(Section&);
bool Amrith(Section&);
bool Belvos(Section&);
bool Eskarn(Section&);
bool Brennic(Section&);
bool Colvane(Section&);
bool Ferolt(Section&);
bool Tavik(Section&);
// Quenra and Sevrin are declared here, yet their rows stand between Jusmer and Tormel, and that is
// the order that counts.
bool Quenra(Section&);
bool Sevrin(Section&);
bool Wistrel(Section&);
bool Cindrel(Section&);
bool Dormel(Section&);
bool Fennik(Section&);
bool Gastrel(Section&);
bool Hovrin(Section&);
bool Ilmarn(Section&);

// To add a section, declare its function above with the signature of SectionRun, inside namespace
// demo, and give it a row. All the functions have the same type, so a row that pairs a name with
// another section's function still compiles.
const std::vector<SectionRow>& Sections() {
  // Built on the first call, so it does not depend on the order in which static objects of other
  // files are initialised. The rows hold plain pointers, which is enough because string literals
  // live as long as the program.
  static const std::vector<SectionRow> rows = {
      {"Dastrel", "element-combine command", Dastrel},
      {"Lathren", "trim command", Lathren},
      {"Mossel", "revise-line command", Mossel},
      {"Halpric", "DM extension records", Halpric},
      {"Istrel", "DM stairs command", Istrel},
      {"Nerith", "DM cross-section drawing command", Nerith},
      {"Obrel", "DM wall/fence/hedge command", Obrel},
      {"Pallow", "DM contour elevation label command", Pallow},
      {"Rosket", "valley/ridge contour command base", Rosket},
      {"Ulvane", "DM catch-basin command", Ulvane},
      {"Jassik", "DM contour-auto command", Jassik},
      {"Gorvane", "hatching, cliff marks and slope symbols", Gorvane},
      {"Jusmer", "slope-symbol command", Jusmer},
      {"Quenra", "cross-section drawing command", Quenra},
      {"Sevrin", "contour elevation label command", Sevrin},
      {"Tormel", "covering-band command", Tormel},
      {"Yeltis", "catch-basin command", Yeltis},
      {"Zobren", "spot-elevation command", Zobren},
      {"Amrith", "wall/fence/hedge command", Amrith},
      {"Belvos", "arrow command", Belvos},
      {"Eskarn", "survey contour-auto command", Eskarn},
      {"Brennic", "cross-section survey field book", Brennic},
      {"Colvane", "longitudinal-profile survey field book", Colvane},
      {"Ferolt", "control library of the index tool", Ferolt},
      {"Tavik", "index creation program, run unattended", Tavik},
      {"Wistrel", "result-name tables", Wistrel},
      {"Cindrel", "part calculation program of part type 2383", Cindrel},
      {"Dormel", "field-book list print-out", Dormel},
      {"Fennik", "table-attribute dialog", Fennik},
      {"Gastrel", "road-drawing facade", Gastrel},
      {"Hovrin", "part database definition of part type 2378", Hovrin},
      {"Ilmarn", "survey string drawer", Ilmarn},
  };
  // The reference stays valid until the program exits, so callers may keep it or pointers to its
  // rows.
  return rows;
}

}  // namespace demo
