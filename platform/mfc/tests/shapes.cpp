/*
 * Holds CShape's run-time class data, constructor and destructor in one place.
 */
#include "shapes.h"

IMPLEMENT_DYNAMIC(CShape, CObject)

CShape::CShape() = default;
CShape::~CShape() = default;
