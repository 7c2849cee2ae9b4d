// The arrow page (dialog 18001): the tip and the tail of an arrow, typed (X
// then Y) or picked with the cursor, the head size and the head type.
//
// What the user does:
//  - gives the tip, then the tail; a coordinate whose predecessor is empty
//    sends the focus back to it (tail Y to tail X, the tail or tip Y to the
//    tip X). While the tail takes cursor points the cursor's rubber line
//    runs from the tip, and the arrow follows the cursor;
//  - a confirmed tail draws the arrow (arrow_draw.cpp) and the input starts
//    again from an empty tip; an empty coordinate ends the command;
//  - changes the size (0.1 to 999.9999 mm) or the type at any time: a new
//    type redraws the views and moves on to the tip X.
// The settings ("Kind", "Size") are read when the dialog is initialised and
// written when its window goes; a stored value outside its control's range
// reads as the default (type 0, size 3.0).
//
// The arrow, one generated-group run (general/generated_group.h): the shaft
// from the tail to the tip, then the head's segments (arrow_shapes.h), each
// a line element with the attributes of generation kind 10.
#pragma once

#include <vector>

#include "Rindel/toolbutton.h"
#include "general/general_page.h"
#include "general/generated_group.h"

// The head type button: six tools "タイプ1" to "タイプ6" (bitmaps 18101 to
// 18106, 48 × 24, in 3 columns and 2 rows); the type is the selected tool.
// A user's pick notifies the parent with code 100 (DABN_SELCHANGE).
class CArrowTypeButton : public CDAToolButton {
  DECLARE_DYNAMIC(CArrowTypeButton)
 public:
  CArrowTypeButton();
  ~CArrowTypeButton() override;
  // The selected tool; -1 none.
  int GetType() const { return _GetSelIndex(); }
  // Selects tool i; an index that names no tool changes nothing.
  void SetType(int i) { _SetSelIndex(i); }
  int SelectIndex(int index) override;
};

// The page's settings as stored.
struct ArrowSettings {
  int type = 0;
  double size = 3.0;
};

class CArrowPage : public CGeneralPage {
  DECLARE_DYNAMIC(CArrowPage)
 public:
  // The generation kind of the arrow's lines.
  static constexpr unsigned short kLineKind = 10;

  CArrowPage(CKCadSheet* sheet, Zentrel* form);
  ~CArrowPage() override;

  BOOL OnInitDialog() override;

  void OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) override;
  int OnBormel_EditChanging(BORMEL_EDITCHANGE& record) override;
  void OnBormel_EditChanged(BORMEL_EDITCHANGE& record) override;
  void OnBormel_ElmPiecePicked(BORMEL_ELMPIECEPICK&) override {}
  int OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) override;
  int OnBormel_ArrowKey(BORMEL_ARROWKEY& record) override;

  // "矢先の座標を指示して下さい。" or "矢尻の座標を指示して下さい。" while a
  // coordinate of the tip or the tail is active, else empty.
  using CFuncHooks::GetPromptText;
  CString GetPromptText(const KGcsrData& data, CKDocView* view) override;
  // The arrow from the tip to the cursor (p1), while the tail takes cursor
  // points and the tip is given.
  using CFuncHooks::DoMonitor;
  void DoMonitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT& p2, int flag) override;

  // The head size from the size edit; 1.0 when it holds none.
  double HeadSize() const;
  // Appends the head segments of the selected type for the shaft tail → tip.
  void MakeArrowShape(std::vector<LN>& segments, const PT& tail, const PT& tip) const;
  // Draws the arrow from the tail to the tip: 1 done; 0 nothing drawn (a
  // point missing; tip and tail at the same place, after the message box;
  // no drawing or division; the group not stored).
  int DrawArrow();
  // Empties both points and activates the tip X (the monitor off, the views
  // redrawn first).
  void ResetInput();

 protected:
  void ReadSettings() override;
  void WriteSettings() override;
  afx_msg void OnTypeChange(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  bool IsTailSuite(int ctrlId) const;
  // The tip, when the tip pair holds both coordinates.
  bool GetTip(PT* tip) const;
  // The cursor's forward point: the tip while `activeCtrl` belongs to the
  // tail and the tail takes cursor points, else none.
  void SetForwardPoint(int activeCtrl);

  CKCadXYSuite* m_pTip = nullptr;  // the form's
  CKCadXYSuite* m_pTail = nullptr;
  CKCadEdit* m_pSize = nullptr;
  CArrowTypeButton m_TypeButton;
  ArrowSettings m_settings;  // as read, until the controls hold them
};
