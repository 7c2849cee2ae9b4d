// The scripted file dialogs: arguments recorded, answers played, the
// choice written to the caller's buffer or refused when it does not fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "mfc/filedialog.h"
#include "mfc/testing.h"
#include "mfc/wnd.h"

namespace {

// Labels and patterns alternate, parted by '|', and a double '|' ends the list.
constexpr char kFilter[] = "拡張DM Files (*.dm)|*.dm|All Files (*.*)|*.*||";

// Gives each test a live owner window. Records are reset on both sides of a test, so a script left
// unused cannot answer a dialog in the next one.
class FileDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    mfc::ResetRecords();
    ASSERT_TRUE(owner_.CreateEx(0, "Plain", "owner", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  }
  void TearDown() override {
    owner_.DestroyWindow();
    mfc::ResetRecords();
  }
  static std::vector<std::string> Paths(const CFileDialog& dialog) {
    std::vector<std::string> out;
    // GetNextPathName returns the path at p and moves p on, to null after the last.
    for (POSITION p = dialog.GetStartPosition(); p != nullptr;) out.emplace_back(dialog.GetNextPathName(p).View());
    return out;
  }
  CWnd owner_;
};

// Grows its buffer to what the dialog box says the selection needs, and
// notes whether its owner was disabled meanwhile.
class CGrowingDialog : public CFileDialog {
 public:
  // The buffer starts at 16 bytes, too small for the test's selection, so success depends on
  // growing it in OnFileNameChange. m_ofn is set in the body, once the buffer member exists.
  explicit CGrowingDialog(CWnd* parent)
      : CFileDialog(TRUE, "*.DM", nullptr, OFN_ALLOWMULTISELECT, kFilter, parent), buffer(16, '\0') {
    m_ofn.lpstrFile = buffer.data();
    m_ofn.nMaxFile = static_cast<DWORD>(buffer.size());
  }
  std::vector<char> buffer;
  std::string folder;
  bool ownerDisabled = false;

 protected:
  void OnFileNameChange() override {
    CWnd* box = GetParent();
    folder = std::string(GetFolderPath().View());
    // Noted here because this runs while the dialog is up; after DoModal the owner is enabled
    // again.
    ownerDisabled = m_pParentWnd != nullptr && !m_pParentWnd->IsWindowEnabled();
    // Sent with no buffer, both messages answer with the length they need: one for the folder, the
    // other for the file names.
    std::size_t need = static_cast<std::size_t>(box->SendMessage(CDM_GETFOLDERPATH, 0, 0) +
                                                box->SendMessage(CDM_GETSPEC, 0, 0)) + 1;
    // Never shrinks the buffer. Resizing may move its storage, so the pointer and the size in
    // m_ofn must both be set again.
    buffer.resize(std::max(buffer.size(), need));
    m_ofn.lpstrFile = buffer.data();
    m_ofn.nMaxFile = static_cast<DWORD>(buffer.size());
  }
};

TEST_F(FileDialog, UnscriptedTheUserCancelsAndTheArgumentsAreRecorded) {
  CFileDialog dialog(TRUE, "*.DM", "C:\\data\\a.dm", OFN_HIDEREADONLY | OFN_ENABLESIZING, kFilter, &owner_);
  dialog.m_ofn.lpstrTitle = "対象拡張DMファイル変更";
  dialog.m_ofn.lpstrInitialDir = "C:\\data";
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  auto records = mfc::FileDialogRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_TRUE(records[0].open);
  EXPECT_EQ(records[0].owner, owner_.m_hWnd);
  EXPECT_EQ(records[0].defExt, "*.DM");
  EXPECT_EQ(records[0].fileName, "C:\\data\\a.dm");
  EXPECT_EQ(records[0].filter, kFilter);
  EXPECT_EQ(records[0].title, "対象拡張DMファイル変更");
  EXPECT_EQ(records[0].initialDir, "C:\\data");
  // The class adds OFN_EXPLORER and OFN_ENABLEHOOK to the flags the caller passed.
  EXPECT_EQ(records[0].flags, OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_EXPLORER | OFN_ENABLEHOOK);
  EXPECT_EQ(records[0].maxFile, static_cast<DWORD>(MAX_PATH));
  EXPECT_EQ(records[0].result, IDCANCEL);
  // Each '|' of the filter has become a NUL, so both strings are built with an explicit length
  // that does not stop at one.
  EXPECT_EQ(std::string(dialog.m_ofn.lpstrFilter, 20), std::string("拡張DM Files (*.dm)\0*.dm", 20));
}

TEST_F(FileDialog, TheChoiceIsWrittenAsTheExplorerDialogWritesIt) {
  // The three scripts are used up in order by the three dialogs below: single, multi and one.
  mfc::ScriptFileDialog({"/data/survey/one.dm"});
  mfc::ScriptFileDialog({"/data/survey/one.dm", "/data/survey/two.dm"});
  mfc::ScriptFileDialog({"/data/one.dm", "/data/two.dm"});  // a dialog for one file takes the first
  CFileDialog single(FALSE, "*.DMI", nullptr, OFN_HIDEREADONLY, nullptr, &owner_);
  ASSERT_EQ(single.DoModal(), IDOK);
  EXPECT_EQ(single.GetPathName(), "/data/survey/one.dm");
  EXPECT_EQ(single.GetFileName(), "one.dm");
  EXPECT_EQ(single.GetFileExt(), "dm");
  EXPECT_EQ(single.GetFileTitle(), "one");
  // "/data/survey/" is 13 characters, so the file name starts at offset 13.
  EXPECT_EQ(single.m_ofn.nFileOffset, 13);

  char buffer[64];
  CFileDialog multi(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT, nullptr, &owner_);
  multi.m_ofn.lpstrFile = buffer;
  multi.m_ofn.nMaxFile = sizeof buffer;
  ASSERT_EQ(multi.DoModal(), IDOK);
  // The folder, each name and then the whole list end in a NUL: 12 + 1, 6 + 1, 6 + 1 and 1 make 28
  // bytes.
  EXPECT_EQ(std::string(buffer, 28), std::string("/data/survey\0one.dm\0two.dm\0\0", 28));
  EXPECT_EQ(Paths(multi), (std::vector<std::string>{"/data/survey/one.dm", "/data/survey/two.dm"}));
  EXPECT_EQ(multi.GetPathName(), "/data/survey/one.dm");

  CFileDialog one(TRUE, nullptr, nullptr, 0, nullptr, &owner_);
  ASSERT_EQ(one.DoModal(), IDOK);
  EXPECT_EQ(Paths(one), std::vector<std::string>{"/data/one.dm"});
  // Running the dialogs must not leave the owner disabled.
  EXPECT_TRUE(owner_.IsWindowEnabled());
}

TEST_F(FileDialog, AChoiceBeyondTheBufferCancelsUnlessTheDialogGrowsIt) {
  std::vector<std::string> paths;
  // Names 0 to 9 are 10 characters long ("sheet_0.dm") and names 10 to 49 are 11, which the size
  // below counts on.
  for (int i = 0; i < 50; ++i) paths.push_back("/data/survey/sheet_" + std::to_string(i) + ".dm");
  mfc::ScriptFileDialog(paths);
  mfc::ScriptFileDialog(paths);
  char small[64];
  CFileDialog fixed(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT, nullptr, &owner_);
  fixed.m_ofn.lpstrFile = small;
  fixed.m_ofn.nMaxFile = sizeof small;
  EXPECT_EQ(fixed.DoModal(), IDCANCEL);
  EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
  WORD need = 0;
  // When the choice does not fit, the first two bytes of the buffer hold the size needed instead
  // of a path.
  std::memcpy(&need, small, sizeof need);
  // The folder with its NUL takes 13, ten names take 11 each, forty take 12 each, and the closing
  // NUL takes 1: 604 bytes against the 64 given.
  EXPECT_EQ(need, 13u + 10 * 11 + 40 * 12 + 1);

  CGrowingDialog growing(&owner_);
  // The same paths now succeed, because the dialog enlarges its buffer before the choice is
  // written.
  ASSERT_EQ(growing.DoModal(), IDOK);
  EXPECT_EQ(Paths(growing), paths);
  EXPECT_EQ(growing.folder, "/data/survey");
  EXPECT_TRUE(growing.ownerDisabled);
  EXPECT_EQ(CommDlgExtendedError(), 0u);
}

TEST_F(FileDialog, ADialogThatCannotBeMadeCancelsWithItsError) {
  mfc::FailNextFileDialog();
  mfc::ScriptFileDialogCancel();
  CFileDialog dialog(TRUE);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(CommDlgExtendedError(), CDERR_INITIALIZATION);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // The error belongs to the latest dialog: a plain cancel clears what the failed one left.
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_EQ(dialog.GetPathName(), "");
  // The dialog that could not be made is recorded too.
  EXPECT_EQ(mfc::FileDialogRecords().size(), 2u);
}

}  // namespace
