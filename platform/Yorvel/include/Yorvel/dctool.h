// The host's device-context drawing helper: lines, polylines, circles and
// arcs given in device coordinates, drawn on a CDC with whatever pen, raster
// operation and background mode the context holds (the tool selects
// nothing and changes no state of the context but its current position).
//
// What a caller may rely on:
//  - The area drawn into is the clip rectangle given at construction
//    (corners in either order), or without one the device's coordinate space
//    (-134217727 .. 134217727 on both axes). Edges count as inside.
//  - A line is cut to that area before its ends are rounded to pixels
//    (_f_round), so that a line far outside the device space still draws its
//    visible part exactly; it is drawn with MoveTo and LineTo. A polyline is
//    cut segment by segment and drawn as one Polyline call for each run of
//    visible segments that join.
//  - A circle or arc is drawn with the context's Arc call on its rounded box
//    (a circle from and to its rightmost point); Arc runs counter-clockwise
//    on the screen (y pointing down) from its start to its end point, so a
//    clockwise arc is passed from its end to its start. A circle or arc too
//    large for the device space is drawn instead as a polyline of chords,
//    none further than a quarter pixel from the curve, over the part of it
//    that lies in the area.
//  - A figure wholly outside the area, one with a coordinate that is not
//    finite, a circle of no positive radius and an arc whose three points do
//    not make one (ARC3::IsOK) draw nothing.
//  - Every drawing operation returns 1 when it drew, 0 when it drew nothing
//    (also without a live context).
// The context stays the caller's.
#pragma once

#include "Wendor/geometry.h"
#include "mfc/gdi.h"
#include "win/export.h"

class PLATFORM_API CDcDrawTool {
 public:
  // Draws into the device's coordinate space.
  explicit CDcDrawTool(CDC* dc);
  // Draws only inside the rectangle (device coordinates). A rectangle with a
  // corner that is not finite takes nothing: the tool then draws nothing.
  CDcDrawTool(CDC* dc, double left, double top, double right, double bottom);
  virtual ~CDcDrawTool();
  CDcDrawTool(const CDcDrawTool&) = delete;
  CDcDrawTool& operator=(const CDcDrawTool&) = delete;

  CDC* GetDC() const { return m_pDC; }
  // The area drawn into (see above).
  RECTX GetArea() const { return m_area; }

  int Line(const LN& line);
  int Polyline(const POLY& points);
  int Circle(const CRCL& circle);
  int Arc(const ARC3& arc);

 private:
  CDC* m_pDC;
  RECTX m_area;
  bool m_bOpen;  // the area takes points
};
