// The contour label page (dialog 28000, ids.h) as both contour label
// commands run it: the DM command's page and its general twin's hold one
// ContourLabelPagePart and hand it their notifications; each adds only how
// a label is made (the creating step) and what its page base has besides.
//
// What the user does:
//  - picks the contour in 27011 (a line, polyline, spline or Bezier curve):
//    with contour data that holds a value the elevation is taken, shown in
//    27006 and the position field 27012 becomes active; without, 27006
//    becomes active for the elevation to be typed (Enter: on to 27012);
//  - picks the label's place in 27012 (enabled once a contour is picked):
//    the creating step makes the label there, then the page starts over: both
//    pick fields cleared, 27012 disabled, the elevation unset, 27011 active;
//    one label per pick. Entering 27012 while the elevation is unset (or not
//    finite) activates 27006, while no contour is picked 27011;
//  - sets the text height 27003, the decimals 27004 (0..4; other numbers,
//    and an empty field, are refused), the offset 27005 (an empty field is
//    refused, as in 27003), the font 27007, italic 21056, the gap switch
//    27010 and the placement 27008 (on the contour) or 27009 (at the pick);
//    Enter or Tab in one of them takes its value and returns to the pick
//    field, the last of 27006, 27011 and 27012 to be active; a font chosen
//    moves on to 27003;
//  - while 27003, 27006 or 27007 is active the cursor picks elements to copy
//    from: a text's height (27003) or font (27007), while 21056 is active a
//    text's slant (10 or more is italic), a contour's elevation (27006, as
//    in 27011 but the contour stays as picked);
//  - while 27012 is active with a contour picked, the label follows the
//    cursor as a preview (preview.h).
// The arrow keys move within the fields by the page's table (OnArrowKey).
// The keys (settings.h) are read when the dialog is initialised and written
// when its window goes; the elevation, italic and placement start anew with
// every run.
#pragma once

#include <functional>
#include <memory>

#include "Bormel/bormel.h"
#include "Ostrin/fontcombo.h"
#include "Rindel/toolbutton.h"
#include "contourlabel/engine.h"
#include "contourlabel/settings.h"

class ContourLabelPagePart {
 public:
  // `page` is the page that holds the part as a member: the context-help
  // texts are registered on it (with `codeListButton`, 27015's too), and the
  // preview element is made on the command's drawing (NULL when it cannot
  // be).
  ContourLabelPagePart(CKCadPage& page, bool codeListButton);
  ~ContourLabelPagePart();
  ContourLabelPagePart(const ContourLabelPagePart&) = delete;
  ContourLabelPagePart& operator=(const ContourLabelPagePart&) = delete;

  // The page's data exchange: binds the font box and the italic switch.
  void Exchange(CDataExchange* dx);
  // The keys read; the page's OnInitDialog calls it after the page base's,
  // before InitControls.
  void ReadSettings(const CConditionIni& ini);
  // The rest of OnInitDialog (the elevation edit 27006 made by the page base
  // already): the fields' flags and cursor modes, the fonts of the drawing,
  // the values shown (ValuesToControls), the gap switch as read, on the
  // contour (27008), the elevation unset and italic off, 27011 active and
  // 27012 disabled.
  void InitControls();
  // The keys written (from the values and the gap switch) and the preview
  // element freed: the page's WM_DESTROY.
  void Destroy(const CConditionIni& ini);

  // Values to controls: a font the box does not hold becomes its first
  // (SetDefault); the font, height, offset, elevation, decimals and italic
  // shown. Controls to values: the same read back (the page calls it when it
  // is left, OnKillActive; the part before each label, preview and text
  // pick).
  void ValuesToControls();
  void ControlsToValues();

  // The notifications, as the page's handlers of the same names.
  void OnCtrlSetActive(BORMEL_CTRLACTIVE& record);
  void OnElmPicked(const BORMEL_ELMPICK& record);
  // `create` makes the label for the contour (opened with the identity
  // matrix; the part frees it) and the pick; a contour that no longer
  // opens makes none. Then the page starts over.
  using CreateLabel = std::function<void(UMBRELELM* contour, const PT& pick)>;
  void OnPtPicked(const BORMEL_PTPICK& record, const CreateLabel& create);
  int OnEditChanging(const BORMEL_EDITCHANGE& record) const;
  void OnEditChanged(const BORMEL_EDITCHANGE& record);
  int OnNextFocus(BORMEL_NEXTFOCUS& record);
  int OnArrowKey(const BORMEL_ARROWKEY& record);
  // The placement radios (27008, 27009), the gap switch (27010) and the font
  // box's selection change.
  void OnPlacementChange();
  void OnGapChange();
  void OnFontChange();

  // The prompt line for the active control.
  CString Prompt() const;
  // The preview at the cursor (the page's monitor hook), in `division` (the
  // drawing's current division, opened by the page): only while 27012 is
  // active and a contour is picked.
  bool WantsPreview() const;
  void DrawPreview(KCmdData* cmd, CKDocView* view, int flag, UMBRELDIVISION* division, const PT& cursor);

  // The values a label is made of, read from the controls first.
  ContourLabelInput Input();
  bool GapOn() const;
  // The last of 27006, 27011 and 27012 to become active.
  int PickField() const { return m_nPickField; }
  CKCadEdit* HeightEdit() const { return m_pHeight; }
  CKFontComboBox& FontBox() { return m_Font; }

 private:
  UMBREL* Drawing() const;
  UMBRELELM* OpenElement(ULONG no) const;
  // The contour's elevation taken (or unset) and shown; 27012 active when it
  // holds one.
  void TakeElevation(UMBRELELM* contour);
  void Activate(int ctrl);
  void StartOver();

  CKCadPage& m_page;
  CKFontComboBox m_Font;
  CItalicButton m_Italic;
  CKCadEdit* m_pContour = nullptr;
  CKCadEdit* m_pPosition = nullptr;
  CKCadEdit* m_pHeight = nullptr;
  CKCadEdit* m_pDecimals = nullptr;
  CKCadEdit* m_pOffset = nullptr;
  CKCadEdit* m_pElevation = nullptr;
  ContourLabelSettings m_settings;  // font, height, decimals, offset; the gap as read
  double m_dElevation = contourlabel::kNoElevation;
  int m_nItalic = 0;
  int m_nPlacement = 0;  // 0 on the contour, 1 at the pick
  int m_nPickField;
  std::unique_ptr<DELM_STR> m_pPreview;
};
