// The part window as the host's part framework opens it (WINDOWEDIT) and as
// the user works it, and the library's C exports loaded by path.
#include <cstdlib>
#include <memory>
#include <string>

#include "Corrin/testing.h"
#include "Mavrin/testing.h"
#include "Nurvel/testing.h"
#include "fixture.h"
#include "mfc/extension.h"
#include "mfc/testing.h"

namespace {

// The tests call Open after they have prepared parts and points. A test that never opens a window
// leaves the pointer null, and TearDown then skips the closing.
class Window : public ResultBookHost {
 protected:
  void TearDown() override {
    // The window must close before the base resets the part database it works on.
    if (window != nullptr) window->DestroyWindow();  // the window frees itself
    ResultBookHost::TearDown();
  }
  // Opens the window and finds it.
  void Open() {
    // The sheet's templates are looked up below the build folder, or below the working folder when
    // the variable is not set.
    const char* dir = std::getenv("SUITE_BUILD_DIR");
    nurvel::SetTemplateFolder(std::string(dir != nullptr ? dir : ".") + "/templates");
    ASSERT_EQ(WINDOWEDIT(&cmd), 1);
    std::vector<HWND> tops = mfc::TopLevelWindows();
    ASSERT_FALSE(tops.empty());
    // The newest window stands last in the list. The cast yields null if it is of another class,
    // which the next check reports.
    window = dynamic_cast<CGpsPartDlg*>(CWnd::FromHandle(tops.back()));
    ASSERT_NE(window, nullptr);
  }
  HWND Control(int id) const { return mfc::FindControl(window->GetSafeHwnd(), id); }
  // A stored part of work `work`, kind `kind`: its record number.
  ULONG StorePart(LONG work, char kind) {
    CEltrinDB db(&handle);
    EltrinData part = Part(work, kind);
    // Part() sets record number 5; with 0 the record is appended as a new one, and its number is
    // read back from the part afterwards.
    part.SetRecNo(0);
    EXPECT_EQ(db.Append(part, 0), 1);
    return part.GetRecNo();
  }
  // Reads through a database object of its own, so the tests see what was really stored and not
  // the window's copy of the part.
  SVY02383_FIX StoredFix(ULONG recNo) {
    CEltrinDB db(&handle);
    EltrinData part;
    // No test stores -7 or 7, so a GetF that leaves the structure alone cannot pass for a match.
    SVY02383_FIX fix{-7, 7, {}};
    EXPECT_EQ(db.Get(recNo, part, 0), 1);
    EXPECT_EQ(part.GetF(fix), 1);
    return fix;
  }

  // cmd carries the address of this manager, which is how the window's help topic gets here for
  // the tests to look at.
  TKorvaHelpManager help;
  KCmdData cmd{nullptr, nullptr, &help};
  CGpsPartDlg* window = nullptr;
};

// Each obstacle is met alone: the part system and the database handle are put back before the next
// one is tried.
TEST_F(Window, NoWindowWithoutADatabaseOrAWindow) {
  app.SetPartSysNo(3);
  EXPECT_EQ(WINDOWEDIT(&cmd), 0) << "no system data";
  app.SetPartSysNo(2);
  System().m_hDatabase = nullptr;
  EXPECT_EQ(WINDOWEDIT(&cmd), 0) << "no record database";
  System().m_hDatabase = &handle;
  falvor::FailOpen();
  EXPECT_EQ(WINDOWEDIT(&cmd), 0) << "the part database does not open";
  int windows = mfc::WindowCount();
  mavrin::FailNextCreate();
  EXPECT_EQ(WINDOWEDIT(&cmd), 0) << "the window cannot be made";
  EXPECT_EQ(WINDOWEDIT(nullptr), 0);
  // A failed creation must leave neither a window nor a help topic behind.
  EXPECT_EQ(mfc::WindowCount(), windows);
  EXPECT_EQ(help.GetCount(), 0);
}

TEST_F(Window, TheWindowItsControlsToolBarSheetAndHelp) {
  Open();
  CString caption;
  window->GetWindowText(caption);
  EXPECT_EQ(caption, "成果簿(地籍測量筆界点)");
  for (int id : {19001, 19002, 19003, IDOK, IDCANCEL, 9}) EXPECT_NE(Control(id), nullptr) << id;
  EXPECT_EQ(mfc::DescribeWindow(Control(19003)).cls, "NURVEL");
  // With no part loaded, the radio button of kind 0 is the one set.
  EXPECT_TRUE(window->IsDlgButtonChecked(19001));
  EXPECT_FALSE(window->IsDlgButtonChecked(19002));
  EXPECT_TRUE(window->HasToolButton(PARTDLG_CMD_CALCREG));
  EXPECT_FALSE(window->HasToolButton(33796));
  EXPECT_FALSE(window->HasToolButton(33801));
  EXPECT_EQ(window->GetToolButtons().size(), 8u);
  EXPECT_EQ(window->GetHelpIndex(), 1);
  EXPECT_EQ(window->GetHelpId(), 9u);
  EXPECT_EQ(window->GetPartStyle(), 769u);
  ASSERT_EQ(help.GetCount(), 1);
  EXPECT_EQ(*help.GetTop(), TKorvaHelpContext(3, "CINDREL.DLL", 0, "成果簿(地籍筆界点)-メインヘルプ"));

  auto* sheet = dynamic_cast<CGpsPartNurvel*>(CWnd::FromHandle(Control(19003)));
  ASSERT_NE(sheet, nullptr);
  corrin::Binding b = corrin::GetBinding(*sheet);
  // The sheet holds the window's own database and part data, not copies, so both work on the same
  // part.
  EXPECT_EQ(b.db, window->GetDB());
  EXPECT_EQ(b.data, window->GetPartData());
  EXPECT_EQ(b.count, 1);
  EXPECT_EQ(sheet->GetGridCtrl()->GetColCount(), 2);
}

// A round trip for kind 1, the one that is not the default, so a kind lost on the way would come
// back as 0.
TEST_F(Window, LoadingTakesTheWorkAndKindAndStoringWritesThemBack) {
  ULONG recNo = StorePart(4, 1);
  AddPoints(4, 3);
  Open();
  ASSERT_TRUE(window->LoadPart(recNo));
  EXPECT_EQ(window->GetWorkNo(), 4);
  // Nothing was edited here, so the change mark is set by hand; storing has to clear it again.
  window->GetPartData()->SetChanged(TRUE);
  ASSERT_TRUE(window->StorePart());
  EXPECT_FALSE(window->GetPartData()->IsChanged());
  SVY02383_FIX fix = StoredFix(recNo);
  EXPECT_EQ(fix.workNo, 4);
  EXPECT_EQ(fix.kind, 1);

  ASSERT_TRUE(window->LoadPart(0));  // a new part: no work, nothing written
  // -1 stands for no work, which keeps it apart from real work numbers.
  EXPECT_EQ(window->GetWorkNo(), -1);
  EXPECT_TRUE(window->StorePart());
}

// SetChanged is not called here: the click alone must be enough for StorePart to write the kind.
// Going back to 19001 shows that 0 is written too, not just left as it was.
TEST_F(Window, TheKindRadioIsWhatStoringKeeps) {
  ULONG recNo = StorePart(4, 0);
  Open();
  ASSERT_TRUE(window->LoadPart(recNo));
  ASSERT_TRUE(mfc::UserClick(Control(19002)));
  ASSERT_TRUE(window->StorePart());
  EXPECT_EQ(StoredFix(recNo).kind, 1);
  ASSERT_TRUE(mfc::UserClick(Control(19001)));
  ASSERT_TRUE(window->StorePart());
  EXPECT_EQ(StoredFix(recNo).kind, 0);
}

// The two parts differ in whether their work has points: work 4 has two, work 5 none. The button
// press counts as handled in both cases, but only the first part reaches PartCalcReg.
TEST_F(Window, CalculationNeedsPoints) {
  ULONG withPoints = StorePart(4, 0);
  ULONG without = StorePart(5, 0);
  AddPoints(4, 2);
  Open();
  ASSERT_TRUE(window->LoadPart(without));
  ASSERT_TRUE(mavrin::PressToolButton(*window, PARTDLG_CMD_CALCREG));
  std::vector<win::MessageBoxRecord> boxes = win::MessageBoxRecords();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "点検計算簿(座標較差)で出力された平均座標がありません！");
  EXPECT_NE(boxes[0].type & MB_ICONERROR, 0u);
  EXPECT_TRUE(pendrel::EventsStartingWith("PartCalcReg").empty());

  ASSERT_TRUE(window->LoadPart(withPoints));
  ASSERT_TRUE(mavrin::PressToolButton(*window, PARTDLG_CMD_CALCREG));
  // The number is the part's record number: the two stored parts got 1 and 2 in the order of
  // storing.
  EXPECT_EQ(pendrel::EventsStartingWith("PartCalcReg"), (std::vector<std::string>{"PartCalcReg 1"}));

  // A part without a record number is stored before it is calculated (the
  // points of the part shown before stay: the new part loads no work).
  ASSERT_TRUE(window->LoadPart(0));
  // Record 0 has no work of its own, so the number is set by hand; the test then finds it in the
  // stored record.
  window->SetWorkNo(4);
  ASSERT_TRUE(mavrin::PressToolButton(*window, PARTDLG_CMD_CALCREG));
  // Records 1 and 2 are taken, so storing the new part gives it number 3, and the calculation is
  // asked for with that number.
  EXPECT_EQ(pendrel::EventsStartingWith("PartCalcReg").back(), "PartCalcReg 3");
  EXPECT_EQ(StoredFix(3).workNo, 4);
}

std::string PluginPath() {
  const char* dir = std::getenv("SUITE_BUILD_DIR");
  return std::string(dir != nullptr ? dir : ".") + "/lib/libCindrel.so";
}

// A plain TEST without the host: only the exports are used, as a program that loads the library at
// run time would find them.
TEST(CindrelLoad, TheHelpExportsAndThePartProgram) {
  HMODULE module = LoadLibraryA(PluginPath().c_str());
  ASSERT_NE(module, nullptr) << mfc::LoadFailure();
  auto num = reinterpret_cast<int (*)()>(GetProcAddress(module, "___KORVAHELP_NUM"));
  // GetProcAddress returns an untyped pointer, so nothing checks these signatures; they have to be
  // kept equal to the exported functions by hand.
  auto context = reinterpret_cast<TKorvaHelpContext& (*)(int, TKorvaHelpContext&)>(
      GetProcAddress(module, "___KORVAHELP_CONTEXT"));
  auto create = reinterpret_cast<Cindrel* (*)(CKPartDocument*)>(GetProcAddress(module, "CREATEPARTPRG"));
  ASSERT_TRUE(num && context && create && GetProcAddress(module, "WINDOWEDIT"));
  EXPECT_EQ(num(), 2);
  TKorvaHelpContext out;
  // The function fills the caller's object and returns a reference to that same object.
  EXPECT_EQ(&context(1, out), &out);
  EXPECT_EQ(out, TKorvaHelpContext(3, "CINDREL.DLL", 1, "成果簿(地籍筆界点)"));
  // Valid indexes are 0 and 1. For 2 and for -1 the object keeps the values from the call before.
  EXPECT_EQ(context(2, out), TKorvaHelpContext(3, "CINDREL.DLL", 1, "成果簿(地籍筆界点)")) << "kept";
  EXPECT_EQ(context(-1, out).GetIndex(), 1);
  std::unique_ptr<Cindrel> prg(create(nullptr));
  ASSERT_NE(prg, nullptr);
  // No program words were set on this program, so DoCalc refuses.
  EXPECT_EQ(prg->DoCalc(PartData(), 0x10, ""), PARTPRG_NOTHANDLED);
  // The program was made by the library and its code lives there, so it must be gone before the
  // library is unloaded.
  prg.reset();
  EXPECT_TRUE(FreeLibrary(module));
}

}  // namespace
