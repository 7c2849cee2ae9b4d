// The main dialog opened as a window of its own (shown, not modal), driven
// as its user, with the metrics and the clock set and its files in the
// test's folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Tavik/main_dialog.h"
#include "fixture.h"
#include "mfc/placement.h"
#include "mfc/testing.h"

class MainDialogTest : public TavikTest {
 protected:
  void SetUp() override {
    TavikTest::SetUp();
    mfc::ResetSystemMetrics();
    win::SetLocalClock(SYSTEMTIME{2031, 5, 0, 6, 10, 20, 30, 0});
  }
  void TearDown() override {
    dialog_.reset();
    mfc::ResetSystemMetrics();
    win::ResetClock();
    TavikTest::TearDown();
  }

  // Opens the dialog, on the job INI `job` when it is not empty.
  void Open(const std::string& job = "") {
    dialog_ = std::make_unique<CTavikDlg>(job.empty() ? nullptr : job.c_str(), nullptr);
    ASSERT_TRUE(dialog_->Create(IDD_TAVIK_DIALOG));
    dialog_->ShowWindow(SW_SHOW);
  }
  // Destroys the dialog's window (WM_DESTROY writes the dialog INI).
  void Close() { dialog_->DestroyWindow(); }

  HWND Item(int id) const { return ::GetDlgItem(dialog_->m_hWnd, id); }
  HWND List() const { return Item(IDC_SRC_LIST); }
  mfc::WindowInfo Info(int id) const { return mfc::DescribeWindow(Item(id)); }
  bool Enabled(int id) const { return Info(id).enabled; }
  bool Shown(int id) const { return (Info(id).style & WS_VISIBLE) != 0; }
  CRect Rect(int id) const { return CRect(Info(id).rect); }
  std::string Text(int id) const { return Info(id).text; }

  // The listed paths, in order.
  std::vector<std::string> Listed() const {
    std::vector<std::string> out;
    for (const auto& item : mfc::DescribeListView(List()).items) out.push_back(item.texts.at(0));
    return out;
  }
  const CTavikDlg::Entry& EntryOf(int item) const {
    return *reinterpret_cast<const CTavikDlg::Entry*>(mfc::DescribeListView(List()).items.at(item).data);
  }
  std::vector<int> Selected() const {
    std::vector<int> out;
    auto items = mfc::DescribeListView(List()).items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].Selected()) out.push_back(static_cast<int>(i));
    }
    return out;
  }
  void Click(int id) { ASSERT_TRUE(mfc::UserClick(Item(id))) << id; }
  // The user adds `paths` with the add dialog.
  void Add(const std::vector<std::string>& paths) {
    mfc::ScriptFileDialog(paths);
    Click(IDC_SRC_ADD);
  }
  // Types `text` into the edit `id` (all of it replaced).
  void Type(int id, const std::string& text) {
    ::SetFocus(Item(id));
    ::SendMessageA(Item(id), EM_SETSEL, 0, -1);
    ASSERT_TRUE(mfc::UserChars(text));
  }
  std::string DialogIni() const { return folder_.Path("tavik.ini"); }
  std::optional<std::string> DlgKey(const char* key) const { return win::IniRead(DialogIni(), "TavikDlg", key); }
  std::optional<std::string> JobKey(const std::string& job, const std::string& key) const {
    return win::IniRead(job, "TavikToolDef", key);
  }
  std::vector<win::MessageBoxRecord> Boxes() const { return win::MessageBoxRecords(); }

  std::unique_ptr<CTavikDlg> dialog_;
};
