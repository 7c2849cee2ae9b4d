/*
 * Adapts the Win32 message loop calls to the posted messages of the window model; a null message
 * pointer yields FALSE or 0.
 */
#include "mfc/pump.h"

#include "window_model.h"

BOOL PeekMessageA(LPMSG msg, HWND window, UINT first, UINT last, UINT remove) {
  if (msg == nullptr) return FALSE;
  return mfc::detail::PeekPosted(*msg, window, first, last, (remove & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DispatchMessageA(const MSG* msg) { return msg != nullptr ? mfc::detail::DeliverPosted(*msg) : 0; }
