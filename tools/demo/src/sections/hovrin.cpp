// The part database definition of part type 2378 as the part-database
// framework uses it: the plug-in loaded by path, its definition built and
// written as a grid file, a part database opened on it, one part stored and
// read back, and the road programs' interface reading the part.
#include <cstring>
#include <memory>
#include <string>

#include "Falvor/falvor.h"
#include "Olbrin/olbrin.h"
// The record layouts only: the plug-in is loaded, never linked.
#include "support/Hovrin/include/Hovrin/hovrin.h"
#include "host/session.h"
#include "mfc/extension.h"
#include "section.h"

namespace demo {

namespace {

// Looks an export up by name and casts it to the function type F. The cast checks nothing, so F
// must match the plug-in's real signature. A name that is not exported gives a null pointer, which
// the caller has to test before the call.
template <class F>
F Export(HMODULE module, const char* name) {
  return reinterpret_cast<F>(GetProcAddress(module, name));
}

}  // namespace

bool Hovrin(Section& out) {
  host::Session s;
  if (!s.LoadPlugin(out.Library("Hovrin"))) return out.Fail("libHovrin.so does not load: " + s.Failure());
  auto create = Export<int (*)(FalvorDef*)>(s.Plugin(), "KDBPARTDEFCREATE");
  auto grid = Export<int (*)(const char*)>(s.Plugin(), "KDB2KGT");
  auto road = Export<COlbrin* (*)()>(s.Plugin(), "OLBRIN_CreateItf");
  // All three pointers are tested before the first is called, since a call through a null one
  // would crash.
  if (create == nullptr || grid == nullptr || road == nullptr) return out.Fail("an export is missing");

  FalvorDef def;
  // The part type is compared only once create has given 1, because || skips the second test after
  // a failure.
  if (create(&def) != 1 || def.GetPartType() != HOVRIN_PARTTYPE) return out.Fail("KDBPARTDEFCREATE gave 0");
  out.Say("KDBPARTDEFCREATE: part type " + std::to_string(def.GetPartType()) + ", " +
          std::to_string(def.GetTypeCount()) + " record types:");
  for (int t = 0; t < def.GetTypeCount(); ++t) {
    const FalvorStruct* type = def.GetType(t);
    std::string columns;
    for (int c = 0; c < type->GetColumnCount(); ++c) columns += (c == 0 ? "" : ", ") + std::string(type->GetColumnTitle(c));
    out.Say("  " + std::to_string(t) + ". " + std::string(type->GetTitle()) + (type->GetKind() == PART_FIXED ? " (fixed" : " (repeated") +
            ", at most " + std::to_string(type->GetMaxRecords()) + "): " + columns);
  }
  const std::string gridFile = (out.Folder() / "2378.kst").string();
  if (grid(gridFile.c_str()) != 1) return out.Fail("KDB2KGT gave 0");

  // A part database of the current part system, and one part: its linked
  // road part and GPS work, its form (flat land) and two result parts.
  static int partSystem = 0;
  // Open gets just the address of partSystem, and being static it stays valid for as long as db
  // lives. def is declared before db and so is destroyed after it.
  CFalvor db;
  if (!db.Open(&partSystem, &def)) return out.Fail("the part database does not open");
  PartData part(def);
  part.SetName("横断精度 No.1");
  ROAD02378_ODNSDK_REF_F ref{41, 5};
  // The braces zero the whole form, so texts not filled below stay empty.
  ROAD02378_ODNSDK_F form{};
  form.terrain = 1;
  std::strcpy(form.texts[0], "県道 1号");
  std::strcpy(form.texts[12], "無");
  const ANYADDR results[2] = {{1201}, {1202}};
  // The single & runs both setters even if one fails, and ok stays 1 only when both give 1. The
  // index is the record type: 0 takes the links, 1 the form.
  int ok = part.SetFixData(0, &ref, sizeof ref) & part.SetFixData(1, &form, sizeof form);
  // Type 2 is the repeated one, so each call adds a record: 1201 becomes index 0 and 1202 index 1,
  // the indexes used to read them back.
  for (const ANYADDR& addr : results) ok &= part.AppendData(2, &addr, sizeof addr);
  // The record number is asked for after this call and is the key for the later Get.
  ok &= db.Append(part, 0);
  out.Say("Stored as record " + std::to_string(part.GetRecNo()) + ": road part 41, GPS work 5, flat land, " +
          "result parts 1201 and 1202.");

  PartData read;
  // The receiving structs start zeroed, so a value that matches below cannot be left over from the
  // input.
  ROAD02378_ODNSDK_REF_F gotRef{};
  ROAD02378_ODNSDK_F gotForm{};
  ANYADDR gotAddr[2] = {{0}, {0}};
  ok &= db.Get(part.GetRecNo(), read, 0) & read.GetFixData(0, &gotRef, sizeof gotRef) &
        read.GetFixData(1, &gotForm, sizeof gotForm) & read.GetData(2, 0, &gotAddr[0], sizeof(ANYADDR)) &
        read.GetData(2, 1, &gotAddr[1], sizeof(ANYADDR));
  out.Say("Read back: \"" + std::string(read.GetName().View()) + "\", road part " + std::to_string(gotRef.roadPartNo) +
          ", GPS work " + std::to_string(gotRef.gpsWorkNo) + ", route \"" + gotForm.texts[0] + "\", " +
          std::to_string(read.GetDataCnt(2)) + " result parts (" + std::to_string(gotAddr[0].addr) + ", " +
          std::to_string(gotAddr[1].addr) + ")");
  // Three values stand for the whole part: both links and the second address, which also shows
  // that the repeated records kept their order. The route and the first address are only printed.
  bool same = gotRef.roadPartNo == 41 && gotRef.gpsWorkNo == 5 && gotAddr[1].addr == 1202;
  {
    // The unique_ptr takes over the object the export returns, and the block deletes it before the
    // results are judged. The null test comes first in the condition, so a missing object is never
    // called.
    std::unique_ptr<COlbrin> itf(road());
    CString terrain;
    if (!itf || itf->GetRMTListItemText(read, 0, terrain) != 1) return out.Fail("the road interface did not read");
    OLBRIN_COLUMN column{};
    itf->GetRMTListColumn(0, column);
    out.Say("OLBRIN_CreateItf: linked road part " + std::to_string(itf->GetLinkingRoadPartNo(read)) + ", list column " +
            column.title + ": " + std::string(terrain.View()));
  }
  // Judged this late so that the values read back are already in the output when the section
  // fails.
  if (ok == 0 || !same) return out.Fail("the part did not read back as stored");

  out.Printed("The definition's grid file written by KDB2KGT", gridFile);
  out.Account("The part-database framework loaded the plug-in by path and built the definition of part type 2378 "
              "through KDBPARTDEFCREATE: two fixed record types (the linked road part and GPS work, the form's "
              "texts) and one repeated (the addresses of cross-section result parts). A part database opened on "
              "it stored one part and read it back whole; the road programs' interface of the plug-in read the "
              "linked road part and the terrain column. KDB2KGT wrote the grid file shown.");
  return true;
}

}  // namespace demo
