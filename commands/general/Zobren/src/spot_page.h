// The spot-elevation page (dialog 18001): the point where an elevation is
// written, the value (typed, or taken from a picked element's contour
// data), its text sizes, decimals, font and position around the mark, and
// the mark's kind and size.
//
// What the user does:
//  - gives the placement point (typed X then Y, or picked), then the
//    elevation, then the position (typed 1 to 9 and confirmed, or clicked on
//    the position button, whose icons live only while the position is the
//    active control). Each confirmed position writes one spot elevation
//    (spot_draw.cpp) and the input starts again from an empty point; the
//    sizes, decimals, position, kinds and the value stay. An empty point, or
//    one without value, ends the command;
//  - the position cannot be active while the elevation is empty, nor the Y
//    while the X is: the focus goes to the one before;
//  - while the cursor moves over, or rests on, the placement point the mark
//    is previewed.
// The settings ("Size1", "Size2", "MSize", "Keta", "Mark", "Font", "Pos")
// are read when the dialog is initialised, each brought into its control's
// range (else its default), and written when its window goes; the value is
// not kept.
//
// A spot elevation, one generated-group run (general/generated_group.h), in
// division coordinates: the placement point is converted first, and the
// offset and text heights are added to it as they are, so that mark and
// texts keep together in any division. In order: the point mark (kind 12),
// unless the mark size is zero; the value as one text, or as its integer
// part and its decimal part (kind 13). Each carries the elevation as
// contour data.
#pragma once

#include "Irvel/pntkind_combo.h"
#include "Ostrin/fontcombo.h"
#include "elevation_edit.h"
#include "general/general_page.h"
#include "general/generated_group.h"
#include "position_button.h"

// The page's settings as stored.
struct SpotSettings {
  double size1 = 3.0;
  double size2 = 3.0;
  double markSize = 1.0;
  int decimals = 2;
  int markKind = 3;
  int font = 0;
  int position = 1;
};

class CSpotElevationPage : public CGeneralPage {
  DECLARE_DYNAMIC(CSpotElevationPage)
 public:
  // The generation kinds of the mark and of the texts.
  static constexpr unsigned short kMarkGeneration = 12;
  static constexpr unsigned short kTextGeneration = 13;

  CSpotElevationPage(CKCadSheet* sheet, Zentrel* form);
  ~CSpotElevationPage() override;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  void OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) override;
  int OnBormel_EditChanging(BORMEL_EDITCHANGE& record) override;
  void OnBormel_EditChanged(BORMEL_EDITCHANGE& record) override;
  void OnBormel_ElmPicked(BORMEL_ELMPICK& record) override;
  void OnBormel_ElmPiecePicked(BORMEL_ELMPIECEPICK&) override {}
  int OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) override;
  int OnBormel_ArrowKey(BORMEL_ARROWKEY& record) override;

  // The mark while the cursor rests (at the placement point) and while it
  // moves over the placement point (at the cursor).
  using CFuncHooks::DoMarkingStay;
  void DoMarkingStay(const KGcsrData& data, CKDocView* view, CDC* dc, int flag) override;
  using CFuncHooks::DoMonitor;
  void DoMonitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT& p2, int flag) override;

  // The page's values now (controls; the stored values where a control
  // holds none).
  SpotSettings Settings() const;
  // Writes the spot elevation at the placement point: 1 done; 0 nothing
  // written (no point; no drawing or division; the group not stored).
  int DrawSpotElevation();
  // Empties the placement point and activates its X (the monitor off, the
  // views redrawn first).
  void ResetInput();

 protected:
  void ReadSettings() override;
  void WriteSettings() override;
  afx_msg void OnDestroy();
  afx_msg void OnBoxChange();
  afx_msg LRESULT OnPositionPicked(WPARAM, LPARAM position);
  DECLARE_MESSAGE_MAP()

 private:
  // The elements of one spot elevation at `place` (page coordinates).
  void BuildSpotElevation(const GeneratedRun& run, const PT& place);
  // A new mark at `at` (division coordinates) with the page's kind and size.
  std::unique_ptr<DELM_PT> NewMark(UMBREL* drawing, const PT& at) const;
  // The preview of the mark at `at` (page coordinates) for one view.
  void PreviewMark(CKDocView* view, const PT& at, int b, int flag);
  bool IsPlacement(int ctrlId) const;
  // The elevation, when the edit holds one.
  bool Elevation(double* value) const;

  CKCadXYSuite* m_pPlace = nullptr;  // the form's
  CKCadEdit* m_pSize1 = nullptr;
  CKCadEdit* m_pSize2 = nullptr;
  CKCadEdit* m_pMarkSize = nullptr;
  CKCadEdit* m_pDecimals = nullptr;
  CKCadEdit* m_pPosition = nullptr;
  XKCadEdit* m_pElevation = nullptr;  // the page's, made when the dialog is initialised
  CKFontComboBox m_Font;
  CPntKindComboBox m_MarkKind;
  CTextPositionButton m_PositionButton;
  SpotSettings m_settings;  // as read, until the controls hold them
};
