// The table-attribute dialog as a host program opens it over its main
// window: the template and help texts, the lists it fills, what OK writes
// back and what cancelling keeps.
#include "Fennik/hyoatr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Mervik/testing.h"
#include "Nolvar/testing.h"
#include "Qualmor/dialog.h"
#include "Quistel/layer_combo.h"
#include "Rastel/attr_buttons.h"
#include "Rastel/testing.h"
#include "host/session.h"

namespace {

// These tables repeat the ids because the dialog's own table is local to its source file. The
// index is the record's group order, so a template id changed there has to be changed here too.
constexpr int kCombo[4] = {14021, 14022, 14023, 14024};
constexpr int kColor[4] = {29185, 29191, 29192, 29193};
constexpr int kPen[4] = {29186, 29195, 29196, 29197};
constexpr int kDisplay[4] = {14004, 14005, 14007, 14009};
constexpr int kCodeButton[4] = {14003, 14006, 14008, 14010};

template <class T>
T* Control(CDialog& d, int id) {
  // SubclassDlgItem attaches the dialog's member objects to the control windows, so FromHandle
  // gives back those very objects. The cast yields null when the control is of another class,
  // which the callers assert on.
  return dynamic_cast<T*>(CWnd::FromHandle(mfc::FindControl(d.m_hWnd, id)));
}

std::string Text(CDialog& d, int id) {
  CString text;
  d.GetDlgItemText(id, text);
  return std::string(text.View());
}

class HyoAtr : public ::testing::Test {
 protected:
  void SetUp() override {
    nolvar::Reset();
    mervik::ResetCodeNames();
    // The one code with a name: it is displayed as number and name, while a code such as 1003
    // shows as the bare number.
    mervik::SetCodeName(2101, "真幅道路");
    // Colours 0-5, colour 2 hidden; pen widths 0-3, pen 1 hidden; layers 0-3,
    // layer 3 hidden.
    UmbrelAttr& a = *s.Drawing()->Attr();
    a.colorNum = 6;
    // The red part tells the entries apart: colour 5 is RGB(200, 0, 0).
    for (int i = 0; i < 6; ++i) a.color[i] = {static_cast<BYTE>(i == 2 ? 0x08 : 0), RGB(static_cast<BYTE>(i * 40), 0, 0)};
    a.penNum = 4;
    for (int i = 0; i < 4; ++i) {
      std::memset(a.pen[i].name, 0, sizeof a.pen[i].name);
      std::strcpy(a.pen[i].name, i == 1 ? "細" : "線");
      a.pen[i].flag = i == 1 ? 0x08 : 0;
      // Value and width both follow from the index: pen 2 has value 12 and width 0.1 * 3.
      a.pen[i].value = static_cast<BYTE>(10 + i);
      a.pen[i].width = 0.1 * (i + 1);
    }
    a.layerNum = 4;
    for (int i = 0; i < 4; ++i) a.layer[i].flag = i == 3 ? 0x08 : 0;
  }

  HyoAtrDat Record() const {
    // The fields differ from group to group, so values swapped between groups would show. Group 2,
    // for example, gets layer 2, colour 3, pen width 2 and code 1002. All numbers lie within the
    // lists made in SetUp.
    HyoAtrDat r{};
    for (int k = 0; k < 4; ++k) {
      r.layer[k] = static_cast<BYTE>(k);
      r.color[k] = static_cast<BYTE>(k + 1);
      r.penWidth[k] = static_cast<BYTE>(k);
      r.code[k] = 1000u + static_cast<DWORD>(k);
    }
    return r;
  }

  host::Session s;
};

// The script only looks at the dialog and presses nothing, so the values checked at the end have
// gone from the record to the controls and back without an edit.
TEST_F(HyoAtr, OpensTemplate14001OverTheMainWindowWithItsHelpAndLists) {
  HyoAtrDat r = Record();
  r.code[0] = 2101;
  // Shows that the script was called at all; without this, expectations that never ran would count
  // as passed.
  bool ran = false;
  s.ScriptDialog([&](CDialog& d) {
    ran = true;
    EXPECT_EQ(::GetParent(d.m_hWnd), s.MainWindow().m_hWnd);
    auto& q = static_cast<CQualmorDialog&>(d);
    EXPECT_EQ(q.GetCtxHelp(14022), "レイヤ番号の設定を行います。");
    EXPECT_EQ(q.GetCtxHelp(29192), "タイトル文字の描画色の設定を行います。");
    EXPECT_EQ(q.GetCtxHelp(29195), "外枠の線幅の設定を行います。");
    EXPECT_EQ(q.GetCtxHelp(14010), "項目文字の分類コードを選択します。");
    EXPECT_EQ(q.GetCtxHelp(IDOK), "確定します。");
    EXPECT_EQ(q.GetCtxHelp(IDCANCEL), "処理を中止し、コマンドをキャンセルします。");
    EXPECT_FALSE(::IsWindowVisible(mfc::FindControl(d.m_hWnd, 9)));

    const int images[4] = {2, 2, 1, 1};
    for (int k = 0; k < 4; ++k) {
      auto* color = Control<CDAColorButton>(d, kColor[k]);
      auto* pen = Control<CDAPenWidthButton>(d, kPen[k]);
      auto* combo = Control<CLayerCmbBox>(d, kCombo[k]);
      // A failed ASSERT leaves the lambda and not the test, which is enough to keep the null
      // pointer from being used below.
      ASSERT_NE(color, nullptr);
      ASSERT_NE(pen, nullptr);
      ASSERT_NE(combo, nullptr);
      EXPECT_EQ(color->GetImageType(), images[k]) << k;
      // List flag 1: every entry is listed, under its index.
      EXPECT_EQ(color->GetItemCount(), 6);
      EXPECT_EQ(color->GetColor(5), RGB(200, 0, 0));
      EXPECT_EQ(pen->GetItemCount(), 4);
      // Written as the same product as in SetUp, so that the exact comparison holds; in floating
      // point 0.1 * 3 is not equal to 0.3.
      EXPECT_EQ(pen->GetPenThk(2), 0.1 * 3);
      EXPECT_EQ(pen->GetPenThkValue(2), 12u);
      EXPECT_EQ(combo->GetCount(), 4);
      EXPECT_EQ(color->GetSelDataNo(), k + 1);
      EXPECT_EQ(pen->GetSelDataNo(), k);
      EXPECT_EQ(combo->GetData(), k);
    }
    EXPECT_EQ(Text(d, kDisplay[0]), "2101 真幅道路");
    EXPECT_EQ(Text(d, kDisplay[3]), "1003");
  });
  EXPECT_EQ(HyoAtrSetDlg(s.Drawing(), &r, 1, &s.MainWindow()), 1);  // Enter: OK
  EXPECT_TRUE(ran);
  auto modal = mfc::ModalRecords();
  ASSERT_EQ(modal.size(), 1u);
  EXPECT_EQ(modal[0].templateId, 14001u);
  EXPECT_EQ(modal[0].caption, "表作図設定");
  // The code went through m_nCode[2] and came back to index 0, which checks the slot mapping in
  // both directions.
  EXPECT_EQ(r.code[0], 2101u);
  EXPECT_EQ(r.color[3], 4);
}

TEST_F(HyoAtr, OkWritesEachGroupsChoicesIntoItsFields) {
  HyoAtrDat r = Record();
  // The answers are used up in the order of the clicks below, so they have to follow the order of
  // kCodeButton.
  nolvar::ScriptChoice(2101);  // ruled lines
  nolvar::ScriptCancel();      // outer frame: keeps its code
  nolvar::ScriptChoice(3300);  // title text
  nolvar::ScriptChoice(4400);  // item text
  s.ScriptDialog([&](CDialog& d) {
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(mfc::UserClick(mfc::FindControl(d.m_hWnd, kCodeButton[k])));
    EXPECT_EQ(Text(d, kDisplay[0]), "2101 真幅道路");
    EXPECT_EQ(Text(d, kDisplay[1]), "1001");
    // The pick is set before the click because the click itself opens the list that uses it. With
    // list flag 1 nothing is skipped, so item 5 is also data number 5.
    rastel::ScriptPick(5);  // the title text's colour: item 5
    ASSERT_TRUE(mfc::UserClick(mfc::FindControl(d.m_hWnd, kColor[2])));
    rastel::ScriptPick(0);  // the outer frame's pen width
    ASSERT_TRUE(mfc::UserClick(mfc::FindControl(d.m_hWnd, kPen[1])));
    ASSERT_TRUE(mfc::UserSelect(mfc::FindControl(d.m_hWnd, kCombo[3]), 1));
    ASSERT_TRUE(mfc::UserClick(mfc::FindControl(d.m_hWnd, IDOK)));
  });
  EXPECT_EQ(HyoAtrSetDlg(s.Drawing(), &r, 1, &s.MainWindow()), 1);
  auto openings = nolvar::Openings();
  ASSERT_EQ(openings.size(), 4u);
  // 1000 + 2: the chooser was opened with the code of record index 2, although the dialog holds it
  // in slot 0.
  EXPECT_EQ(openings[2].code, 1002u);  // the title text's code, opened over the dialog
  EXPECT_NE(openings[2].parent, nullptr);
  // Expected values after the edits. Code 1 stays 1001 through the cancelled chooser. One entry
  // changes in each other row: colour 2 from 3 to 5, pen width 1 from 1 to 0, layer 3 from 3 to 1.
  const DWORD codes[4] = {2101, 1001, 3300, 4400};
  const BYTE colors[4] = {1, 2, 5, 4};
  const BYTE pens[4] = {0, 0, 2, 3};
  const BYTE layers[4] = {0, 1, 2, 1};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(r.code[k], codes[k]) << k;
    EXPECT_EQ(r.color[k], colors[k]) << k;
    EXPECT_EQ(r.penWidth[k], pens[k]) << k;
    EXPECT_EQ(r.layer[k], layers[k]) << k;
  }
}

TEST_F(HyoAtr, UnlistedAndHiddenNumbersOpenOnTheFirstEntry) {
  // With list flag 0 the entries marked 0x08 are absent; a record naming
  // one, or a number beyond the list, opens on the first entry, and OK
  // writes that entry's data number. The layer combo keeps an unlisted layer.
  HyoAtrDat r = Record();
  r.color[0] = 2;    // hidden
  r.color[1] = 77;   // beyond the list
  r.penWidth[0] = 1; // hidden
  r.layer[0] = 3;    // hidden
  s.ScriptDialog([&](CDialog& d) {
    auto* color = Control<CDAColorButton>(d, kColor[0]);
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->GetItemCount(), 5);
    // Colour 2 is skipped, so item 2 carries data number 3.
    EXPECT_EQ(color->GetIndexNo(2), 3);
    EXPECT_EQ(color->GetSelDataNo(), 0);
    EXPECT_EQ(Control<CDAPenWidthButton>(d, kPen[0])->GetItemCount(), 3);
    EXPECT_EQ(Control<CLayerCmbBox>(d, kCombo[0])->GetCount(), 3);
  });
  EXPECT_EQ(HyoAtrSetDlg(s.Drawing(), &r, 0, &s.MainWindow()), 1);
  EXPECT_EQ(r.color[0], 0);
  EXPECT_EQ(r.color[1], 0);
  EXPECT_EQ(r.penWidth[0], 0);
  EXPECT_EQ(r.layer[0], 3);
  // Colour 3 is listed, so it survives although its item has moved up to position 2.
  EXPECT_EQ(r.color[2], 3);

  // A list left empty (every colour hidden) has no selection: 255.
  UmbrelAttr& a = *s.Drawing()->Attr();
  // Two ways to an empty list: all six colours are present but hidden, while the pen list has a
  // count of 0. The record still holds the results of the first run.
  for (int i = 0; i < 6; ++i) a.color[i].flag = 0x08;
  a.penNum = 0;
  EXPECT_EQ(HyoAtrSetDlg(s.Drawing(), &r, 0, &s.MainWindow()), 1);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(r.color[k], 255);
    EXPECT_EQ(r.penWidth[k], 255);
  }
}

TEST_F(HyoAtr, CancelOrCloseKeepsTheWholeRecord) {
  // The cancel button and closing the window both have to give 0 and keep the record.
  for (UINT how : {static_cast<UINT>(IDCANCEL), static_cast<UINT>(WM_CLOSE)}) {
    HyoAtrDat r = Record();
    HyoAtrDat before = r;
    // Two codes and a colour are really changed before the dialog closes, so the comparison below
    // shows that edits are dropped, not merely that nothing was edited.
    nolvar::ScriptChoice(2101);
    nolvar::ScriptChoice(3300);
    s.ScriptDialog([&](CDialog& d) {
      ASSERT_TRUE(mfc::UserClick(mfc::FindControl(d.m_hWnd, kCodeButton[0])));
      ASSERT_TRUE(mfc::UserClick(mfc::FindControl(d.m_hWnd, kCodeButton[2])));
      rastel::ScriptPick(4);
      ASSERT_TRUE(mfc::UserClick(mfc::FindControl(d.m_hWnd, kColor[1])));
      if (how == WM_CLOSE) {
        d.SendMessage(WM_CLOSE);
      } else {
        ASSERT_TRUE(mfc::UserClick(mfc::FindControl(d.m_hWnd, IDCANCEL)));
      }
    });
    EXPECT_EQ(HyoAtrSetDlg(s.Drawing(), &r, 1, &s.MainWindow()), 0);
    // A byte comparison is exact here because the record is packed and has no padding.
    EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0) << how;
  }
}

TEST_F(HyoAtr, NoDrawingOrRecordShowsNoDialog) {
  HyoAtrDat r = Record();
  HyoAtrDat before = r;
  // Clears what earlier dialogs recorded, so that an empty list below means neither call opened
  // one.
  mfc::ResetRecords();
  EXPECT_EQ(HyoAtrSetDlg(nullptr, &r, 1, &s.MainWindow()), 0);
  EXPECT_EQ(HyoAtrSetDlg(s.Drawing(), nullptr, 1, &s.MainWindow()), 0);
  EXPECT_TRUE(mfc::ModalRecords().empty());
  EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
}

}  // namespace
