// The host's DM drawing class: it makes DM elements in the drawing from an
// element record and the element's geometry, one by one or into a group.
//
// What a caller may rely on:
//  - Every Create call stores one new element (geometry in division
//    coordinates, as given) with a copy of the record attached through the
//    DM record library (SetDM_ExtElm: the record's block, the element's
//    system parameter and, for an attribute value, its contour data), and
//    returns its number. -1 (0xFFFFFFFF) means nothing was stored: a NULL
//    argument, an empty geometry, a kind CreateElm does not copy, a record
//    that does not attach, a refused append, or a failure asked for
//    (harmel::FailCreateAt, Harmel/testing.h).
//  - The element goes into the group set with SetParentSub until EndGroup,
//    otherwise to the end of the drawing's current division.
//  - The element's attributes (layer, colour, width, pattern) are those of a
//    new element; the classification code travels in the record only.
//  - The drawing object takes the group object handed to SetParentSub and
//    deletes it with itself; the group and the elements stay in the drawing.
//  - Every call is recorded (harmel::Calls in Harmel/testing.h, and
//    "DMDrawing::<op> ..." in the frame's event trace) with codeListFlag as it
//    stood at the call.
//  - Allocate it with new (std::nothrow): a failure asked for
//    (harmel::FailNewAt) gives NULL there. It may also live on the stack.
#pragma once

#include <cstddef>
#include <new>

#include "Halpric/dm_element_rec.h"
#include "Umbrel/object.h"
#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

// A local change for the next CreatePoly (SetSpotChange): the line-part
// values of a patterned line. A record in memory, never stored: the fields
// keep the order of the host's record (bytes 0, 5, 27, 59, 61, 69, 77, 111
// there) but not its offsets. With `on` 1 the next CreatePoly makes a
// patterned special line (kind 4, form 1) instead of a polyline: its line
// part 1 carries the pattern the host keeps for the record's classification
// code and figure division (the parts file of the code database record, the
// parts root folder and the record's "folder\file"; for a code without a
// record "GEN_DMUNDEF.spl" in "SpecLn" of the system folder), as the drawing
// has it registered (-1 and pattern word 0 when it has not, or the pattern
// does not load), with side (flags, every other bit 0), offset, pitch and
// width from the change where `mask` has their bit (1, 2, 4, 8), the line
// part's defaults otherwise; line part 2 and the bytes behind keep their
// defaults. Any other `on` leaves the element a polyline. The change is
// recorded with the element it applied to.
struct PLATFORM_API localchange {
  BYTE on = 0;                                            // 1: the change applies
  DWORD mask = 0;                                         // the values that apply: 1 side, 2 offset, 4 pitch, 8 width
  PT pt{UMBREL_NOVALUE, UMBREL_NOVALUE, UMBREL_NOVALUE};  // reference point; 1e-16 none
  WORD side = 0;                                          // 0, 1 or 2
  double offset = 0.0;
  double pitch = 0.0;
  double width = 0.0;
  CString name;
};

class PLATFORM_API DMDrawing {
 public:
  // An element builder on `drawing` (NULL: every creation fails).
  explicit DMDrawing(UMBREL* drawing) noexcept;
  virtual ~DMDrawing();
  DMDrawing(const DMDrawing&) = delete;
  DMDrawing& operator=(const DMDrawing&) = delete;

  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  static void operator delete(void* p) noexcept;
  static void operator delete(void* p, const std::nothrow_t&) noexcept;
  static void* operator new(std::size_t) = delete;

  // From now on elements go into `group` (a stored sub-block); the object
  // becomes this drawing object's. NULL goes back to the current division.
  void SetParentSub(DELM_SUB* group);
  // The next CreatePoly takes a copy of *change (NULL: none); recorded with it.
  void SetSpotChange(localchange* change);
  // Closes the group: later elements go to the current division.
  void EndGroup();

  // An open polyline of the points (at least two). `mode` and the four values
  // are recorded and not otherwise used.
  ULONG CreatePoly(CDMElementRec* record, POLY& points, int mode, double v1, double v2, double v3, double v4);
  // A spline element of the spline's points, mode and end pairs (at least
  // two points). `mode` is recorded.
  ULONG CreateSpl(CDMElementRec* record, Spline& spline, int mode);
  // A stored copy of `element` (an object of any drawing, stored or not):
  // its record (kind, mode, attributes, flags) and geometry; texts, point
  // marks, lines, polylines, arcs, circles, splines and Bezier curves are
  // copied, other kinds give -1. `mode` is recorded.
  ULONG CreateElm(CDMElementRec* record, UMBRELELM* element, unsigned short mode);

  UMBREL* GetUmbrel() const { return m_pUmbrel; }
  DELM_SUB* GetParentSub() const { return m_pParent; }

  // The code-list switch of the command; 1 as constructed.
  int codeListFlag = 1;

 private:
  ULONG Store(const char* op, CDMElementRec* record, UMBRELELM* element, int mode, const double* values);

  UMBREL* m_pUmbrel;
  DELM_SUB* m_pParent = nullptr;
  bool m_bGroupOpen = false;
  bool m_bSpotChange = false;
  localchange m_spotChange;
};
