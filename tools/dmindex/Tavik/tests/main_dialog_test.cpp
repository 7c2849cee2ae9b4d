// The main dialog without a job: its columns and placement, the list of
// source files and its operations, the destination, the dialog INI and the
// owner-drawn items.
#include <sys/time.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "mfc/filedialog.h"
#include "mfc/gdi.h"

namespace {

using MainDialog = MainDialogTest;

TEST_F(MainDialog, ColumnsFitTheirTextsAndTheFirstTakesTheRest) {
  // Known metrics make the widths predictable. The first column gets the client width less 176 for
  // the other two (58 + 118), less four borders of 2 and a scroll bar of 20.
  mfc::SetSystemMetric(SM_CXBORDER, 2);
  mfc::SetSystemMetric(SM_CXVSCROLL, 20);
  Open();
  auto columnZero = [this] {
    CRect client;
    ::GetClientRect(List(), &client);
    return client.Width() - 176 - 4 * 2 - 20;
  };
  mfc::ListViewInfo list = mfc::DescribeListView(List());
  ASSERT_EQ(list.columns.size(), 3u);
  EXPECT_EQ(list.columns[0].text, "ファイル");
  EXPECT_EQ(list.columns[0].width, columnZero());
  EXPECT_EQ(list.columns[1].text, "サイズ");
  EXPECT_EQ(list.columns[1].format, LVCFMT_RIGHT);
  // The columns use sub-items 0, 2 and 3, so a column's position is not its sub-item number.
  EXPECT_EQ(list.columns[1].subItem, 2);
  EXPECT_EQ(list.columns[1].width, 58);
  EXPECT_EQ(list.columns[2].text, "更新日時");
  EXPECT_EQ(list.columns[2].subItem, 3);
  EXPECT_EQ(list.columns[2].width, 118);
  EXPECT_EQ(list.bkColor, kListBack);
  EXPECT_EQ(list.textBkColor, kListBack);
  EXPECT_EQ(list.extendedStyle & LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  EXPECT_EQ(mfc::DescribeWindow(dialog_->m_hWnd).exStyle & WS_EX_APPWINDOW, 0u);
  EXPECT_EQ(Text(IDC_KEI), "1");
  EXPECT_EQ(Info(IDC_KEI_SPIN).pos, 1);
  // Kept for the second round, in which the saved rectangle is 200 pixels wider. The list has to
  // gain exactly that, and the first column has to fit the new client width by the same formula.
  int listWidth = Rect(IDC_SRC_LIST).Width();
  CRect window;
  dialog_->GetWindowRect(&window);
  Close();

  // A wider window saved: the list is wider, and so is the first column.
  for (auto [key, value] : {std::pair{"Left", 10L}, {"Top", 10L}, {"Right", 10L + window.Width() + 200},
                            {"Bottom", 10L + window.Height()}}) {
    WritePrivateProfileStringA("TavikDlg", key, std::to_string(value).c_str(), DialogIni().c_str());
  }
  Open();
  EXPECT_EQ(Rect(IDC_SRC_LIST).Width(), listWidth + 200);
  EXPECT_EQ(mfc::DescribeListView(List()).columns[0].width, columnZero());
}

TEST_F(MainDialog, TheCoordinateSystemOfTheDialogIniIsReadIntoItsRange) {
  struct Case {
    const char* saved;  // NULL: absent
    const char* shown;
  } cases[] = {{"7", "7"}, {"19", "19"}, {"25", "1"}, {"0", "1"}, {"-3", "1"}, {nullptr, "1"}};
  for (const auto& c : cases) {
    // Closing the dialog writes Kei, so without this the previous row's value would still be there
    // for the row with none.
    std::filesystem::remove(DialogIni());
    if (c.saved != nullptr) WritePrivateProfileStringA("TavikDlg", "Kei", c.saved, DialogIni().c_str());
    Open();
    EXPECT_EQ(Text(IDC_KEI), c.shown) << (c.saved != nullptr ? c.saved : "absent");
    Close();
  }
}

TEST_F(MainDialog, TheSavedRectangleIsPulledIntoTheWorkArea) {
  mfc::SetSystemMetric(SM_CXSCREEN, 1920);
  mfc::SetSystemMetric(SM_CYSCREEN, 1080);
  mfc::SetWorkArea(CRect(0, 0, 1920, 1040));
  // The dialog is opened once without a saved rectangle to learn its initial size, from which the
  // rows below are built.
  Open();
  CRect initial;
  dialog_->GetWindowRect(&initial);
  const int w = initial.Width();
  const int h = initial.Height();
  Close();
  struct Case {
    const char* what;
    CRect saved;
    CRect placed;
  } cases[] = {
      {"own size near the corner", CRect(1800, 900, 1800 + w, 900 + h), CRect(1915 - w, 1035 - h, 1915, 1035)},
      {"right before left", CRect(300, 200, 100, 200 + h), CRect(300, 200, 300 + w, 200 + h)},
      {"off the top left", CRect(-50, -40, -50 + w, -40 + h), CRect(5, 5, 5 + w, 5 + h)},
      {"larger, inside", CRect(100, 100, 100 + w + 300, 100 + h + 100), CRect(100, 100, 100 + w + 300, 100 + h + 100)},
  };
  for (const auto& c : cases) {
    for (auto [key, value] : {std::pair{"Left", c.saved.left}, {"Top", c.saved.top}, {"Right", c.saved.right},
                              {"Bottom", c.saved.bottom}}) {
      // All four edges are written again for each row, since closing the previous dialog has saved
      // its own.
      WritePrivateProfileStringA("TavikDlg", key, std::to_string(value).c_str(), DialogIni().c_str());
    }
    Open();
    CRect placed;
    dialog_->GetWindowRect(&placed);
    EXPECT_TRUE(placed == c.placed) << c.what << ": " << placed.left << "," << placed.top << "," << placed.right
                                    << "," << placed.bottom;
    Close();
  }
}

TEST_F(MainDialog, AFileIsListedOnceByItsFullPath) {
  // Two names that differ only in case are two files here, so both must be listed.
  std::string upper = folder_.Write("case/A.dm", "upper");
  std::string lower = folder_.Write("case/a.dm", "lower");
  Open();
  Add({sources_[0], sources_[1]});
  // Both paths lead to files already in the list. The comparison is made on the full path after
  // "." and ".." are resolved, so nothing is added.
  Add({folder_.Path("src/./1.dm"), folder_.Path("src/../src/2.dm")});  // the same files spelled otherwise
  // One bad choice does not spoil the rest: the missing file is skipped and the other is added.
  Add({folder_.Path("src/missing.dm"), sources_[2]});
  Add({upper, lower});  // this file system tells case
  EXPECT_EQ(Listed(), (std::vector<std::string>{sources_[0], sources_[1], sources_[2], upper, lower}));

  auto dialogs = mfc::FileDialogRecords();
  ASSERT_EQ(dialogs.size(), 4u);
  EXPECT_TRUE(dialogs[0].open);
  EXPECT_EQ(dialogs[0].title, "対象拡張DMファイル選択");
  EXPECT_EQ(dialogs[0].defExt, "*.DM");
  EXPECT_EQ(dialogs[0].filter, "拡張DM Files (*.dm)|*.dm|All Files (*.*)|*.*||");
  EXPECT_EQ(dialogs[0].flags & (OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ALLOWMULTISELECT | OFN_ENABLESIZING),
            OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ALLOWMULTISELECT | OFN_ENABLESIZING);
  EXPECT_EQ(dialogs[0].maxFile, 2048u);
  EXPECT_EQ(dialogs[0].initialDir, "");
  EXPECT_EQ(dialogs[0].owner, dialog_->m_hWnd);
  // The folder is remembered at each successful addition and offered the next time; the first
  // dialog had none to offer.
  EXPECT_EQ(dialogs[1].initialDir, folder_.Path("src/"));  // the folder of the first file added
  EXPECT_EQ(DlgKey("SrcInitDir"), folder_.Path("case/"));

  std::filesystem::remove_all(folder_.Root() / "case");  // a folder that is gone is not offered
  // Opens the dialog once more without choosing anything, just to record which folder it offers.
  Add({});
  EXPECT_EQ(mfc::FileDialogRecords().back().initialDir, "");
}

// Each name has 140 + 4 + 3 = 147 characters, so the 200 names alone take 29,400. That is far more
// than the 2048 recorded as maxFile in the test above, and still no file may be lost.
TEST_F(MainDialog, TwoHundredLongNamedFilesAreAddedAtOnce) {
  std::vector<std::string> paths;
  for (int i = 0; i < 200; ++i) {
    std::string name = std::string(140, 'n') + std::to_string(1000 + i) + ".dm";
    paths.push_back(folder_.Write("long/" + name, "d"));
  }
  Open();
  Add(paths);
  EXPECT_EQ(Listed(), paths);
  EXPECT_EQ(mfc::FileDialogRecords().back().result, IDOK);
  EXPECT_EQ(DlgKey("SrcInitDir"), folder_.Path("long/"));
  // The list has scrolled to its end, so that the files just added are in view.
  EXPECT_EQ(mfc::DescribeListView(List()).topIndex, 200 - mfc::DescribeListView(List()).perPage);
}

TEST_F(MainDialog, TheButtonsFollowTheSelection) {
  Open();
  EXPECT_FALSE(Enabled(IDC_SRC_CLEAR));
  EXPECT_FALSE(Enabled(IDC_SRC_DELETE));
  Add(sources_);
  // Delete needs at least one selected item. Up and Down need exactly one, and it must have a
  // neighbour on that side; with two selected both are disabled, even where there would be room to
  // move.
  struct Case {
    std::vector<int> select;
    bool remove;
    bool up;
    bool down;
  } cases[] = {
      {{}, false, false, false}, {{0}, true, false, true},     {{1}, true, true, true},
      {{2}, true, true, false},  {{0, 1}, true, false, false}, {{1, 2}, true, false, false},
  };
  for (const auto& c : cases) {
    // A click on no item clears the selection left by the previous row; the clicks that follow
    // then add to it one by one.
    mfc::UserListClick(List(), -1);
    for (int i : c.select) mfc::UserListClick(List(), i, true);
    EXPECT_TRUE(Enabled(IDC_SRC_CLEAR));
    EXPECT_EQ(Enabled(IDC_SRC_DELETE), c.remove) << ::testing::PrintToString(c.select);
    EXPECT_EQ(Enabled(IDC_SRC_UP), c.up) << ::testing::PrintToString(c.select);
    EXPECT_EQ(Enabled(IDC_SRC_DOWN), c.down) << ::testing::PrintToString(c.select);
  }
}

TEST_F(MainDialog, DeletingAsksOnlyForSeveralAndSelectsTheNextItem) {
  std::vector<std::string> five = folder_.Sources(5);
  Open();
  Add(five);
  mfc::UserListClick(List(), 1);
  Click(IDC_SRC_DELETE);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Listed(), (std::vector<std::string>{five[0], five[2], five[3], five[4]}));
  // The item that followed the deleted one has moved up to index 1 and takes over the selection
  // and the focus, so pressing Delete again goes on down the list.
  EXPECT_EQ(Selected(), std::vector<int>{1});
  EXPECT_TRUE(mfc::DescribeListView(List()).items[1].Focused());

  mfc::UserListClick(List(), 0);
  // The last argument extends the selection from item 0 to item 2, which makes the three items
  // named in the question.
  mfc::UserListClick(List(), 2, false, true);
  win::ScriptMessageBoxAnswer(IDNO);
  Click(IDC_SRC_DELETE);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "現在選択されている 3 件の項目を削除します。\nよろしいですか？");
  EXPECT_EQ(Boxes()[0].caption, "複数削除");
  EXPECT_EQ(Boxes()[0].type, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(Boxes()[0].owner, dialog_->m_hWnd);
  EXPECT_EQ(Listed().size(), 4u);

  mfc::UserListClick(List(), 2);
  mfc::UserListClick(List(), 3, false, true);
  // Items 2 and 3 go and two remain. The selection would belong at index 2, which no longer
  // exists, so the last item is taken instead. No answer is scripted here, so the question gets
  // its default, Yes.
  Click(IDC_SRC_DELETE);  // Yes: the first removed index is past the end now
  EXPECT_EQ(Listed(), (std::vector<std::string>{five[0], five[2]}));
  EXPECT_EQ(Selected(), std::vector<int>{1});
  EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(MainDialog, TheDeleteKeyDeletesInTheListAndInTheDialog) {
  Open();
  Add(sources_);
  mfc::UserListClick(List(), 0);
  // The click has put the focus in the list. The second Delete below comes with the focus on the
  // dialog itself and must act on the selection in the same way.
  ASSERT_TRUE(mfc::UserKey(VK_DELETE));
  EXPECT_EQ(Listed(), (std::vector<std::string>{sources_[1], sources_[2]}));
  EXPECT_EQ(Selected(), std::vector<int>{0});
  ::SetFocus(dialog_->m_hWnd);
  ASSERT_TRUE(mfc::UserKey(VK_DELETE));
  EXPECT_EQ(Listed(), std::vector<std::string>{sources_[2]});
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(MainDialog, ClearingAsksFirst) {
  Open();
  // The button is disabled while the list is empty, so the command is sent directly to reach the
  // handler.
  dialog_->SendMessage(WM_COMMAND, IDC_SRC_CLEAR);  // an empty list: no question
  EXPECT_TRUE(Boxes().empty());
  Add(sources_);
  win::ScriptMessageBoxAnswer(IDNO);
  Click(IDC_SRC_CLEAR);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "対象拡張DMリストをクリアします。\nよろしいですか？");
  EXPECT_EQ(Boxes()[0].caption, "リストクリア");
  EXPECT_EQ(Boxes()[0].type, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(Listed().size(), 3u);
  Click(IDC_SRC_CLEAR);  // Enter: Yes
  EXPECT_TRUE(Listed().empty());
  EXPECT_FALSE(Enabled(IDC_SRC_CLEAR));
}

TEST_F(MainDialog, UpAndDownSwapTheSelectedItemWithItsNeighbour) {
  Open();
  Add(sources_);
  mfc::UserListClick(List(), 2);
  // Drops what adding and selecting recorded, so that only the redrawing caused by Up is counted
  // below.
  mfc::ResetRecords();
  Click(IDC_SRC_UP);
  EXPECT_EQ(Listed(), (std::vector<std::string>{sources_[0], sources_[2], sources_[1]}));
  // The data behind the row has to move as well as its text, since the creation and the painting
  // depend on it.
  EXPECT_EQ(EntryOf(1).path, sources_[2].c_str());
  EXPECT_EQ(Selected(), std::vector<int>{1});
  EXPECT_TRUE(mfc::DescribeListView(List()).items[1].Focused());
  int redrawn = 0;
  for (const auto& r : mfc::InvalidationRecords()) redrawn += r.hwnd == List() ? 1 : 0;
  EXPECT_EQ(redrawn, 2);  // both items
  Click(IDC_SRC_UP);
  EXPECT_EQ(Listed().front(), sources_[2]);
  // The item has reached the top, so the button goes off at once, without a new selection. Two
  // moves down then restore the original order with the item at the end.
  EXPECT_FALSE(Enabled(IDC_SRC_UP));
  Click(IDC_SRC_DOWN);
  Click(IDC_SRC_DOWN);
  EXPECT_EQ(Listed(), (std::vector<std::string>{sources_[0], sources_[1], sources_[2]}));
  EXPECT_EQ(Selected(), std::vector<int>{2});
}

TEST_F(MainDialog, ARefusedChangeKeepsTheEntryAndAnAcceptedOneReplacesItInPlace) {
  std::string other = folder_.Write("other/x.dm", "xx");
  Open();
  Add(sources_);
  struct Case {
    const char* what;
    // In all three cases the list must stay exactly as it was, with no row emptied or removed.
    std::vector<std::string> choice;  // empty: cancel
  } refused[] = {{"a file that is not there", {folder_.Path("src/missing.dm")}},
                 {"a file listed by another item", {sources_[2]}},
                 {"cancel", {}}};
  for (const auto& c : refused) {
    if (c.choice.empty()) {
      mfc::ScriptFileDialogCancel();
    } else {
      mfc::ScriptFileDialog(c.choice);
    }
    ASSERT_TRUE(mfc::UserListDoubleClick(List(), 1));
    EXPECT_EQ(Listed(), sources_) << c.what;
  }
  // The check for duplicates has to leave out the item being changed; otherwise confirming its own
  // file would be refused.
  mfc::ScriptFileDialog({sources_[1]});  // the item's own file: accepted
  ASSERT_TRUE(mfc::UserListDoubleClick(List(), 1));
  EXPECT_EQ(Listed(), sources_);
  mfc::ScriptFileDialog({other});
  ASSERT_TRUE(mfc::UserListDoubleClick(List(), 1));
  EXPECT_EQ(Listed(), (std::vector<std::string>{sources_[0], other, sources_[2]}));
  EXPECT_EQ(Selected(), std::vector<int>{1});
  // The size is read anew for the new file, which holds the two bytes "xx".
  EXPECT_EQ(EntryOf(1).size, "2");

  auto dialogs = mfc::FileDialogRecords();
  // One addition, three refused changes and two accepted ones make six, so dialogs[1] is the first
  // change.
  ASSERT_EQ(dialogs.size(), 6u);  // the add dialog, then five changes
  EXPECT_EQ(dialogs[1].title, "対象拡張DMファイル変更");
  EXPECT_EQ(dialogs[1].fileName, sources_[1]);  // the item's file, which exists
  EXPECT_EQ(dialogs[1].defExt, "*.DM");
  EXPECT_EQ(dialogs[1].flags & OFN_ALLOWMULTISELECT, 0u);
  std::filesystem::remove(other);
  mfc::ScriptFileDialogCancel();
  mfc::UserListDoubleClick(List(), 1);
  EXPECT_EQ(mfc::FileDialogRecords().back().fileName, "");  // gone: no initial file
}

TEST_F(MainDialog, TheDestinationIsChosenInTheSaveDialog) {
  std::string out = folder_.Path("out/");
  // There is no destination yet, so the dialog has to start in this folder with an empty name.
  // Once a destination is set, its full path is offered and the folder is left empty.
  WritePrivateProfileStringA("TavikDlg", "MakeInitDir", out.c_str(), DialogIni().c_str());
  Open();
  mfc::ScriptFileDialog({index_});
  Click(IDC_MAKE_BROWSE);
  auto first = mfc::FileDialogRecords().back();
  EXPECT_FALSE(first.open);
  EXPECT_EQ(first.title, "作成先及び名称を指定");
  EXPECT_EQ(first.defExt, "*.DMI");
  EXPECT_EQ(first.filter, "拡張DMインデックス Files (*.dmi)|*.dmi|All Files (*.*)|*.*||");
  EXPECT_EQ(first.fileName, "");
  EXPECT_EQ(first.initialDir, out);
  ::SetFocus(Item(IDC_MAKE));
  EXPECT_EQ(Text(IDC_MAKE), index_);
  EXPECT_EQ(DlgKey("MakeInitDir"), out);

  mfc::ScriptFileDialogCancel();
  Click(IDC_MAKE_BROWSE);  // the destination's folder exists: it is the initial file
  EXPECT_EQ(mfc::FileDialogRecords().back().fileName, index_);
  EXPECT_EQ(mfc::FileDialogRecords().back().initialDir, "");
  ::SetFocus(Item(IDC_MAKE));
  EXPECT_EQ(Text(IDC_MAKE), index_);
}

TEST_F(MainDialog, ACoordinateSystemOutsideItsRangeBecomesOneOnLeaving) {
  Open();
  // The value is corrected only when the focus leaves the field, so that a number can be typed
  // digit by digit. Text that is not a number ends up as 1, just like one out of range.
  for (auto [typed, kept] : {std::pair{"25", "1"}, {"abc", "1"}, {"7", "7"}}) {
    Type(IDC_KEI, typed);
    ::SetFocus(List());
    EXPECT_EQ(Text(IDC_KEI), kept) << typed;
  }
}

TEST_F(MainDialog, DestroyingTheWindowWritesTheCoordinateSystemAndTheRectangle) {
  Open();
  Type(IDC_KEI, "12");
  ::SetFocus(List());
  CRect rect;
  dialog_->GetWindowRect(&rect);
  // Closing destroys the window, and the values are written at that point. The rectangle is
  // therefore read beforehand.
  Close();
  EXPECT_EQ(DlgKey("Kei"), "12");
  EXPECT_EQ(DlgKey("Left"), std::to_string(rect.left));
  EXPECT_EQ(DlgKey("Top"), std::to_string(rect.top));
  EXPECT_EQ(DlgKey("Right"), std::to_string(rect.right));
  EXPECT_EQ(DlgKey("Bottom"), std::to_string(rect.bottom));
  Open();
  // The focus stays in the field, so the correction on leaving has not replaced the 0 yet. The
  // value must then not be written, and the 12 from the first round stays in the INI.
  Type(IDC_KEI, "0");  // still in the field when the window goes: not a coordinate system
  Close();
  EXPECT_EQ(DlgKey("Kei"), "12");
}

class OwnerDraw : public MainDialogTest {
 protected:
  // Painting can record calls for other windows too. The surface name holds the window class and
  // the control's number, which picks out the list.
  std::vector<mfc::DcCall> CallsOnList() const {
    std::vector<mfc::DcCall> out;
    for (const auto& c : mfc::DcCalls()) {
      if (c.surface == "SysListView32#1000") out.push_back(c);
    }
    return out;
  }
  // A rectangle is recorded as two points, the upper left and the lower right corner.
  static CRect RectOf(const mfc::DcCall& c) { return CRect(c.points[0].x, c.points[0].y, c.points[1].x, c.points[1].y); }
};

TEST_F(OwnerDraw, ItemsShowPathSizeAndTimeInTheirCells) {
  std::string big = folder_.Path("src/sparse.dm");  // in the folder of the other: one choice
  std::fclose(std::fopen(big.c_str(), "wb"));
  // The file gets its length without 3 GiB being written. The size is above 2^31, so it would come
  // out negative in a signed 32-bit number.
  std::filesystem::resize_file(big, 3ull << 30);
  const std::time_t when = 1700000000;
  // A fixed modification time lets the test work out the expected text. It is converted to local
  // time below, because that is what the list shows.
  timeval times[2] = {{when, 0}, {when, 0}};
  ASSERT_EQ(::utimes(big.c_str(), times), 0);
  std::tm local{};
  localtime_r(&when, &local);
  char time[96];
  std::snprintf(time, sizeof time, "%4d/%02d/%02d %2d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);

  Open();
  Add({sources_[0], big});
  mfc::UserListClick(List(), 1);
  mfc::ResetDcCalls();
  mfc::Paint(List());
  auto calls = CallsOnList();
  // Item 0 takes four calls and item 1 five, the last being its focus rectangle. The second item
  // therefore starts at calls[4].
  ASSERT_EQ(calls.size(), 9u);  // each item: the fill and three texts; the focused one its focus rectangle

  auto info = mfc::DescribeListView(List());
  const int w0 = info.columns[0].width;
  const int w1 = info.columns[1].width;
  const int w2 = info.columns[2].width;
  const UINT base = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;
  // Item 0: not selected, black on the list's colour.
  EXPECT_EQ(calls[0].op, "FillRect");
  EXPECT_EQ(calls[0].color, kListBack);
  // The rows are 16 pixels high and the first begins at 20, which puts the second at 36 to 52. The
  // fill spans all three columns.
  EXPECT_TRUE(RectOf(calls[0]) == CRect(0, 20, w0 + w1 + w2, 36));
  EXPECT_EQ(calls[1].op, "DrawText");
  EXPECT_EQ(calls[1].flags, base | DT_PATH_ELLIPSIS);
  EXPECT_TRUE(RectOf(calls[1]) == CRect(2, 20, w0 - 2, 36));
  EXPECT_EQ(calls[1].textColor, 0u);
  EXPECT_EQ(calls[1].bkColor, kListBack);
  std::string compact = sources_[0];
  // The text is inset by 2 pixels on each side, so the path is compacted to w0 - 4. The call
  // shortens it in place while the string keeps its old length, so the comparison below goes
  // through c_str() to stop at the new end.
  PathCompactPathA(nullptr, compact.data(), static_cast<UINT>(w0 - 4));
  EXPECT_EQ(calls[1].text, compact.c_str());
  EXPECT_NE(calls[1].text, sources_[0]);  // the path is longer than its cell
  EXPECT_EQ(calls[2].text, "10");
  EXPECT_EQ(calls[2].flags, base | DT_RIGHT);
  EXPECT_TRUE(RectOf(calls[2]) == CRect(w0 + 2, 20, w0 + w1 - 2, 36));
  EXPECT_EQ(calls[3].flags, base);
  EXPECT_TRUE(RectOf(calls[3]) == CRect(w0 + w1 + 2, 20, w0 + w1 + w2 - 2, 36));
  // Item 1: selected and focused, in the highlight colours, 3 GiB.
  EXPECT_EQ(calls[4].color, GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(calls[5].textColor, GetSysColor(COLOR_HIGHLIGHTTEXT));
  EXPECT_EQ(calls[5].bkColor, GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(calls[6].text, "3221225472");
  EXPECT_EQ(calls[7].text, time);
  EXPECT_EQ(calls[8].op, "DrawFocusRect");
  EXPECT_TRUE(RectOf(calls[8]) == CRect(0, 36, w0 + w1 + w2, 52));
}

TEST_F(OwnerDraw, TheGripFollowsThePaintingAndAMinimisedDialogPaintsNothing) {
  Open();
  mfc::ResetDcCalls();
  mfc::Paint(dialog_->m_hWnd);
  CRect client;
  dialog_->GetClientRect(&client);
  int lines = 0;
  for (const auto& c : mfc::DcCalls()) {
    // Only lines on the dialog itself are counted, not those of its controls. The grip consists of
    // three white and three grey lines, hence the six.
    if (c.surface == "#32770#101" && c.op == "LineTo") ++lines;
  }
  EXPECT_EQ(lines, 6);
  ASSERT_TRUE(mfc::UserMinimize(dialog_->m_hWnd));
  mfc::ResetDcCalls();
  mfc::Paint(dialog_->m_hWnd);
  EXPECT_TRUE(mfc::DcCalls().empty());
}

}  // namespace
