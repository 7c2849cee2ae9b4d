/*
 * Fills the record classes with pseudo-random values, so that a field skipped or swapped in
 * writing or reading is likely to change the bytes a test compares. Records that contain others
 * fill them through the overload for the inner type, and lists are emptied before they are filled.
 * The values come from one seeded generator in the order of the statements, so a seed repeats its
 * data only while that order stays; adding or moving a draw changes what follows it.
 */
#include "records_fill.h"

namespace dmtest {

void Filler::Fill(CDMElementRec& r) {
  // The version is random too, not the default 100, so a reader that ignored the stored byte would
  // be noticed.
  r.version = Byte();
  r.type = Short();
  r.classCode = Short();
  r.areaClass = Short();
  r.infoClass = Short();
  r.elementId = Short();
  r.level = Byte();
  r.figureDiv = Short();
  r.realData = Short();
  r.accuracy = Short();
  r.annotation = Short();
  r.shift = Int();
  r.interruption = Short();
  r.dataCount = Short();
  r.recordCount = Short();
  r.x = Double();
  r.y = Double();
  r.attribute = Double();
  r.attrDiv = Short();
  Text(r.attrFormat);
  Text(r.acquired);
  Text(r.updated);
  Text(r.deleted);
  r.count = Short();
}

void Filler::Fill(CDMZukaku_ARec& r) {
  r.version = Byte();
  Text(r.id);
  Text(r.name);
  r.mapLevel = Int();
  Text(r.title);
  r.revisions = Byte();
  r.dataVersion = Byte();
}

void Filler::Fill(CDMZukaku_BRec& r) {
  r.version = Byte();
  for (PT& c : r.corners) {
    c.x = Double();
    c.y = Double();
    c.z = Double();
  }
  r.elementTotal = Int();
  r.recordTotal = Int();
  r.coordUnit = Short();
}

void Filler::Fill(CDMZukaku_CRec& r) {
  r.version = Byte();
  for (auto& t : r.adjacent) Text(t);
}

void Filler::Fill(CDMZukaku_DRec& r) {
  r.version = Byte();
  Text(r.made);
  Text(r.surveyed);
  r.photoCourses = Byte();
  r.recordCount = Byte();
  Text(r.device);
  Text(r.approvalNo);
  r.geodeticCode = Byte();
  r.sheetCode = Byte();
  r.conversionCode = Byte();
}

void Filler::Fill(CDMZukaku_ERec& r) {
  r.version = Byte();
  Text(r.organisation);
  Text(r.omitted);
}

void Filler::Fill(CDMZukaku_FRec& r) {
  r.version = Byte();
  Text(r.omitted);
}

void Filler::Fill(CDMZukaku_Rep& r) {
  r.version = Byte();
  Fill(r.dRec);
  Fill(r.eRec);
  // Without this, filling the same group twice would add to the records of the first call.
  r.RemoveAllRec();
  for (int n = Below(4); n > 0; --n) {
    CDMZukaku_FRec f;
    Fill(f);
    r.AddRec(f);
    // Copying a part-f record does not carry its version over, so the random one is written into
    // the stored record afterwards. The new record is the last in the list.
    r.GetRec(static_cast<int>(r.fRecs.GetSize()) - 1)->version = f.version;
  }
}

void Filler::Fill(CDMZukakuRec& r) {
  r.version = Byte();
  Fill(r.aRec);
  Fill(r.bRec);
  Fill(r.cRec);
  r.reps.RemoveAll();
  // One to three groups, never none, so tests may use reps[0] without checking the size.
  for (int n = 1 + Below(3); n > 0; --n) {
    // The list grows first and the new group is filled in place, because assigning a filled group
    // would not bring its version along.
    r.reps.SetSize(r.reps.GetSize() + 1);
    Fill(r.reps[r.reps.GetSize() - 1]);
  }
}

void Filler::Fill(CDMGridRec& r) {
  r.version = Byte();
  r.classCode = Short();
  r.areaClass = Short();
  r.infoClass = Short();
  r.elementId = Short();
  r.level = Short();
  r.rows = Short();
  r.columns = Short();
  r.recordCount = Short();
  r.rowSize = Double();
  r.columnSize = Double();
  r.originX = Double();
  r.originY = Double();
  Text(r.acquired);
  Text(r.updated);
  Text(r.deleted);
  r.values.RemoveAll();
  // Below(6) gives 0 to 5, so a record without values occurs as well.
  for (int n = Below(6); n > 0; --n) r.values.Add(Double());
}

void Filler::Fill(CDMTriangRec& r) {
  r.version = Byte();
  r.classCode = Short();
  r.areaClass = Short();
  r.infoClass = Short();
  r.elementId = Short();
  r.level = Short();
  r.figureDiv = Short();
  r.triangles = Int();
  r.recordCount = Int();
  Text(r.acquired);
  Text(r.updated);
  Text(r.deleted);
  r.values.RemoveAll();
  for (int n = Below(4); n > 0; --n) {
    // Braces evaluate their items from left to right, so the three draws reach the members in a
    // fixed order; function arguments would not promise that.
    DMTriangValue v{Double(), Double(), Double()};
    r.values.Add(v);
  }
}

// The shared helper fills records in place, as with the groups above, and leaves at least one in
// the table.
void Filler::Fill(CDMGridRecTbl& r) { FillTable(r); }

void Filler::Fill(CDMTriangRecTbl& r) { FillTable(r); }

void Filler::Fill(CDMGrupRec& r) {
  r.version = Byte();
  r.classCode = Short();
  r.areaClass = Short();
  r.infoClass = Short();
  r.elementId = Short();
  r.level = Byte();
  // These counts are plain stored numbers, not list lengths, so the full int range is used,
  // negative values included.
  for (int* count : {&r.total, &r.groups, &r.faces, &r.lines, &r.circles, &r.arcs, &r.points, &r.directions,
                     &r.annotations, &r.attributes})
    *count = Int();
  r.grid = Byte();
  Text(r.acquired);
  Text(r.updated);
  Text(r.deleted);
  r.digitising = Byte();
}

void Filler::Fill(CDMAttrRec& r) {
  r.version = Byte();
  r.attrDiv = Short();
  Text(r.attrFormat);
  r.texts.RemoveAll();
  for (int n = Below(4); n > 0; --n) {
    // The struct needs no initial value, since Text clears the whole field before it writes a
    // length of 0 to N - 1.
    DMAttrText t;
    Text(t.text);
    r.texts.Add(t);
  }
}

void Filler::Fill(CDMAttrRecTbl& r) { FillTable(r); }

}  // namespace dmtest
