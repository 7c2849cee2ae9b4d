// The storing side of a cliff-mark or slope-symbol run: bound to the
// drawing of the caller's cursor, it adds lines and arcs given in page
// coordinates to the run's group (frame.h) with the attributes of one
// generation kind, and draws each with one draw mode.
//
// Counting: an element counts once the group holds it. The result is 1
// when the run is bound, the group was stored every time it was asked for,
// and at least one element counts; otherwise 0. A group stored but left
// empty (every element refused) is taken out of the drawing again when the
// run ends.
#pragma once

#include "Pendrel/pendrel.h"
#include "Umbrel/umbrel.h"
#include "Wendor/geometry.h"

class Zentrel;

namespace gorvane {

class LineRun {
 public:
  // `kind` the generation kind of every element, `mode` the draw mode.
  LineRun(CKGcsr* cursor, unsigned short kind, int mode);
  ~LineRun();
  LineRun(const LineRun&) = delete;
  LineRun& operator=(const LineRun&) = delete;

  // The drawing, its current division and the run's group are to hand.
  bool Bound() const { return group_ != nullptr; }
  CKGcsr* Cursor() const { return cursor_; }

  // Adds one element (nothing when the run is not bound): the group is
  // stored first; when it is, the element gets the kind's attributes and
  // goes into the group. The draw request follows either way.
  void AddLine(const LN& line);
  void AddArc(const ARC3& arc);

  int Count() const { return count_; }
  int Result() const { return result_ != 0 && count_ > 0 ? 1 : 0; }

 private:
  template <class Elm, class Fill>
  void Add(Fill fill);

  CKGcsr* cursor_;
  unsigned short kind_;
  int mode_;
  KCmdData* cmd_ = nullptr;
  UMBREL* drawing_ = nullptr;
  UMBRELDIVISION* division_ = nullptr;  // owned
  DELM_SUB* group_ = nullptr;           // owned
  Zentrel* zentrel_ = nullptr;          // owned
  int stored_ = 0;
  int result_ = 0;
  int count_ = 0;
};

}  // namespace gorvane
