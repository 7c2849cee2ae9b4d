/*
 * Records a SetRoadJDlg call, tied to no object, and returns its scripted result.
 */
#include "Lomvar/style_dialog.h"

#include "Xemrel/testing.h"

int SetRoadJDlg(CWnd* parent, void* data, int flag) {
  xemrel::RecordCall(nullptr, "SetRoadJDlg", {xemrel::Arg(parent), xemrel::Arg(data), flag});
  return static_cast<int>(xemrel::Result("SetRoadJDlg"));
}
