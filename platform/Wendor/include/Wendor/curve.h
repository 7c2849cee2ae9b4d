// Free curves (splines and Bezier curves) and ellipses, and their sampling
// into point lists.
//
// Splines and Bezier curves pass through every one of their points, in
// order. Between two neighbouring points the curve is a cubic piece; the
// pieces of one section (below) join smoothly, their tangents those of a
// cubic spline through the section's points parametrised by chord length.
// An open curve starts at its first point and ends at its last; a closed one
// (Mode 0) also joins its last point back to its first.
//
// Sampling: every piece is divided into a number of equal parameter steps
// (CurveSplit, CurveSplitAuto; 10 until set), and the curve's point list
// holds the points of all pieces, each shared point once. Repeated
// neighbouring points make no piece.
#pragma once

#include <vector>

#include "Wendor/poly.h"

class BZR;
class Spline;
PLATFORM_API bool ConvSplineToBezier(const Spline& s, BZR& b);

class PLATFORM_API Spline {
 public:
  // Empty and open, with room reserved for `room` points.
  explicit Spline(int room = 0);
  // Through the points of pts; mode 1 open, 0 closed.
  explicit Spline(const POLY& pts, int mode = 1);

  // 1 when appended, 0 when memory failed.
  int Add(const PT& p);
  int GetNo() const { return static_cast<int>(pts_.size()); }
  // Point i; outside the range the origin.
  PT get(int i) const;
  // 1 and *out := point i; 0 when i is out of range (out untouched).
  int Get(int i, PT* out) const;
  // 1 when point i was replaced; a spline has one section, so this only
  // moves the point.
  int ChgSegPt(int i, const PT& p);
  // The open indicator: 1 open, 0 closed.
  int Mode() const { return mode_; }
  void Mode(int mode) { mode_ = mode ? 1 : 0; }

  // The start and end conditions of an open spline: the tangent direction
  // (x, y) at its first and at its last point. (0, 0), the default, leaves
  // the end free (no bending there).
  void GetStartPair(double* a, double* b) const;
  void SetStartPair(double a, double b);
  void GetEndPair(double* a, double* b) const;
  void SetEndPair(double a, double b);

  // Every piece in n steps (n brought into 1..1000).
  void CurveSplit(int n);
  // Steps per piece in proportion to the piece's chord: n for a piece of
  // average length, at least 1 and at most 1000.
  void CurveSplitAuto(int n);
  // Computes the curve: the number of its points (0 without points).
  int MakeCurve() const;
  // The curve's points into *out (replacing its points): their number, 0
  // when there are none, out is NULL or memory failed.
  int GetCurve(POLY* out) const;

  Spline& operator*=(const MTRX& m);

 private:
  friend bool ConvSplineToBezier(const Spline& s, BZR& b);
  std::vector<PT> pts_;
  int mode_ = 1;
  double start_[2] = {0.0, 0.0};
  double end_[2] = {0.0, 0.0};
  int split_ = 10;
  int splitAuto_ = 0;
};

// A Bezier curve through its points. Some of its points may be segment
// points, where the curve is cut into sections that are shaped on their own:
// the curve passes through a segment point with the tangent of each side
// taken from that side alone (a corner may form there). An open curve's
// first and last points are always section ends.
class PLATFORM_API BZR {
 public:
  explicit BZR(int room = 0);
  // Through the points of pts; mode 1 open, 0 closed. No segment points.
  BZR(const POLY& pts, int mode);

  int Add(const PT& p);
  int GetNo() const { return static_cast<int>(pts_.size()); }
  PT get(int i) const;
  int Get(int i, PT* out) const;
  // Replaces point i by p and makes it a segment point: 1, or 0 when i is
  // out of range.
  int ChgSegPt(int i, const PT& p);
  bool IsSegPt(int i) const;
  // 1 open, 0 closed.
  int Mode() const { return mode_; }
  void Mode(int mode) { mode_ = mode ? 1 : 0; }

  void CurveSplit(int n);
  void CurveSplitAuto(int n);
  int MakeCurve() const;
  int GetCurve(POLY* out) const;

  BZR& operator*=(const MTRX& m);

 private:
  friend bool ConvSplineToBezier(const Spline& s, BZR& b);
  std::vector<PT> pts_;
  std::vector<unsigned char> seg_;
  int mode_ = 1;
  int split_ = 10;
  int splitAuto_ = 0;
};

// b := a Bezier curve through the spline's points with its mode and
// division; its shape equals the spline's where the spline's ends are free.
// False (b unchanged) when the spline has no points or memory failed.
PLATFORM_API bool ConvSplineToBezier(const Spline& s, BZR& b);

// An ellipse: centre, the radius a along its own x axis, b across it, and
// the angle rot of its x axis.
struct PLATFORM_API Oval {
  PT c;
  double a = 0.0;
  double b = 0.0;
  double rot = 0.0;

  Oval() = default;
  Oval(const PT& centre, double ra, double rb, double angle) : c(centre), a(ra), b(rb), rot(angle) {}

  // Radii positive and finite.
  bool IsOK() const;
  // The number of steps MakeOval divides the ellipse into (72), 0 when it is
  // not IsOK.
  int GetDivCount() const;
  // The ellipse as a closed polyline of GetDivCount() + 1 points (the first
  // repeated at the end) into *out: 1, or 0 when not IsOK, out NULL or memory
  // failed.
  int MakeOval(POLY* out) const;
  // Exact for every matrix of nonzero determinant (the image is an ellipse).
  Oval& operator*=(const MTRX& m);
};

// An elliptic arc: an ellipse and two stored end points on it, s1 and s2.
// Its points are those counter-clockwise on the ellipse from s1 to s2 (equal
// points: the whole ellipse); the direction byte says which way the figure
// runs, as for arcs (arc.h): set from s1 to s2, clear from s2 to s1.
struct PLATFORM_API OvalArc {
  Oval o;
  PT s1;
  PT s2;
  BYTE dir = 1;

  OvalArc() = default;
  OvalArc(const Oval& oval, const PT& first, const PT& second, int d = 1)
      : o(oval), s1(first), s2(second), dir(d ? 1 : 0) {}

  // Start and end point: with byDir nonzero those of the running figure (s1
  // and s2 when dir is set, s2 and s1 when clear), with 0 s1 and s2.
  PT spt(int byDir) const;
  PT ept(int byDir) const;
  // Steps for the arc: 72 per whole ellipse, at least 1; 0 when the ellipse
  // is not IsOK.
  int GetDivCount() const;
  // The arc as a polyline of GetDivCount() + 1 points into *out, from s1 to
  // s2 with mode 0 and in running order with mode nonzero: 1, or 0 when not
  // IsOK, out NULL or memory failed.
  int MakeOvalArc(POLY* out, int mode) const;
  OvalArc& operator*=(const MTRX& m);
};
