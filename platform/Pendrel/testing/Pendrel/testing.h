// Test controls of the Pendrel stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Pendrel_testing); a deliverable never does. The
// user-interface stand-ins that add to the frame's trace (Bormel, Harmel)
// include it too.
//
// What the host frame did, in order, for the headless host to read: one trace
// of events ("SetMode 0 1000", "MonitorOFF", "DoExit", ...) that the frame and
// its user-interface library add to as they are called, and the draw requests
// with the geometry they drew.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Umbrel/records.h"
#include "Wendor/core.h"
#include "win/export.h"
#include "win/types.h"

namespace pendrel {

// Appends one event to the trace.
PLATFORM_API void Record(std::string event);
PLATFORM_API std::vector<std::string> Events();
// The events that start with `prefix`, in order.
PLATFORM_API std::vector<std::string> EventsStartingWith(const std::string& prefix);

// A draw request or a highlight drawn through a selection object.
struct DrawRecord {
  // "DrawData" (stored in the drawing), "DrawViewData" (a preview in one
  // view), "DrawObj", "DrawPiece", "BeginDraw", "EndDraw".
  std::string kind;
  ULONG elmNo = 0xFFFFFFFFu;  // the element's number; 0xFFFFFFFF for one not stored
  int code = 0;               // its kind code; 0 without an element
  ULONG divisionNo = 0xFFFFFFFFu;
  int page = 0;     // DrawData's page, DrawPiece's page
  int mode = 0;     // the draw mode
  int args[3] = {0, 0, 0};  // the request's and the call's further arguments
  int piece = -1;   // DrawPiece's piece index
  // The element's points in page coordinates (through its division's
  // matrix): point marks and texts their point, lines their two ends,
  // polylines their points, arcs their three points, circles the centre and
  // the point at angle 0; a sub-block the points of its elements.
  std::vector<PT> points;
  // A special line's parameter record (kind 4 drawn), as the element held
  // it when drawn.
  std::optional<UMBRELSPCLN_PARAM> spcln;
};

PLATFORM_API void RecordDraw(DrawRecord record);
PLATFORM_API std::vector<DrawRecord> DrawRecords();

// The lines printed to the command message output (CmdMessage).
PLATFORM_API std::vector<std::string> CmdMessages();

// Forgets the trace, the draw records and the command messages.
PLATFORM_API void ResetRecords();

// Failure on demand: the next `count` CKGcsr::SetMode calls refuse.
PLATFORM_API void RefuseSetMode(int count = 1);

}  // namespace pendrel
