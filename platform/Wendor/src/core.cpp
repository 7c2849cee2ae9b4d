#include "Wendor/core.h"
PT& PT::Turn(const PT&, double, bool) { return *this; }
PT& PT::operator*=(const MTRX&) { return *this; }
double _f_length(const PT&, const PT&) { return 0.0; }
double _f_pt_abs(const PT&) { return 0.0; }
MTRX::MTRX(double m0, double m1, double m2, double m3, double m4, double m5) : m{m0, m1, m2, m3, m4, m5} {}
void MTRX::XY(double*, double*) const {}
void MTRX::D(double*) const {}
MTRX MTRX::operator~() const { return MTRX(); }
void MTRX::Turn(double) {}
void MTRX::Move(double, double) {}
MTRX& MTRX::operator*=(const MTRX&) { return *this; }
PT LN::GetPtByDst(double) const { return ep; }
PT LN::GetPtByOfs(double) const { return sp; }
PT LN::GetPtByAngDst(double, double, bool) const { return ep; }
PT LN::GetCenterPt() const { return PT(); }
double LN::GetAng() const { return 0.0; }
bool LN::IsLeft(const PT&) const { return false; }
LN LN::operator+(const double&) const { return *this; }
LN& LN::operator*=(const MTRX&) { return *this; }
double Dst(const PT&, const LN&) { return 0.0; }
int F_ConnectCalc::GetPT_PtLn(const PT&, const LN&, PT*) { return 0; }
