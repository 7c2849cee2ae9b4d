// The wall/fence/hedge page (dialog 18001): the base line picked from line
// elements, the pattern (a code-list entry), the distance from the base
// line, the width, the pitch and the side of the enclosure drawn as one
// patterned special line.
//
// What the user does:
//  - picks lines, polylines and special lines in the base-line field: each
//    accepted pick extends the base line (enclosure/engine.h); "戻る" takes
//    the last point back;
//  - sets offset, width and pitch (refused outside their ranges; a new
//    width keeps the pattern's proportions in the pitch), the side and the
//    pattern (a new pattern brings its record's defaults, or resets and
//    disables the four controls when it has none);
//  - draws: Enter in the base-line field or "確定" (the base line emptied
//    for the next one), or the button "作図開始" (the base line kept);
//    Enter in an empty base-line field ends the command.
// While the cursor rests the enclosure is previewed along the base line.
// The keys Ofset, Pitch, Width, Angle and Kind are read when the dialog is
// initialised (a value the controls would refuse reads as the default) and
// written when its window goes.
//
// Drawing (enclosure_draw.cpp) is one DM creating run in single-element
// form (dm_create.h): the offset line handed to the DM drawing class with a
// local change that carries side, pitch and width, as one element with the
// pattern entry's codes; the step titled with the profile name.
#pragma once

#include "Harmel/dmdrawing.h"
#include "dmcommand/dm_page.h"
#include "enclosure/base_line_page.h"
#include "enclosure/engine.h"
#include "enclosure/handlers.h"
#include "enclosure/ids.h"
#include "enclosure/pattern.h"
#include "pattern_button.h"

class CDmEnclosurePage : public CDmBasePage {
  DECLARE_DYNAMIC(CDmEnclosurePage)
 public:
  // The list and the switches are the sheet's.
  CDmEnclosurePage(CKCadSheet* sheet, DmCodeList* codeList, int* codeListFlag, unsigned short* typeNum);
  ~CDmEnclosurePage() override;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // "作図開始": draws, then the form's own handling; the base line stays.
  void OnOK() override;

  void OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) override;
  int OnBormel_EditChanging(BORMEL_EDITCHANGE& record) override;
  void OnBormel_EditChanged(BORMEL_EDITCHANGE& record) override;
  void OnBormel_ElmPicked(BORMEL_ELMPICK& record) override;
  void OnBormel_ElmPiecePicked(BORMEL_ELMPIECEPICK& record) override;
  int OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) override;
  int OnBormel_ArrowKey(BORMEL_ARROWKEY& record) override;

  // The right-click menu: "確定", "戻る", a separator, then the DM items; 1.
  using CDmBasePage::OnFuncAppendCustomMenu;
  int OnFuncAppendCustomMenu(const KGcsrData& data, CMenu* menu) override;
  using CFuncHooks::OnFuncUpdateUI;
  int OnFuncUpdateUI(const KGcsrData& data, CCmdUI* ui) override;
  using CDmBasePage::OnFuncExtCmd;
  int OnFuncExtCmd(const KGcsrData& data, KCmdData* cmd, unsigned int id) override;
  int OnFuncIsSelectable(UMBRELOBJ* obj) override;
  // The preview, while the cursor rests.
  using CFuncHooks::DoMarkingStay;
  void DoMarkingStay(const KGcsrData& data, CKDocView* view, CDC* dc, int flag) override;

  // The selected pattern entry, an index into the code list; -1 when the
  // button offers none.
  int GetSelectedEntry() const;
  // The controls' values: offset, pitch and width as the edits hold them
  // (their defaults 0, 8 and 1 without a value), the side 0..2 (0 when none
  // is selected).
  EnclosureLineValues GetLineValues() const;
  const EnclosureBaseLine& GetBaseLine() const { return m_baseLine; }

  // "戻る"; the base line emptied after a drawing.
  void UndoBaseLinePoint();
  void ResetBaseLine();
  // The pattern file of the selected entry: its record's parts file, or the
  // undefined pattern for an entry without a record. 0 without an entry, a
  // code database list, or a path the record's name makes.
  int GetPatternFilePath(CString& out);
  // The selected entry's pattern extent, scaled by its record (W′ along,
  // H′ across the line), and the record's default offset and side. 0
  // without an entry or a record, when the extent cannot be had, or when
  // W′ or H′ is zero before or after scaling.
  int GetPatternDefaults(double* W, double* H, double* offset, unsigned short* side);
  // The pattern's defaults into width, pitch, offset and side when `apply`
  // and the four controls enabled; without defaults, when `apply`, 0, 1, 5
  // and side 0 and the controls disabled.
  void ApplyPatternDefaults(int apply);
  // Line part 1 of `block` from the controls and the selected entry's
  // pattern; 0 when there is none.
  int FillLinePart(UMBREL* drawing, UMBRELSPCLN_PARAM* block);
  // Draws the enclosure: 1 done (also when the element was not made or the
  // drawing object could not be); 0, nothing drawn and no undo step, without
  // a drawing, division, entry or two points, or when the offset line
  // cannot be built.
  int DrawEnclosure();

 protected:
  void ReadSettings() override;
  void WriteSettings() override;
  void OnCodeListChanged() override;
  afx_msg void OnDirectionChanged();
  afx_msg void OnPatternChanged(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  void InitPatternButton();
  void FocusBaseLine() { SetActiveCtrl(enclosure::kBaseLine); }

  CKCadEdit* m_pOffset = nullptr;
  CKCadEdit* m_pPitch = nullptr;
  CKCadEdit* m_pWidth = nullptr;
  CKCadEdit* m_pBaseLine = nullptr;
  CComboBox m_Direction;
  CDmPatternCodeButton m_PatternButton;
  EnclosureBaseLine m_baseLine;
  // As read, until the controls hold them.
  EnclosureLineValues m_settings;
  int m_nKind = 0;
};
