// The three revisers of the revise-line command: the geometry that moves the
// chosen end of a straight piece or an arc (page coordinates). Each is built
// for one confirmation of the page and run with CLineReviser::Run.
//
//  - CTargetLineReviser: the end goes to the crossing with the target piece,
//    everything taken whole (lines as infinite lines, a target arc as its
//    circle). A straight piece takes a single crossing or a touching point;
//    of two crossings the one nearer the point where the target was picked
//    (the second on a tie). An arc takes a single or the nearer of two
//    crossings, never a touching point. No crossing, a target that is no
//    line, arc or circle piece, or a result whose ends coincide: error 2.
//  - CDeltaLengthReviser: the end moves on by the distance along the piece
//    (a negative distance shortens; a straight piece may so pass its other
//    end). An arc whose new length is not within the open range between
//    minus and plus its circle's circumference, or is zero: error 3.
//  - CWholeLengthReviser: the piece gets the length from its kept end (a
//    negative length lays it on the far side of the kept end; 0 makes a
//    straight piece one point). An arc refuses a length of zero or of at
//    least its circumference: error 3.
// Straight pieces never fail in the two length modes. A refused piece is
// left as it came. An arc that passes its kept end runs the other way
// between its two new end points.
#pragma once

#include <memory>

#include "line_reviser.h"

class CTargetLineReviser : public CLineReviser {
 public:
  // The target's figure is read from the drawing now (page coordinates).
  CTargetLineReviser(CKCadEdit* edit, const UMBRELSELECT_PIECE& target);
  ~CTargetLineReviser() override;
  int ReviseLine(const UMBRELSELECT_PIECE& piece, LN& line, int usePickPoint) override;
  int ReviseArc(const UMBRELSELECT_PIECE& piece, ARC3& arc, int usePickPoint) override;

 private:
  std::unique_ptr<CKCadPieceFig> m_pTarget;  // owned
  PT m_ptTarget;                             // where the target was picked
};

class CDeltaLengthReviser : public CLineReviser {
 public:
  // `distance` in the drawing's length unit (CKCadEdit::GetLength).
  CDeltaLengthReviser(CKCadEdit* edit, double distance);
  int ReviseLine(const UMBRELSELECT_PIECE& piece, LN& line, int usePickPoint) override;
  int ReviseArc(const UMBRELSELECT_PIECE& piece, ARC3& arc, int usePickPoint) override;

 private:
  double m_dDistance;
};

class CWholeLengthReviser : public CLineReviser {
 public:
  CWholeLengthReviser(CKCadEdit* edit, double length);
  int ReviseLine(const UMBRELSELECT_PIECE& piece, LN& line, int usePickPoint) override;
  int ReviseArc(const UMBRELSELECT_PIECE& piece, ARC3& arc, int usePickPoint) override;

 private:
  double m_dLength;
};
