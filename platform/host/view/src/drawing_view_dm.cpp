/*
 * Turns the DM record stored on an element into named fields of the view. ReadDmRecord fetches the
 * record, and the two Add functions append its numbers and texts in order, each deciding whether
 * its field is printed.
 */
#include "host/drawing_view_dm.h"

#include <cstring>

#include "Halpric/dm_ext.h"

namespace host {

namespace {

// The field is stored in either case; `preset` and `always` decide only whether it is printed.
void Add(ViewRecord& r, const char* name, double value, double preset, bool always = false) {
  r.fields.push_back(ViewField{name, value, always || value != preset});
}

// A text field, up to its first NUL or its end.
template <std::size_t N>
void Add(ViewRecord& r, const char* name, const char (&text)[N]) {
  // The length is bounded by the array, so a text that fills it without a NUL is read whole and
  // not past its end.
  std::string value(text, strnlen(text, N));
  bool printed = !value.empty();
  r.fields.push_back(ViewField{name, std::move(value), printed});
}

void ReadDmRecord(UMBREL* drawing, UMBRELELM& elm, ElementView& view) {
  CDMElementRec rec;
  // Any result but 1 leaves the view without a DM record.
  if (GetDM_ExtElm(drawing, &elm, &rec, 0) != 1) return;
  const CDMElementRec d;  // the defaults
  // Naming the source block keeps the printed form from listing it again as unread.
  ViewRecord r{kDmRecord, DMEXT_ELEMENT, {}};
  Add(r, "version", rec.version, d.version);
  Add(r, "type", rec.type, d.type, true);
  Add(r, "classCode", rec.classCode, d.classCode, true);
  Add(r, "areaClass", rec.areaClass, d.areaClass, true);
  Add(r, "infoClass", rec.infoClass, d.infoClass, true);
  Add(r, "elementId", rec.elementId, d.elementId);
  Add(r, "level", rec.level, d.level);
  Add(r, "figureDiv", rec.figureDiv, d.figureDiv, true);
  Add(r, "realData", rec.realData, d.realData);
  Add(r, "accuracy", rec.accuracy, d.accuracy, true);
  Add(r, "annotation", rec.annotation, d.annotation);
  Add(r, "shift", rec.shift, d.shift);
  Add(r, "interruption", rec.interruption, d.interruption);
  Add(r, "dataCount", rec.dataCount, d.dataCount);
  Add(r, "recordCount", rec.recordCount, d.recordCount);
  Add(r, "x", rec.x, d.x);
  Add(r, "y", rec.y, d.y);
  Add(r, "attribute", rec.attribute, d.attribute);
  Add(r, "attrDiv", rec.attrDiv, d.attrDiv);
  Add(r, "attrFormat", rec.attrFormat);
  Add(r, "acquired", rec.acquired);
  Add(r, "updated", rec.updated);
  Add(r, "deleted", rec.deleted);
  Add(r, "count", rec.count, d.count);
  view.records.push_back(std::move(r));
}

}  // namespace

ElementReader DmRecordReader() { return ReadDmRecord; }

}  // namespace host
