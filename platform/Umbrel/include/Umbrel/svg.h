// An SVG picture of one page of a drawing, for a person to look at.
//
// Every live element of the page is drawn in page coordinates (y up, as the
// drawing; the picture turns it over), sub-blocks as <g> groups holding
// their elements, hidden elements left out. Lines, polylines, polygons,
// arcs, circles, splines and Bezier curves (their drawn curve), special
// lines (their base line, dashed) and arrows (their line, with a dot at an
// arrow head end) are strokes in the element's colour and pen width; point
// marks are small circles; texts are <text> at their origin, in UTF-8,
// turned by their angle. Each element carries id="e<number>".
#pragma once

#include <string>

#include "Umbrel/object.h"

// 1 and *out := the picture; 0 when there is no such page or memory fails.
PLATFORM_API int UmbrelWriteSvg(UMBREL* drawing, unsigned short pageOrder, std::string* out);
