// The part of the catch-basin page that both catch-basin commands keep
// alike: its controls (placement point, width, height, angle, reference and
// type; ids.h), their context help, the input flow from the sizes to the
// placement point, the prompt and the rubber box. Each page holds one part,
// binds the combo in its data exchange, calls Init from OnInitDialog and
// passes its notifications on; placing a box is the page's own (its
// elements differ).
//
// The flow: a typed width is copied into the height; Enter goes on width →
// height → angle → reference, Shift+Tab back. In the placement point, an
// empty entry ends the command (DoExit); X given moves on to Y; Y given
// (unless the host says to stay) or a point picked places a box when the
// host says to fix it, and in either case the input restarts: the monitor
// off, every view redrawn, the point cleared, X active.
#pragma once

#include <functional>
#include <vector>

#include "basin/engine.h"
#include "basin/type_button.h"
#include "command/base_page.h"

class BasinPagePart {
 public:
  // The context-help texts of the controls.
  static void AddCtxHelps(CQualmorDialog& page);

  // Binds the reference combo (the page's data exchange).
  void Exchange(CDataExchange* dx);
  // The dialog's part of initialisation: the type button sized to 54 × 54
  // pixels, the placement pair, the edits and the combo items; the values
  // of `settings` shown.
  void Init(CBasePage& page, const BasinShape& settings);

  // The box as the controls give it now: the type and reference selected,
  // width and height (3.0 when an edit holds none), angle (0.0 likewise).
  BasinShape Shape() const;
  // The placement point; false when there is none or a coordinate is the
  // no-value marker 1e100 (nothing is placed then).
  bool PlacementPoint(PT* r) const;

  // A Y without its X: the X is activated instead and true returned (the
  // page then leaves the base handler out).
  bool RedirectSetActive(CBasePage& page, const BORMEL_CTRLACTIVE& record);
  // The input flow (above); `place` places one box at the placement point.
  void EditChanged(CBasePage& page, const BORMEL_EDITCHANGE& record, const std::function<void()>& place);
  // The restart after a placement.
  void Restart(CBasePage& page);
  // "配置位置の座標を指示して下さい。" while the placement point is active,
  // else empty.
  CString Prompt(const CBasePage& page) const;
  // The box at the cursor point as rubber lines, while the placement point
  // is active and takes cursor points.
  void Monitor(const CBasePage& page, const KGcsrData& data, CKDocView* view, CDC* dc, const PT& cursor) const;

 private:
  bool IsPlacement(const CBasePage& page, int ctrlId) const;

  CKCadXYSuite* m_pPlace = nullptr;  // the form's
  CKCadEdit* m_pWidth = nullptr;
  CKCadEdit* m_pHeight = nullptr;
  CKCadEdit* m_pAngle = nullptr;
  CComboBox m_Reference;
  CBasinTypeButton m_TypeButton;
};
