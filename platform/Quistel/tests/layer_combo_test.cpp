/*
 * Checks the layer list through a real dialog, because the combo box needs a window before it can
 * hold items. Four layers are used, of which number 2 is flagged 0x08, so the filtered list has
 * rows whose position differs from their layer number. The steps share one combo box and build on
 * each other's selection.
 */
#include "Quistel/layer_combo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "mfc/resource.h"
#include "mfc/testing.h"

namespace {

constexpr UINT kDialog = 100;
constexpr int kCombo = 14021;

const mfc::ResourceScript kResources({
    {kDialog, "", 0, 0, 120, 60, WS_POPUP, "ＭＳ ゴシック", 9,
     {mfc::ComboBox(kCombo, 4, 4, 80, 88, CBS_DROPDOWNLIST | WS_VSCROLL)}},
});

class CHost : public CDialog {
 public:
  CHost() : CDialog(kDialog) {}
  BOOL OnInitDialog() override {
    // Attaches m_combo to the template's control; without it SetUp would have no window to fill.
    m_combo.SubclassDlgItem(kCombo, this);
    return CDialog::OnInitDialog();
  }
  CLayerCmbBox m_combo;
};

UmbrelAttr Layers() {
  UmbrelAttr attr;
  attr.layerNum = 4;
  const char* names[] = {"基本", "道路", "隠し", "建物"};
  for (int i = 0; i < 4; ++i) {
    std::memset(attr.layer[i].name, 0, sizeof attr.layer[i].name);
    std::strcpy(attr.layer[i].name, names[i]);
    attr.layer[i].flag = i == 2 ? 0x08 : 0;
  }
  return attr;
}

TEST(CLayerCmbBox, ListsTheLayersAndKeepsAnUnlistedOne) {
  CHost host;
  ASSERT_TRUE(host.Create(kDialog));
  UmbrelAttr attr = Layers();
  host.m_combo.SetUp(&attr, 1);
  EXPECT_EQ(mfc::DescribeWindow(host.m_combo.m_hWnd).items,
            (std::vector<std::string>{"0:基本", "1:道路", "2:隠し", "3:建物"}));
  // Flag 0 leaves out the layers flagged 0x08.
  host.m_combo.SetUp(&attr, 0);
  EXPECT_EQ(mfc::DescribeWindow(host.m_combo.m_hWnd).items,
            (std::vector<std::string>{"0:基本", "1:道路", "3:建物"}));
  // SetUp left nothing selected, so this is the initial kept layer.
  EXPECT_EQ(host.m_combo.GetData(), 0);

  EXPECT_EQ(host.m_combo.SetData(3), 1);
  // Layer 3 sits in row 2, since layer 2 was left out.
  EXPECT_EQ(host.m_combo.GetCurSel(), 2);
  EXPECT_EQ(host.m_combo.GetData(), 3);
  // An unlisted layer clears the selection and comes back from GetData.
  EXPECT_EQ(host.m_combo.SetData(2), 0);
  EXPECT_EQ(host.m_combo.GetCurSel(), -1);
  EXPECT_EQ(host.m_combo.GetData(), 2);
  EXPECT_EQ(host.m_combo.SetData(200), 0);
  EXPECT_EQ(host.m_combo.GetData(), 200);
  // The user's choice wins.
  ASSERT_TRUE(mfc::UserSelect(host.m_combo.m_hWnd, 1));
  // Row 1 holds layer 1, and a selected row takes precedence over the kept 200.
  EXPECT_EQ(host.m_combo.GetData(), 1);

  host.m_combo.SetUp(nullptr, 1);
  EXPECT_EQ(host.m_combo.GetCount(), 0);
  host.DestroyWindow();
}

}  // namespace
