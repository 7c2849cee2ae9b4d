// The host's survey valley/ridge contour command: the command-function base
// class a survey contour-auto plug-in derives from, and what of it the
// plug-in relies on. The host's class runs the whole command (its condition
// page, the guide-line input, the contour generation); this stand-in keeps
// only the elevation callback and a minimal condition frame whose form, like
// the host's input page, asks the callback for the elevation of every point
// picked. It generates no contours.
//
// The frame (CreateMainFrame): one form with the elevation field
// kOrventZEdit. A picked point (the form's point notification) goes to
// AskPointZ; a value taken is shown in the field, a value not
// taken leaves the field as it was. Each ask is recorded (Orvent/testing.h).
#pragma once

#include "Bormel/bormel.h"
#include "Pendrel/pendrel.h"
#include "win/export.h"

// The elevation field of the frame's form.
inline constexpr int kOrventZEdit = 20032;

class PLATFORM_API _KContaTanioreGcsrFuncX : public CKCadGcsrFunc {
 public:
  // The elevation callback, standard call: (command data, the picked point
  // in page coordinates, the elevation to write).
  using LpfncProc = void (*)(KCmdData* cmd, PT point, double* z);

  // `cmd` is kept for the callback; no callback yet.
  explicit _KContaTanioreGcsrFuncX(KCmdData* cmd);
  ~_KContaTanioreGcsrFuncX() override;

  // The minimal frame, kept as the main frame (the host destroys it) and
  // shown modeless: the result of Create; 0 when it cannot be made.
  int CreateMainFrame() override;

  // What the host's page does with a picked point: z := 0.0, then the
  // callback (when there is one) with the command data, the point and &z;
  // the value is taken unless it is exactly 1e-16 (no elevation): then
  // *out := z and true. Recorded.
  bool AskPointZ(const PT& point, double* out);

  // Set by the deriving command right after construction.
  LpfncProc m_lpfncProc = nullptr;

 protected:
  KCmdData* m_pTanioreCmd;
};
