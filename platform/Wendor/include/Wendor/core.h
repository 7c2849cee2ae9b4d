// Points, lines, rectangles and the affine matrix of the plane geometry.
//
// Conventions (every Wendor header keeps them):
//  - The plane is x to the right, y up; a positive angle turns
//    counter-clockwise. Angle arguments are radians unless a flag says
//    degrees.
//  - "Left" is left of the direction of travel. A positive perpendicular
//    distance or offset of a line (LN::GetPtByDst, LN::operator+) goes to its
//    left, a negative one to its right.
//  - z is an elevation that plane geometry carries along: transforms and
//    offsets keep it (they move given points), and every point Wendor
//    constructs (points by distance, crossings, feet, curve samples) gets
//    z = PT_NOZ (no elevation).
//  - A line whose two points coincide (or has a NaN coordinate) has no
//    direction: it offsets nothing, its angle is 0 and no point lies left of
//    it.
//  - Value types are plain and cheap to copy; data members are public where
//    the type has no invariant. Methods named in lower case read, in upper
//    case write (th1 / Th1).
#pragma once

#include <cstddef>

#include "win/types.h"
#include "Wendor/number.h"

// The z of a point without elevation.
inline constexpr double PT_NOZ = 1e-16;

struct MTRX;

struct PLATFORM_API PT {
  double x = 0.0;
  double y = 0.0;
  double z = PT_NOZ;

  PT() = default;
  PT(double x_, double y_, double z_ = PT_NOZ) : x(x_), y(y_), z(z_) {}

  // Equal x and y, compared exactly; z is not compared.
  bool operator==(const PT& o) const { return x == o.x && y == o.y; }
  bool operator!=(const PT& o) const { return !(*this == o); }
  // x and y added or subtracted; z is this point's.
  PT operator+(const PT& o) const { return PT(x + o.x, y + o.y, z); }
  PT operator-(const PT& o) const { return PT(x - o.x, y - o.y, z); }

  // Turns the point about centre by angle (counter-clockwise for positive
  // angles); degrees selects the unit of angle (false: radians).
  PT& Turn(const PT& centre, double angle, bool degrees = false);
  PT& operator*=(const MTRX& m);
};

// Plane distance of two points (z ignored).
PLATFORM_API double _f_length(const PT& a, const PT& b);
// Plane length of a point taken as a vector: hypot(x, y).
PLATFORM_API double _f_pt_abs(const PT& v);

#pragma pack(push, 1)
// The affine matrix x' = m0*x + m2*y + m4, y' = m1*x + m3*y + m5, followed by
// the three further values and the 16-bit word that a division's stored
// matrix carries. This is the stored form itself: 74 bytes, packed,
// little-endian; a division record holds it byte for byte.
//  - sx, sy: the division's horizontal and vertical drawing scales (page
//    units per metre), to be taken crosswise (sx vertical, sy horizontal)
//    when `cross` is nonzero;
//  - rot: the division's rotation (radians); a reader negates it first when
//    `cross` is nonzero.
// The further values describe the division: the matrix operations below
// (inverse, Turn, Move, composition) work on m0..m5 and leave them as they
// are. A default MTRX is the identity with scales 1, rotation 0, cross 0.
struct PLATFORM_API MTRX {
  double m[6] = {1.0, 0.0, 0.0, 1.0, 0.0, 0.0};
  double sx = 1.0;
  double sy = 1.0;
  double rot = 0.0;
  WORD cross = 0;

  MTRX() = default;
  MTRX(double m0, double m1, double m2, double m3, double m4, double m5);

  // Maps (x, y) in place. NULL arguments are left alone.
  void XY(double* x, double* y) const;
  // Scales a length by the matrix: sqrt(|m0*m3 - m1*m2|).
  void D(double* length) const;
  // The inverse mapping. A matrix without one (determinant zero by
  // _f_iszero, or not finite) gives the identity. Further values are kept.
  MTRX operator~() const;
  // Whether the matrix has an inverse (operator~ gives it).
  bool HasInverse() const;
  // Composes a turn by angle about the origin after the present mapping.
  void Turn(double angle);
  // Composes a translation by (dx, dy) after the present mapping.
  void Move(double dx, double dy);
  // Composes `next` after this mapping: (this *= next) maps p to next(this(p)).
  MTRX& operator*=(const MTRX& next);
  // The determinant m0*m3 - m1*m2: negative for a mirroring matrix.
  double Det() const { return m[0] * m[3] - m[1] * m[2]; }
};
#pragma pack(pop)
static_assert(sizeof(MTRX) == 74, "stored matrix is 74 bytes");
static_assert(offsetof(MTRX, m) == 0 && offsetof(MTRX, sx) == 48 && offsetof(MTRX, sy) == 56 &&
                  offsetof(MTRX, rot) == 64 && offsetof(MTRX, cross) == 72,
              "stored matrix layout");

// A line segment from sp to ep.
struct PLATFORM_API LN {
  PT sp;
  PT ep;

  LN() = default;
  LN(const PT& s, const PT& e) : sp(s), ep(e) {}

  // The point at distance d from ep, square to the line: on its left for
  // positive d, on its right for negative d. No direction: ep.
  PT GetPtByDst(double d) const;
  // The point at distance d from sp along the line towards ep (beyond ep when
  // d exceeds the length, behind sp when negative). No direction: sp.
  PT GetPtByOfs(double d) const;
  // The end of a barb at ep: the point at distance d from ep in the
  // direction back towards sp turned by angle (counter-clockwise for
  // positive angles; degrees selects the unit). No direction: ep.
  PT GetPtByAngDst(double d, double angle, bool degrees = false) const;
  PT GetCenterPt() const;
  // Angle of the direction sp -> ep in [0, 2*pi); 0 without direction.
  double GetAng() const;
  // True when p lies strictly left of the directed line (on it: false).
  bool IsLeft(const PT& p) const;
  // The parallel segment at distance d: left for positive d, right for
  // negative (the side of GetPtByDst). No direction: the line itself.
  LN operator+(const double& d) const;
  // The same segment running from ep to sp.
  LN operator~() const { return LN(ep, sp); }
  LN& operator*=(const MTRX& m);
};

// The infinite line through p1 and p2. The two points still matter for the
// result codes of GetCrs (cross.h), which tell whether a crossing lies
// between them.
struct PLATFORM_API LINE {
  PT p1;
  PT p2;

  LINE() = default;
  LINE(const PT& a, const PT& b) : p1(a), p2(b) {}
  explicit LINE(const LN& l) : p1(l.sp), p2(l.ep) {}
};

// A box by two corners: x1, y1 the smaller coordinates (left and, with y up,
// bottom; for images the top), x2, y2 the larger.
struct PLATFORM_API RECTX {
  double x1 = 0.0;
  double y1 = 0.0;
  double x2 = 0.0;
  double y2 = 0.0;
};

// Distance of p from the segment l (to its nearest point, ends included). A
// segment without direction measures to its point. NaN in the input gives
// DBL_MAX, so that such a segment is never the nearest.
PLATFORM_API double Dst(const PT& p, const LN& l);
// Distance of p from the infinite line through l's two points (square to
// it, however far along). Points that coincide make no line: the distance
// to the first. NaN in the input gives DBL_MAX.
PLATFORM_API double Dst(const PT& p, const LINE& l);
// p lies on the segment l, ends included, within the zero tolerance:
// Dst(p, l) <= 1e-9 (a segment without direction: p at its point).
PLATFORM_API bool IsOn(const PT& p, const LN& l);

// The connection calculation.
class PLATFORM_API F_ConnectCalc {
 public:
  // The foot of the perpendicular from p on the line through l, written to
  // *foot (z = PT_NOZ) whenever the result is nonzero:
  //   1  the foot lies on the segment (ends included)
  //   2  the foot lies on the line's extension, outside the segment
  //   0  no foot: the line has no direction, NaN input, or foot NULL
  // A caller that wants a point of the segment itself accepts only 1; one
  // that works on the unbounded line accepts 1 and 2.
  static int GetPT_PtLn(const PT& p, const LN& l, PT* foot);
};
