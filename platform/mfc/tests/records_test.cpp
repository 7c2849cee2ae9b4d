/*
 * Checks the records the class library layer keeps of drawing, menus and loaded libraries. Drawing
 * on a recording context and tracking a menu leave entries that the tests read back, with menu
 * choices supplied beforehand by a script. The library test loads a real shared object, finds its
 * dialog and string, then frees it and makes the next load fail. The records are global, so the
 * drawing and menu tests reset theirs first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "mfc/extension.h"
#include "mfc/gdi.h"
#include "mfc/menu.h"
#include "mfc/resource.h"
#include "mfc/testing.h"
#include "win/module.h"

namespace {

TEST(Records, DrawingCallsCarryTheContextState) {
  mfc::ResetDcCalls();
  CDC dc;
  ASSERT_TRUE(mfc::CreateRecordingDC(dc, "view"));
  CPen pen(PS_SOLID, 2, RGB(255, 0, 0));
  CPen* old = dc.SelectObject(&pen);
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(dc.SetROP2(R2_XORPEN), R2_COPYPEN);
  dc.SetBkMode(TRANSPARENT);
  dc.MoveTo(1, 2);
  dc.LineTo(10, 20);
  // Putting the old pen and mode back shows that a record keeps the state of its own moment:
  // calls[1] stays red and XOR, calls[2] is black and copy.
  dc.SelectObject(old);
  dc.SetROP2(R2_COPYPEN);
  dc.LineTo(0, 0);
  auto calls = mfc::DcCalls();
  // MoveTo and the two LineTo calls are recorded; selecting a pen or setting a mode is not.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1].op, "LineTo");
  EXPECT_EQ(calls[1].surface, "view");
  // The start point is where MoveTo(1, 2) left the current position.
  EXPECT_EQ(calls[1].from.x, 1);
  EXPECT_EQ(calls[1].points[0].y, 20);
  EXPECT_EQ(calls[1].pen.color, RGB(255, 0, 0));
  EXPECT_EQ(calls[1].pen.width, 2);
  EXPECT_EQ(calls[1].rop, R2_XORPEN);
  EXPECT_EQ(calls[1].bkMode, TRANSPARENT);
  EXPECT_EQ(calls[2].pen.color, RGB(0, 0, 0));
  EXPECT_EQ(calls[2].rop, R2_COPYPEN);
  EXPECT_EQ(::LineTo(nullptr, 0, 0), FALSE);
}

TEST(Records, PopupMenusAnswerByScriptAndOnlyWithEnabledItems) {
  mfc::ResetMenus();
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  menu.AppendMenu(MF_STRING, 100, "戻る");
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, 101, "終了");
  CCmdUI ui;
  ui.m_pMenu = &menu;
  // A position, not an id: the separator counts, so 終了 is item 2.
  ui.m_nIndex = 2;
  ui.m_nID = 101;
  ui.Enable(FALSE);
  auto items = mfc::MenuItems(menu);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_TRUE(items[1].Separator());
  EXPECT_FALSE(items[2].Enabled());
  mfc::ScriptMenuChoice(101);  // greyed: no choice
  mfc::ScriptMenuChoice(100);
  EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, nullptr), 0);
  EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, nullptr), 100);
  // Both scripted choices are used up, so nothing is chosen.
  EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, nullptr), 0);
  // A call that ends without a choice is recorded too.
  ASSERT_EQ(mfc::TrackedMenus().size(), 3u);
  EXPECT_EQ(mfc::TrackedMenus()[1].choice, 100u);
  EXPECT_EQ(mfc::TrackedMenus()[0].items[0].text, "戻る");
}

// Falls back to the current directory when the variable is not set.
std::string LibraryPath() {
  const char* dir = std::getenv("SUITE_BUILD_DIR");
  return std::string(dir != nullptr ? dir : ".") + "/lib/libMfcEntryLibrary.so";
}

TEST(Records, LibrariesStartAfterTheirStaticsAndCanRefuseToLoad) {
  HMODULE module = LoadLibraryA(LibraryPath().c_str());
  ASSERT_NE(module, nullptr);
  auto sawStatics = reinterpret_cast<int (*)()>(GetProcAddress(module, "EntrySawStatics"));
  auto instance = reinterpret_cast<HINSTANCE (*)()>(GetProcAddress(module, "EntryInstance"));
  ASSERT_NE(sawStatics, nullptr);
  EXPECT_EQ(sawStatics(), 1);
  EXPECT_EQ(instance(), module);
  EXPECT_EQ(GetProcAddress(module, "NoSuchFunction"), nullptr);
  const mfc::DialogTemplate* t = mfc::FindDialog(nullptr, 7000);  // through the resource chain
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->items.size(), 2u);
  EXPECT_EQ(mfc::FindDialogModule(nullptr, 7000), module);
  char text[16];
  // Two characters of two bytes each; the count leaves out the closing NUL.
  EXPECT_EQ(LoadStringA(module, 7100, text, sizeof text), 4);
  EXPECT_EQ(std::string(text), "図面");
  EXPECT_EQ(mfc::ExtensionModules().size(), 1u);
  EXPECT_TRUE(FreeLibrary(module));
  // Freeing the library takes its resources out of the chain, so the same lookup now finds
  // nothing.
  EXPECT_EQ(mfc::FindDialog(nullptr, 7000), nullptr);
  EXPECT_TRUE(mfc::ExtensionModules().empty());

  mfc::FailNextExtensionInit();
  EXPECT_EQ(LoadLibraryA(LibraryPath().c_str()), nullptr);
  // A refused load must leave no resources behind either.
  EXPECT_EQ(mfc::FindDialog(nullptr, 7000), nullptr);
  EXPECT_EQ(LoadLibraryA("/no/such/library.so"), nullptr);
}

}  // namespace
