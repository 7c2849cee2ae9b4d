#include "Wendor/curve.h"
bool Oval::IsOK() const { return false; }
int Oval::GetDivCount() const { return 0; }
int Oval::MakeOval(POLY*) const { return 0; }
Oval& Oval::operator*=(const MTRX&) { return *this; }
PT OvalArc::spt(int) const { return s1; }
PT OvalArc::ept(int) const { return s2; }
int OvalArc::GetDivCount() const { return 0; }
int OvalArc::MakeOvalArc(POLY*, int) const { return 0; }
OvalArc& OvalArc::operator*=(const MTRX&) { return *this; }
