#include "Wendor/poly.h"

#include <algorithm>
#include <new>

#include "internal.h"

using namespace wendor;

POLY::POLY(int room) {
  try {
    if (room > 0) pts_.reserve(static_cast<std::size_t>(room));
  } catch (...) {
  }
}

POLY::POLY(const PT* pts, int n) {
  if (pts == nullptr || n <= 0) return;
  try {
    pts_.assign(pts, pts + n);
  } catch (...) {
    pts_.clear();
  }
}

POLY::POLY(const POLY& o) : flag(o.flag) {
  try {
    pts_ = o.pts_;
  } catch (...) {
    pts_.clear();
  }
}

POLY::POLY(POLY&& o) noexcept : flag(o.flag), pts_(std::move(o.pts_)) {}

POLY& POLY::operator=(const POLY& o) {
  if (this == &o) return *this;
  flag = o.flag;
  try {
    pts_ = o.pts_;
  } catch (...) {
    pts_.clear();
  }
  return *this;
}

POLY& POLY::operator=(POLY&& o) noexcept {
  flag = o.flag;
  pts_ = std::move(o.pts_);
  return *this;
}

POLY::~POLY() = default;

PT POLY::get(int i) const {
  if (i < 0 || i >= GetNo()) return PT();
  return pts_[static_cast<std::size_t>(i)];
}

int POLY::Add(const PT& p) {
  try {
    pts_.push_back(p);
    return 1;
  } catch (...) {
    return 0;
  }
}

int POLY::Set(int i, const PT& p) {
  if (i < 0 || i >= GetNo()) return 0;
  pts_[static_cast<std::size_t>(i)] = p;
  return 1;
}

int POLY::ClockWise(bool yDown) const {
  const int n = GetNo();
  if (n < 3) return 0;
  // Twice the signed area about the first point, and the extent.
  double area2 = 0.0;
  const PT& o = pts_[0];
  double minx = o.x, maxx = o.x, miny = o.y, maxy = o.y;
  for (int i = 0; i < n; ++i) {
    const PT& a = pts_[static_cast<std::size_t>(i)];
    const PT& b = pts_[static_cast<std::size_t>((i + 1) % n)];
    area2 += Cross(a.x - o.x, a.y - o.y, b.x - o.x, b.y - o.y);
    minx = std::min(minx, a.x);
    maxx = std::max(maxx, a.x);
    miny = std::min(miny, a.y);
    maxy = std::max(maxy, a.y);
  }
  const double extent = std::hypot(maxx - minx, maxy - miny);
  // Zero area: a mean width within the zero tolerance.
  if (!std::isfinite(area2) || std::fabs(area2 / 2.0) <= kEps * extent) return 0;
  const int cw = area2 < 0.0 ? 1 : -1;
  return yDown ? -cw : cw;
}

namespace {

struct Dir {
  double x, y;
};

Dir UnitDir(const PT& a, const PT& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, n = std::hypot(dx, dy);
  return Dir{dx / n, dy / n};
}

// The vertex p moved by d (to the left) against the incoming direction u and
// the outgoing direction v: the crossing of the two parallels.
PT Mitre(const PT& p, const Dir& u, const Dir& v, double d) {
  const double ax = p.x - u.y * d, ay = p.y + u.x * d;  // on the incoming parallel
  const double bx = p.x - v.y * d, by = p.y + v.x * d;  // on the outgoing parallel
  const double den = Cross(u.x, u.y, v.x, v.y);
  if (std::fabs(den) <= 1e-12) return PT(ax, ay, p.z);  // parallel: square to the incoming side
  const double t = Cross(bx - ax, by - ay, v.x, v.y) / den;
  return PT(ax + t * u.x, ay + t * u.y, p.z);
}

}  // namespace

POLY POLY::GetParallel(double distance, bool open) const {
  POLY out;
  const int n = GetNo();
  if (n < 2 || !std::isfinite(distance)) return out;
  for (const PT& p : pts_)
    if (!Finite(p)) return out;

  // A polygon that repeats its first point works on the others and repeats
  // the result's first point.
  int m = n;
  bool closed = !open;
  double d = distance;
  if (closed) {
    const int cw = ClockWise(false);
    if (cw == 0) {
      closed = false;
    } else {
      if (Len(pts_[0], pts_[static_cast<std::size_t>(n - 1)]) <= kEps) m = n - 1;
      // Outward is right of travel for a counter-clockwise polygon.
      d = cw == -1 ? -distance : distance;
    }
  }
  auto at = [&](int i) -> const PT& { return pts_[static_cast<std::size_t>(i)]; };
  // Nearest point before / after i that is not at i's place; -1 when none.
  auto prev = [&](int i) {
    for (int k = 1; k < m; ++k) {
      int j = i - k;
      if (j < 0) {
        if (!closed) return -1;
        j += m;
      }
      if (Len(at(j), at(i)) > kEps) return j;
    }
    return -1;
  };
  auto next = [&](int i) {
    for (int k = 1; k < m; ++k) {
      int j = i + k;
      if (j >= m) {
        if (!closed) return -1;
        j -= m;
      }
      if (Len(at(j), at(i)) > kEps) return j;
    }
    return -1;
  };
  try {
    out.pts_.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < m; ++i) {
      const int a = prev(i), b = next(i);
      if (a < 0 && b < 0) return POLY();  // all points at one place
      const PT& p = at(i);
      PT q;
      if (a < 0) {
        const Dir v = UnitDir(p, at(b));
        q = PT(p.x - v.y * d, p.y + v.x * d, p.z);
      } else if (b < 0) {
        const Dir u = UnitDir(at(a), p);
        q = PT(p.x - u.y * d, p.y + u.x * d, p.z);
      } else {
        q = Mitre(p, UnitDir(at(a), p), UnitDir(p, at(b)), d);
      }
      out.pts_.push_back(q);
    }
    if (m < n) out.pts_.push_back(PT(out.pts_[0].x, out.pts_[0].y, at(n - 1).z));
  } catch (...) {
    return POLY();
  }
  out.flag = flag;
  return out;
}

RECTX POLY::GetRectPlygn() const {
  RECTX r;
  bool any = false;
  for (const PT& p : pts_) {
    if (!Finite(p)) continue;
    if (!any) {
      r.x1 = r.x2 = p.x;
      r.y1 = r.y2 = p.y;
      any = true;
      continue;
    }
    r.x1 = std::min(r.x1, p.x);
    r.y1 = std::min(r.y1, p.y);
    r.x2 = std::max(r.x2, p.x);
    r.y2 = std::max(r.y2, p.y);
  }
  return r;
}

POLY POLY::operator~() const {
  POLY r(*this);
  std::reverse(r.pts_.begin(), r.pts_.end());
  return r;
}

int wendor::AssignPoints(POLY* out, const std::vector<PT>& pts) {
  const short flag = out->flag;
  *out = POLY(pts.data(), static_cast<int>(pts.size()));
  out->flag = flag;
  return out->GetNo() == static_cast<int>(pts.size()) ? out->GetNo() : 0;
}

POLY& POLY::operator*=(const MTRX& m) {
  for (PT& p : pts_) p *= m;
  return *this;
}
