// The page of the covering band and wall/fence/hedge commands (dialog
// 18001): one patterned line drawn along a base line picked from line
// elements, with its distance from the base line, width, pitch, side and
// pattern kind. The two commands differ only in what PatternLineStyle
// holds and in their kind button; everything else is this class.
//
// What the user does:
//  - picks lines, polylines and special lines in the base-line field: each
//    accepted pick extends the base line (enclosure/engine.h); "戻る" takes
//    the last point back;
//  - sets offset, width and pitch (refused outside their ranges; a fixed
//    width, and a new kind, set the pitch to width × 8), the side and the
//    kind;
//  - draws: Enter in the base-line field or "確定" (the base line emptied
//    for the next one), or the button "作図開始" (the base line kept);
//    Enter in an empty base-line field ends the command.
// While the cursor rests the line is previewed as it would be drawn.
// The keys Ofset, Pitch, Width, Angle and Kind (section: the profile name)
// are read when the dialog is initialised, each brought into its control's
// range (else its default: 0, 8, 1, 0, 0), and written when its window
// goes.
//
// Drawing (MakeCoveringLine) is one undo step: the special line with the
// attributes of the style's generation kind appended to the current
// division, realised into its pattern pieces (DELM_SPCLN::Realize), those
// on the base line removed when the offset is exactly 0, the step titled
// with the profile name, the line drawn.
#pragma once

#include "Rastel/button.h"
#include "enclosure/engine.h"
#include "enclosure/pattern.h"
#include "general/general_page.h"
#include "mfc/resource.h"

// The page's dialog template (dialog 18001), with `widthLabel` before the
// width edit; the commands register it in their resource script.
mfc::DialogTemplate PatternLineDialogTemplate(const char* widthLabel);

// What one command makes of the page.
struct PatternLineStyle {
  const char* const* files;  // the pattern file of each kind (system folder, "SpecLn")
  int kinds;                 // kinds 0..kinds-1
  bool pitchFromPattern;     // kinds 1 and 2 draw at the pattern's proportions
  unsigned short genKind;    // the generation kind of the line
  bool backFromBaseLine;     // "previous" in the base-line field activates the pitch
  const char* kindHelp;      // the context help of the kind button
};

class CPatternLinePage : public CGeneralPage {
  DECLARE_DYNAMIC(CPatternLinePage)
 public:
  // `style` must outlive the page (the commands' are constants).
  CPatternLinePage(CKCadSheet* sheet, Zentrel* form, const PatternLineStyle& style);
  ~CPatternLinePage() override;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // "作図開始": draws, then the form's own handling; the base line stays.
  void OnOK() override;

  void OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) override;
  int OnBormel_EditChanging(BORMEL_EDITCHANGE& record) override;
  void OnBormel_EditChanged(BORMEL_EDITCHANGE& record) override;
  void OnBormel_ElmPicked(BORMEL_ELMPICK& record) override;
  void OnBormel_ElmPiecePicked(BORMEL_ELMPIECEPICK&) override {}
  int OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) override;
  int OnBormel_ArrowKey(BORMEL_ARROWKEY& record) override;

  // The right-click menu: "確定" and "戻る"; the undo menu: nothing (the
  // host's is not shown).
  using CFuncHooks::OnFuncAppendCustomMenu;
  int OnFuncAppendCustomMenu(const KGcsrData& data, CMenu* menu) override;
  using CFuncHooks::OnFuncAppendUndoMenu;
  int OnFuncAppendUndoMenu(const KGcsrData& data, CMenu* menu) override;
  using CFuncHooks::OnFuncUpdateUI;
  int OnFuncUpdateUI(const KGcsrData& data, CCmdUI* ui) override;
  using CFuncHooks::OnFuncExtCmd;
  int OnFuncExtCmd(const KGcsrData& data, KCmdData* cmd, unsigned int id) override;
  int OnFuncIsSelectable(UMBRELOBJ* obj) override;
  // The preview (DrawCoveringPreview), while the cursor rests.
  using CFuncHooks::DoMarkingStay;
  void DoMarkingStay(const KGcsrData& data, CKDocView* view, CDC* dc, int flag) override;

  // The kind the button shows (0..kinds-1), and selecting one.
  virtual int GetKind() const = 0;
  virtual void SetKind(int kind) = 0;

  // The controls' values: offset, pitch and width as the edits hold them
  // (their defaults 0, 8 and 1 without a value), the side 0 or 1 (0 when
  // none is selected).
  EnclosureLineValues GetLineValues() const;
  const EnclosureBaseLine& GetBaseLine() const { return m_baseLine; }

  // Line part 1 of `block` from the controls and the kind's pattern: 1; 0,
  // the block unchanged, for a kind outside the style's, a pattern file the
  // drawing has not registered or that does not load or has no extent, or
  // (kinds 1 and 2 of a style that derives it) a pitch width × (pattern
  // width / pattern height) that is not positive and finite. The pitch field
  // is not changed.
  int LookUpCoveringPattern(UMBREL* drawing, UMBRELSPCLN_PARAM* block);
  // Draws the line along the base line: 1 done; 0 nothing made (under two
  // points, no pattern, no drawing or division, the line not made; or the
  // division refused it, the undo block then closed with nothing in it).
  int MakeCoveringLine();
  // Draws into `view` the line MakeCoveringLine would make, not stored;
  // nothing with under two points or no pattern.
  void DrawCoveringPreview(CKDocView* view, int flag);

 protected:
  void ReadSettings() override;
  void WriteSettings() override;
  // The kind button, subclassed on 18026.
  virtual CDAButton& KindButton() = 0;
  afx_msg void OnDirectionChanged();
  afx_msg void OnKindChanged(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  void PitchFromWidth();
  void ResetBaseLine();

  const PatternLineStyle& m_style;
  CKCadEdit* m_pOffset = nullptr;
  CKCadEdit* m_pPitch = nullptr;
  CKCadEdit* m_pWidth = nullptr;
  CKCadEdit* m_pBaseLine = nullptr;
  CComboBox m_Direction;
  EnclosureBaseLine m_baseLine;
  // As read, until the controls hold them.
  EnclosureLineValues m_settings;
  int m_nKind = 0;
};
