// The host's classification list dialog (分類一覧): the user chooses a
// classification code from the host's list. It is the host's; here its
// answers are scripted (Nolvar/testing.h) and every opening is recorded.
#pragma once

#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

// Shows the list modal over `parent`, opened on `code`. Nonzero when the
// user chose a code, which is then left in `code`; 0 (`code` unchanged)
// when the user cancelled or closed it. An opening without a scripted
// answer is closed by the user.
PLATFORM_API int OpenBunruiitiranDlg(CWnd* parent, DWORD& code);
