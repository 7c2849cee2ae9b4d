// The destination field of the main dialog: a single-line edit that shows a
// long path shortened with an ellipsis to fit its width while it does not
// have the focus (PathCompactPathA on the control's font), and the full text
// while it has the focus. The full text holds at most m_nMaxLength bytes
// when that is set; longer input is cut when the field is left, never
// splitting a double-byte character. With compaction off (the main dialog's
// title mode) it always shows the full text.
#pragma once

#include "mfc/string.h"
#include "mfc/wnd.h"

class CPathEdit : public CEdit {
  DECLARE_DYNAMIC(CPathEdit)
 public:
  CPathEdit();

  // Ignored when a maximum is set and `text` is longer; otherwise the full
  // text, shown by the rule above.
  void SetText(const CString& text);
  // With the focus: what the field holds, cut to the maximum; otherwise
  // the full text.
  CString GetText() const;
  void SetCompact(bool compact);
  // What the field shows without the focus: the full text and two blanks
  // shortened to the client width; empty for an empty text or when no
  // device context can be made.
  CString CompactText() const;

  int m_nMaxLength = 0;  // bytes; 0: no maximum

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& create) override;
  void PreSubclassWindow() override;
  afx_msg int OnCreate(LPCREATESTRUCT create);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnSetFocusReflect();
  afx_msg void OnKillFocusReflect();
  DECLARE_MESSAGE_MAP()

 private:
  bool HasFocus() const;
  void ShowText();

  bool m_bCompact = true;
  CString m_strFull;
};
