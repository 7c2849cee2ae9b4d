/*
 * Records the call with its arguments, then returns the scripted result.
 */
#include "Noskar/style_dialog.h"

#include "Xemrel/testing.h"

int SetRoadODlg(CWnd* parent, void* data, int flag) {
  xemrel::RecordCall(nullptr, "SetRoadODlg", {xemrel::Arg(parent), xemrel::Arg(data), flag});
  return static_cast<int>(xemrel::Result("SetRoadODlg"));
}
