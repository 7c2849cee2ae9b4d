// The wall/fence/hedge command as the host runs it: what it does otherwise
// than the covering band (whose tests show the page they share).
#include <string>
#include <vector>

#include "Rastel/testing.h"
#include "general/pattern_line_test.h"

namespace {

using namespace enclosure;
using general_test::HasKindAttributes;
using ::testing::AllOf;
constexpr char kPro[] = "構囲";

class Amrith : public general_test::PatternLineTest {
 protected:
  Amrith() : PatternLineTest("Amrith", kPro) {}
  void SetUp() override {
    PatternLineTest::SetUp();
    // Registered in type order, so parts_[t] belongs to type t: i = 9 lands at parts_[8].
    for (int i = 1; i <= 9; ++i) parts_.push_back(Register("GEN_KOUI0" + std::to_string(i) + ".spl"));
  }
  std::vector<ULONG> parts_;
};

TEST_F(Amrith, ThePlugInAndItsNineTypes) {
  // Stored before Start so that the page opens with it. The value counts from 0, so 8 shows
  // "タイプ9".
  Ini("Kind", "8");
  Start();
  EXPECT_EQ(std::string(s.HelpContext(0).GetHelpLibrary()), "Amrith.dll");
  EXPECT_EQ(std::string(s.HelpContext(0).GetTitle()), "構囲-塀柵垣コマンド-ﾒｲﾝﾍﾙﾌﾟ");
  EXPECT_EQ(s.ContextHelp(kPattern), "構囲の種類を選択して下さい。");
  EXPECT_EQ(s.Control(kPattern).text, "タイプ9");
  // The ninth type draws "GEN_KOUI09.spl" with generation kind 4.
  zentrel::ResetCalls();
  PickCorner();
  EnterInBaseLine();
  std::vector<host::ElementView> made = Made();
  ASSERT_EQ(made.size(), 1u);
  // The pattern word follows the type as 4101 + type, here 4101 + 8 = 4109.
  EXPECT_THAT(made[0], AllOf(host::Kind(DELMCODE_SPCLN), HasKindAttributes(4),
                             host::HasRecord("spcln", {{"partNo", parts_[8]}, {"ptnWord", 4109}})));
  ASSERT_EQ(zentrel::Calls().size(), 1u);
  EXPECT_EQ(zentrel::Calls()[0].kind, 4);
  s.End();
  EXPECT_EQ(IniOf("Kind"), "8");
  // A type beyond the nine reads as the first.
  Ini("Kind", "9");
  Start();
  EXPECT_EQ(s.Control(kPattern).text, "タイプ1");
}

TEST_F(Amrith, EveryTypeDrawsAtTheEnteredPitch) {
  Start();
  // Only the width is typed; the pitch is expected to read 20.000 before and after each change of
  // type.
  Enter(kWidth, 2.5);
  EXPECT_EQ(s.Control(kPitch).text, "20.000");
  for (int type = 0; type < 9; ++type) {
    SCOPED_TRACE(type);
    // The scripted pick is the answer to the click that follows, so it has to be queued first.
    rastel::ScriptPick(type);
    ASSERT_TRUE(s.Click(kPattern));
    EXPECT_EQ(s.Control(kPitch).text, "20.000");
    // The drawing keeps the elements of earlier rounds, so each round compares with the count
    // before it and looks at the last element.
    std::size_t before = Made().size();
    PickCorner();
    EnterInBaseLine();
    std::vector<host::ElementView> made = Made();
    if (type == 6) {  // "GEN_KOUI07.spl" has no height: no pattern
      EXPECT_EQ(made.size(), before);
      continue;
    }
    ASSERT_EQ(made.size(), before + 1);
    EXPECT_THAT(made.back(), host::HasRecord("spcln", {{"partNo", parts_[static_cast<std::size_t>(type)]},
                                                       {"ptnWord", 4101 + type},
                                                       {"pitch", 20},
                                                       {"width", 2.5}}));
  }
}

TEST_F(Amrith, PreviousInTheBaseLineFieldIsNotHandled) {
  Start();
  ASSERT_TRUE(s.Click(kBaseLine));
  // The notification is built by hand and given straight to the form, with just the control and
  // the "previous" flag set; the focus must still be in the base-line field afterwards.
  BORMEL_EDITCHANGE record;
  record.nCtrlID = kBaseLine;
  record.nFlags = BORMEL_ECF_PREV;
  s.ClientForm()->OnBormel_EditChanged(record);
  EXPECT_EQ(s.ActiveCtrl(), kBaseLine);
}

}  // namespace
