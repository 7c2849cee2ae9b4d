// A test plug-in of the sheet form: a condition sheet whose active page the
// client-form lookup gives. Its pages, in the order the mode button cycles
// them: 23000 records every hook and notification (probe_hooks.h), 23001
// overrides no hook, 23002 is a page of another class. The sub-command number
// chooses the command function's forwarding: 2 stairs, 3 enclosure, 4
// elevation label, 5 slope symbols, any other element combine; 99 makes the command
// function's constructor throw, 98 the sheet's, 97 the second page's.
#include <new>
#include <stdexcept>
#include <string>

#include "command/command_plugin.h"
#include "Pendrel/testing.h"
#include "mfc/resource.h"
#include "probe_hooks.h"

namespace {

using probe::kDefaultPage;
using probe::kHookPage;
using probe::kModeButton;
using probe::kOtherPage;
using probe::kPick;   // an element pick edit
using probe::kValue;  // a length edit
// Builds a condition sheet of three pages and writes what happens to it into the trace the tests
// compare. The sub-command number picks the forwarding table or the constructor that throws. The
// command function creates the sheet, which reads its shared value and then adds its pages. On the
// hook page a length goes from the settings to m_dValue, from there into an edit, and back from
// the edit to the settings.
constexpr char kSection[] = "SkeletonSheetProbe";

// The pages share one set of control ids, so a test can use kValue or kModeButton whichever of
// them is shown.
std::vector<mfc::DialogItem> PageItems() {
  std::vector<mfc::DialogItem> items = probe::CommonControls();
  items.push_back(mfc::EditText(kValue, 4, 16, 50, 12, ES_AUTOHSCROLL));
  items.push_back(mfc::EditText(kPick, 60, 16, 50, 12, ES_AUTOHSCROLL));
  items.push_back(mfc::PushButton(kModeButton, "Button1", 4, 32, 40, 14));
  items.push_back(mfc::PushButton(IDCANCEL, "ｷｬﾝｾﾙ", 50, 32, 40, 14));
  return items;
}

const mfc::ResourceScript kResources({
    {kHookPage, "", 0, 0, 200, 50, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9, PageItems()},
    {kDefaultPage, "", 0, 0, 200, 50, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9, PageItems()},
    {kOtherPage, "", 0, 0, 200, 50, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9, PageItems()},
});

void Record(const std::string& event) { pendrel::Record(event); }

class CHookPage : public probe::TProbeHooks<CNotifyPage> {
 public:
  explicit CHookPage(CKCadSheet* sheet) : TProbeHooks(kHookPage, sheet) {}
  int GetModeButtonId() override { return kModeButton; }

  BOOL OnInitDialog() override {
    TProbeHooks::OnInitDialog();
    m_pValue = AddKCadEdit(kValue);
    m_pValue->SetFlags(0x104, 1);
    // ReadSettings must have filled m_dValue by now, or the edit would start at 0 instead of the
    // stored length or the default 1.5.
    m_pValue->SetLength(m_dValue, 0);
    CKCadEdit* pick = AddKCadEdit(kPick);
    pick->SetFlags(KCADEDIT_PICK, 1);
    pick->SetGcsrModeVal(0x8001, 0, 0);
    // The tests start with kValue active: a click on kPick then gives the kill record for 105
    // before the set record for 106.
    SetActiveCtrl(kValue);
    return TRUE;
  }

  // The answer 0 leaves the host's own handling to run, so its SetMode record falls between this
  // hook's record and that of OnPageCtrlSetActiveEnd.
  int OnPageCtrlSetActive(BORMEL_CTRLACTIVE& r) override { return Hook("OnPageCtrlSetActive", r.nCtrlID, 0); }
  void OnPageCtrlSetActiveEnd(BORMEL_CTRLACTIVE& r) override { Hook("OnPageCtrlSetActiveEnd", r.nCtrlID, 0); }
  int OnPageCtrlKillActive(BORMEL_CTRLACTIVE& r) override { return Hook("OnPageCtrlKillActive", r.nCtrlID, 0); }
  int OnPageEditChanging(BORMEL_EDITCHANGE& r) override {
    // The answer 0 refuses the typed value: OnPageEditChanged is then not called and monitoring
    // stays on. The answer 1 accepts it.
    return Hook("OnPageEditChanging", r.nCtrlID, Checked(probe::kRefuse) ? 0 : 1);
  }
  void OnPageEditChanged(BORMEL_EDITCHANGE& r) override { Hook("OnPageEditChanged", r.nCtrlID, 0); }
  // Every arrow key that gets here is recorded, but only VK_UP is answered with 1.
  int OnPageArrowKey(BORMEL_ARROWKEY& r) override { return Hook("OnPageArrowKey", r.nCtrlID, r.nKey == VK_UP); }
  int OnPageNextFocus(BORMEL_NEXTFOCUS& r) override {
    // The answer 1 on kHandled keeps the focus there. The answer 0 passes Enter on, so from
    // kRefuse the host moves to kOwnSelect.
    return Hook("OnPageNextFocus", r.nCtrlID, r.nCtrlID == probe::kHandled);
  }
  void OnPageElmPiecePicked(BORMEL_ELMPIECEPICK& r) override { Hook("OnPageElmPiecePicked", r.nCtrlID, 0); }
  // Highlights the picked element.
  void OnPageElmPicked(BORMEL_ELMPICK& r) override {
    // The number recorded here is the element's, not a control id. Hook takes an int, so a number
    // above the int range would not be recorded as the tests spell it.
    Hook("OnPageElmPicked", static_cast<int>(r.nElmNo), 0);
    // The element made here belongs to this method, so it is deleted once the highlight is drawn.
    // A null result draws nothing and leaves only the record.
    if (UMBRELELM* elm = Bormel_CreateElm(GetCmdData()->GetUMBREL(), r.nElmNo, nullptr)) {
      DrawSelectObj(elm, 5);
      delete elm;
    }
  }
  CString GetCtxHelpText(int ctrlId) override { return ctrlId == kValue ? MakeInputPrompt("値") : CString(); }
  // Fixes the typed value, as the pages do.
  void DoEditNextFocus(int ctrlId, unsigned short key, int flags) override {
    Record("page DoEditNextFocus " + std::to_string(ctrlId) + " " + std::to_string(key) + " " +
           std::to_string(flags));
    CKCadEdit* edit = GetKCadEdit(ctrlId);
    // The value is fixed only if the control is an edit and BeginInPlace succeeds. Enter on a
    // typed "2.5" arrives as key 13 with flags 0 and leaves "2.500" in the edit.
    if (edit != nullptr && edit->BeginInPlace()) edit->FixInPlace(key, static_cast<DWORD>(flags));
  }

 protected:
  void ReadSettings() override {
    m_dValue = CConditionIni(GetCmdData(), kSection).GetDouble("PageValue", 1.5);
    Record("page ReadSettings");
  }
  void WriteSettings() override {
    double v = 0;
    // Without an edit, or when its text gives no length, nothing is written and the stored value
    // stays. The record below is made in either case.
    if (m_pValue != nullptr && m_pValue->GetLength(&v, 0)) CConditionIni(GetCmdData(), kSection).WriteDouble("PageValue", v);
    Record("page WriteSettings");
  }

 private:
  // Passes the result through, so a hook can record and answer in one expression: kValue with
  // VK_UP records "page OnPageArrowKey 105" and returns 1. These records carry no template id,
  // unlike those of TProbeHooks.
  int Hook(const char* name, int id, int result) {
    Record(std::string("page ") + name + " " + std::to_string(id));
    return result;
  }

  CKCadEdit* m_pValue = nullptr;
  double m_dValue = 0;
};

// Gives 0 when there is no command data or no definition, which TableFor turns into the combine
// table.
int SubCommand(KCmdData* cmd) { return cmd != nullptr && cmd->m_pCmdDef != nullptr ? cmd->m_pCmdDef->m_nSubCmdNo : 0; }

class CDefaultPage : public CNotifyPage {
 public:
  explicit CDefaultPage(CKCadSheet* sheet) : CNotifyPage(kDefaultPage, sheet) {
    // Thrown after the base is built and after the sheet has added its first page, so this tests
    // unwinding from a partly filled sheet.
    if (SubCommand(sheet->GetCmdData()) == 97) throw std::bad_alloc();
  }
  int GetModeButtonId() override { return kModeButton; }
  BOOL OnInitDialog() override {
    CNotifyPage::OnInitDialog();
    AddKCadEdit(kValue)->SetFlags(0x104, 1);
    return TRUE;
  }
};

// Derives from CKCadPage directly, without CNotifyPage, so it has to pass the resource instance
// itself.
class COtherPage : public CKCadPage {
 public:
  explicit COtherPage(CKCadSheet* sheet) : CKCadPage(g_hResourceInstance, kOtherPage, sheet) {}
  int GetModeButtonId() override { return kModeButton; }
};

class CProbeSheet : public CConditionSheet {
 public:
  CProbeSheet(CKCadGcsr* cursor, CWnd* parent) : CConditionSheet(cursor, parent) {
    // Comes before the settings are read and a page is added, so a run with 98 leaves no "sheet
    // read" record.
    if (SubCommand(GetCmdData()) == 98) throw std::bad_alloc();
    m_dShared = CConditionIni(GetCmdData(), kSection).GetDouble("Shared", 0.001);
    Record("sheet read");
    // The order of these calls is the order in which the mode button cycles the pages, and the
    // tests expect the hook page first.
    AddNewPage<CHookPage>(this);
    AddNewPage<CDefaultPage>(this);
    AddNewPage<COtherPage>(this);
  }

 protected:
  void WriteSettings() override {
    CConditionIni(GetCmdData(), kSection).WriteDouble("Shared", m_dShared);
    Record("sheet WriteSettings");
  }

 private:
  double m_dShared = 0;
};

// Runs while the base constructor's argument is evaluated. With 99 the command function is never
// constructed, so its destructor does not run and leaves no record.
const ForwardingTable& TableFor(KCmdData* cmd) {
  switch (SubCommand(cmd)) {
    case 2: return forwarding::kStairs;
    case 3: return forwarding::kEnclosure;
    case 4: return forwarding::kElevLabel;
    case 5: return forwarding::kNr;
    case 99: throw std::runtime_error("no command function");
    default: return forwarding::kCombine;
  }
}

class CProbeGcsrFunc : public CPlugInGcsrFunc {
 public:
  explicit CProbeGcsrFunc(KCmdData* cmd) : CPlugInGcsrFunc(cmd, TableFor(cmd)) {}
  ~CProbeGcsrFunc() override { Record("~CProbeGcsrFunc"); }
  int CreateMainFrame() override { return CreateMainFrameOf<CProbeSheet>(); }
};

constexpr command::HelpEntry kHelp[] = {{0, "SkeletonSheetProbe.dll", 0, "ｼｰﾄ試験ｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ"}};

}  // namespace

constinit const command::PluginDescription command::kPluginDescription = {
    .help = kHelp,
    .newFunction = &command::NewFunction<CProbeGcsrFunc>,
};
