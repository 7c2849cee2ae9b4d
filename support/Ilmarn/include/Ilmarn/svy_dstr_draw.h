// The survey string drawer: redraws a survey annotation (one or more texts
// laid out by two or three points, with an arrowed leader line) into the
// drawing as a group that carries its leader data, replacing the elements
// the annotation had before.
//
// The annotation in the drawing is a group of two levels: an outer group
// standing where the annotation's first text stood, holding an inner group
// with the texts and the leader. The inner group carries the leader data
// (Umbrel/hikiln.h): the first text's number and the leader's. The base
// (Tarnel's DStrDraw) holds the strings and computes their layout and the
// leader's points in page coordinates; they are stored in the coordinates of
// the division of the first text, through the inverse of its matrix.
//
// Rules a caller may rely on:
//  - Nothing changes (0xFFFFFFFF) unless there are strings, the first comes
//    from a stored, live text element (flag 1) with a division whose matrix
//    has an inverse, and the text has a parent.
//  - A leader point the base leaves unset (1e-16) gives no leader: the
//    leader data name none, and the annotation's earlier leader is still
//    removed.
//  - When the drawing refuses a new text or the leader, what was added is
//    removed again and the earlier texts and leader stay: 0xFFFFFFFF.
//  - Elements whose record flags carry 0x100 are never removed.
#pragma once

#include "Pendrel/document.h"
#include "Pendrel/gcsr.h"
#include "Tarnel/dstrdraw.h"
#include "Umbrel/umbrel.h"
#include "win/export.h"
#include "win/types.h"

class SUITE_EXPORT SvyDStrDraw : public DStrDraw {
 public:
  SvyDStrDraw();
  explicit SvyDStrDraw(UMBREL* drawing);
  ~SvyDStrDraw() override;

  // Lays the annotation out by p1 and p2 (a non-zero twoPoint) or by p1, p2
  // and p3, and draws it into `drawing` for `doc`: the inner group's number,
  // or 0xFFFFFFFF when nothing was drawn (see above).
  ULONG AppendSvyDStr(int twoPoint, PT p1, PT p2, PT p3, UMBREL* drawing, CKDocument* doc);

 protected:
  // Hands the points to the base and sets its reverse mode: two points,
  // command mode 1 and the check of p1 against p2; three points, the check
  // of p2 against p3.
  void _BeginAppend(int twoPoint, PT p1, PT p2, PT p3, UMBREL* drawing, CKDocument* doc);
  // The inner group of the annotation whose first string names a text: its
  // parent when that is a group with leader data, else made from the text
  // (the text becomes the outer group, its copy the inner one). Writes the
  // inverse of the division's matrix into `toDivision` and lays the strings
  // out. The group is the caller's; NULL when it cannot be had (see above).
  DELM_SUB* _CreateUmbrelSub(CKDocument* doc, UMBREL* drawing, MTRX& toDivision);
  // Removes the leader that the group's leader data name.
  void _DeleteHikData(KUmbrelSelectFunc& select, UMBREL* drawing, DELM_SUB* group);
  // Removes the stored elements of the strings with flag 1.
  void _DeleteSulvar(KUmbrelSelectFunc& select, UMBREL* drawing);
};
