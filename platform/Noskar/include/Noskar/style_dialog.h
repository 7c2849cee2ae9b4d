// The host's drawing-style dialog of the road cross-section drawings (作図設定).
// It is the host's: each showing is recorded as "SetRoadODlg" with the
// road group's calls and gives the scripted result (Xemrel/testing.h; 0,
// closed, unless scripted).
#pragma once

#include "mfc/wnd.h"
#include "win/export.h"

// Modal over `parent`; `data` and `flag` are the host's. Nonzero when the
// user confirmed.
PLATFORM_API int SetRoadODlg(CWnd* parent, void* data, int flag);
