// The user-interface library's functions: the condition INI, the current
// page, opening elements and drawing marks.
#pragma once

#include "Pendrel/gcsr.h"
#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

class KCmdData;

// The path of the condition INI of the command (the same file for every
// command; the host sets its place, bormel::SetJknIniFileName in
// Bormel/testing.h).
PLATFORM_API CString Bormel_GetJknIniFileName(KCmdData* cmd);
// The order of the page the active view shows (0 without a view).
PLATFORM_API unsigned short Bormel_GetNowPageNo();
// The stored element `elementNo` as an object of its kind's class, the
// caller's; NULL when it cannot be made. `matrix` (may be NULL) receives the
// matrix of the element's division (division to page coordinates).
PLATFORM_API UMBRELELM* Bormel_CreateElm(UMBREL* drawing, ULONG elementNo, MTRX* matrix);
// The element and its division, both the caller's; nonzero when both were
// made (neither is made otherwise).
PLATFORM_API int Bormel_CreateElmAndDivision(UMBREL* drawing, ULONG elementNo, UMBRELELM** element,
                                             UMBRELDIVISION** division);
// Drawing while the cursor moves or rests, in device coordinates: a rubber
// line (pendrel::DrawRubberLine), a point mark (a cross of 9 pixels) and a
// mark line, both in the mark colour with R2_COPYPEN.
PLATFORM_API void Bormel_DrawRubber(CDC* dc, const KGcsrData& data, const LN& line);
PLATFORM_API void Bormel_DrawMarkPt(CDC* dc, const KGcsrData& data, const PT& pt);
PLATFORM_API void Bormel_DrawMarkLine(CDC* dc, const KGcsrData& data, const PT& p1, const PT& p2);
// Puts the host's pick icon into a static control, the command's icon onto a
// mode button.
PLATFORM_API void Bormel_SetPickIcon(CWnd* control);
PLATFORM_API void Bormel_SetModeIcon(CWnd* button, HICON icon);

namespace bormel {

// The handle of the library's own resources (the frame's template).
PLATFORM_API HINSTANCE ResourceModule();
// The pick icon Bormel_SetPickIcon puts.
PLATFORM_API HICON PickIcon();

}  // namespace bormel
