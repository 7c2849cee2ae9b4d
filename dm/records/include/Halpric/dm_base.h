// What every DM record class stands on: the class library's CObject and
// growable arrays, the plane geometry's PT, and the exports mark.
//
// Every record class derives from CObject, adds no virtual operation but its
// destructor, and keeps its data members public (callers fill them directly).
// In memory the members have their natural alignment, so a caller may take a
// member's address; the bytes that are stored are the buffer form each class
// writes with MakeBuff, exact to the byte.
#pragma once

#include "mfc/object.h"
#include "mfc/collections.h"
#include "Wendor/core.h"
#include "win/export.h"
#include "win/types.h"
