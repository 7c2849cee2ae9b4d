/*
 * Tests that drive a two-page sheet with simulated keys, clicks and messages and then compare the
 * recorded events, edit changes and window texts. The fixture builds frame, cursor and sheet for
 * each test. Page A's overrides log to the shared event list or to two global vectors, and they
 * steer the focus between controls, so an expected event order reflects both the library's calls
 * and these overrides. The last test works on a lone edit without a window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Bormel/bormel.h"
#include "Pendrel/pendrel.h"
#include "Pendrel/testing.h"
#include "mfc/resource.h"
#include "mfc/testing.h"
#include "win/testing.h"

namespace {

constexpr UINT kPageA = 200;
constexpr UINT kPageB = 300;
constexpr int kTolerance = 201;
constexpr int kPick = 202;
constexpr int kNext = 203;
constexpr int kCombo = 204;
constexpr int kX = 205;
constexpr int kY = 206;
constexpr int kOther = 301;

const mfc::ResourceScript kResources({
    {kPageA, "", 0, 0, 160, 80, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9,
     {
         mfc::EditText(kTolerance, 4, 4, 40, 12),
         mfc::EditText(kPick, 4, 20, 40, 12),
         mfc::EditText(kNext, 4, 36, 40, 12),
         mfc::ComboBox(kCombo, 60, 4, 40, 60, CBS_DROPDOWNLIST),
         mfc::EditText(kX, 60, 20, 40, 12),
         mfc::EditText(kY, 60, 36, 40, 12),
     }},
    {kPageB, "", 0, 0, 160, 80, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9, {mfc::EditText(kOther, 4, 4, 40, 12)}},
});

// Copying a record copies only its pszText pointer, so the text goes into a string of its own.
// Both vectors grow together, and the same index refers to the same change.
std::vector<BORMEL_EDITCHANGE> g_changes;
std::vector<std::string> g_texts;

class CPageA : public CKCadPage {
 public:
  explicit CPageA(CKCadSheet* sheet) : CKCadPage(kResources.Module(), kPageA, sheet) {}
  int GetModeButtonId() override { return 0; }
  // The tests rely on this starting state: 0.001 in the tolerance field, an empty pick list, the
  // combo box on its first entry and the focus on the tolerance.
  BOOL OnInitDialog() override {
    CKCadForm::OnInitDialog();
    tolerance = AddKCadEdit(kTolerance);
    tolerance->SetFlags(0x104, 1);
    tolerance->SetLength(0.001, 0);
    pick = AddKCadEdit(kPick);
    pick->SetFlags(0x10, 1);
    // The first two values turn up in the expected events when this field becomes active: 0x8001
    // as "SetMode 32769 1000" and 0x8380 in "SetSelectModeEx 0x8380".
    pick->SetGcsrModeVal(0x8001, 0x8380, 0);
    AddKCadEdit(kNext);
    suite = AddXYSuite(0, 0, kX, 0, kY);
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kCombo));
    combo->AddString("a");
    combo->AddString("b");
    combo->SetCurSel(0);
    SetActiveCtrl(kTolerance);
    return TRUE;
  }
  BOOL OnSetActive() override {
    pendrel::Record("page A set");
    return CKCadPage::OnSetActive();
  }
  BOOL OnKillActive() override {
    pendrel::Record("page A kill");
    return CKCadPage::OnKillActive();
  }
  // 203 needs something in 202 first.
  void OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) override {
    // The nested SetActiveCtrl runs while 203 is still being activated. Returning without the base
    // call leaves the work of the base class to the activation of 202.
    if (record.nCtrlID == kNext && pick->GetSelectElmCnt() == 0) {
      SetActiveCtrl(kPick);
      return;
    }
    CKCadPage::OnBormel_CtrlSetActive(record);
  }
  int OnBormel_EditChanging(BORMEL_EDITCHANGE& record) override {
    // Returning 0 refuses the value: 0.0005 is below the range, 0.5 is inside it. Both limits are
    // accepted, and other kinds of change or other controls pass unchecked.
    if (record.nChangeKind == BORMEL_EC_LENGTH && record.nCtrlID == kTolerance) {
      return record.dValue >= 0.001 && record.dValue <= 99.999;
    }
    return 1;
  }
  void OnBormel_EditChanged(BORMEL_EDITCHANGE& record) override {
    g_changes.push_back(record);
    g_texts.push_back(record.pszText != nullptr ? record.pszText : "(none)");
  }
  int OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) override {
    // Ordinary edits fix their value with the key and flags of the record, which is how
    // ShouldGotoPrevCtrl and ShouldGotoNextCtrl later get their answer. The focus stays put, since
    // 1 is returned without moving it. The pick field and controls that aren't edits take the base
    // class's way.
    CKCadEdit* edit = GetKCadEdit(record.nCtrlID);
    if (edit != nullptr && edit != pick) {
      if (edit->BeginInPlace()) edit->FixInPlace(record.nKey, record.nFlags);
      return 1;
    }
    return CKCadPage::OnBormel_NextFocus(record);
  }
  int OnBormel_ArrowKey(BORMEL_ARROWKEY& record) override {
    // A nonzero result means the page has used the key. With 0 the control gets it, as the combo
    // box does in the test below.
    if (record.nCtrlID == kTolerance && record.nKey == VK_DOWN) return SetActiveCtrl(kPick);
    return 0;
  }
  void OnBormel_ElmPicked(BORMEL_ELMPICK& record) override { pick->SelectElm(record.nElmNo); }
  CKCadEdit* tolerance = nullptr;
  CKCadEdit* pick = nullptr;
  CKCadXYSuite* suite = nullptr;
};

class CPageB : public CKCadPage {
 public:
  explicit CPageB(CKCadSheet* sheet) : CKCadPage(kResources.Module(), kPageB, sheet) {}
  int GetModeButtonId() override { return 0; }
  BOOL OnSetActive() override {
    pendrel::Record("page B set");
    return CKCadPage::OnSetActive();
  }
  BOOL OnKillActive() override {
    pendrel::Record("page B kill");
    return CKCadPage::OnKillActive();
  }
};

class CSheet : public CKCadSheet {
 public:
  CSheet(CKCadGcsr* cursor, CWnd* parent) : CKCadSheet(cursor, parent) {
    // Order matters: the page added first is the one active after Create, and NextPage goes on to
    // the second.
    AddPage(a = new CPageA(this));
    AddPage(b = new CPageB(this));
  }
  CPageA* a;
  CPageB* b;
};

class CFunc : public CKCadGcsrFunc {};

// The frame's objects around one sheet.
class Form : public ::testing::Test {
 protected:
  // The records are global, so they are cleared before anything is built; otherwise a test would
  // see the events of the one before it.
  void SetUp() override {
    pendrel::ResetRecords();
    mfc::ResetRecords();
    g_changes.clear();
    g_texts.clear();
    frame.CreateFrame("Korva");
    app.SetMainFrame(&frame);
    cursor = new CKCadGcsr(&doc, new CFunc, &cmd);
    ASSERT_TRUE(cursor->SetMode(0, 1000));
    sheet = new CSheet(cursor, &frame);
    // The function object gets the sheet before Create, which activates the first page.
    cursor->GetCadGcsrFunc()->m_pMainFrame = sheet;
    ASSERT_EQ(sheet->Create(), 1);
  }
  void TearDown() override {
    // The window goes before its object. The function object's pointer to the sheet is then
    // cleared, so that deleting the cursor can't reach a deleted sheet, and the messages still
    // queued are pumped last.
    sheet->DestroyWindow();
    delete sheet;
    cursor->GetCadGcsrFunc()->m_pMainFrame = nullptr;
    delete cursor;
    mfc::PumpMessages();
  }
  // Gives the events after the first entry equal to the mark, so each mark in a test needs a
  // different text. If the mark is absent, the whole list comes back and the comparison shows it.
  std::vector<std::string> Since(const std::string& mark) {
    std::vector<std::string> all = pendrel::Events();
    auto it = std::find(all.begin(), all.end(), mark);
    return it == all.end() ? all : std::vector<std::string>(it + 1, all.end());
  }
  // Looks among the children of page A only; controls of page B aren't found.
  HWND Item(int id) { return ::GetDlgItem(sheet->a->m_hWnd, id); }

  CKApp app;
  CKFrameWnd frame;
  CKDocument doc;
  KCmdDef def;
  TKorvaHelpManager help;
  KCmdData cmd{&doc, &def, &help};
  CKCadGcsr* cursor = nullptr;
  CSheet* sheet = nullptr;
};

TEST_F(Form, PageSwitchingKillsTheOldPageBeforeTheNewOneIsSetActive) {
  EXPECT_EQ(sheet->GetActivePage(), sheet->a);
  EXPECT_EQ(cursor->GetCadGcsrFunc()->GetClientForm(), sheet->a);
  pendrel::Record("mark");
  sheet->NextPage();
  // The old page and its control are told first, then the new page and its control, and the cursor
  // mode is set last. The mode belongs to the control gaining the focus.
  EXPECT_EQ(Since("mark"), (std::vector<std::string>{"PageKillActive 200", "page A kill", "CtrlKillActive 201",
                                                     "PageSetActive 300", "page B set", "CtrlSetActive 301",
                                                     "SetMode 0 1000"}));
  EXPECT_EQ(cursor->GetCadGcsrFunc()->GetClientForm(), sheet->b);
  EXPECT_FALSE(::IsWindowVisible(sheet->a->m_hWnd));
  pendrel::Record("back");
  sheet->NextPage();  // the first page comes back with its active control
  EXPECT_EQ(Since("back"), (std::vector<std::string>{"PageKillActive 300", "page B kill", "CtrlKillActive 301",
                                                     "PageSetActive 200", "page A set", "CtrlSetActive 201",
                                                     "SetMode 0 1000"}));
}

TEST_F(Form, SetActiveCtrlKillsTheControlLosingTheFocusBeforeSettingTheOneGainingIt) {
  CPageA* page = sheet->a;
  pendrel::Record("mark");
  // The call succeeds although the focus ends on another control than the one asked for. 203 is
  // announced but gets no kill event, since it never finished becoming active.
  EXPECT_EQ(page->SetActiveCtrl(kNext), 1);  // redirected to 202, which is not told twice
  EXPECT_EQ(Since("mark"), (std::vector<std::string>{"CtrlKillActive 201", "CtrlSetActive 203", "CtrlSetActive 202",
                                                     "SetMode 32769 1000", "SetSelectModeEx 0x8380"}));
  EXPECT_EQ(page->GetActiveCtrlID(), kPick);
  EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), kPick);
  // An unknown control number gives 0.
  EXPECT_EQ(page->SetActiveCtrl(4242), 0);
  pendrel::Record("click");
  mfc::UserClick(Item(kX));  // the user's click activates the same way
  EXPECT_EQ(Since("click"), (std::vector<std::string>{"CtrlKillActive 202", "CtrlSetActive 205", "SetMode 0 1000"}));
}

TEST_F(Form, TypedValuesAreTakenWhenFixedAndRefusedValuesStayAsText) {
  CPageA* page = sheet->a;
  ASSERT_EQ(::GetDlgCtrlID(::GetFocus()), kTolerance);
  ::SendMessageA(Item(kTolerance), EM_SETSEL, 0, -1);
  // The whole text was selected just before, so the typed characters replace it rather than being
  // added to it.
  mfc::UserChars("0.0005");
  mfc::UserKey(VK_RETURN);
  double v = 0;
  EXPECT_TRUE(page->tolerance->GetLength(&v, 0));
  // A refusal leaves three things to check: the stored value is still the initial one, the typed
  // text stays for correction, and no change is reported.
  EXPECT_DOUBLE_EQ(v, 0.001);  // refused
  EXPECT_EQ(mfc::DescribeWindow(Item(kTolerance)).text, "0.0005");
  EXPECT_TRUE(g_changes.empty());

  ::SendMessageA(Item(kTolerance), EM_SETSEL, 0, -1);
  mfc::UserChars("0.5");
  // The second argument holds Shift down, so this Tab asks for the previous control and doesn't
  // count as fixing the data.
  mfc::UserKey(VK_TAB, true);
  ASSERT_EQ(g_changes.size(), 1u);
  EXPECT_EQ(g_changes[0].nChangeKind, BORMEL_EC_LENGTH);
  EXPECT_DOUBLE_EQ(g_changes[0].dValue, 0.5);
  EXPECT_TRUE(g_changes[0].ShouldGotoPrevCtrl());
  EXPECT_FALSE(g_changes[0].ShouldFixData());
  // The record carries the text as typed, while the window shows the accepted value rewritten with
  // three decimals.
  EXPECT_EQ(g_texts[0], "0.5");
  EXPECT_EQ(mfc::DescribeWindow(Item(kTolerance)).text, "0.500");

  mfc::UserKey(VK_RETURN);  // nothing typed: the value as it is, without a text
  ASSERT_EQ(g_changes.size(), 2u);
  EXPECT_TRUE(g_changes[1].ShouldFixData() && g_changes[1].ShouldGotoNextCtrl());
  EXPECT_EQ(g_texts[1], "(none)");

  mfc::UserChars("7");  // typed, then the control is left: the text goes back
  // Leaving the control drops the typed 7 without asking the page, so the number of changes stays
  // at 2.
  page->SetActiveCtrl(kX);
  EXPECT_EQ(mfc::DescribeWindow(Item(kTolerance)).text, "0.500");
  EXPECT_EQ(g_changes.size(), 2u);
}

TEST_F(Form, KeysPicksAndPointsReachThePage) {
  CPageA* page = sheet->a;
  mfc::UserKey(VK_DOWN);  // the page moves on
  EXPECT_EQ(page->GetActiveCtrlID(), kPick);
  mfc::UserKey(VK_TAB);  // the pick field: the host moves on in tab order
  EXPECT_EQ(page->GetActiveCtrlID(), kPick);  // 203 sends it back: nothing is picked
  doc.AddBoard(std::make_unique<KDocBoard_UmbrelElm>(PT(1, 2), 7u, 1, 0));
  // The message makes the page read the document's board. Element 7 goes through
  // OnBormel_ElmPicked into the pick list, which is what lets the next Tab reach 203 instead of
  // being sent back.
  EXPECT_EQ(::SendMessageA(page->m_hWnd, KMSG_DOCBOARDUPDATE, reinterpret_cast<WPARAM>(&doc), 0), 1);
  doc.ClearBoard();
  EXPECT_TRUE(page->pick->IsSelectElm(7));
  mfc::UserKey(VK_TAB);
  EXPECT_EQ(page->GetActiveCtrlID(), kNext);

  page->SetActiveCtrl(kCombo);
  mfc::UserKey(VK_DOWN);  // the page declines: the combo box moves
  EXPECT_EQ(mfc::DescribeWindow(Item(kCombo)).curSel, 1);

  page->SetActiveCtrl(kY);
  BORMEL_PTPICK pick;
  pick.nCtrlID = kY;
  pick.pt = PT(12.5, -3);
  // The control number decides where the point goes: 206 is the y field of the suite, so both
  // coordinates land there and one change without a text is reported.
  page->SendPtPicked(pick);
  PT p;
  EXPECT_TRUE(page->suite->GetXY(p, 0));
  EXPECT_EQ(p, PT(12.5, -3));
  ASSERT_FALSE(g_changes.empty());
  EXPECT_EQ(g_changes.back().nChangeKind, BORMEL_EC_XY);
  EXPECT_EQ(g_changes.back().pszText, nullptr);
}

TEST_F(Form, HostFunctionsOpenElementsInPageCoordinatesAndSelectAreas) {
  UMBREL* drawing = doc.GetUMBREL();
  UMBRELROOT root(drawing);
  UMBRELDIVISION division(drawing, root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
  division.GetRec()->mtrx = MTRX(2, 0, 0, 2, 100, 0);  // page = 2 * division + (100, 0)
  // The matrix and its flag are set together and flushed before the elements are appended and read
  // back through the division.
  division.GetRec()->flag |= UMBRELDIV_MTRX;
  ASSERT_TRUE(division.Flush());
  DELM_LN line(drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
  line.SetLn(0, LN(PT(0, 0), PT(5, 0)));
  ULONG lineNo = division.Append(&line);
  DELM_CRL circle(drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
  circle.SetCrcl(0, CRCL(PT(10, 10), 1));
  ULONG circleNo = division.Append(&circle);

  MTRX m;
  std::unique_ptr<UMBRELELM> elm(Bormel_CreateElm(drawing, lineNo, &m));
  ASSERT_NE(elm, nullptr);
  EXPECT_DOUBLE_EQ(m.m[4], 100);
  // The unknown element fails without touching the matrix, which was already checked above.
  EXPECT_EQ(Bormel_CreateElm(drawing, 9999, &m), nullptr);
  UMBRELELM* e = nullptr;
  UMBRELDIVISION* d = nullptr;
  ASSERT_TRUE(Bormel_CreateElmAndDivision(drawing, circleNo, &e, &d));
  EXPECT_EQ(d->GetNo(), division.GetNo());
  delete e;
  delete d;
  // Both pointers still hold deleted addresses here. That is harmless, because the function
  // overwrites them with null before it looks up the element.
  EXPECT_FALSE(Bormel_CreateElmAndDivision(drawing, 9999, &e, &d));
  EXPECT_EQ(e, nullptr);

  CKCadPieceFig fig;
  UMBRELSELECT_PIECE piece;
  piece.elmNo = lineNo;
  piece.kind = 2;
  ASSERT_TRUE(fig.Setup(drawing, piece, 0));
  // The piece comes out in page coordinates: the end point (5, 0) becomes 2 * 5 + 100 = 110 and 2
  // * 0 = 0.
  EXPECT_EQ(fig.m_Ln.ep, PT(110, 0));
  piece.elmNo = circleNo;
  piece.kind = 32;
  ASSERT_TRUE(fig.Setup(drawing, piece, 0));
  // The centre (10, 10) becomes (2 * 10 + 100, 2 * 10) = (120, 20), and the radius 1 is scaled to
  // 2.
  EXPECT_EQ(fig.m_Crcl.c, PT(120, 20));
  EXPECT_DOUBLE_EQ(fig.m_Crcl.r, 2);
  piece.kind = 16;  // a circle has no arc piece
  EXPECT_FALSE(fig.Setup(drawing, piece, 0));
  // A failed Setup leaves kind 0, not the kind of the circle set up before it.
  EXPECT_EQ(fig.GetKind(), 0);

  // An area selection into the active pick edit, through the function's filter.
  sheet->a->SetActiveCtrl(kPick);
  CKDocView view;
  RECTX box;
  // The box is in page coordinates and holds both elements: the line from x = 100 to 110 at y = 0,
  // and the circle from 118 to 122 across and 18 to 22 in height.
  box.x1 = 90;
  box.y1 = -5;
  box.x2 = 130;
  box.y2 = 30;
  KGcsrData& data = cursor->GetData();
  EXPECT_EQ(cursor->GetCadGcsrFunc()->DoSelectProc(data, &cmd, &view, UMBRELSELECT_AREA(box)), 1);
  EXPECT_EQ(sheet->a->pick->GetSelectElmCnt(), 2);
  box.x1 = 500;
  box.x2 = 600;
  win::ResetMessageBoxes();
  // The result is 1 even when the box is empty, so the beep is what tells this case from a
  // successful selection.
  EXPECT_EQ(cursor->GetCadGcsrFunc()->DoSelectProc(data, &cmd, &view, UMBRELSELECT_AREA(box)), 1);
  EXPECT_EQ(win::BeepRecords().size(), 1u);  // nothing there

  CDC dc;
  mfc::CreateRecordingDC(dc, "view");
  mfc::ResetDcCalls();
  Bormel_DrawRubber(&dc, data, LN(PT(1, 1), PT(4, 5)));
  auto calls = mfc::DcCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].op, "LineTo");
  // Drawing the same line twice in this mode restores the pixels beneath, which is how a rubber
  // line is erased.
  EXPECT_EQ(calls[1].rop, R2_NOTXORPEN);
  EXPECT_EQ(calls[1].pen.color, data.markColor);
  EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);  // put back
}

TEST(Edit, ThePickListKeepsEachElementOnceInOrder) {
  CKCadEdit edit;  // no window: the list changes draw nothing
  EXPECT_TRUE(edit.SelectElm(5));
  EXPECT_TRUE(edit.SelectElm(3));
  EXPECT_FALSE(edit.SelectElm(5));
  EXPECT_EQ(edit.GetSelectElmCnt(), 2);
  EXPECT_TRUE(edit.UnSelectElm(5));
  EXPECT_FALSE(edit.IsSelectElm(5));
  EXPECT_FALSE(edit.UnSelectElm(5));
  EXPECT_TRUE(edit.SelectElm(5));
  // An element taken out and added again goes to the end, so 3 now comes before 5.
  EXPECT_EQ(edit.GetSelectElmNo(0), 3u);
  EXPECT_EQ(edit.GetSelectElmNo(1), 5u);
  edit.SelectClear();
  EXPECT_EQ(edit.GetSelectElmCnt(), 0);
  // Clearing must empty the membership lookup as well as the list; otherwise 3 would still be
  // reported, or refused when added again.
  EXPECT_FALSE(edit.IsSelectElm(3));
  EXPECT_TRUE(edit.SelectElm(3));
  EXPECT_TRUE(edit.IsSelectElm(3));

  // Many numbers, every third taken out again, 0xFFFFFFFF among them.
  edit.SelectClear();
  // The products are distinct and reach at most 2999 * 7919 = 23748881, so none overflows or
  // equals 0xFFFFFFFF.
  for (ULONG no = 0; no < 3000; no += 1) edit.SelectElm(no * 7919u);
  EXPECT_TRUE(edit.SelectElm(0xFFFFFFFFu));
  for (ULONG no = 0; no < 3000; no += 3) EXPECT_TRUE(edit.UnSelectElm(no * 7919u));
  int wrong = 0;
  // Counts the numbers whose membership differs from what is expected: multiples of 3 are gone,
  // the others remain. One total keeps a failure from printing thousands of lines.
  for (ULONG no = 0; no < 3000; ++no) wrong += (edit.IsSelectElm(no * 7919u) != 0) != (no % 3 != 0);
  EXPECT_EQ(wrong, 0);
  EXPECT_TRUE(edit.IsSelectElm(0xFFFFFFFFu));
  // 3000 added, 1000 taken out and the one extra number make 2001.
  EXPECT_EQ(edit.GetSelectElmCnt(), 2001);
}

}  // namespace
