// The host's DM class values: the accuracy, area and information classes
// that every new DM element takes, one set for the whole host, and the
// dialog "精度区分・地域分類" that edits them.
//
// The values start at 0, 0, 0 and live as long as the process. The dialog
// shows them in three edits (0 to 65535 each); OK stores the typed values,
// refusing (a message box, the dialog stays) a text that is not such a
// number; Cancel keeps them. Nothing waits for a person: the host answers
// the dialog with a script (mfc::ScriptModal, host::Session::ScriptDialog),
// for instance gelvar::AnswerKubun (Gelvar/testing.h).
#pragma once

#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

// Writes the three values; a NULL pointer skips its value. Returns 1.
PLATFORM_API int GetDMKubunData(unsigned short* accuracy, unsigned short* areaClass, unsigned short* infoClass);
// The dialog, modal, owned by `parent` (may be NULL): IDOK when the values
// were stored, IDCANCEL when not, -1 when the dialog could not be made.
PLATFORM_API int SetDMKubunDlg(CWnd* parent);

namespace gelvar {

// The dialog's template and controls.
inline constexpr UINT IDD_KUBUN = 100;
inline constexpr int IDC_ACCURACY = 1001;
inline constexpr int IDC_AREACLASS = 1002;
inline constexpr int IDC_INFOCLASS = 1003;

}  // namespace gelvar
