// The DM record library on a drawing: a road edge and a building outline get
// an element record each (SetDM_ExtElm), stored as extension data on the
// element, and are read back (GetDM_ExtElm) with the drawing view's DM reader;
// the division gets its sheet record's first block (SetDM_ExtDivision).
#include <cstring>
#include <string>

#include "Halpric/dm_records.h"
#include "drawing.h"
#include "host/drawing_view_dm.h"
#include "section.h"

namespace demo {

namespace {

// Fills a record, stores it on element no and reads it back into a second record through the same
// element object. True means the read gave 1 and the class code matched; a failure goes through
// out.Fail, whose value is passed on. The unique_ptr owns the element object and deletes it on
// each way out.
bool Attach(Section& out, UMBREL* u, ULONG no, WORD classCode, const char* acquired) {
  std::unique_ptr<UMBRELELM> elm(CreateElmObj(u, no));
  if (!elm) return out.Fail("no element " + std::to_string(no));
  CDMElementRec rec;
  rec.classCode = classCode;
  rec.areaClass = 2;
  rec.infoClass = 3;
  rec.accuracy = 1;
  // The two ends of a line give 2; any other element counts as 5. That fits the building, whose
  // outline is four corners plus the first one repeated. An outline of another length would need
  // its own count.
  rec.dataCount = static_cast<WORD>(elm->Code() == DELMCODE_LN ? 2 : 5);
  // strcpy checks no length, so the text and its terminator must fit the field; the callers pass
  // four characters.
  std::strcpy(rec.acquired, acquired);
  ULONG stored = SetDM_ExtElm(u, elm.get(), &rec);
  CDMElementRec back;
  int read = GetDM_ExtElm(u, elm.get(), &back, 0);
  out.Say("Element " + std::to_string(no) + ": SetDM_ExtElm gave " + std::to_string(stored) +
          ", GetDM_ExtElm read it back (" + std::to_string(read) + "): classCode " + std::to_string(back.classCode) +
          ", acquired " + back.acquired + ", " + std::to_string(rec.GetBuffSize()) + " bytes stored.");
  // What SetDM_ExtElm gave is only printed; the read-back decides.
  return read == 1 && back.classCode == classCode ? true : out.Fail("the record did not read back");
}

}  // namespace

bool Halpric(Section& out) {
  host::Session s;
  ULONG edge = s.AddLine(PT(0, 0), PT(30, 0));
  POLY house;
  for (PT p : {PT(5, 4), PT(15, 4), PT(15, 12), PT(5, 12), PT(5, 4)}) house.Add(p);
  ULONG building = s.AddPolyline(house);
  if (!Snapshot(out, s, "before")) return false;
  out.Say("The drawing before:");
  ListElements(out, s.Drawing(), {host::DmRecordReader()});

  // The || stops at the first failure, so the building is left untouched when the edge failed.
  // Attach has already reported it, hence the plain false.
  if (!Attach(out, s.Drawing(), edge, 2101, "0804") || !Attach(out, s.Drawing(), building, 3001, "0805")) return false;

  UMBRELDIVISION division(s.Drawing(), CurrentDivision(s.Drawing()), UMBREL_NONE, nullptr);
  CDMZukakuRec sheet;
  std::strcpy(sheet.aRec.name, "09LD351");
  ULONG stored = SetDM_ExtDivision(s.Drawing(), &division, &sheet);
  CDMZukakuRec back;
  int read = GetDM_ExtDivision(s.Drawing(), &division, &back);
  out.Say("Division: SetDM_ExtDivision gave " + std::to_string(stored) + ", GetDM_ExtDivision " +
          std::to_string(read) + ": sheet \"" + back.aRec.name + "\".");
  out.Say("The drawing after, with the records as the drawing view reads them:");
  ListElements(out, s.Drawing(), {host::DmRecordReader()});
  if (!Snapshot(out, s, "after")) return false;
  // Only the return value is tested; the sheet name that came back is printed, not compared.
  if (read != 1) return out.Fail("the sheet record did not read back");

  out.Pictures("Before: a road edge and a building outline", out.Folder() / "before.svg",
               "After: the same elements, each carrying its DM element record", out.Folder() / "after.svg");
  out.Account("The DM record library stored an element record (classification code, classes, acquisition "
              "date) on each of two elements as extension data, and a sheet record on the drawing's "
              "division; each was read back from the drawing through the library's Get functions. The "
              "records do not change the picture: they travel with the elements.");
  return true;
}

}  // namespace demo
