/*
 * Defines CCircle out of line and a factory returning one.
 */
#include "circles.h"

IMPLEMENT_DYNAMIC(CCircle, CShape)

CCircle::CCircle() = default;
CCircle::~CCircle() = default;

CObject* MakeCircle() { return new CCircle; }
