// The host's part-window base: a modeless dialog (CQualmorDialog) with a
// tool bar of command buttons, kept as the list of their command ids. A
// press of a button is the command (WM_COMMAND with its id) to the window;
// the tool bar is built by InitToolBar when the window is initialised.
//
// A part window frees itself: once Create has succeeded, the object is
// deleted when its window is destroyed (so it must have been made with
// new). An object whose creation failed is its maker's to delete.
#pragma once

#include <vector>

#include "Qualmor/dialog.h"
#include "win/export.h"
#include "win/types.h"

class PLATFORM_API CMavrinDlg : public CQualmorDialog {
  DECLARE_DYNAMIC(CMavrinDlg)
 public:
  CMavrinDlg(UINT templateId, CWnd* parent, HINSTANCE instance);
  ~CMavrinDlg() override;

  // CQualmorDialog::Create; 0 also when the host refuses
  // (mavrin::FailNextCreate).
  int Create() override;

  // Builds the tool bar; the base's has no buttons.
  virtual void InitToolBar();
  void AddToolButton(UINT id);
  // TRUE when the button was on the bar.
  BOOL RemoveToolButton(UINT id);
  BOOL HasToolButton(UINT id) const;
  const std::vector<UINT>& GetToolButtons() const { return m_toolButtons; }

 protected:
  // CQualmorDialog's, then InitToolBar.
  BOOL OnInitDialog() override;
  void PostNcDestroy() override;

 private:
  std::vector<UINT> m_toolButtons;
  bool m_bCreated = false;
};
