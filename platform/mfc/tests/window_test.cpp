/*
 * Runs dialogs without a screen, from resource script to destruction. Tests create CTestDialog
 * from the template below, act on it through simulated clicks, keys and selections or through
 * messages, and compare the order of its handlers with the shared log. Modal dialogs take their
 * input from a script queued before DoModal, or get Enter. The fixture empties the log and the
 * records before each test and pumps the queue dry after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "mfc/document.h"
#include "mfc/extension.h"
#include "mfc/gdi.h"
#include "mfc/menu.h"
#include "mfc/resource.h"
#include "mfc/testing.h"
#include "mfc/wnd.h"
#include "win/messagebox.h"
#include "win/module.h"
#include "win/testing.h"

namespace {

constexpr UINT kDialog = 9000;
constexpr int kName = 9001;
constexpr int kCount = 9002;
constexpr int kHidden = 9003;
constexpr int kCheck = 9004;
constexpr int kRadioA = 9005;
constexpr int kRadioB = 9006;
constexpr int kCombo = 9007;
constexpr int kApply = 9008;
constexpr int kLabel = 9009;
constexpr UINT kBars = 9150;
constexpr int kTrack = 9151;

// The order of the controls matters: it is both the tab order and the order of the child windows,
// so children[1] below is kName. WS_GROUP on the first radio button and on the combo box marks
// where the radio group starts and ends.
const mfc::ResourceScript kResources({
    {kDialog, "Test", 0, 0, 200, 120, WS_POPUP | WS_CAPTION | WS_VISIBLE, "ＭＳ ゴシック", 9,
     {
         mfc::LText(kLabel, "名前", 4, 4, 30, 10),
         mfc::EditText(kName, 40, 4, 60, 12, ES_AUTOHSCROLL),
         mfc::EditText(kHidden, 40, 20, 60, 12, WS_DISABLED),
         mfc::EditText(kCount, 40, 36, 60, 12),
         mfc::AutoCheckBox(kCheck, "確認", 4, 52, 50, 10),
         mfc::AutoRadioButton(kRadioA, "A", 4, 66, 30, 10, WS_GROUP | WS_TABSTOP),
         mfc::AutoRadioButton(kRadioB, "B", 40, 66, 30, 10),
         mfc::ComboBox(kCombo, 4, 80, 60, 60, CBS_DROPDOWNLIST | CBS_SORT | WS_GROUP),
         mfc::PushButton(kApply, "適用", 100, 100, 40, 14),
         mfc::DefPushButton(IDOK, "OK", 150, 100, 40, 14),
         mfc::PushButton(IDCANCEL, "キャンセル", 150, 80, 40, 14),
     }},
    {kBars, "", 0, 0, 100, 40, WS_POPUP, "ＭＳ ゴシック", 9,
     {mfc::Control(kTrack, "", TRACKBAR_CLASS, TBS_HORZ | WS_TABSTOP, 4, 4, 80, 14),
      mfc::DefPushButton(IDOK, "OK", 4, 20, 40, 14)}},
});

// Handlers append here in the order they run; tests clear it after the setup whose entries they do
// not want.
std::vector<std::string> g_log;

// A dialog that logs its handlers and exchanges its members with its controls. The starting values
// are chosen to show up in the controls: 3 in the count, a checked box, the second radio button
// and no combo item.
class CTestDialog : public CDialog {
 public:
  CTestDialog() : CDialog(kDialog) {}
  CString m_name;
  int m_count = 3;
  int m_check = 1;
  int m_radio = 1;
  int m_combo = -1;
  CEdit m_nameEdit;

  BOOL OnInitDialog() override {
    g_log.push_back("init");
    // The items must be there before the base class runs the data exchange, or an index in m_combo
    // would have nothing to select.
    CComboBox* combo = static_cast<CComboBox*>(GetDlgItem(kCombo));
    combo->AddString("b");
    combo->AddString("a");
    combo->AddString("c");
    return CDialog::OnInitDialog();
  }
  // Runs in both directions: members to controls when the dialog opens, controls to members on OK
  // or UpdateData(TRUE). The range check stands right after the exchange of its field, because a
  // failed check returns the focus to the control exchanged last.
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, kName, m_nameEdit);
    DDX_Text(dx, kName, m_name);
    DDX_Text(dx, kCount, m_count);
    DDV_MinMaxInt(dx, m_count, 0, 99);
    DDX_Check(dx, kCheck, m_check);
    // Takes the first button of the group; the member is an index from 0, so 1 means kRadioB.
    DDX_Radio(dx, kRadioA, m_radio);
    DDX_CBIndex(dx, kCombo, m_combo);
  }
  void OnOK() override {
    // Logged before the base class validates, so a refused OK shows up as well.
    g_log.push_back("ok");
    CDialog::OnOK();
  }
  void OnCancel() override {
    g_log.push_back("cancel");
    CDialog::OnCancel();
  }
  afx_msg void OnApply() { g_log.push_back("apply"); }
  // Logs the text as it stands after the change, which shows how much each key altered.
  afx_msg void OnNameChange() { g_log.push_back("change " + std::string(static_cast<LPCSTR>(Text(kName)))); }
  afx_msg void OnNameFocus() { g_log.push_back("setfocus name"); }
  afx_msg void OnNameBlur() { g_log.push_back("killfocus name"); }
  afx_msg void OnComboChange() { g_log.push_back("combo " + std::to_string(static_cast<CComboBox*>(GetDlgItem(kCombo))->GetCurSel())); }
  afx_msg LRESULT OnPing(WPARAM w, LPARAM) {
    g_log.push_back("ping " + std::to_string(w));
    return 7;
  }
  afx_msg void OnDestroy() {
    g_log.push_back("destroy dialog");
    CDialog::OnDestroy();
  }
  // Only logs and does not delete the object, since the tests keep their dialogs on the stack.
  void PostNcDestroy() override { g_log.push_back("ncdestroy dialog"); }
  CString Text(int id) {
    CString t;
    GetDlgItemText(id, t);
    return t;
  }
  DECLARE_MESSAGE_MAP()
};

constexpr UINT kPing = WM_APP + 1;

BEGIN_MESSAGE_MAP(CTestDialog, CDialog)
  ON_BN_CLICKED(kApply, OnApply)
  ON_EN_CHANGE(kName, OnNameChange)
  ON_EN_SETFOCUS(kName, OnNameFocus)
  ON_EN_KILLFOCUS(kName, OnNameBlur)
  ON_CBN_SELCHANGE(kCombo, OnComboChange)
  ON_MESSAGE(kPing, OnPing)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    mfc::ResetRecords();
  }
  // Delivers what is still posted, so that it does not reach the next test.
  void TearDown() override { mfc::PumpMessages(); }
};

TEST_F(Window, TemplateBuildsControlsInTabOrderAndDataExchangeLoadsThem) {
  CTestDialog dialog;
  ASSERT_TRUE(dialog.Create(kDialog));
  EXPECT_EQ(g_log, (std::vector<std::string>{"init", "change "}));  // DDX_Text set the empty name
  std::vector<HWND> children = mfc::ChildWindows(dialog.m_hWnd);
  ASSERT_EQ(children.size(), 11u);
  mfc::WindowInfo name = mfc::DescribeWindow(children[1]);
  EXPECT_EQ(name.id, kName);
  EXPECT_EQ(name.cls, "Edit");
  // A horizontal dialog unit is a quarter of the 6-pixel character width: 40 * 6 / 4 = 60.
  EXPECT_EQ(name.rect.left, 60);  // 40 dialog units
  EXPECT_TRUE((name.style & WS_TABSTOP) != 0);
  EXPECT_EQ(CWnd::FromHandle(children[1]), &dialog.m_nameEdit);  // DDX_Control attached it
  EXPECT_EQ(dialog.Text(kCount), "3");
  EXPECT_EQ(dialog.IsDlgButtonChecked(kCheck), 1u);
  EXPECT_EQ(dialog.IsDlgButtonChecked(kRadioB), 1u);
  // CBS_SORT puts the items in order although they were added as b, a, c.
  EXPECT_EQ(mfc::DescribeWindow(::GetDlgItem(dialog.m_hWnd, kCombo)).items, (std::vector<std::string>{"a", "b", "c"}));

  // Tab order: template order, skipping the disabled edit and the label, wrapping round.
  struct Case {
    // Each case gives the starting control, the direction (TRUE goes backwards) and the control
    // reached. From kName the disabled kHidden is passed over; from kRadioA the other radio button
    // is skipped, as a group is a single stop.
    int from;
    BOOL previous;
    int to;
  } cases[] = {{kName, FALSE, kCount},   {kCount, FALSE, kCheck}, {kCheck, FALSE, kRadioA}, {kRadioA, FALSE, kCombo},
               {IDCANCEL, FALSE, kName}, {kName, TRUE, IDCANCEL}, {kCount, TRUE, kName}};
  for (const Case& c : cases) {
    HWND next = ::GetNextDlgTabItem(dialog.m_hWnd, ::GetDlgItem(dialog.m_hWnd, c.from), c.previous);
    EXPECT_EQ(::GetDlgCtrlID(next), c.to) << c.from;
  }
  // The group ends before the combo box, so the item after kRadioB is kRadioA again.
  EXPECT_EQ(::GetDlgCtrlID(::GetNextDlgGroupItem(dialog.m_hWnd, ::GetDlgItem(dialog.m_hWnd, kRadioB), FALSE)), kRadioA);
}

// Some track bar messages have the same numbers as dialog messages, so the class of the receiving
// window has to decide what a number means. The test asks both kinds of window in turn.
TEST_F(Window, TrackBarsAnswerTheirOwnMessagesWhoseNumbersDialogsShare) {
  CDialog dialog(kBars);
  ASSERT_TRUE(dialog.Create(kBars));
  auto* track = static_cast<CSliderCtrl*>(dialog.GetDlgItem(kTrack));
  ASSERT_TRUE(track->IsKindOf(RUNTIME_CLASS(CSliderCtrl)));
  track->SetRange(1, 10);
  track->SetPos(5);
  EXPECT_EQ(track->GetRangeMin(), 1);  // TBM_GETRANGEMIN is DM_SETDEFID's number
  EXPECT_EQ(track->GetRangeMax(), 10);
  EXPECT_EQ(track->GetPos(), 5);  // TBM_GETPOS is DM_GETDEFID's
  // The high word carries a flag; the id of the default button is in the low word.
  EXPECT_EQ(LOWORD(dialog.GetDefID()), IDOK);
  dialog.DestroyWindow();
}

TEST_F(Window, SentMessagesRunAtOncePostedOnesWhenPumped) {
  CTestDialog dialog;
  ASSERT_TRUE(dialog.Create(kDialog));
  g_log.clear();
  // SendMessage returns the handler's own result, while the two posted messages wait for
  // PumpMessages, which returns how many it delivered.
  EXPECT_EQ(dialog.SendMessage(kPing, 1), 7);
  EXPECT_TRUE(dialog.PostMessage(kPing, 2));
  EXPECT_TRUE(dialog.PostMessage(kPing, 3));
  EXPECT_EQ(g_log, std::vector<std::string>{"ping 1"});
  EXPECT_EQ(mfc::PostedCount(), 2u);
  EXPECT_EQ(mfc::PumpMessages(), 2);
  EXPECT_EQ(g_log, (std::vector<std::string>{"ping 1", "ping 2", "ping 3"}));
  // A value that is no window's handle must be refused rather than queued.
  EXPECT_FALSE(::PostMessageA(reinterpret_cast<HWND>(0x1234), kPing, 0, 0));
  EXPECT_EQ(::SendMessageA(nullptr, kPing, 0, 0), 0);
}

TEST_F(Window, UserKeysGoThroughTheDialogManager) {
  CTestDialog dialog;
  ASSERT_TRUE(dialog.Create(kDialog));
  // The click gives the edit the focus; the log is cleared afterwards to drop the focus entry.
  ASSERT_TRUE(mfc::UserClick(::GetDlgItem(dialog.m_hWnd, kName)));
  g_log.clear();
  // 図 has two bytes but causes one change, so the edit receives it as a whole character, and the
  // backspace below removes it whole.
  ASSERT_TRUE(mfc::UserChars("ab図"));
  EXPECT_EQ(dialog.Text(kName), "ab図");
  ASSERT_TRUE(mfc::UserKey(VK_BACK));  // a key the dialog manager leaves to the edit does nothing here
  ASSERT_TRUE(mfc::UserChars("\b"));
  EXPECT_EQ(dialog.Text(kName), "ab");
  EXPECT_EQ(g_log, (std::vector<std::string>{"change a", "change ab", "change ab図", "change ab"}));

  g_log.clear();
  mfc::UserKey(VK_TAB);
  EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), kCount);
  // The second argument holds Shift down, so Tab goes back.
  mfc::UserKey(VK_TAB, true);
  EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), kName);
  EXPECT_EQ(g_log, (std::vector<std::string>{"killfocus name", "setfocus name"}));

  // Arrows move within the radio group and check the button reached.
  mfc::UserClick(::GetDlgItem(dialog.m_hWnd, kRadioA));
  EXPECT_EQ(dialog.GetCheckedRadioButton(kRadioA, kRadioB), kRadioA);
  mfc::UserKey(VK_DOWN);
  EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), kRadioB);
  EXPECT_EQ(dialog.GetCheckedRadioButton(kRadioA, kRadioB), kRadioB);

  g_log.clear();
  mfc::UserClick(::GetDlgItem(dialog.m_hWnd, kCheck));
  // m_check started as 1, so one click clears the box.
  EXPECT_EQ(dialog.IsDlgButtonChecked(kCheck), 0u);
  mfc::UserClick(::GetDlgItem(dialog.m_hWnd, kApply));
  mfc::UserKey(VK_RETURN);  // the focused push button
  mfc::UserClick(::GetDlgItem(dialog.m_hWnd, kName));
  mfc::UserKey(VK_RETURN);  // the default button
  mfc::UserKey(VK_ESCAPE);
  // Enter depends on the focus: on kApply it pushes that button, giving the second "apply"; in the
  // edit it pushes OK. Escape still arrives afterwards because OnOK does not destroy this modeless
  // dialog.
  EXPECT_EQ(g_log, (std::vector<std::string>{"apply", "apply", "setfocus name", "ok", "cancel"}));
  // The base OnOK copied the controls into the members.
  EXPECT_EQ(dialog.m_name, "ab");
  EXPECT_EQ(dialog.m_radio, 1);
}

TEST_F(Window, ChoosingAComboItemNotifiesTheParent) {
  CTestDialog dialog;
  ASSERT_TRUE(dialog.Create(kDialog));
  g_log.clear();
  ASSERT_TRUE(mfc::UserSelect(::GetDlgItem(dialog.m_hWnd, kCombo), 2));
  EXPECT_EQ(g_log, std::vector<std::string>{"combo 2"});
  // Three items have the indexes 0 to 2, so 3 is refused.
  EXPECT_FALSE(mfc::UserSelect(::GetDlgItem(dialog.m_hWnd, kCombo), 3));
  EXPECT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(dialog.m_combo, 2);
}

// Logs its own destruction, so that the order between parent and child can be seen.
class CChild : public CEdit {
 public:
  afx_msg void OnDestroy() {
    g_log.push_back("destroy child");
    CEdit::OnDestroy();
  }
  void PostNcDestroy() override { g_log.push_back("ncdestroy child"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CChild, CEdit)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

TEST_F(Window, DestroySendsDestroyParentFirstAndDetachesObjects) {
  CTestDialog dialog;
  ASSERT_TRUE(dialog.Create(kDialog));
  CChild child;
  // Takes kCount because kName already belongs to m_nameEdit.
  ASSERT_TRUE(child.SubclassDlgItem(kCount, &dialog));
  HWND handle = dialog.m_hWnd;
  g_log.clear();
  EXPECT_TRUE(dialog.DestroyWindow());
  // The destroy message goes from parent to child, the final one from child to parent, so a child
  // is finished before its parent.
  EXPECT_EQ(g_log, (std::vector<std::string>{"destroy dialog", "destroy child", "ncdestroy child", "ncdestroy dialog"}));
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  EXPECT_EQ(child.m_hWnd, nullptr);
  EXPECT_FALSE(::IsWindow(handle));
  EXPECT_FALSE(dialog.DestroyWindow());
}

TEST_F(Window, ModalDialogsPlayTheirScriptAndOtherwiseTakeEnter) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, "Owner", "", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100}, nullptr, 0));
  {
    CTestDialog dialog;
    dialog.m_pParentWnd = &owner;
    bool ownerDisabled = false;
    // The script is only stored here; it runs inside DoModal, once the dialog is up. That is why
    // the owner's state is noted there and checked afterwards.
    mfc::ScriptModal([&](CDialog& d) {
      ownerDisabled = !owner.IsWindowEnabled();
      mfc::UserClick(::GetDlgItem(d.m_hWnd, kName));
      mfc::UserChars("abc");
      mfc::UserClick(::GetDlgItem(d.m_hWnd, IDOK));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(owner.IsWindowEnabled());
    // The window is gone by now; the text survives in the member that OK filled.
    EXPECT_EQ(dialog.m_name, "abc");
    EXPECT_EQ(dialog.m_hWnd, nullptr);
  }
  {
    CTestDialog dialog;  // unscripted: Enter
    EXPECT_EQ(dialog.DoModal(), IDOK);
  }
  {
    CTestDialog dialog;  // Enter refused by validation, then Esc
    // 100 lies outside 0 to 99. Opening the dialog shows no message box; only Enter does, which is
    // why a single box is recorded.
    dialog.m_count = 100;
    mfc::ScriptModal(nullptr);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    auto boxes = win::MessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "0 から 99 までの整数を入力してください。");
  }
  {
    CDialog missing(4242);
    // No template has this id, so no dialog opens and no modal record is made: three records
    // remain from the blocks above.
    EXPECT_EQ(missing.DoModal(), -1);
  }
  auto records = mfc::ModalRecords();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_TRUE(records[0].scripted);
  EXPECT_FALSE(records[1].scripted);
  EXPECT_EQ(records[2].result, IDCANCEL);
  EXPECT_EQ(records[0].caption, "Test");
}

}  // namespace
