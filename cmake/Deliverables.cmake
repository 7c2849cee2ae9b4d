# The system's deliverables: each row is the target's name, its kind (plugin,
# library, program) and the deliverables it may link. No other link between
# deliverables is allowed. A row whose target is not built yet is skipped; the
# rules below hold for it as soon as its folder makes the target.
#
# Every built deliverable of the table is checked once the whole project is
# configured (cmake/Suite.cmake, suite_check_deliverables):
#  - it links no testing target (suite_testing), directly or through what it
#    links, and no testing header folder is on its include path: otherwise
#    the configure step fails;
#  - the test <Name>.needed reads its dynamic section: it may need only the
#    stand-in platform's libraries, the C and C++ runtime and the
#    deliverables of its row, so never another plug-in.
set(SUITE_DELIVERABLES
  "Dastrel  plugin"
  "Lathren  plugin"
  "Mossel   plugin"
  "Halpric  library"
  "Istrel   plugin   Halpric"
  "Nerith   plugin   Halpric"
  "Obrel    plugin   Halpric"
  "Pallow   plugin   Halpric"
  "Rosket   library  Halpric"
  "Ulvane   plugin   Halpric"
  "Jassik   plugin   Rosket"
  "Gorvane  library"
  "Jusmer   plugin   Gorvane"
  "Quenra   plugin"
  "Sevrin   plugin"
  "Tormel   plugin"
  "Yeltis   plugin"
  "Zobren   plugin"
  "Amrith   plugin"
  "Belvos   plugin"
  "Eskarn   plugin"
  "Brennic  library"
  "Colvane  library"
  "Tavik    program"
  "Ferolt   library"
  "Wistrel  library"
  "Cindrel  plugin"
  "Dormel   library"
  "Fennik   library"
  "Gastrel  library"
  "Hovrin   plugin"
  "Ilmarn   library")
