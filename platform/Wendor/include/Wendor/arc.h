// Circles and the three arc forms.
//
// One model serves ARC, ARCP and ARC3 (and OvalArc, curve.h):
//  - The points of an arc are the part of its circle swept counter-clockwise
//    from its first angle th1 (point sp) to its second angle th2 (point ep).
//    Equal angles sweep the whole circle.
//  - The direction says which way the figure runs over those points:
//    1 / true: from th1 to th2, counter-clockwise, so that th1 is its start;
//    0 / false: from th2 to th1, clockwise, so that th2 is its start.
//    The direction never changes which points belong to the arc. An ARC3's
//    three points are in running order, so for a clockwise ARC3 its first
//    point lies at th2 and its last at th1.
//  - Conversions between the forms keep the points and the direction.
//  - Transforms are exact for rotations, uniform scales, translations and
//    mirrors (a mirror turns the direction over); under other matrices the
//    radius is scaled by MTRX::D.
// An arc or circle whose radius is not positive and finite is not IsOK;
// intersections and distances treat it as no figure.
#pragma once

#include "Wendor/core.h"

class ARC;
class ARCP;
class ARC3;

// A circle: centre and radius.
struct PLATFORM_API CRCL {
  PT c;
  double r = 0.0;

  CRCL() = default;
  CRCL(const PT& centre, double radius) : c(centre), r(radius) {}
  // The circle through three points; not IsOK when they coincide or lie on
  // one line.
  CRCL(const PT& p0, const PT& p1, const PT& p2);
  // The arc's circle; not IsOK when the arc is not.
  explicit CRCL(const ARC3& a);
  explicit CRCL(const ARC& a);

  // Radius 0, centre (0, 0).
  void Invalidate();
  bool IsOK() const;
  CRCL& operator*=(const MTRX& m);
};

// An arc by centre, radius and its two angles.
class PLATFORM_API ARC {
 public:
  ARC() = default;
  ARC(const PT& centre, double radius, double th1, double th2, int dir = 1);
  explicit ARC(const ARC3& a);
  explicit ARC(const ARCP& a);

  const PT& cp() const { return c_; }
  double r() const { return r_; }
  double th1() const { return th1_; }
  double th2() const { return th2_; }
  int dir() const { return dir_; }
  // Set an angle (brought into one turn); degrees selects the unit.
  void Th1(double angle, int degrees = 0);
  void Th2(double angle, int degrees = 0);
  void Dir(int d) { dir_ = d ? 1 : 0; }

  // Counter-clockwise sweep from th1 to th2 in (0, 2*pi].
  double Sweep() const;
  // The point at arc length len counter-clockwise from th1 along the circle
  // (negative len: clockwise, behind th1), whatever the direction.
  PT GetPtByOfs(double len) const;
  // The middle point of the arc.
  PT GetCenterPt() const;
  bool IsOK() const;
  // The arc between the same two points the other way round: th1 and th2
  // exchanged (so the complementary points) and the direction turned over.
  // ~~a == a.
  ARC operator~() const;
  ARC& operator*=(const MTRX& m);

 private:
  PT c_;
  double r_ = 0.0;
  double th1_ = 0.0;
  double th2_ = 0.0;
  int dir_ = 1;
};

// An arc by centre, radius and its two end points.
class PLATFORM_API ARCP {
 public:
  ARCP() = default;
  // The arc counter-clockwise from sp to ep on the circle (centre, radius);
  // dir is only the running direction (see the model above).
  ARCP(const PT& centre, double radius, const PT& sp, const PT& ep, bool dir);
  ARCP(const CRCL& circle, const PT& sp, const PT& ep, bool dir);
  explicit ARCP(const ARC& a);
  explicit ARCP(const ARC3& a);

  const PT& cp() const { return c_; }
  double r() const { return r_; }
  PT sp() const { return sp_; }
  PT ep() const { return ep_; }
  bool dir() const { return dir_; }
  // Move the first (sp) or second (ep) end to the point's place on the
  // circle: only its angle about the centre counts. With onCircle nonzero
  // the stored point is also put onto the circle.
  void Sp(const PT& p, int onCircle = 0);
  void Ep(const PT& p, int onCircle = 0);
  bool IsOK() const;
  ARCP& operator*=(const MTRX& m);

 private:
  PT c_;
  double r_ = 0.0;
  PT sp_;
  PT ep_;
  bool dir_ = true;
};

// An arc by three points in running order: start, a point on the arc, end.
class PLATFORM_API ARC3 {
 public:
  ARC3() = default;
  ARC3(const PT& p0, const PT& p1, const PT& p2);
  explicit ARC3(const ARC& a);
  explicit ARC3(const ARCP& a);

  PT sp() const { return p_[0]; }
  PT mp() const { return p_[1]; }
  PT ep() const { return p_[2]; }
  // Point i (0 start, 1 middle, 2 end); other i give the start.
  PT get(int i) const { return (i >= 0 && i < 3) ? p_[i] : p_[0]; }
  const PT& cp() const { return c_; }
  double r() const { return r_; }
  double th1() const { return th1_; }
  double th2() const { return th2_; }
  // 1 when the points run counter-clockwise, 0 when clockwise.
  int dir() const { return dir_; }

  // 1 when the arc runs clockwise (its points turn right), -1 when it runs
  // counter-clockwise, 0 when it is not IsOK. yDown reads the sense as on a
  // screen whose y axis points down (the sign is turned over).
  int ClockWise(bool yDown = false) const;
  // The three points are distinct (by the zero tolerance) and not on one
  // line.
  bool IsOK() const;
  ARC3& operator*=(const MTRX& m);

 private:
  void Fit();
  PT p_[3];
  PT c_;
  double r_ = 0.0;
  double th1_ = 0.0;
  double th2_ = 0.0;
  int dir_ = 1;
};

// Distance of p from the arc (its nearest point, ends included), written to
// *d as the square of the distance. Returns 1 when the nearest point lies
// inside the arc, 2 when it is one of its ends, 0 when the arc is not IsOK
// or p is NaN (*d := DBL_MAX). A NULL d is allowed.
PLATFORM_API int SqrDst(const PT& p, const ARC& a, double* d);

// True when the three points make an arc whose radius is at most limit.
PLATFORM_API bool IsMake_CrclArc3Pt(const PT& p0, const PT& p1, const PT& p2, double limit);
