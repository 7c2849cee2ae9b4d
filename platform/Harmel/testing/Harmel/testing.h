// Test controls of the Harmel stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Harmel_testing); a deliverable never does.
#pragma once

#include <string>
#include <vector>

#include "Harmel/dmdrawing.h"
#include "Umbrel/records.h"
#include "win/export.h"
#include "win/types.h"

namespace harmel {

// One call on a drawing object, in call order.
struct DrawingCall {
  std::string op;  // "CreatePoly", "CreateSpl", "CreateElm", "SetParentSub", "SetSpotChange", "EndGroup", "~DMDrawing"
  const DMDrawing* drawing = nullptr;  // which object was called (it may be gone)
  int codeListFlag = 0;                // the member's value at the call
  ULONG result = UMBREL_NONE;          // Create: the new element's number, -1 on failure
  ULONG parent = UMBREL_NONE;          // Create: the group or division it went to; SetParentSub: the group
  int mode = 0;                        // Create: the int (CreatePoly, CreateSpl) or unsigned short (CreateElm)
  double values[4] = {0, 0, 0, 0};     // CreatePoly's four values
  bool spotChange = false;             // CreatePoly: a local change applied; SetSpotChange: one was given
  localchange change;                  // that change
  // Create: the record as handed over (classCode, figureDiv, type, classes).
  WORD type = 0, classCode = 0, figureDiv = 0, accuracy = 0, areaClass = 0, infoClass = 0;
};

PLATFORM_API std::vector<DrawingCall> Calls();
PLATFORM_API void ResetCalls();

// Failure on demand, counted over every drawing object alike: the nth
// creation (CreatePoly, CreateSpl, CreateElm) from now on returns -1 and
// stores nothing; the nth new (std::nothrow) DMDrawing gives NULL. 1 is the
// next; 0 switches it off.
PLATFORM_API void FailCreateAt(int nth);
PLATFORM_API void FailNewAt(int nth);

}  // namespace harmel
