// The part-window chain: tool bar, loading and storing through the part
// database, the work number, calculation and the sheet's binding.
#include "Corrin/gpspartdlg.h"

#include <gtest/gtest.h>

#include "Corrin/testing.h"
#include "Falvor/testing.h"
#include "Mavrin/testing.h"
#include "Pendrel/testing.h"
#include "mfc/resource.h"

namespace {

const mfc::ResourceScript kResources({
    {600, "部品", 0, 0, 100, 60, WS_POPUP | WS_CAPTION, "ＭＳ ゴシック", 9, {mfc::PushButton(IDOK, "OK", 4, 4, 40, 14)}},
});

// One part type, 55, with a single fixed structure: enough for a part to be loaded and stored.
FalvorDef Definition() {
  FalvorDef def(55, 1, 0, 1);
  def.AddType(FalvorStruct(PART_FIXED, "固定", 1, 0, nullptr));
  return def;
}

// Gives each test an empty part database and an open part window on it, so record numbers start
// afresh.
class PartWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    falvor::Reset();
    pendrel::ResetRecords();
    FalvorDef def = Definition();
    ASSERT_TRUE(db.Open(&handle, &def));
    // Allocated with new because the window deletes itself when destroyed; a test must not delete
    // it.
    window = new CGpsPartDlg(nullptr, &db, kResources.Module(), 600, nullptr, 9, 769);
    ASSERT_EQ(window->Create(), 1);
  }
  void TearDown() override {
    if (window != nullptr) window->DestroyWindow();  // the window frees itself
    // Clears the part data that the Falvor library keeps between tests.
    falvor::Reset();
  }
  int handle = 0;
  CFalvor db;
  CGpsPartDlg* window = nullptr;
};

TEST_F(PartWindow, ThePartToolBarAndTheHostsSettings) {
  std::vector<UINT> expected;
  for (UINT id = PARTDLG_CMD_FIRST; id <= PARTDLG_CMD_LAST; ++id) expected.push_back(id);
  // The buttons must be exactly the command range, in ascending order and with both ends included.
  EXPECT_EQ(window->GetToolButtons(), expected);
  EXPECT_EQ(window->GetHelpId(), 9u);
  EXPECT_EQ(window->GetPartStyle(), 769u);
  EXPECT_EQ(window->GetWorkNo(), -1);
  window->SetWorkNo(4);
  EXPECT_EQ(window->GetWorkNo(), 4);
  ASSERT_NE(window->GetPartData(), nullptr);
  EXPECT_EQ(window->GetPartData()->GetPartType(), 55);
}

TEST_F(PartWindow, LoadingAndStoringGoThroughTheDatabase) {
  ASSERT_TRUE(window->LoadPart(0));
  window->GetPartData()->SetName("一");
  ASSERT_TRUE(window->StorePart());
  // Storing the part loaded as 0 creates record 1, and the window takes over that number.
  EXPECT_EQ(window->GetRecNo(), 1u);
  window->GetPartData()->SetName("二");
  ASSERT_TRUE(window->StorePart());  // the same record
  // 0xFFFFFFFF says that no record follows 1, so the second store rewrote the record instead of
  // adding one.
  EXPECT_EQ(db.GetNextRecNo(1), 0xFFFFFFFFu);
  ASSERT_TRUE(window->LoadPart(0));
  // Loading 0 gives a blank part again, not the one edited before.
  EXPECT_EQ(window->GetPartData()->GetName(), "");
  ASSERT_TRUE(window->LoadPart(1));
  EXPECT_EQ(window->GetPartData()->GetName(), "二");
  EXPECT_FALSE(window->LoadPart(7));
}

// Runs the calculation once on an unchanged part and once on a changed one, then compares the
// traces.
TEST_F(PartWindow, CalculationStoresAChangedPartFirst) {
  window->LoadPart(0);
  window->OnVPartCalcReg();
  EXPECT_EQ(db.GetTopRecNo(), 0xFFFFFFFFu) << "an unchanged part is not stored";
  window->GetPartData()->SetChanged(TRUE);
  window->OnVPartCalcReg();
  // The first entry has 0 because nothing was stored; the second has 1, which shows that storing
  // came before the trace.
  EXPECT_EQ(pendrel::Events(), (std::vector<std::string>{"PartCalcReg 0", "PartCalcReg 1"}));
  EXPECT_EQ(db.GetTopRecNo(), 1u);
}

TEST(GpsPartNurvel, TheBindingIsRecorded) {
  CGpsPartNurvel sheet;
  // A count of 0 tells a sheet that was not bound from one bound to null pointers.
  EXPECT_EQ(corrin::GetBinding(sheet).count, 0);
  CFalvor db;
  PartData data;
  sheet.BindPartData(&db, &data, 0);
  corrin::Binding b = corrin::GetBinding(sheet);
  EXPECT_EQ(b.db, &db);
  EXPECT_EQ(b.data, &data);
  EXPECT_EQ(b.count, 1);
}

}  // namespace
