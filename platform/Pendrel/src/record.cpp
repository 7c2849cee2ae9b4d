/*
 * Holds the process-wide trace, draw records and command messages, and works out what a draw
 * record says of an element. Record and RecordDraw append, the readers return copies, and
 * ResetRecords empties all three lists. DescribeElement picks the division matrix and passes it to
 * AddElementPoints, which walks sub-blocks down to their elements.
 */
#include "Pendrel/testing.h"

#include "points.h"

namespace {

struct Records {
  std::vector<std::string> events;
  std::vector<pendrel::DrawRecord> draws;
  std::vector<std::string> messages;
};

Records& R() {
  static Records* r = new Records;  // kept until exit: objects record from destructors
  return *r;
}

}  // namespace

namespace pendrel {

void Record(std::string event) { R().events.push_back(std::move(event)); }
std::vector<std::string> Events() { return R().events; }
std::vector<std::string> EventsStartingWith(const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& e : R().events) {
    if (e.compare(0, prefix.size(), prefix) == 0) out.push_back(e);
  }
  return out;
}
void RecordDraw(DrawRecord record) { R().draws.push_back(std::move(record)); }
std::vector<DrawRecord> DrawRecords() { return R().draws; }
std::vector<std::string> CmdMessages() { return R().messages; }
void ResetRecords() {
  R().events.clear();
  R().draws.clear();
  R().messages.clear();
}

namespace detail {

void AddMessage(const char* text) {
  std::string line = text != nullptr ? text : "";
  // The message goes into both lists, so its place among the other events is kept. The move must
  // come last, as the event still needs the text.
  R().events.push_back("CmdMessage " + line);
  R().messages.push_back(std::move(line));
}

void AddElementPoints(UMBRELELM* elm, const MTRX& m, std::vector<PT>& out, int depth) {
  // Stops endless recursion when sub-blocks contain each other; depths 0 to 32 are followed.
  if (elm == nullptr || depth > 32) return;
  auto add = [&](PT p) {
    p *= m;
    out.push_back(p);
  };
  PT p;
  LN l;
  POLY poly;
  ARC3 arc;
  CRCL circle;
  UMBRELSTR str;
  if (elm->Code() == DELMCODE_SUB) {
    // A sub-block that is not stored has no number and gives no points.
    if (elm->GetNo() == UMBREL_NONE) return;
    // The child cursor is part of the element: it is reset before the walk to start at the first
    // child, and after it for the next user.
    elm->ResetChild();
    while (UMBRELOBJ* child = elm->GetNextChild()) {
      AddElementPoints(dynamic_cast<UMBRELELM*>(child), m, out, depth + 1);
      // GetNextChild hands over an object that the caller must delete.
      delete child;
    }
    elm->ResetChild();
    return;
  }
  if (elm->PolyNum() > 0 && elm->GetPoly(0, poly)) {
    for (int i = 0; i < poly.GetNo(); ++i) add(poly[i]);
  } else if (elm->ArcNum() > 0 && elm->GetArc(0, arc)) {
    for (int i = 0; i < 3; ++i) add(arc.get(i));
  } else if (elm->CrclNum() > 0 && elm->GetCrcl(0, circle)) {
    add(circle.c);
    // The point at angle 0, taken before the matrix: centre (2, 3) and radius 5 give (7, 3).
    add(PT(circle.c.x + circle.r, circle.c.y, circle.c.z));
  } else if (elm->LnNum() > 0 && elm->GetLn(0, l)) {
    add(l.sp);
    add(l.ep);
  } else if (elm->GStrNum() > 0 && elm->GetGStr(0, str)) {
    add(str.org);
  } else if (elm->PtNum() > 0 && elm->GetPt(0, p)) {
    add(p);
  }
}

void DescribeElement(UMBRELELM* elm, UMBRELDIVISION* division, DrawRecord& record) {
  if (elm == nullptr) return;
  record.elmNo = elm->GetNo();
  record.code = elm->Code();
  MTRX m;
  // The caller's division comes first and stays the caller's. Without one the element's own parent
  // is fetched, and that object is deleted here. With neither, the matrix keeps its default value.
  if (division != nullptr) {
    m = division->GetMtrx();
    record.divisionNo = division->GetNo();
  } else if (UMBRELDIVISION* parent = elm->GetParentDivision()) {
    m = parent->GetMtrx();
    record.divisionNo = parent->GetNo();
    delete parent;
  }
  AddElementPoints(elm, m, record.points, 0);
  UMBRELSPCLN_PARAM param;
  if (auto* line = dynamic_cast<DELM_SPCLN*>(elm); line != nullptr && line->GetParam(&param)) record.spcln = param;
}

}  // namespace detail
}  // namespace pendrel
