// The host's plane geometry library: one include for all of it.
//  number.h  zero test, rounding, angles, number <-> text
//  core.h    PT, LN, LINE, RECTX, MTRX (with its stored form), foot points
//  arc.h     CRCL, ARC, ARCP, ARC3 and distances to arcs
//  poly.h    POLY, parallels of polylines and polygons
//  cross.h   GetCrs (every pairing), GetCrossPt, CrossPtSort
//  curve.h   Spline, BZR, Oval, OvalArc
// The library knows nothing of drawing elements or commands.
#pragma once

#include "Wendor/number.h"
#include "Wendor/core.h"
#include "Wendor/arc.h"
#include "Wendor/poly.h"
#include "Wendor/cross.h"
#include "Wendor/curve.h"
