/*
 * Runs the dialog in which a flight of stairs is entered, from the first point to the creating
 * run. Confirmed edits arrive in OnBormel_EditChanged, which derives the two sizes from the
 * points, lets UpdateStepFields fit the step count and width to them, and moves the focus on.
 * OnBormel_CtrlSetActive guards the order of input by sending the focus back when the preceding
 * field is empty. Run creates the stairs and clears the input for the next flight. The stored step
 * width in m_dStepWidth is kept apart from the width edit, because the edit may show a fitted
 * value instead.
 */
#include "stairs_page.h"

#include <cmath>

#include "Wendor/number.h"
#include "command/condition_sheet.h"
#include "command/prompt_text.h"
#include "mfc/msgbox.h"

using namespace istrel;

namespace {

const char* const kTypeNames[] = {"タイプ1", "タイプ2", "タイプ3"};
const UINT kTypeBitmaps[] = {18101, 18102, 18103};
constexpr KindToolTable kStairsTypeTools{kTypeNames, kTypeBitmaps, 3, 48, 48, 3, 2};
constexpr int kTypeButtonSize = 54;  // pixels

// The sides' check boxes in the order of their keys.
constexpr int kSideBoxes[] = {kTop, kBottom, kRight, kLeft};
// Keys, check boxes and m_nSides are walked with one index, so an entry moved in one of them must
// move in the others too, or a side would take another side's setting.
const char* const kSideKeys[] = {"Uln", "Dln", "Rln", "Lln"};

DmPageSetup StairsPageSetup() {
  DmPageSetup setup;
  setup.codeListButton = kCodeListButton;
  setup.codeListMenu = kCodeListMenu;
  setup.kubunMenu = kKubunMenu;
  setup.focusAfterCodeList = kStartX;
  return setup;
}

// The names of the points, by a control of their pair.
const char* PointName(int ctrlId) {
  // The null result doubles as the test for "not a point edit": the help text and the prompt both
  // become empty strings for such a control.
  switch (ctrlId) {
    case kStartX:
    case kStartY: return "開始点";
    case kDirX:
    case kDirY: return "方向点";
    case kAreaX:
    case kAreaY: return "領域点";
    default: return nullptr;
  }
}

bool IsEmpty(const CKCadXYSuite* suite, bool x) {
  const CKCadEdit* edit = suite == nullptr ? nullptr : x ? suite->GetXEdit() : suite->GetYEdit();
  // A missing pair or edit counts as empty, so the focus check treats it like a field not yet
  // filled in.
  return edit == nullptr || edit->IsDblEmtpy();
}

// A number rounded to four decimals as the host's text form writes it.
double RoundTo4(double v) {
  char text[DTOA_MAX];
  _DtoA(&v, text, 4);
  return _AtoD(text);
}

}  // namespace

CStairsTypeButton::CStairsTypeButton() : CKindToolButton(kStairsTypeTools) {}

IMPLEMENT_DYNAMIC(CStairsPage, CDmBasePage)

BEGIN_MESSAGE_MAP(CStairsPage, CDmBasePage)
  ON_BN_CLICKED(kEven, OnLayoutChange)
  ON_BN_CLICKED(kCentre, OnLayoutChange)
  ON_BN_CLICKED(kTop, OnSideChange)
  ON_BN_CLICKED(kBottom, OnSideChange)
  ON_BN_CLICKED(kRight, OnSideChange)
  ON_BN_CLICKED(kLeft, OnSideChange)
  ON_CONTROL_RANGE(DABN_SELCHANGE, 0, 0xFFFF, OnTypeChange)
END_MESSAGE_MAP()

CStairsPage::CStairsPage(CKCadSheet* sheet, DmCodeList* codeList, int* codeListFlag)
    : CDmBasePage(kDialog, sheet, codeList, codeListFlag, StairsPageSetup()) {
  AddCtxHelp(kType, "階段の種類を選択して下さい。");
  AddCtxHelp(kEven, MakeCtxHelp("罫線", "均等配置"));
  AddCtxHelp(kCentre, MakeCtxHelp("罫線", "センタリング"));
  AddCtxHelp(kTop, MakeCtxHelp("上辺", "作図"));
  AddCtxHelp(kBottom, MakeCtxHelp("下辺", "作図"));
  AddCtxHelp(kRight, MakeCtxHelp("右辺", "作図"));
  AddCtxHelp(kLeft, MakeCtxHelp("左辺", "作図"));
  // These six have no fixed text here; OnGetCtxHelpText builds it from the point's name and the
  // axis.
  for (int id : {kStartX, kStartY, kDirX, kDirY, kAreaX, kAreaY}) AddCtxHelp(id, CTXHELP_ASK);
  AddCtxHelp(kWidth, "1段の幅を入力して下さい。\n（mm）");
  AddCtxHelp(kCount, "段数を入力して下さい。\n（0～999）");
  AddCtxHelp(kAlong, "縦のサイズを入力して下さい。\n (0.1～9999.9999mm)");
  AddCtxHelp(kAcross, "横のサイズを入力して下さい。\n（0.1～9999.9999mm）");
  AddCtxHelp(kRun, "作図を開始します。");
  AddCtxHelp(kCodeListButton,
             "分類コードを設定します。\n図形属性（レイヤー／色／線幅）及び絵柄については、分類コードの設定内容で作図されます。");
}

CStairsPage::~CStairsPage() = default;

void CStairsPage::DoDataExchange(CDataExchange* dx) {
  CDmBasePage::DoDataExchange(dx);
  DDX_Control(dx, kWidth, m_Width);
  DDX_Control(dx, kCount, m_Count);
  DDX_Control(dx, kAlong, m_Along);
  DDX_Control(dx, kAcross, m_Across);
}

BOOL CStairsPage::OnInitDialog() {
  CDmBasePage::OnInitDialog();  // reads the settings
  ResizeDlgItem(*this, kType, kTypeButtonSize, kTypeButtonSize);
  // The base call above must come first, since the members used here hold the stored settings only
  // after it. From here on the controls carry the layout, sides and type, and WriteSettings reads
  // them back from there.
  CheckRadioButton(kEven, kCentre, m_nMode != 0 ? kEven : kCentre);
  for (int i = 0; i < 4; ++i) CheckDlgButton(kSideBoxes[i], m_nSides[i] != 0 ? BST_CHECKED : BST_UNCHECKED);
  m_TypeButton.SubclassDlgItem(kType, this);
  m_TypeButton.SetKind(m_nKind);

  m_pStart = AddXYSuite(0, kStartXLabel, kStartX, kStartYLabel, kStartY);
  m_pDirection = AddXYSuite(0, kDirXLabel, kDirX, kDirYLabel, kDirY);
  m_pArea = AddXYSuite(0, kAreaXLabel, kAreaX, kAreaYLabel, kAreaY);
  for (CKCadXYSuite* suite : {m_pStart, m_pDirection, m_pArea}) {
    if (suite == nullptr) continue;
    suite->SetInpModeMask(1);
    suite->SetInpMode(1);
  }
  if (m_Width.m_hWnd != nullptr) {
    m_Width.SetFlags(0x104, 1);
    m_Width.SetLength(m_dStepWidth, 0);
  }
  if (m_Count.m_hWnd != nullptr) m_Count.SetFlags(0x20, 1);
  for (CKCadEdit* size : {&m_Along, &m_Across}) {
    if (size->m_hWnd == nullptr) continue;
    size->SetFlags(0x104, 1);
    size->SetRealDecimal(1);
  }
  // Nothing can be sized or run until an area point is complete; OnBormel_EditChanged then enables
  // these fields.
  EnableStepFields(FALSE);
  return TRUE;
}

void CStairsPage::ReadSettings() {
  CConditionIni ini = CConditionIni::ProfileSection(GetCmdData());
  // An absent key gives the default width, and so does a stored value out of range. Absent sides
  // read as drawn, an absent layout as centring.
  m_dStepWidth = ini.GetDouble("Pitch", kDefaultWidth);
  if (!InLengthRange(m_dStepWidth)) m_dStepWidth = kDefaultWidth;
  m_nMode = static_cast<int>(ini.GetInt("Mode", 0));
  for (int i = 0; i < 4; ++i) m_nSides[i] = static_cast<int>(ini.GetInt(kSideKeys[i], 1));
  m_nKind = static_cast<int>(ini.GetInt("Kind", 0));
}

void CStairsPage::WriteSettings() {
  CConditionIni ini = CConditionIni::ProfileSection(GetCmdData());
  // The member is written and not the edit, which may show a fitted width: with 3 typed and a size
  // of 10 divided evenly the edit shows 3.3333, while 3 is what gets stored.
  ini.WriteDouble("Pitch", m_dStepWidth);
  ini.WriteInt("Mode", Checked(kEven) ? 1 : 0);
  for (int i = 0; i < 4; ++i) ini.WriteInt(kSideKeys[i], Checked(kSideBoxes[i]) ? 1 : 0);
  ini.WriteInt("Kind", static_cast<unsigned>(m_TypeButton.GetKind()));
}

bool CStairsPage::Checked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }

void CStairsPage::OnOK() {
  Run();
  CDmBasePage::OnOK();
}

CString CStairsPage::OnGetCtxHelpText(int ctrlId) {
  const char* name = PointName(ctrlId);
  if (name == nullptr) return CString();
  bool x = ctrlId == kStartX || ctrlId == kDirX || ctrlId == kAreaX;
  return x ? MakeXInputHelp(name) : MakeYInputHelp(name);
}

CString CStairsPage::GetPromptText(const KGcsrData&, CKDocView*) {
  const char* name = PointName(GetActiveCtrlID());
  return name != nullptr ? MakePickPrompt(name) : CString();
}

void CStairsPage::EnableStepFields(BOOL enable) {
  for (int id : {kRun, kWidth, kCount, kAlong, kAcross}) {
    if (CWnd* ctrl = GetDlgItem(id)) ctrl->EnableWindow(enable);
  }
}

void CStairsPage::RedrawViews() {
  if (CKDocument* document = GetDocument()) document->UpdateAllViews(nullptr, 0, nullptr);
}

// Points, sizes and steps.

int CStairsPage::ReadPoint(CKCadXYSuite* suite, PT& pt) {
  if (suite == nullptr) return 0;
  PT p;
  // Both coordinates are tested as well as the result, so a pair with just one of them filled in
  // is no point.
  if (suite->GetXY(p, 1) == 0 || p.x == KCADEDIT_EMPTY || p.y == KCADEDIT_EMPTY) return 0;
  p.x = RoundTo4(p.x);
  p.y = RoundTo4(p.y);
  // Reading has a side effect: the rounded point goes back into the pair and is then read again,
  // so the caller gets what the pair now holds. The preview functions read points this way too. On
  // failure pt is left as it was.
  suite->SetXY(p, 1);
  if (suite->GetXY(p, 0) == 0 || p.x == KCADEDIT_EMPTY || p.y == KCADEDIT_EMPTY) return 0;
  pt = p;
  return 1;
}

int CStairsPage::ReadStartPoint(PT& pt) { return ReadPoint(m_pStart, pt); }
int CStairsPage::ReadDirectionPoint(PT& pt) { return ReadPoint(m_pDirection, pt); }
int CStairsPage::ReadAreaPoint(PT& pt) { return ReadPoint(m_pArea, pt); }

namespace {

int LengthOf(const CKCadEdit& edit, double& v) {
  double value = KCADEDIT_EMPTY;
  // The window test covers an edit that is not attached to a control. On failure v keeps the
  // caller's value.
  if (edit.m_hWnd == nullptr || edit.GetLength(&value, 0) == 0) return 0;
  v = value;
  return 1;
}

}  // namespace

int CStairsPage::GetSizeAlong(double& v) const { return LengthOf(m_Along, v); }
int CStairsPage::GetSizeAcross(double& v) const { return LengthOf(m_Across, v); }
int CStairsPage::GetStepWidth(double& v) const { return LengthOf(m_Width, v); }

int CStairsPage::GetStepCount(int& n) const {
  int value = 0;
  if (m_Count.m_hWnd == nullptr || m_Count.GetInt(&value) == 0) return 0;
  n = value;
  return 1;
}

int CStairsPage::CalcStepCount(int& count, double& width) const {
  double v = 0.0, w = 0.0;
  if (GetSizeAlong(v) == 0 || GetStepWidth(w) == 0) return 0;
  int n = 0;
  double stepWidth = w;
  // A size equal to the width, or below it, leaves n at 0 and the width unchanged. Past this test
  // v / w is above 1, so rounding gives at least 1 and the division by n below cannot meet zero.
  if (v > w && !_f_iszero(v) && !_f_iszero(w)) {
    if (Checked(kEven)) {
      // Size 11 and width 3 give 3.67, rounded to 4 steps of 2.75.
      n = _f_round(v / w);
      stepWidth = v / n;
    } else {
      double whole = 0.0;
      // Cut off, not rounded, so that the steps fit inside the size: 11 and 3 give 3 whole steps
      // of 3, and the remaining 2 become the margins.
      std::modf(v / w, &whole);
      n = _f_round(whole);
    }
  }
  // Size 1000 with width 0.5 would give 2000 steps: nothing is written then, and UpdateStepFields
  // leaves both edits as they are.
  if (n < 0 || n > kMaxCount) return 0;
  count = n;
  width = stepWidth;
  return 1;
}

void CStairsPage::UpdateStepFields() {
  int count = 0;
  double width = 0.0;
  if (CalcStepCount(count, width) == 0) return;
  // CalcStepCount takes its width from this same edit, so in even division the fitted width is the
  // input of the next call, until the stored width is put back on activation or reset.
  if (m_Width.m_hWnd != nullptr) m_Width.SetLength(width, 0);
  if (m_Count.m_hWnd != nullptr) m_Count.SetInt(count);
}

int CStairsPage::Run() {
  EnableStepFields(FALSE);
  CKGcsr* cursor = GetGcsr();
  // Cursor monitoring is off while the stairs are created and the message is shown. The input is
  // cleared after a failure as well, so the user starts again from the first point in both cases.
  if (cursor != nullptr) cursor->MonitorOFF();
  int result = CreateStairs();
  if (result == 0) AfxMessageBox("正しい形状を指定してください。", MB_OK, 0);
  ResetInput();
  if (cursor != nullptr) cursor->MonitorON();
  return result;
}

void CStairsPage::ResetInput() {
  CKGcsr* cursor = GetGcsr();
  if (cursor != nullptr) cursor->MonitorOFF();
  // Start X is a control for which OnBormel_CtrlSetActive demands no predecessor, so the focus can
  // stay there although the points are about to be emptied.
  SetActiveCtrl(kStartX);
  for (CKCadXYSuite* suite : {m_pStart, m_pDirection, m_pArea}) {
    if (suite != nullptr) suite->Reset();
  }
  if (m_Along.m_hWnd != nullptr) m_Along.SetLength(KCADEDIT_EMPTY, 0);
  if (m_Across.m_hWnd != nullptr) m_Across.SetLength(KCADEDIT_EMPTY, 0);
  if (m_Width.m_hWnd != nullptr) m_Width.SetLength(m_dStepWidth, 0);
  if (m_Count.m_hWnd != nullptr) m_Count.SetInt(0);
  RedrawViews();
  // Monitoring comes back with the next input, also when no run follows.
  if (cursor != nullptr) cursor->MonitorON();
}

// Options.

void CStairsPage::AfterOptionChange() {
  PT p1, p2, p3;
  bool all = ReadStartPoint(p1) != 0 && ReadDirectionPoint(p2) != 0 && ReadAreaPoint(p3) != 0;
  // The count is where Enter starts the run, so with complete points an option can be changed and
  // the stairs created at once.
  SetActiveCtrl(all ? kCount : kStartX);
  RedrawViews();
}

void CStairsPage::OnLayoutChange() {
  // The layout decides how count and width are derived, so they are refitted before the views are
  // redrawn; sides and type do not affect them.
  UpdateStepFields();
  AfterOptionChange();
}

void CStairsPage::OnSideChange() { AfterOptionChange(); }

void CStairsPage::OnTypeChange(UINT) {
  RedrawViews();
  AfterOptionChange();
}

// Notifications.

void CStairsPage::OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) {
  int id = record.nCtrlID;
  int back = 0;
  // Each point field looks just one field back, and the size and step fields look at the area X.
  // Zero in back means that the focus may stay, which relies on control ids being nonzero.
  switch (id) {
    case kStartY: back = IsEmpty(m_pStart, true) ? kStartX : 0; break;
    case kDirX: back = IsEmpty(m_pStart, false) ? kStartY : 0; break;
    case kDirY: back = IsEmpty(m_pDirection, true) ? kDirX : 0; break;
    case kAreaX: back = IsEmpty(m_pDirection, false) ? kDirY : 0; break;
    case kAreaY: back = IsEmpty(m_pArea, true) ? kAreaX : 0; break;
    case kWidth:
    case kCount:
    case kAlong:
    case kAcross: back = IsEmpty(m_pArea, true) ? kStartX : 0; break;
    default: break;
  }
  // Replaces a fitted width by the stored one, so that the user edits the value last confirmed,
  // for example 3 and not 3.3333.
  if (id == kWidth && m_Width.m_hWnd != nullptr) m_Width.SetLength(m_dStepWidth, 0);
  if (back != 0) {
    SetActiveCtrl(back);
    return;
  }
  if (CKGcsr* cursor = GetGcsr()) {
    CKCadXYSuite* suite = FindXYSuite(id);
    PT start;
    // The cursor gets the start point only while the direction point is being entered; otherwise
    // null is passed, so that a start point given earlier is not kept for another field.
    if (suite != nullptr && suite == m_pDirection && suite->GetInpMode() == 1 && ReadStartPoint(start) != 0) {
      cursor->SetDmyForwardPt(&start, nullptr, 1);
    } else {
      cursor->SetDmyForwardPt(nullptr, nullptr, 1);
    }
  }
  CDmBasePage::OnBormel_CtrlSetActive(record);
}

int CStairsPage::OnBormel_EditChanging(BORMEL_EDITCHANGE& record) {
  // Zero is allowed, as CalcStepCount yields it for a size too small for a step. Changes that are
  // neither integers nor lengths of the three fields below pass without a range test.
  if (record.nChangeKind == BORMEL_EC_INT) return record.dValue >= 0 && record.dValue <= kMaxCount ? 1 : 0;
  bool length = record.nCtrlID == kWidth || record.nCtrlID == kAlong || record.nCtrlID == kAcross;
  if (record.nChangeKind == BORMEL_EC_LENGTH && length) return InLengthRange(record.dValue) ? 1 : 0;
  return 1;
}

void CStairsPage::FocusTabNeighbour(int ctrlId, bool previous) {
  // GetNextDlgTabItem passes over disabled controls, so the step fields are reached this way only
  // after they have been enabled.
  CWnd* next = GetNextDlgTabItem(GetDlgItem(ctrlId), previous ? TRUE : FALSE);
  if (next != nullptr) SetActiveCtrl(next->GetDlgCtrlID());
}

void CStairsPage::OnBormel_EditChanged(BORMEL_EDITCHANGE& record) {
  bool next = record.ShouldGotoNextCtrl() != 0;
  switch (record.nCtrlID) {
    case kWidth: {
      double w = 0.0;
      // Must come before UpdateStepFields, which may overwrite the edit with the fitted width; in
      // the other order that fitted width would become the stored one.
      if (GetStepWidth(w) != 0) m_dStepWidth = w;
      UpdateStepFields();
      SetActiveCtrl(next ? kCount : kAcross);
      RedrawViews();
      return;
    }
    case kAlong:
      UpdateStepFields();
      SetActiveCtrl(next ? kAcross : kAreaY);
      return;
    case kAcross:
      UpdateStepFields();
      SetActiveCtrl(next ? kCount : kAlong);
      return;
    case kCount:
      if (next) {
        if (record.ShouldFixData()) Run();
      } else {
        SetActiveCtrl(kWidth);
        RedrawViews();
      }
      return;
    default: break;
  }
  CKCadXYSuite* suite = FindXYSuite(record.nCtrlID);
  // An emptied field ends here, before sizes are derived from points that are no longer complete.
  if (record.pszText != nullptr && record.pszText[0] == '\0') {
    if (suite == nullptr) return;
    if (suite == m_pStart) {
      GetCmdData()->DoExit();
    } else {
      ResetInput();
    }
    return;
  }
  if (suite == nullptr) return;
  PT p1, p2, p3;
  if (ReadStartPoint(p1) != 0 && ReadDirectionPoint(p2) != 0 && ReadAreaPoint(p3) != 0) {
    LN sides[4];
    int isLeft = 0;
    if (FrameFromPoints(p1, p2, p3, sides[0], sides[1], sides[2], sides[3], isLeft)) {
      // P1 (0,0), P2 (10,0) and P3 (5,3) put the foot at (5,0), giving 5 along and 3 across.
      // Confirming a point field with all three points complete thus replaces sizes typed earlier;
      // if the frame fails, they stay.
      if (m_Along.m_hWnd != nullptr) m_Along.SetLength(_f_length(sides[0].sp, sides[0].ep), 0);
      if (m_Across.m_hWnd != nullptr) m_Across.SetLength(_f_length(sides[2].sp, sides[2].ep), 0);
    }
  }
  // Comes after the sizes are set, because the count is derived from the size edit.
  UpdateStepFields();

  // The area point complete: the sizes, the steps and the run are offered.
  auto enableOnArea = [&] {
    PT area;
    if (suite == m_pArea && suite->GetXY(area, 0) != 0 && area.x != KCADEDIT_EMPTY && area.y != KCADEDIT_EMPTY) {
      EnableStepFields(TRUE);
    }
  };
  bool previous = record.ShouldGotoPrevCtrl() != 0;
  switch (record.nChangeKind) {
    // With both coordinates changed together the focus goes on to the next point as a whole; a
    // single coordinate moves one control in tab order instead.
    case BORMEL_EC_XY:
      if (suite == m_pStart) {
        if (next) SetActiveCtrl(kDirX);
        else if (previous) SetActiveCtrl(kStartX);
      } else if (suite == m_pDirection) {
        if (next) SetActiveCtrl(kAreaX);
        else if (previous) SetActiveCtrl(kDirX);
      } else if (suite == m_pArea) {
        enableOnArea();
        if (next) SetActiveCtrl(kCount);
        else if (previous) SetActiveCtrl(kAreaX);
      }
      return;
    case BORMEL_EC_Y:
      if (record.pt.y == KCADEDIT_EMPTY) GetCmdData()->DoExit();
      // Has to precede the focus move after the switch, which would otherwise skip the fields that
      // are still disabled.
      enableOnArea();
      break;
    case BORMEL_EC_X:
      if (record.pt.x == KCADEDIT_EMPTY) GetCmdData()->DoExit();
      break;
    default: return;
  }
  if (!record.ShouldStayThisCtrl()) FocusTabNeighbour(record.nCtrlID, previous);
}

int CStairsPage::OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) { return FixEditOnNextFocus(*this, record); }

int CStairsPage::OnBormel_ArrowKey(BORMEL_ARROWKEY& record) {
  struct Move {
    WORD key;
    int from, to;
  };
  // The fields act as rows of two: the three points, the two sizes, then width and count. Up and
  // down land on the left field of the neighbouring row, so down from start Y goes to direction X.
  // A key and field not listed go to the base class.
  static constexpr Move kMoves[] = {
      {VK_LEFT, kStartY, kStartX},  {VK_LEFT, kDirY, kDirX},     {VK_LEFT, kAreaY, kAreaX},
      {VK_LEFT, kAcross, kAlong},   {VK_LEFT, kCount, kWidth},   {VK_UP, kDirX, kStartX},
      {VK_UP, kDirY, kStartX},      {VK_UP, kAreaX, kDirX},      {VK_UP, kAreaY, kDirX},
      {VK_UP, kAlong, kAreaX},      {VK_UP, kAcross, kAreaX},    {VK_UP, kWidth, kAlong},
      {VK_UP, kCount, kAlong},      {VK_UP, kRun, kAlong},       {VK_RIGHT, kStartX, kStartY},
      {VK_RIGHT, kDirX, kDirY},     {VK_RIGHT, kAreaX, kAreaY},  {VK_RIGHT, kAlong, kAcross},
      {VK_RIGHT, kWidth, kCount},   {VK_DOWN, kStartX, kDirX},   {VK_DOWN, kStartY, kDirX},
      {VK_DOWN, kDirX, kAreaX},     {VK_DOWN, kDirY, kAreaX},    {VK_DOWN, kAreaX, kAlong},
      {VK_DOWN, kAreaY, kAlong},    {VK_DOWN, kAlong, kWidth},   {VK_DOWN, kAcross, kWidth},
  };
  for (const Move& m : kMoves) {
    if (m.key == record.nKey && m.from == record.nCtrlID) {
      SetActiveCtrl(m.to);
      return 1;
    }
  }
  return CDmBasePage::OnBormel_ArrowKey(record);
}
