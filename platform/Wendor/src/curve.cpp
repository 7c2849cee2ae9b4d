#include "Wendor/curve.h"
Spline::Spline(int) {}
Spline::Spline(const POLY&, int mode) : mode_(mode ? 1 : 0) {}
int Spline::Add(const PT&) { return 0; }
PT Spline::get(int) const { return PT(); }
int Spline::Get(int, PT*) const { return 0; }
int Spline::ChgSegPt(int, const PT&) { return 0; }
void Spline::GetStartPair(double*, double*) const {}
void Spline::SetStartPair(double, double) {}
void Spline::GetEndPair(double*, double*) const {}
void Spline::SetEndPair(double, double) {}
void Spline::CurveSplit(int) {}
void Spline::CurveSplitAuto(int) {}
int Spline::MakeCurve() const { return 0; }
int Spline::GetCurve(POLY*) const { return 0; }
Spline& Spline::operator*=(const MTRX&) { return *this; }
BZR::BZR(int) {}
BZR::BZR(const POLY&, int mode) : mode_(mode ? 1 : 0) {}
int BZR::Add(const PT&) { return 0; }
PT BZR::get(int) const { return PT(); }
int BZR::Get(int, PT*) const { return 0; }
int BZR::ChgSegPt(int, const PT&) { return 0; }
bool BZR::IsSegPt(int) const { return false; }
void BZR::CurveSplit(int) {}
void BZR::CurveSplitAuto(int) {}
int BZR::MakeCurve() const { return 0; }
int BZR::GetCurve(POLY*) const { return 0; }
BZR& BZR::operator*=(const MTRX&) { return *this; }
bool ConvSplineToBezier(const Spline&, BZR&) { return false; }
