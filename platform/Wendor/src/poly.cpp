#include "Wendor/poly.h"
POLY::POLY(int) {}
POLY::POLY(const PT*, int) {}
POLY::POLY(const POLY& o) : flag(o.flag), pts_(o.pts_) {}
POLY::POLY(POLY&& o) noexcept : flag(o.flag), pts_(std::move(o.pts_)) {}
POLY& POLY::operator=(const POLY& o) { pts_ = o.pts_; flag = o.flag; return *this; }
POLY& POLY::operator=(POLY&& o) noexcept { pts_ = std::move(o.pts_); flag = o.flag; return *this; }
POLY::~POLY() = default;
PT POLY::get(int) const { return PT(); }
int POLY::Add(const PT&) { return 0; }
int POLY::Set(int, const PT&) { return 0; }
int POLY::ClockWise(bool) const { return 0; }
POLY POLY::GetParallel(double, bool) const { return POLY(); }
RECTX POLY::GetRectPlygn() const { return RECTX(); }
POLY POLY::operator~() const { return *this; }
POLY& POLY::operator*=(const MTRX&) { return *this; }
