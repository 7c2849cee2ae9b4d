#include "Wendor/cross.h"
short GetCrs(const LN&, const LN&, PT*) { return 0; }
short GetCrs(const LINE&, const LINE&, PT*) { return 0; }
short GetCrs(const LN&, const ARC&, PT*, PT*) { return 0; }
short GetCrs(const LN&, const CRCL&, PT*, PT*) { return 0; }
short GetCrs(const LINE&, const ARC&, PT*, PT*) { return 0; }
short GetCrs(const LINE&, const CRCL&, PT*, PT*) { return 0; }
short GetCrs(const ARC&, const ARC&, PT*, PT*) { return 0; }
short GetCrs(const CRCL&, const ARC&, PT*, PT*) { return 0; }
short GetCrs(const CRCL&, const CRCL&, PT*, PT*) { return 0; }
int GetCrossPt(const POLY&, const LN&, PT*, unsigned short* count, unsigned short) { if (count) *count = 0; return 0; }
int GetCrossPt(const POLY&, const ARC3&, PT*, unsigned short* count, unsigned short) { if (count) *count = 0; return 0; }
void CrossPtSort(PT*, int, const LN&) {}
void CrossPtSort(PT*, int, const ARC3&) {}
void CrossPtSort(PT*, int, const CRCL&) {}
