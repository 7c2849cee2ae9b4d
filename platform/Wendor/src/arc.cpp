#include "Wendor/arc.h"
CRCL::CRCL(const PT&, const PT&, const PT&) {}
CRCL::CRCL(const ARC3&) {}
CRCL::CRCL(const ARC&) {}
void CRCL::Invalidate() { c = PT(); r = 0.0; }
bool CRCL::IsOK() const { return false; }
CRCL& CRCL::operator*=(const MTRX&) { return *this; }
ARC::ARC(const PT& c, double r, double a, double b, int d) : c_(c), r_(r), th1_(a), th2_(b), dir_(d) {}
ARC::ARC(const ARC3&) {}
ARC::ARC(const ARCP&) {}
void ARC::Th1(double, int) {}
void ARC::Th2(double, int) {}
double ARC::Sweep() const { return 0.0; }
PT ARC::GetPtByOfs(double) const { return PT(); }
PT ARC::GetCenterPt() const { return PT(); }
bool ARC::IsOK() const { return false; }
ARC ARC::operator~() const { return *this; }
ARC& ARC::operator*=(const MTRX&) { return *this; }
ARCP::ARCP(const PT&, double, const PT&, const PT&, bool) {}
ARCP::ARCP(const CRCL&, const PT&, const PT&, bool) {}
ARCP::ARCP(const ARC&) {}
ARCP::ARCP(const ARC3&) {}
void ARCP::Sp(const PT&, int) {}
void ARCP::Ep(const PT&, int) {}
bool ARCP::IsOK() const { return false; }
ARCP& ARCP::operator*=(const MTRX&) { return *this; }
ARC3::ARC3(const PT&, const PT&, const PT&) {}
ARC3::ARC3(const ARC&) {}
ARC3::ARC3(const ARCP&) {}
void ARC3::Fit() {}
int ARC3::ClockWise(bool) const { return 0; }
bool ARC3::IsOK() const { return false; }
ARC3& ARC3::operator*=(const MTRX&) { return *this; }
int SqrDst(const PT&, const ARC&, double*) { return 0; }
bool IsMake_CrclArc3Pt(const PT&, const PT&, const PT&, double) { return false; }
