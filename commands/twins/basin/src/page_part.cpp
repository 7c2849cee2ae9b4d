/*
 * Runs the page's controls from set-up to placement. Init fills them from the settings; from then
 * on they are the only store of the box, and Shape and PlacementPoint read them afresh whenever
 * asked. EditChanged steers the input and calls the page's place function, and Monitor draws the
 * same shape at the cursor. Exchange has to bind the combo before Init for its items and selection
 * to be set.
 */
#include "basin/page_part.h"

#include "Pendrel/cmddata.h"
#include "Pendrel/document.h"
#include "basin/ids.h"
#include "basin/rubber.h"
#include "command/form_moves.h"
#include "command/prompt_text.h"

namespace {

const char* const kReferenceItems[] = {"1：左上", "2：左下", "3：右上", "4：右下", "5：中央"};
constexpr int kTypeButtonSize = 54;  // pixels

}  // namespace

void BasinPagePart::AddCtxHelps(CQualmorDialog& page) {
  page.AddCtxHelp(basin::kPlaceX, MakeXInputHelp("配意位置"));
  page.AddCtxHelp(basin::kPlaceY, MakeYInputHelp("配意位置"));
  page.AddCtxHelp(basin::kWidth, "枡の横サイズを指定して下さい。");
  page.AddCtxHelp(basin::kHeight, "枡の縦サイズを指定して下さい。");
  page.AddCtxHelp(basin::kAngle, "配置角度を指定して下さい。");
  page.AddCtxHelp(basin::kReference, "配置基準を指定して下さい。");
  page.AddCtxHelp(basin::kType, "枡の種類を指定して下さい。");
}

void BasinPagePart::Exchange(CDataExchange* dx) { DDX_Control(dx, basin::kReference, m_Reference); }

void BasinPagePart::Init(CBasePage& page, const BasinShape& settings) {
  ResizeDlgItem(page, basin::kType, kTypeButtonSize, kTypeButtonSize);
  m_pPlace = page.AddXYSuite(0, basin::kPlaceXLabel, basin::kPlaceX, basin::kPlaceYLabel, basin::kPlaceY);
  // The suite and the edits may be missing (null); each is then skipped here, and the readers
  // below fall back to defaults.
  if (m_pPlace != nullptr) {
    m_pPlace->SetInpModeMask(1);
    // Monitor draws the rubber box only while the active suite is in this input mode.
    m_pPlace->SetInpMode(1);
  }
  if ((m_pWidth = page.AddKCadEdit(basin::kWidth)) != nullptr) {
    m_pWidth->SetFlags(KCADEDIT_LENGTH, 1);
    m_pWidth->SetLength(settings.width, 0);
  }
  if ((m_pHeight = page.AddKCadEdit(basin::kHeight)) != nullptr) {
    m_pHeight->SetFlags(KCADEDIT_LENGTH, 1);
    m_pHeight->SetLength(settings.height, 0);
  }
  if ((m_pAngle = page.AddKCadEdit(basin::kAngle)) != nullptr) {
    m_pAngle->SetFlags(0x40000102, 1);
    m_pAngle->SetAngle(settings.angle, 0);
  }
  // The reference items belong to the template; the page puts them in.
  if (m_Reference.m_hWnd != nullptr && m_Reference.GetCount() == 0) {
    for (const char* item : kReferenceItems) m_Reference.AddString(item);
  }
  if (m_Reference.m_hWnd != nullptr) m_Reference.SetCurSel(settings.reference);
  // The button has to be attached to its window before a tool is selected in it.
  m_TypeButton.SubclassDlgItem(basin::kType, &page);
  m_TypeButton.SetType(settings.type);
}

BasinShape BasinPagePart::Shape() const {
  BasinShape shape;
  shape.type = m_TypeButton.GetType();
  // Without a combo window the reference is -1, which MakeBasinLines takes as the centre; likewise
  // a type of -1 (no tool selected) gives the frame alone.
  shape.reference = m_Reference.m_hWnd != nullptr ? m_Reference.GetCurSel() : -1;
  shape.width = LengthOr(m_pWidth, 3.0);
  shape.height = LengthOr(m_pHeight, 3.0);
  shape.angle = AngleOr(m_pAngle, 0.0);
  return shape;
}

bool BasinPagePart::PlacementPoint(PT* r) const {
  PT p;
  // *r is written only on success, so the caller's point stays as it was on false.
  if (m_pPlace == nullptr || m_pPlace->GetXY(p, 0) == 0 || p.x == KCADEDIT_EMPTY || p.y == KCADEDIT_EMPTY) {
    return false;
  }
  *r = p;
  return true;
}

bool BasinPagePart::IsPlacement(const CBasePage& page, int ctrlId) const {
  CKCadXYSuite* suite = page.FindXYSuite(ctrlId);
  // The null test matters: without a placement suite m_pPlace is null, and every control outside a
  // suite would otherwise match it.
  return suite != nullptr && suite == m_pPlace;
}

bool BasinPagePart::RedirectSetActive(CBasePage& page, const BORMEL_CTRLACTIVE& record) {
  // Only the Y edit is redirected, so activating the X below cannot redirect again.
  if (record.nCtrlID != basin::kPlaceY || m_pPlace == nullptr || !m_pPlace->GetXEdit()->IsDblEmtpy()) return false;
  page.SetActiveCtrl(basin::kPlaceX);
  return true;
}

void BasinPagePart::EditChanged(CBasePage& page, const BORMEL_EDITCHANGE& record,
                                const std::function<void()>& place) {
  switch (record.nCtrlID) {
    case basin::kWidth:
      // Every change of the width overwrites the height: 2 typed gives a 2 by 2 box, and a height
      // typed earlier is lost. An emptied width sets the height to 3.0.
      if (m_pWidth != nullptr && m_pHeight != nullptr) m_pHeight->SetLength(LengthOr(m_pWidth, 3.0), 0);
      // The last two arguments are the next and the previous control; the width, being first,
      // names itself as previous.
      GoOnAfterChange(page, record, basin::kHeight, basin::kWidth);
      return;
    case basin::kHeight: GoOnAfterChange(page, record, basin::kAngle, basin::kWidth); return;
    case basin::kAngle: GoOnAfterChange(page, record, basin::kReference, basin::kHeight); return;
    default: break;
  }
  CKCadXYSuite* suite = page.FindXYSuite(record.nCtrlID);
  if (suite == nullptr) return;
  bool placement = suite == m_pPlace;
  // The sizes and the angle have returned above, so emptying one of them does not end the command.
  // A null text is not an empty entry and goes on to the switch.
  if (record.pszText != nullptr && record.pszText[0] == '\0') {
    if (placement && page.GetCmdData() != nullptr) page.GetCmdData()->DoExit();
    return;
  }
  switch (record.nChangeKind) {
    case BORMEL_EC_X:
      if (!record.ShouldStayThisCtrl()) page.SetActiveCtrl(suite->GetYCtrlID());
      break;
    case BORMEL_EC_Y:
      // When the host says to stay, the typed Y is kept: nothing is placed and the input does not
      // restart.
      if (record.ShouldStayThisCtrl() || !placement) break;
      // place has to run before Restart, which clears the point it reads. When the host does not
      // say to fix the data, the input restarts without a box.
      if (record.ShouldFixData() && place) place();
      Restart(page);
      break;
    case BORMEL_EC_XY:
      if (!placement) break;
      if (record.ShouldFixData() && place) place();
      Restart(page);
      break;
    default: break;
  }
}

void BasinPagePart::Restart(CBasePage& page) {
  page.MonitorOFF(0);
  if (CKDocument* document = page.GetDocument()) document->UpdateAllViews(nullptr, 0, nullptr);
  if (m_pPlace != nullptr) m_pPlace->Reset();
  page.SetActiveCtrl(basin::kPlaceX);
}

CString BasinPagePart::Prompt(const CBasePage& page) const {
  return IsPlacement(page, page.GetActiveCtrlID()) ? MakePickXYPrompt("配置位置") : CString();
}

void BasinPagePart::Monitor(const CBasePage& page, const KGcsrData& data, CKDocView* view, CDC* dc,
                            const PT& cursor) const {
  CKCadXYSuite* suite = page.FindXYSuite(page.GetActiveCtrlID());
  if (suite == nullptr || suite->GetInpMode() != 1) return;
  std::vector<LN> lines;
  // The box is built at the cursor, not at the typed point, and from the current controls, so a
  // changed size shows at the next cursor move.
  MakeBasinLines(lines, Shape(), cursor);
  DrawBasinRubber(dc, data, view, lines);
}
