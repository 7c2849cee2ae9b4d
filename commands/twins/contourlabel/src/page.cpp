/*
 * Runs the input of a contour label page: which field is active, what a pick means there, and when
 * a label is made. The usual path is the contour, the elevation if the contour carries none, then
 * the position; the position pick calls the caller's create function and StartOver leads back to
 * the contour. The members hold the values between events, and ControlsToValues and
 * ValuesToControls carry them from and to the controls. ReadSettings has to come before
 * InitControls, which shows the settings, and Destroy writes them back.
 */
#include "contourlabel/page.h"

#include <cmath>
#include <new>

#include "Bormel/cadgcsr.h"
#include "Bormel/functions.h"
#include "Pendrel/app.h"
#include "command/base_page.h"
#include "command/prompt_text.h"
#include "contourlabel/ids.h"
#include "contourlabel/preview.h"

using namespace contourlabel;

namespace {

// Flags of the fields: the two pick fields, the text height and offset (a
// real with one decimal) and the decimals (an integer).
constexpr DWORD kPickFlags = 16;
constexpr DWORD kRealFlags = 64;
constexpr DWORD kIntFlags = 32;
// The cursor while a value field picks elements to copy from.
constexpr unsigned short kPickElementsMode = 0x8001;
constexpr ULONG kPickElementsSelect = 0x9000;
// A picked text slanted this much or more is italic.
constexpr double kItalicSlant = 10.0;

// The same four kinds that FindLabelPosition can place a label on; a kind added to one has to be
// added to the other.
bool IsContourKind(int code) {
  return code == DELMCODE_LN || code == DELMCODE_PLN || code == DELMCODE_SPL || code == DELMCODE_BZR;
}

// One key of the arrow table: from `ctrl`, `key` moves to `to`; `needsContour`:
// only with a contour picked; `needsPosition`: only when the position field
// holds a value too.
struct ArrowMove {
  int ctrl;
  WORD key;
  int to;
  bool needsContour;
  bool needsPosition;
};

// OnArrowKey takes the first row that matches control and key, so a second row for the same pair
// would have no effect. A pair without a row is reported as not handled.
constexpr ArrowMove kArrowMoves[] = {
    {kHeight, VK_RIGHT, kDecimals, false, false},    {kHeight, VK_DOWN, kOffset, false, false},
    {kDecimals, VK_LEFT, kHeight, false, false},     {kDecimals, VK_DOWN, kOffset, false, false},
    {kOffset, VK_UP, kHeight, false, false},         {kOffset, VK_DOWN, kContour, false, false},
    {kElevation, VK_LEFT, kContour, false, false},   {kElevation, VK_UP, kOffset, false, false},
    {kElevation, VK_DOWN, kPosition, true, true},    {kContour, VK_UP, kOffset, false, false},
    {kContour, VK_RIGHT, kElevation, true, false},   {kContour, VK_DOWN, kPosition, true, true},
    {kPosition, VK_UP, kContour, false, false},
};

}  // namespace

ContourLabelPagePart::ContourLabelPagePart(CKCadPage& page, bool codeListButton)
    : m_page(page), m_nPickField(kContour) {
  page.AddCtxHelp(kFont, MakeSetPrompt("フォント"));
  page.AddCtxHelp(kContour, MakePickPrompt("標高を記入する等高線"));
  page.AddCtxHelp(kPosition, MakePickPrompt("標高を配置する場所"));
  page.AddCtxHelp(kHeight, MakeInputPrompt("作図する標高値文字の高さ"));
  page.AddCtxHelp(kDecimals, MakeInputPrompt("作図する標高値の小数桁"));
  page.AddCtxHelp(kOffset, MakeInputPrompt("作図する標高値の等高線からの離れ量"));
  page.AddCtxHelp(kElevation, MakeInputPrompt("作図する標高値の値"));
  page.AddCtxHelp(kOnContour, MakeCtxHelp("作図位置", "１点目で決定"));
  page.AddCtxHelp(kFree, MakeCtxHelp("作図位置", "画面から指示"));
  page.AddCtxHelp(kGap, "標高値文字の下の等高線を穴あけします。");
  page.AddCtxHelp(kItalic, "文字傾きの設定を行います。");
  if (codeListButton) {
    page.AddCtxHelp(kCodeListButton,
                    "分類コードを設定します。\n図形属性（レイヤー／色／線幅）及び絵柄については、分類コードの設定内容で作図されます。");
  }
  // A failed allocation leaves this null, and DrawLabelPreview then draws nothing.
  m_pPreview.reset(new (std::nothrow) DELM_STR(Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr));
}

ContourLabelPagePart::~ContourLabelPagePart() = default;

UMBREL* ContourLabelPagePart::Drawing() const {
  KCmdData* cmd = m_page.GetCmdData();
  return cmd != nullptr ? cmd->GetUMBREL() : nullptr;
}

// The caller owns the returned object; the callers here hold it in a unique_ptr. UMBREL_NONE, the
// number of no element, gives null, which they take as nothing picked.
UMBRELELM* ContourLabelPagePart::OpenElement(ULONG no) const {
  UMBREL* drawing = Drawing();
  if (drawing == nullptr || no == UMBREL_NONE) return nullptr;
  MTRX identity;
  return Bormel_CreateElm(drawing, no, &identity);
}

void ContourLabelPagePart::Activate(int ctrl) { m_page.SetActiveCtrl(ctrl); }

void ContourLabelPagePart::Exchange(CDataExchange* dx) {
  DDX_Control(dx, kFont, m_Font);
  DDX_Control(dx, kItalic, m_Italic);
}

void ContourLabelPagePart::ReadSettings(const CConditionIni& ini) { m_settings = ReadContourLabelSettings(ini); }

void ContourLabelPagePart::InitControls() {
  // The elevation and the italic switch are not part of the stored settings, so they start unset
  // whenever the page is initialised.
  m_dElevation = kNoElevation;
  m_nItalic = 0;
  m_page.CheckDlgButton(kGap, m_settings.gap ? BST_CHECKED : BST_UNCHECKED);
  UMBREL* drawing = Drawing();
  if (m_Font.m_hWnd != nullptr) m_Font.SetUp(drawing != nullptr ? drawing->Attr() : nullptr, 0);
  if ((m_pContour = m_page.AddKCadEdit(kContour)) != nullptr) {
    m_pContour->SetFlags(kPickFlags, 1);
    m_pContour->SetGcsrModeVal(0x8001, 0x8000, 0);
  }
  if ((m_pPosition = m_page.AddKCadEdit(kPosition)) != nullptr) {
    m_pPosition->SetFlags(kPickFlags, 1);
    m_pPosition->SetGcsrModeVal(1, 0, 0);
  }
  if ((m_pHeight = m_page.AddKCadEdit(kHeight)) != nullptr) {
    m_pHeight->SetFlags(kRealFlags, 1);
    m_pHeight->SetRealDecimal(1);
  }
  if ((m_pDecimals = m_page.AddKCadEdit(kDecimals)) != nullptr) m_pDecimals->SetFlags(kIntFlags, 1);
  if ((m_pOffset = m_page.AddKCadEdit(kOffset)) != nullptr) {
    m_pOffset->SetFlags(kRealFlags, 1);
    m_pOffset->SetRealDecimal(1);
  }
  // Looked up and not added, because SetUpElevationEdit is what adds this edit. The uses of the
  // pointer allow for null.
  m_pElevation = m_page.GetKCadEdit(kElevation);
  ValuesToControls();
  m_page.CheckRadioButton(kOnContour, kFree, kOnContour);
  m_nPlacement = 0;
  m_nPickField = kContour;
  Activate(kContour);
  // Stays disabled until OnElmPicked has a contour selected; StartOver disables it again after a
  // label.
  if (CWnd* position = m_page.GetDlgItem(kPosition)) position->EnableWindow(FALSE);
}

void ContourLabelPagePart::Destroy(const CConditionIni& ini) {
  // ControlsToValues does not carry the gap switch, so it is read from its button here. The page's
  // window must still exist, or GapOn answers false and the switch is stored as off.
  m_settings.gap = GapOn();
  WriteContourLabelSettings(ini, m_settings);
  m_pPreview.reset();
}

void ContourLabelPagePart::ValuesToControls() {
  if (m_Font.m_hWnd != nullptr) {
    // A font the box does not accept is replaced in the settings as well, so Destroy writes the
    // replacement and not the old number.
    if (!m_Font.CheckData(m_settings.font)) m_settings.font = m_Font.SetDefault();
    m_Font.SetData(m_settings.font);
  }
  if (m_pHeight != nullptr) m_pHeight->SetReal(m_settings.height);
  if (m_pOffset != nullptr) m_pOffset->SetReal(m_settings.offset);
  if (m_pElevation != nullptr) m_pElevation->SetLength(m_dElevation, 0);
  if (m_pDecimals != nullptr) m_pDecimals->SetInt(m_settings.decimals);
  if (m_Italic.m_hWnd != nullptr) m_Italic.SetCheck(m_nItalic != 0 ? BST_CHECKED : BST_UNCHECKED);
}

void ContourLabelPagePart::ControlsToValues() {
  if (m_Font.m_hWnd != nullptr) m_settings.font = m_Font.GetData();
  if (m_pHeight != nullptr) m_pHeight->GetReal(&m_settings.height);
  if (m_pOffset != nullptr) m_pOffset->GetReal(&m_settings.offset);
  if (m_pElevation != nullptr) m_pElevation->GetLength(&m_dElevation, 0);
  if (m_pDecimals != nullptr) m_pDecimals->GetInt(&m_settings.decimals);
  if (m_Italic.m_hWnd != nullptr) m_nItalic = m_Italic.GetCheck() != 0 ? 1 : 0;
}

ContourLabelInput ContourLabelPagePart::Input() {
  ControlsToValues();
  ContourLabelInput in;
  in.style.font = static_cast<WORD>(m_settings.font);
  in.style.height = m_settings.height;
  in.style.italic = m_nItalic != 0;
  in.elevation = m_dElevation;
  in.decimals = m_settings.decimals;
  in.offset = m_settings.offset;
  in.onContour = m_nPlacement == 0;
  return in;
}

bool ContourLabelPagePart::GapOn() const {
  return m_page.m_hWnd != nullptr && m_page.IsDlgButtonChecked(kGap) == BST_CHECKED;
}

void ContourLabelPagePart::OnCtrlSetActive(BORMEL_CTRLACTIVE& record) {
  int c = record.nCtrlID;
  if (c == kPosition) {
    // Not before the elevation and the contour: their fields instead.
    bool elsewhere = false;
    // Both tests run, and the contour's comes second: with neither an elevation nor a contour, the
    // contour field is the last one activated. This keeps the order contour, elevation, position.
    if (!IsLabelElevation(m_dElevation)) {
      Activate(kElevation);
      elsewhere = true;
    }
    if (m_pContour == nullptr || m_pContour->GetSelectElmCnt() <= 0) {
      Activate(kContour);
      elsewhere = true;
    }
    if (elsewhere) return;
  }
  // Remembered as the field to return to after the gap switch, a placement radio or a value field
  // was used. A position turned away above has already returned and is not remembered.
  if (c == kElevation || c == kContour || c == kPosition) m_nPickField = c;
  if (c == kContour || c == kPosition) {
    m_page.CKCadForm::OnBormel_CtrlSetActive(record);  // their own cursor modes
    return;
  }
  CKGcsr* cursor = m_page.GetGcsr();
  CKApp* app = KorGetApp();
  if (c == kHeight || c == kElevation || c == kFont) {
    // The host's handler keeps the form's account of the active control;
    // the cursor then picks elements to copy from.
    m_page.CKCadForm::OnBormel_CtrlSetActive(record);
    if (cursor != nullptr) cursor->SetEnabledSel(0);
    if (app != nullptr) app->EnableGcsrBar(0);
    if (cursor != nullptr) cursor->SetMode(kPickElementsMode, 1000);
    if (CKCadGcsr* cad = m_page.GetFormGcsr()) cad->SetSelectModeEx(kPickElementsSelect);
    return;
  }
  if (cursor != nullptr) cursor->SetEnabledSel(0);
  if (app != nullptr) app->EnableGcsrBar(0);
  if (cursor != nullptr) cursor->SetMode(0, 1000);
  m_page.CKCadForm::OnBormel_CtrlSetActive(record);
}

void ContourLabelPagePart::TakeElevation(UMBRELELM* contour) {
  double elevation = ContourElevation(Drawing(), contour);
  // Infinity and NaN are stored as kNoElevation too, so that a single value stands for an unset
  // elevation.
  m_dElevation = IsLabelElevation(elevation) ? elevation : kNoElevation;
  if (m_pElevation != nullptr) m_pElevation->SetLength(m_dElevation, 0);
}

// The result depends on the picked kind and the active field. A text lends its slant, height or
// font to the matching control; a line or curve gives its elevation or becomes the contour to
// label. Other kinds are ignored.
void ContourLabelPagePart::OnElmPicked(const BORMEL_ELMPICK& record) {
  std::unique_ptr<UMBRELELM> elm(OpenElement(record.nElmNo));
  if (elm == nullptr) return;
  int active = m_page.GetActiveCtrlID();
  if (elm->Code() == DELMCODE_STR) {
    // Takes in what the controls hold first; otherwise ValuesToControls below would overwrite
    // values typed in the other fields with older ones.
    ControlsToValues();
    GENESTR layout;
    if (layout.GetFrom(*elm) != 0) {
      // ApplyLabelStyle slants by 20 or 0, well to either side of the bound of 10, so a label made
      // here gives back its own switch.
      if (active == kItalic) m_nItalic = layout.slant >= kItalicSlant ? 1 : 0;
      if (active == kHeight) m_settings.height = layout.height;
      if (active == kFont) m_settings.font = layout.font;
    }
    ValuesToControls();
    return;
  }
  if (!IsContourKind(elm->Code())) return;
  if (active == kElevation) {
    TakeElevation(elm.get());
    if (IsLabelElevation(m_dElevation)) Activate(kPosition);
  } else if (active == kContour && m_pContour != nullptr) {
    // Cleared first, so that the field holds one contour and not the earlier picks as well.
    m_pContour->SelectClear();
    m_pContour->SelectElm(record.nElmNo);
    if (CWnd* position = m_page.GetDlgItem(kPosition)) position->EnableWindow(m_pContour->GetSelectElmCnt() > 0);
    // Has to come before the position is activated, because OnCtrlSetActive turns that field away
    // while the elevation is unset. A contour that carries 12.5 leads straight to the position;
    // one without data leads to the elevation field.
    TakeElevation(elm.get());
    Activate(IsLabelElevation(m_dElevation) ? kPosition : kElevation);
  }
}

void ContourLabelPagePart::OnPtPicked(const BORMEL_PTPICK& record, const CreateLabel& create) {
  if (record.nCtrlID != kPosition) return;
  ULONG no = m_pContour != nullptr ? m_pContour->GetSelectElmNoTop() : UMBREL_NONE;
  std::unique_ptr<UMBRELELM> contour(OpenElement(no));
  if (contour != nullptr && create) create(contour.get(), record.pt);
  contour.reset();
  // Runs whether or not a label was made, so a pick whose contour could not be opened also leads
  // back to the first step.
  StartOver();
}

void ContourLabelPagePart::StartOver() {
  if (m_pContour != nullptr) m_pContour->SelectClear();
  if (m_pPosition != nullptr) m_pPosition->SelectClear();
  if (CWnd* position = m_page.GetDlgItem(kPosition)) position->EnableWindow(FALSE);
  m_dElevation = kNoElevation;
  if (m_pElevation != nullptr) m_pElevation->SetLength(kNoElevation, 0);
  // Comes last, when the selection and the elevation are already cleared, so the next round starts
  // without values of the one before.
  Activate(kContour);
}

int ContourLabelPagePart::OnEditChanging(const BORMEL_EDITCHANGE& record) const {
  bool empty = record.dValue == KCADEDIT_EMPTY || !std::isfinite(record.dValue);
  switch (record.nCtrlID) {
    // Rounded before the range test, so 1.6 is tested as 2. The empty value and non-finite numbers
    // are sorted out first, because lround has no meaningful result for them.
    case kDecimals: return !empty && InDecimalsRange(static_cast<int>(std::lround(record.dValue))) ? 1 : 0;
    case kHeight:
    case kOffset: return empty ? 0 : 1;
    default: return 1;
  }
}

void ContourLabelPagePart::OnEditChanged(const BORMEL_EDITCHANGE& record) {
  if (record.nCtrlID == kElevation) {
    if (m_pElevation != nullptr) m_pElevation->GetLength(&m_dElevation, 0);
    // No check is needed here: when the position field becomes active, OnCtrlSetActive sends the
    // user back to the elevation or the contour if one is missing.
    if (!record.ShouldStayThisCtrl()) Activate(kPosition);
    return;
  }
  if (!record.ShouldStayThisCtrl()) Activate(kContour);
}

int ContourLabelPagePart::OnNextFocus(BORMEL_NEXTFOCUS& record) {
  int c = record.nCtrlID;
  if (c == kHeight || c == kDecimals || c == kOffset || c == kFont) {
    // A typed value is taken first (the host's edits take what was typed
    // when their in-place entry is fixed); the pick field as it stood is
    // then made active again.
    int pickField = m_nPickField;
    if (CKCadEdit* edit = m_page.GetKCadEdit(c); edit != nullptr && ::IsWindow(edit->m_hWnd)) {
      if (edit->BeginInPlace()) edit->FixInPlace(record.nKey, record.nFlags);
    }
    Activate(pickField);
    return 1;
  }
  if (c == kElevation) return FixEditOnNextFocus(m_page, record);
  return m_page.CKCadForm::OnBormel_NextFocus(record);
}

int ContourLabelPagePart::OnArrowKey(const BORMEL_ARROWKEY& record) {
  for (const ArrowMove& m : kArrowMoves) {
    if (m.ctrl != record.nCtrlID || m.key != record.nKey) continue;
    bool picked = m_pContour != nullptr && m_pContour->GetSelectElmCnt() > 0;
    if (m.needsContour && !picked) return 0;
    if (m.needsPosition && (m_pPosition == nullptr || m_pPosition->IsDblEmtpy())) return 0;
    CWnd* target = m_page.GetDlgItem(m.to);
    // A disabled target is not activated, but the key still counts as handled; an unmet contour or
    // position condition above returns 0 instead.
    if (target != nullptr && target->IsWindowEnabled()) Activate(m.to);
    return 1;
  }
  return 0;
}

void ContourLabelPagePart::OnPlacementChange() {
  Activate(m_nPickField);
  // 0 means on the contour and 1 free placement, the sense in which Input() reads it.
  m_nPlacement = m_page.IsDlgButtonChecked(kOnContour) == BST_CHECKED ? 0 : 1;
}

void ContourLabelPagePart::OnGapChange() { Activate(m_nPickField); }

void ContourLabelPagePart::OnFontChange() { Activate(kHeight); }

// The height, elevation and font prompts ask for an element to copy from, in step with the picking
// cursor OnCtrlSetActive gives those fields. Controls without a case get an empty prompt.
CString ContourLabelPagePart::Prompt() const {
  switch (m_page.GetActiveCtrlID()) {
    case kContour: return MakePickPrompt("標高を記入する等高線");
    case kPosition: return MakePickPrompt("標高を配置する場所");
    case kHeight: return MakePickPrompt("標高値文字の高さを取得する図形");
    case kElevation: return MakePickPrompt("標高を取得する図形");
    case kFont: return MakePickPrompt("標高値文字のフォントを取得する図形");
    default: return CString();
  }
}

bool ContourLabelPagePart::WantsPreview() const {
  return m_page.GetActiveCtrlID() == kPosition && m_pContour != nullptr &&
         m_pContour->GetSelectElmNoTop() != UMBREL_NONE;
}

void ContourLabelPagePart::DrawPreview(KCmdData* cmd, CKDocView* view, int flag, UMBRELDIVISION* division,
                                       const PT& cursor) {
  // Also makes sure that m_pContour is not null for the next line.
  if (!WantsPreview()) return;
  std::unique_ptr<UMBRELELM> contour(OpenElement(m_pContour->GetSelectElmNoTop()));
  if (contour == nullptr) return;
  // Input() reads the controls anew for each draw, so a changed height or offset shows in the next
  // preview without handling of its own.
  DrawLabelPreview(cmd, view, flag, division, m_pPreview.get(), contour.get(), Input(), cursor);
}
