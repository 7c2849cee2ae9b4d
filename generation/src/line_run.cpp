/*
 * Keeps one element group per run and passes lines and arcs through one template, which maps them
 * to division coordinates, has the group stored, appends and draws. The constructor sets group_
 * last, so a bound run also has its division and its Zentrel, and Add can use both unchecked.
 */
#include "line_run.h"

#include <new>

#include "Zentrel/zentrel.h"
#include "frame.h"

namespace gorvane {

LineRun::LineRun(CKGcsr* cursor, unsigned short kind, int mode) : cursor_(cursor), kind_(kind), mode_(mode) {
  division_ = BindRun(cursor, &cmd_, &drawing_);
  if (division_ == nullptr) return;
  zentrel_ = new (std::nothrow) Zentrel;
  if (zentrel_ == nullptr) return;
  group_ = NewRunGroup(drawing_);
  result_ = group_ != nullptr ? 1 : 0;
}

LineRun::~LineRun() {
  // Runs before the deletes because it still needs the group, and stored_ tells it whether the
  // drawing was given that group.
  DropEmptyGroup(group_, stored_);
  delete group_;
  delete division_;
  delete zentrel_;
}

template <class Elm, class Fill>
void LineRun::Add(Fill fill) {
  if (!Bound()) return;
  std::unique_ptr<Elm> elm = NewRunElement<Elm>(drawing_);
  if (elm == nullptr) return;
  fill(*elm, PageToDivision(division_));
  if (StoreRunGroup(division_, group_, &stored_, &result_) != 0) {
    zentrel_->SetElmAttr(elm.get(), kind_);
    // A refused element is not counted; the run's result stays as it is.
    int refused = 1;
    if (AppendToGroup(group_, elm.get(), &refused) != 0) ++count_;
  }
  DrawRunElement(cmd_, division_, elm.get(), 0, mode_);
}

void LineRun::AddLine(const LN& line) {
  Add<DELM_LN>([&](DELM_LN& elm, const MTRX& toDivision) {
    // The caller's line is const and stays in page coordinates; the copy is mapped.
    LN stored = line;
    stored *= toDivision;
    elm.SetLn(0, stored);
  });
}

void LineRun::AddArc(const ARC3& arc) {
  Add<DELM_ARC>([&](DELM_ARC& elm, const MTRX& toDivision) {
    ARC3 stored = arc;
    stored *= toDivision;
    elm.SetArc(0, stored);
  });
}

}  // namespace gorvane
