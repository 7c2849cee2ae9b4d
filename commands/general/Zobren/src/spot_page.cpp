/*
 * Runs the input cycle of a spot elevation, from the placement point through the elevation to the
 * position, which triggers the drawing. Settings are loaded into m_settings, copied to the
 * controls by OnInitDialog, and from then on read back through Settings(), which both drawing and
 * saving use. The edit events decide which control comes next, and the activation handler turns
 * the focus back when an earlier value is still empty. After a position is confirmed or clicked,
 * ResetInput starts the cycle again. The elevation edit is owned by the page and has to be
 * detached before it is deleted.
 */
#include "spot_page.h"

#include <new>

#include "Bormel/functions.h"
#include "Pendrel/document.h"
#include "command/condition_sheet.h"
#include "command/plugin_entry.h"
#include "command/prompt_text.h"
#include "command/form_moves.h"
#include "zobren_ids.h"

using namespace zobren;

namespace {

constexpr DWORD kRealFlags = 64;
constexpr DWORD kIntFlags = 32;
constexpr double kMinElevation = -9999999.99999;
constexpr double kMaxElevation = 999999.99999;

// Both ends are allowed; a NaN fails both comparisons and so counts as out of range.
bool InRange(double v, double low, double high) { return v >= low && v <= high; }

void RedrawViews(CKCadForm& page) {
  if (CKDocument* document = page.GetDocument()) document->UpdateAllViews(nullptr, 0, nullptr);
}

CKCadEdit* AddEdit(CKCadForm& page, int id, DWORD flags) {
  CKCadEdit* edit = page.AddKCadEdit(id);
  if (edit != nullptr) edit->SetFlags(flags, 1);
  return edit;
}

// The preset is returned when there is no edit or when the edit holds no number, so callers need
// no null check of their own.
double RealOr(const CKCadEdit* edit, double preset) {
  double v = preset;
  return edit != nullptr && edit->GetReal(&v) ? v : preset;
}

int IntOr(const CKCadEdit* edit, int preset) {
  int v = preset;
  return edit != nullptr && edit->GetInt(&v) ? v : preset;
}

}  // namespace

IMPLEMENT_DYNAMIC(CSpotElevationPage, CGeneralPage)

BEGIN_MESSAGE_MAP(CSpotElevationPage, CGeneralPage)
  ON_WM_DESTROY()
  ON_CBN_SELCHANGE(kFont, OnBoxChange)
  ON_CBN_SELCHANGE(kMarkKind, OnBoxChange)
  ON_MESSAGE(kPositionMessage, OnPositionPicked)
END_MESSAGE_MAP()

CSpotElevationPage::CSpotElevationPage(CKCadSheet* sheet, Zentrel* form)
    : CGeneralPage(kDialog, sheet, form), m_PositionButton(g_hResourceInstance) {
  AddCtxHelp(kPlaceX, MakeXInputHelp("配意位置"));
  AddCtxHelp(kPlaceY, MakeYInputHelp("配意位置"));
  AddCtxHelp(kElevation, "作図する標高値を入力して下さい。\n標高値が登録済の図形をピックすることでその標高値を参照できます。");
  AddCtxHelp(kPosition, "配置位置を指定して下さい。\n（1～9）");
  AddCtxHelp(kPositionButton, "配置方向を指示して下さい。");
  AddCtxHelp(kSize1, "整数桁の文字サイズを入力して下さい。");
  AddCtxHelp(kSize2, "小数桁の文字サイズを入力して下さい。");
  AddCtxHelp(kDecimals, "小数桁の桁数を入力して下さい。");
  AddCtxHelp(kMarkSize, "マークサイズを入力して下さい。\n0.0を指定すると作図しません。");
  AddCtxHelp(kFont, "文字のフォントを選択して下さい。");
  AddCtxHelp(kMarkKind, "マークの種類を選択して下さい。");
}

// This covers a page whose window was never destroyed through OnDestroy; after OnDestroy the
// pointer is null and the delete does nothing.
CSpotElevationPage::~CSpotElevationPage() { delete m_pElevation; }

void CSpotElevationPage::DoDataExchange(CDataExchange* dx) {
  CGeneralPage::DoDataExchange(dx);
  DDX_Control(dx, kMarkKind, m_MarkKind);
  DDX_Control(dx, kFont, m_Font);
}

// A value out of range is replaced by its default, not moved to the nearest limit: a stored
// "Size1" of 1000 becomes 3.0, not 999.9. The font is taken unchecked here, because the list to
// check it against is not filled until OnInitDialog.
void CSpotElevationPage::ReadSettings() {
  CConditionIni ini = CConditionIni::ProfileSection(GetCmdData());
  auto real = [&](const char* key, double preset, double low, double high) {
    double v = ini.GetDouble(key, preset);
    return InRange(v, low, high) ? v : preset;
  };
  auto integer = [&](const char* key, int preset, int low, int high) {
    // The cast back to int turns a negative number carried as unsigned into a negative again, so
    // that it fails the lower limit.
    auto v = static_cast<int>(ini.GetInt(key, static_cast<unsigned>(preset)));
    return v >= low && v <= high ? v : preset;
  };
  m_settings.size1 = real("Size1", 3.0, kMinTextSize, kMaxTextSize);
  m_settings.size2 = real("Size2", 3.0, kMinTextSize, kMaxTextSize);
  m_settings.markSize = real("MSize", 1.0, 0.0, kMaxMarkSize);
  m_settings.decimals = integer("Keta", 2, 0, kMaxDecimals);
  m_settings.position = integer("Pos", 1, 1, 9);
  auto mark = static_cast<int>(ini.GetInt("Mark", kDefaultMarkKind));
  // Mark kinds are checked against what the box offers, since the page has no numeric range for
  // them.
  m_settings.markKind = CPntKindComboBox::IsOffered(mark) ? mark : kDefaultMarkKind;
  m_settings.font = static_cast<int>(ini.GetInt("Font", 0));
}

BOOL CSpotElevationPage::OnInitDialog() {
  CGeneralPage::OnInitDialog();  // reads the settings
  m_pPlace = AddXYSuite(0, kPlaceXLabel, kPlaceX, kPlaceYLabel, kPlaceY);
  if (m_pPlace != nullptr) {
    m_pPlace->SetInpModeMask(1);
    m_pPlace->SetInpMode(1);
  }
  if ((m_pSize1 = AddEdit(*this, kSize1, kRealFlags)) != nullptr) m_pSize1->SetReal(m_settings.size1);
  if ((m_pSize2 = AddEdit(*this, kSize2, kRealFlags)) != nullptr) m_pSize2->SetReal(m_settings.size2);
  if ((m_pMarkSize = AddEdit(*this, kMarkSize, kRealFlags)) != nullptr) m_pMarkSize->SetReal(m_settings.markSize);
  if ((m_pDecimals = AddEdit(*this, kDecimals, kIntFlags)) != nullptr) m_pDecimals->SetInt(m_settings.decimals);
  if ((m_pPosition = AddEdit(*this, kPosition, kIntFlags)) != nullptr) m_pPosition->SetInt(m_settings.position);
  m_pElevation = new (std::nothrow) XKCadEdit;
  if (m_pElevation != nullptr && m_pElevation->SubclassDlgItem(kElevation, this)) {
    m_pElevation->SetFlags(kRealFlags, 1);
    m_pElevation->SetRealDecimal(5);
    // Starting at 0.0 instead of empty lets the user go on to the position without typing an
    // elevation.
    m_pElevation->SetReal(0.0);
  }
  UMBREL* drawing = GetCmdData() != nullptr ? GetCmdData()->GetUMBREL() : nullptr;
  m_Font.SetUp(drawing != nullptr ? drawing->Attr() : nullptr, 0);
  // The stored font number may come from work on another drawing, so it is used only if this
  // drawing's font list has it.
  if (m_Font.CheckData(m_settings.font)) {
    m_Font.SetData(m_settings.font);
  } else {
    m_Font.SetDefault();
  }
  m_MarkKind.SetUp();
  m_MarkKind.SetData(m_settings.markKind);
  m_PositionButton.SubclassDlgItem(kPositionButton, this);
  return TRUE;
}

// Each field starts from the stored value and is replaced only where its control has something to
// give. This keeps the call usable before the controls exist and when a box has no selection,
// which shows as a negative GetData or GetCurSel.
SpotSettings CSpotElevationPage::Settings() const {
  SpotSettings s = m_settings;
  s.size1 = RealOr(m_pSize1, m_settings.size1);
  s.size2 = RealOr(m_pSize2, m_settings.size2);
  s.markSize = RealOr(m_pMarkSize, m_settings.markSize);
  s.decimals = IntOr(m_pDecimals, m_settings.decimals);
  s.position = IntOr(m_pPosition, m_settings.position);
  if (m_MarkKind.GetData() >= 0) s.markKind = m_MarkKind.GetData();
  if (m_Font.m_hWnd != nullptr && m_Font.GetCurSel() >= 0) s.font = m_Font.GetData();
  return s;
}

// The values come from the controls, so this has to run while they still exist; otherwise the
// settings as first read would be written back.
void CSpotElevationPage::WriteSettings() {
  SpotSettings s = Settings();
  CConditionIni ini = CConditionIni::ProfileSection(GetCmdData());
  ini.WriteDouble("Size1", s.size1);
  ini.WriteDouble("Size2", s.size2);
  ini.WriteDouble("MSize", s.markSize);
  ini.WriteInt("Keta", static_cast<unsigned>(s.decimals));
  ini.WriteInt("Mark", static_cast<unsigned>(s.markKind));
  ini.WriteInt("Font", static_cast<unsigned>(s.font));
  ini.WriteInt("Pos", static_cast<unsigned>(s.position));
}

void CSpotElevationPage::OnDestroy() {
  // The keys are written and the views redrawn with the edit still there.
  CGeneralPage::OnDestroy();
  // The window is detached first, since deleting a CWnd that is still attached would destroy the
  // window with it. Clearing the pointer makes Elevation() report no value and keeps the
  // destructor from deleting twice.
  if (m_pElevation != nullptr) {
    m_pElevation->UnsubclassWindow();
    delete m_pElevation;
    m_pElevation = nullptr;
  }
}

void CSpotElevationPage::OnBoxChange() {
  RedrawViews(*this);
  SetActiveCtrl(kPlaceX);
}

// The clicked position goes into the edit first, because DrawSpotElevation reads it from there
// through Settings(). The input starts again whether or not anything was drawn.
LRESULT CSpotElevationPage::OnPositionPicked(WPARAM, LPARAM position) {
  if (m_pPosition != nullptr) m_pPosition->SetInt(static_cast<int>(position));
  DrawSpotElevation();
  ResetInput();
  return 0;
}

// The null test matters: without it, a control outside any suite would match an m_pPlace that is
// null too.
bool CSpotElevationPage::IsPlacement(int ctrlId) const {
  CKCadXYSuite* suite = FindXYSuite(ctrlId);
  return suite != nullptr && suite == m_pPlace;
}

bool CSpotElevationPage::Elevation(double* value) const {
  return m_pElevation != nullptr && m_pElevation->GetReal(value) != 0;
}

// The button is switched on each activation, so leaving the position also turns its icons off. A
// redirected activation returns before the base class hears of it.
void CSpotElevationPage::OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) {
  m_PositionButton.SetEnabled(record.nCtrlID == kPosition);
  if (record.nCtrlID == kPosition && (m_pElevation == nullptr || m_pElevation->IsDblEmtpy())) {
    SetActiveCtrl(kElevation);
    return;
  }
  if (record.nCtrlID == kPlaceY && m_pPlace != nullptr && m_pPlace->GetXEdit()->IsDblEmtpy()) {
    SetActiveCtrl(kPlaceX);
    return;
  }
  CGeneralPage::OnBormel_CtrlSetActive(record);
}

// Returns 1 to accept the new value and 0 to refuse it. Real edits without a case of their own
// fall to the text size range, so 0.0 is accepted as a mark size but refused as a text size.
int CSpotElevationPage::OnBormel_EditChanging(BORMEL_EDITCHANGE& record) {
  double v = record.dValue;
  switch (record.nChangeKind) {
    case BORMEL_EC_LENGTH: return InRange(v, 0.1, 999.9999) ? 1 : 0;
    case BORMEL_EC_REAL:
      if (record.nCtrlID == kElevation) return InRange(v, kMinElevation, kMaxElevation) ? 1 : 0;
      if (record.nCtrlID == kMarkSize) return InRange(v, 0.0, kMaxMarkSize) ? 1 : 0;
      return InRange(v, kMinTextSize, kMaxTextSize) ? 1 : 0;
    case BORMEL_EC_INT:
      if (record.nCtrlID == kPosition) return InRange(v, 1, 9) ? 1 : 0;
      if (record.nCtrlID == kDecimals) return InRange(v, 0, kMaxDecimals) ? 1 : 0;
      return 1;
    default: return 1;
  }
}

// The settings edits form a chain, each naming the control after and before it, and return at
// once. What gets past the switch is treated as input for the placement point.
void CSpotElevationPage::OnBormel_EditChanged(BORMEL_EDITCHANGE& record) {
  switch (record.nCtrlID) {
    case kSize1: GoOnAfterChange(*this, record, kSize2, kSize1); return;
    case kSize2: GoOnAfterChange(*this, record, kDecimals, kSize1); return;
    case kDecimals: GoOnAfterChange(*this, record, kFont, kSize2); return;
    case kMarkSize:
      GoOnAfterChange(*this, record, kMarkKind, kFont);
      RedrawViews(*this);  // the preview shows the new size
      return;
    case kElevation: GoOnAfterChange(*this, record, kPosition, kPlaceX); return;
    case kPosition:
      // Going forward always starts a new input, but a spot elevation is drawn only if the change
      // also confirms the value. Going back returns to the elevation and draws nothing.
      if (record.ShouldGotoNextCtrl()) {
        if (record.ShouldFixData()) DrawSpotElevation();
        ResetInput();
      } else if (record.ShouldGotoPrevCtrl()) {
        SetActiveCtrl(kElevation);
      }
      return;
    default: break;
  }
  // A null text is different from an empty one: it falls through to the coordinate handling below.
  if (record.pszText != nullptr && record.pszText[0] == '\0') {
    if (KCmdData* cmd = GetCmdData()) cmd->DoExit();
    return;
  }
  if (!IsPlacement(record.nCtrlID)) return;
  if (record.nChangeKind == BORMEL_EC_X || record.nChangeKind == BORMEL_EC_Y) {
    if (record.dValue == KCADEDIT_EMPTY) {
      if (KCmdData* cmd = GetCmdData()) cmd->DoExit();
    }
    if (!record.ShouldStayThisCtrl()) {
      // One typed coordinate moves along the dialog's tab order, so going on from X reaches Y and
      // going back from Y reaches X.
      CWnd* next = GetNextDlgTabItem(GetDlgItem(record.nCtrlID), record.ShouldGotoPrevCtrl());
      if (next != nullptr) SetActiveCtrl(next->GetDlgCtrlID());
    }
  } else if (record.nChangeKind == BORMEL_EC_XY) {
    // A complete point needs no visit to Y, so the focus goes straight to the elevation.
    if (record.ShouldGotoNextCtrl()) {
      SetActiveCtrl(kElevation);
    } else if (record.ShouldGotoPrevCtrl()) {
      SetActiveCtrl(kPlaceX);
    }
  }
  // The cursor's monitor is off during the redraw, so that its moving preview is not active while
  // the views are repainted.
  if (CKGcsr* cursor = GetGcsr()) cursor->MonitorOFF();
  RedrawViews(*this);
  if (CKGcsr* cursor = GetGcsr()) cursor->MonitorON();
}

// The picked element's contour value replaces what the elevation edit holds; without an element or
// contour data that value is 0.0. The position is then the next thing to give.
void CSpotElevationPage::OnBormel_ElmPicked(BORMEL_ELMPICK& record) {
  double value = 0.0;
  UMBREL* drawing = GetCmdData() != nullptr ? GetCmdData()->GetUMBREL() : nullptr;
  MTRX matrix;
  std::unique_ptr<UMBRELELM> elm(drawing != nullptr ? Bormel_CreateElm(drawing, record.nElmNo, &matrix) : nullptr);
  UmbrelExtContData contour;
  if (elm != nullptr && GetContData(drawing, elm.get(), &contour) != 0) value = contour.value;
  elm.reset();
  if (m_pElevation != nullptr) m_pElevation->SetReal(value);
  SetActiveCtrl(kPosition);
}

int CSpotElevationPage::OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) { return FixEditOnNextFocus(*this, record); }

int CSpotElevationPage::OnBormel_ArrowKey(BORMEL_ARROWKEY& record) {
  // Each row is a key, the control it leaves and the control it reaches. The moves wrap: Up from X
  // or Y goes to the mark size, and Down from the mark size or kind goes back to X.
  static constexpr KeyMove kMoves[] = {
      {VK_LEFT, kPlaceY, kPlaceX},       {VK_LEFT, kSize2, kSize1},        {VK_LEFT, kMarkKind, kMarkSize},
      {VK_RIGHT, kPlaceX, kPlaceY},      {VK_RIGHT, kSize1, kSize2},       {VK_RIGHT, kMarkSize, kMarkKind},
      {VK_UP, kPlaceY, kMarkSize},       {VK_UP, kPlaceX, kMarkSize},      {VK_UP, kDecimals, kSize2},
      {VK_UP, kMarkSize, kFont},         {VK_UP, kMarkKind, kFont},        {VK_UP, kElevation, kPlaceX},
      {VK_UP, kPosition, kElevation},    {VK_UP, kFont, kDecimals},        {VK_DOWN, kPlaceY, kElevation},
      {VK_DOWN, kPlaceX, kElevation},    {VK_DOWN, kSize1, kDecimals},     {VK_DOWN, kSize2, kDecimals},
      {VK_DOWN, kDecimals, kFont},       {VK_DOWN, kMarkSize, kPlaceX},    {VK_DOWN, kMarkKind, kPlaceX},
      {VK_DOWN, kElevation, kPosition},  {VK_DOWN, kFont, kMarkSize},
  };
  return MoveByKey(*this, record, kMoves);
}

// The elevation and the settings are left alone, so the same value can be placed again at the next
// point. With the point empty, DoMarkingStay has no mark to show.
void CSpotElevationPage::ResetInput() {
  MonitorOFF(0);
  RedrawViews(*this);
  if (m_pPlace != nullptr) m_pPlace->Reset();
  SetActiveCtrl(kPlaceX);
}
