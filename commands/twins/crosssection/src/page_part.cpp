/*
 * Holds what the cross-section page needs for preview and creation: the edits, two grids, the
 * placement suite and the settings record. Stored values are read first, the controls are then
 * bound and filled from them, and later reads go to the controls themselves. One input builder
 * feeds both the moving preview and the finished parts, so the two use the same geometry. Finished
 * parts go to sinks given by the caller, which decide what becomes of them.
 */
#include "crosssection/page_part.h"

#include <string>

#include "command/current_division.h"
#include "command/prompt_text.h"
#include "command/shared_geometry.h"
#include "crosssection/handlers.h"
#include "crosssection/ids.h"
#include "crosssection/rubber.h"
#include "crosssection/texts.h"

using namespace crosssection;

namespace {

// Flags of the name edit (a text) and of the two length edits.
constexpr DWORD kNameFlags = 128;
constexpr DWORD kLengthFlags = 516;

}  // namespace

void CrossSectionPagePart::AddCtxHelps(CQualmorDialog& page) {
  page.AddCtxHelp(kPlaceX, MakeXInputHelp("配意位置"));
  page.AddCtxHelp(kPlaceY, MakeYInputHelp("配意位置"));
  page.AddCtxHelp(kName, "断面名称を入力して下さい。");
  page.AddCtxHelp(kGroundHeight, "地盤高を入力して下さい。");
  page.AddCtxHelp(kDl, "ＤＬ位置を入力して下さい。");
  page.AddCtxHelp(kLeftGrid, "左側の横断距離/地盤高の入力をして下さい。");
  page.AddCtxHelp(kRightGrid, "右側の横断距離/地盤高の入力をして下さい。");
  page.AddCtxHelp(kSettingsButton, "作図設定画面が開きます。");
}

void CrossSectionPagePart::Exchange(CDataExchange* dx) {
  // This attaches the grid windows, so it must run before Init, which loads their template.
  DDX_Control(dx, kLeftGrid, m_Left);
  DDX_Control(dx, kRightGrid, m_Right);
}

void CrossSectionPagePart::ReadSettings(KCmdData* cmd) {
  // Init fills the edits from m_keys, so this must run before it.
  m_settings = CrossSectionSettings(cmd);
  m_settings.Read();
  m_keys = ReadCrossSectionPageKeys(CConditionIni::ProfileSection(cmd));
}

void CrossSectionPagePart::WriteKeys(KCmdData* cmd) const {
  // Starting from the keys read earlier keeps the stored value of an edit that was not made.
  CrossSectionPageKeys keys = m_keys;
  if (m_pName != nullptr) m_pName->GetStr(&keys.name);
  if (m_pGroundHeight != nullptr) m_pGroundHeight->GetLength(&keys.groundHeight, 1);
  if (m_pDl != nullptr) m_pDl->GetLength(&keys.dl, 1);
  WriteCrossSectionPageKeys(CConditionIni::ProfileSection(cmd), keys);
}

void CrossSectionPagePart::Init(CBasePage& page) {
  m_pPlace = page.AddXYSuite(0, kPlaceXLabel, kPlaceX, kPlaceYLabel, kPlaceY);
  if (m_pPlace != nullptr) {
    m_pPlace->SetInpModeMask(1);
    // Monitor draws its preview only in this input mode 1.
    m_pPlace->SetInpMode(1);
  }
  if ((m_pName = page.AddKCadEdit(kName)) != nullptr) {
    m_pName->SetFlags(kNameFlags, 1);
    m_pName->SetStr(m_keys.name);
  }
  if ((m_pGroundHeight = page.AddKCadEdit(kGroundHeight)) != nullptr) {
    m_pGroundHeight->SetFlags(kLengthFlags, 1);
    m_pGroundHeight->SetLength(m_keys.groundHeight, 1);
  }
  if ((m_pDl = page.AddKCadEdit(kDl)) != nullptr) {
    m_pDl->SetFlags(kLengthFlags, 1);
    m_pDl->SetLength(m_keys.dl, 1);
  }
  for (CCrossSectionGrid* grid : {&m_Left, &m_Right}) {
    grid->LoadTemplate(kGridTemplate);
    grid->InitRepGrid(kGridRows);
  }
}

bool CrossSectionPagePart::PlacementPoint(PT* p) const {
  PT point(1e-16, 1e-16, 1e-16);
  // The point is read into a local first, so *p stays untouched on failure.
  if (m_pPlace == nullptr || m_pPlace->GetXY(point, 0) == 0) return false;
  *p = point;
  return true;
}

CrossSectionInput CrossSectionPagePart::Input(const PT& p) const {
  CrossSectionInput in;
  in.p = p;
  if (m_pGroundHeight != nullptr) m_pGroundHeight->GetLength(&in.groundHeight, 1);
  if (m_pDl != nullptr) m_pDl->GetLength(&in.dl, 1);
  in.left = m_Left.Rows();
  in.right = m_Right.Rows();
  in.nameOffset = m_settings.nameOffset;
  in.nameHeight = m_settings.nameHeight;
  in.dlTextHeight = m_settings.dlTextHeight;
  return in;
}

bool CrossSectionPagePart::MakeParts(const PT& p, const MTRX& stored, const CrossSectionSink& sink) const {
  CrossSectionGeometry g;
  // Nothing has reached a sink yet when the geometry fails, so false means no part was handed out.
  if (!BuildCrossSectionGeometry(Input(p), CrossSectionScalesOf(stored), &g)) return false;
  const CrossSectionSettings& s = m_settings;
  // The sides are two separate polylines that both begin at the centre ground point; a side of
  // three rows gives four points, an empty side no polyline.
  for (const std::vector<LN>* side : {&g.left, &g.right}) {
    if (!side->empty() && sink.polyline) sink.polyline(CrossSectionPart::GroundLine, CrossSectionGroundPoints(*side));
  }
  if (s.dlLineOn != 0 && sink.line) sink.line(CrossSectionPart::DlLine, g.dlLine);
  if (s.centreLineOn != 0 && sink.line) sink.line(CrossSectionPart::CentreLine, g.centreLine);
  if (!sink.text) return true;
  CString name;
  if (m_pName != nullptr) m_pName->GetStr(&name);
  sink.text(CrossSectionPart::Name, g.nameOrigin, name, s.nameHeight, s.nameFont, kNameReference);
  double dl = 0.0;
  if (m_pDl != nullptr) m_pDl->GetLength(&dl, 1);
  std::string value = CrossSectionDlText(dl);
  // Kind 1 is left, 2 right and 3 both, so 3 passes both tests and hands out the right value
  // first; 0 passes neither.
  if (s.dlKind == 2 || s.dlKind == 3) {
    sink.text(CrossSectionPart::DlValue, g.rightDlOrigin, value.c_str(), s.dlTextHeight, s.dlFont,
              kRightDlReference);
  }
  if (s.dlKind == 1 || s.dlKind == 3) {
    sink.text(CrossSectionPart::DlValue, g.leftDlOrigin, value.c_str(), s.dlTextHeight, s.dlFont,
              kLeftDlReference);
  }
  return true;
}

bool CrossSectionPagePart::RedirectSetActive(CBasePage& page, const BORMEL_CTRLACTIVE& record) {
  // Y cannot be entered before X: while X is empty, activating Y sends the page to X, and true
  // tells the caller it was redirected.
  if (record.nCtrlID != kPlaceY || m_pPlace == nullptr || !m_pPlace->GetXEdit()->IsDblEmtpy()) return false;
  page.SetActiveCtrl(kPlaceX);
  return true;
}

void CrossSectionPagePart::EditChanged(CBasePage& page, const BORMEL_EDITCHANGE& record,
                                       const std::function<void()>& create) {
  CrossSectionEditChanged(page, m_pPlace, record, create);
}

CString CrossSectionPagePart::Prompt(const CBasePage& page) const {
  CKCadXYSuite* suite = page.FindXYSuite(page.GetActiveCtrlID());
  // The null test matters: two null pointers would otherwise compare equal and prompt outside the
  // placement.
  return suite != nullptr && suite == m_pPlace ? MakePickXYPrompt("配置位置") : CString();
}

void CrossSectionPagePart::Monitor(const CBasePage& page, const KGcsrData& data, CKDocView* view, CDC* dc,
                                   const PT& cursor) const {
  CKCadXYSuite* suite = page.FindXYSuite(page.GetActiveCtrlID());
  if (suite == nullptr || suite->GetInpMode() != 1) return;
  KCmdData* cmd = page.GetCmdData();
  CurrentDivision current(cmd != nullptr ? cmd->GetUMBREL() : nullptr);
  // The scales come from the division's record, so without an open division there is nothing to
  // draw by.
  if (!current.IsOpen()) return;
  CrossSectionGeometry g;
  MTRX stored = GetDivisionMtrx(current.Division()->GetRec(), 1);
  // The cursor stands in for the placement point; texts are not drawn.
  if (!BuildCrossSectionGeometry(Input(cursor), CrossSectionScalesOf(stored), &g)) return;
  DrawCrossSectionRubber(dc, data, view, g, m_settings.dlLineOn != 0, m_settings.centreLineOn != 0);
}
