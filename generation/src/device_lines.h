// The previews' drawing: segments on a view's device context, in the view's
// device coordinates (its page-to-device matrix), ends rounded to whole
// pixels, MoveTo then LineTo with whatever pen and raster operation the
// context holds.
#pragma once

#include "Pendrel/pendrel.h"
#include "Wendor/geometry.h"
#include "mfc/gdi.h"

namespace gorvane {

class DeviceLines {
 public:
  // Either may be NULL: then nothing is drawn.
  DeviceLines(CKDocView* view, CDC* dc) : view_(view), dc_(dc) {}

  bool Ready() const { return view_ != nullptr && dc_ != nullptr; }
  // A page point in device coordinates (not rounded).
  PT ToDevice(const PT& page) const;
  // A segment given in device coordinates.
  void DrawDevice(const PT& a, const PT& b) const;
  // A segment given in page coordinates.
  void Draw(const PT& a, const PT& b) const { DrawDevice(ToDevice(a), ToDevice(b)); }

 private:
  CKDocView* view_;
  CDC* dc_;
};

// Every point of the list has finite coordinates (NULL: false).
bool AllFinite(const PT* points, int count);

// The frame of the directed segment a -> b: a at the origin, b on the
// positive x axis (a move by -a, then a turn by -(the angle of a -> b)).
MTRX SegmentFrame(const PT& a, const PT& b);

}  // namespace gorvane
