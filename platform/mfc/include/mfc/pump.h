// The message functions of a loop of one's own: a caller that waits (for a
// process, say) keeps its thread's messages served by taking each posted
// message off the queue and dispatching it, as the host's pump does between
// the user's actions (mfc/testing.h).
#pragma once

#include "mfc/winuser.h"
#include "win/export.h"
#include "win/types.h"

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

extern "C" {

// The oldest posted message for `window` (NULL: any, thread messages
// included) whose number lies in first..last (both 0: any) into `msg`, taken
// off the queue with PM_REMOVE. FALSE, `msg` untouched, when there is none
// or `msg` is NULL. Messages for windows destroyed since are dropped.
PLATFORM_API BOOL PeekMessageA(LPMSG msg, HWND window, UINT first, UINT last, UINT remove);

// Keys reach the queue with their characters already posted (mfc/testing.h),
// so nothing is added: FALSE.
PLATFORM_API BOOL TranslateMessage(const MSG* msg);

// Sends the message to its window and returns the result; a thread message
// (no window) goes to the host's handler (mfc::SetThreadMessageHandler), as
// the host's own loop would take it. 0 for a window that is gone.
PLATFORM_API LRESULT DispatchMessageA(const MSG* msg);

}  // extern "C"
