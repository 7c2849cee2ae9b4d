/*
 * Drives a small settings dialog through its modal loop and through direct calls, with a script
 * playing the user. The dialog binds two edits and registers one fixed help text and one that is
 * asked for. The script runs inside DoModal, so the bound doubles are checked only after the
 * dialog has ended.
 */
#include "Qualmor/dialog.h"

#include <gtest/gtest.h>

#include "mfc/resource.h"
#include "mfc/testing.h"
#include "win/messagebox.h"
#include "win/module.h"
#include "win/testing.h"

namespace {

const mfc::ResourceScript kResources({
    {18100, "設定", 0, 0, 120, 60, WS_POPUP | WS_CAPTION, "ＭＳ ゴシック", 9,
     {mfc::EditText(18105, 4, 4, 40, 12), mfc::EditText(18106, 4, 20, 40, 12),
      mfc::DefPushButton(IDOK, "OK", 60, 40, 40, 12)}},
});

class CSettings : public CQualmorDialog {
 public:
  CSettings() : CQualmorDialog(18100, nullptr, kResources.Module()) {
    AddCtxHelp(18105, "名称の高さを入力して下さい。");
    AddCtxHelp(18106, CTXHELP_ASK);
  }
  double m_height = 150.0;  // beyond the range: shown as 99.9
  double m_offset = 2.25;
  BOOL OnInitDialog() override {
    CQualmorDialog::OnInitDialog();
    // The window exists by now, so each binding fills its edit at once.
    AddDblEdit(18105, &m_height, 0.1, 99.9, 1, 0);
    AddDblEdit(18106, &m_offset, 0.1, 999.9, 1, 0);
    return TRUE;
  }
  CString OnGetCtxHelpText(int id) override { return id == 18106 ? CString("asked") : CString(); }
};

TEST(Qualmor, BoundEditsShowValuesInRangeAndRefuseOthersOnOk) {
  win::ResetMessageBoxes();
  CSettings dialog;
  mfc::ScriptModal([](CDialog& d) {
    CString text;
    d.GetDlgItemText(18105, text);
    EXPECT_EQ(text, "99.9");
    d.GetDlgItemText(18106, text);
    // 2.25 is exact in binary and lies halfway, so formatting rounds to the even digit and gives
    // 2.2.
    EXPECT_EQ(text, "2.2");  // one decimal, as the binding asks
    d.SetDlgItemText(18106, "1000");
    mfc::UserClick(::GetDlgItem(d.m_hWnd, IDOK));  // refused: out of range
    EXPECT_FALSE(static_cast<CQualmorDialog&>(d).HasEnded());
    d.SetDlgItemText(18106, "12.5");
    mfc::UserClick(::GetDlgItem(d.m_hWnd, IDOK));
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // The script never typed here: OK stored the number shown, so 150.0 became 99.9.
  EXPECT_DOUBLE_EQ(dialog.m_height, 99.9);
  EXPECT_DOUBLE_EQ(dialog.m_offset, 12.5);
  auto boxes = win::MessageBoxRecords();
  // Only the refused "1000" raised a box; the second OK passed.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "0.1 から 999.9 までの数値を入力してください。");
}

TEST(Qualmor, ContextHelpTakesRegisteredTextsAndAsksForTheRest) {
  CSettings dialog;
  EXPECT_EQ(dialog.GetCtxHelp(18105), "名称の高さを入力して下さい。");
  EXPECT_EQ(dialog.GetCtxHelp(18106), "asked");
  // Id 1 was never registered, so the override is asked and gives an empty text.
  EXPECT_EQ(dialog.GetCtxHelp(1), "");
  EXPECT_EQ(dialog.Create(), 1);
  EXPECT_EQ(CQualmorDialog(4242, nullptr, kResources.Module()).Create(), 0);  // no such template
}

}  // namespace
