// The skeleton's pieces that need no plug-in: prompt texts, geometry helpers,
// the line-part record and the defaults of the page hooks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "command/func_hooks.h"
#include "command/prompt_text.h"
#include "command/shared_geometry.h"

namespace {

// Copies into std::string so that comparisons go by content and a failure prints the text.
std::string S(const CString& s) { return std::string(static_cast<const char*>(s)); }

// The nullptr row shows that a missing word drops out of the sentence, and the empty hint shows
// the same for an empty one.
TEST(PromptText, BuildersGiveTheirSentences) {
  struct Case {
    CString got;
    const char* want;
  };
  const Case cases[] = {
      {MakePickPrompt("切取線"), "切取線を指示して下さい。"},
      {MakeInputPrompt("結合する際の較差"), "結合する際の較差を入力して下さい。"},
      {MakeSetPrompt("配置位置"), "配置位置を設定して下さい。"},
      {MakePrompt("修正線", "選択", "する。"), "修正線を選択する。"},
      {MakeCheckHint("複数の要素をピック"), "チェックを ON にすると複数の要素をピックできます。"},
      {MakeCheckHint(""), "チェックを ON にするとできます。"},
      {MakeCtxHelp("要素", "結合"), "要素を結合します。"},
      {MakeCoordInputHelp("開始点", "座標 X"), "開始点の座標 Xを入力して下さい。"},
      {MakeXInputHelp("開始点"), "開始点の座標 Xを入力して下さい。"},
      {MakeYInputHelp("方向点"), "方向点の座標 Yを入力して下さい。"},
      {MakePickXYPrompt("配置位置"), "配置位置の座標を指示して下さい。"},
      {MakePickPrompt(nullptr), "を指示して下さい。"},
  };
  for (const Case& c : cases) EXPECT_EQ(S(c.got), c.want);
}

// The expected bytes are spelled out because comparing two literals from this source, as the test
// above does, would still pass if both were compiled in another encoding.
TEST(PromptText, TextsAreCp932) {
  // 切取線を指示して下さい。 and the half-width blank and X of the axis.
  EXPECT_EQ(S(MakePickPrompt("切取線")),
            "\x90\xd8\x8e\xe6\x90\xfc\x82\xf0\x8e\x77\x8e\xa6\x82\xb5\x82\xc4\x89\xba\x82\xb3\x82\xa2\x81\x42");
  EXPECT_EQ(S(MakeXInputHelp("")), "\x82\xcc\x8d\xc0\x95\x57 X\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x89\xba\x82\xb3\x82\xa2\x81\x42");
}

// Both bounds are inside the range, and 0.00011 on either side is outside. NaN is not near zero.
TEST(SharedGeometry, IsNearZeroAtItsBounds) {
  EXPECT_EQ(IsNearZero(0.0), 1);
  EXPECT_EQ(IsNearZero(0.0001), 1);
  EXPECT_EQ(IsNearZero(-0.0001), 1);
  EXPECT_EQ(IsNearZero(0.00011), 0);
  EXPECT_EQ(IsNearZero(-0.00011), 0);
  EXPECT_EQ(IsNearZero(std::nan("")), 0);
}

// The limit is strict: a distance of exactly 0.00001 already makes two different points.
TEST(SharedGeometry, IsSamePointBelowOneHundredThousandth) {
  EXPECT_FALSE(IsSamePoint(PT(0, 0), PT(0.00001, 0)));
  EXPECT_FALSE(IsSamePoint(PT(5, 5), PT(5, 5.000011)));
  EXPECT_TRUE(IsSamePoint(PT(0, 0), PT(0.0000099, 0)));
  EXPECT_TRUE(IsSamePoint(PT(1, 2, 3), PT(1, 2, 300)));  // z is not compared
  // The distance is about 0.0000113, over the limit, although each axis differs by only 0.000008.
  EXPECT_FALSE(IsSamePoint(PT(0, 0), PT(0.000008, 0.000008)));  // plane distance, not per axis
}

// This limit is strict too, and ten times wider than that of IsSamePoint(). NaN makes the
// comparison fail, so such points do not coincide.
TEST(SharedGeometry, IsCoincidentPtBelowOneTenThousandthInTheSumOfBothAxes) {
  struct Case {
    PT a, b;
    bool want;
  };
  const Case cases[] = {
      {PT(0, 0), PT(0.00009, 0), true},
      {PT(0, 0), PT(0.0001, 0), false},
      {PT(0, 0), PT(0.00006, 0.00006), false},  // each axis below, the sum not
      {PT(3, 4, 1), PT(3, 4, 50), true},          // z is not compared
      {PT(0, 0), PT(std::nan(""), 0), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsCoincidentPt(c.a, c.b), c.want) << c.b.x << " " << c.b.y;
    // Swapping the points must not change the answer.
    EXPECT_EQ(IsCoincidentPt(c.b, c.a), c.want);
  }
}

// Goes through both overloads with the flag clear, forced and set, then with null arguments.
TEST(SharedGeometry, DivisionMatrixWhenInForceOrForced) {
  UMBRELDIVISION_REC rec;
  rec.mtrx = MTRX(2, 0, 0, 2, 10, 20);
  // Fields outside the six constructor arguments get values of their own, so a copy that carried
  // over only those six would fail the byte comparison.
  rec.mtrx.sx = 500;
  rec.mtrx.rot = 0.5;
  rec.mtrx.cross = 1;
  const MTRX identity;

  MTRX m = GetDivisionMtrx(&rec, 0);  // flag clear: identity
  EXPECT_EQ(std::memcmp(&m, &identity, sizeof m), 0);
  m = GetDivisionMtrx(&rec, 1);  // forced: all 74 bytes of the stored matrix
  EXPECT_EQ(std::memcmp(&m, &rec.mtrx, sizeof m), 0);
  rec.flag = UMBRELDIV_MTRX;
  m = GetDivisionMtrx(&rec, 0);
  EXPECT_EQ(std::memcmp(&m, &rec.mtrx, sizeof m), 0);

  MTRX out;
  // The pointer overload returns the pointer it was given, so a caller can use the result
  // directly.
  EXPECT_EQ(GetDivisionMtrx(&rec, &out, 0), &out);
  EXPECT_EQ(std::memcmp(&out, &rec.mtrx, sizeof out), 0);
  rec.flag = 0;
  EXPECT_EQ(GetDivisionMtrx(&rec, &out, 0), &out);
  // out held the stored matrix from the call before, so this shows that the identity is written
  // over it and not merely left in place.
  EXPECT_EQ(std::memcmp(&out, &identity, sizeof out), 0);

  // A null record gives the identity even when forced.
  m = GetDivisionMtrx(nullptr, 1);
  EXPECT_EQ(std::memcmp(&m, &identity, sizeof m), 0);
  // With no place to write, the call returns null and stores nothing.
  EXPECT_EQ(GetDivisionMtrx(&rec, nullptr, 1), nullptr);
}

// The record's byte layout is fixed: three doubles of 8 bytes follow a 12-byte head, and 12 + 3 *
// 8 = 36. A new, moved or resized field breaks this test.
TEST(SharedGeometry, LinePartIs36BytesWithItsDefaults) {
  SpclnLinePart part;
  unsigned char bytes[36];
  std::memcpy(bytes, &part, sizeof bytes);
  const unsigned char head[12] = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0x00, 0x01, 0, 0};
  EXPECT_EQ(std::memcmp(bytes, head, sizeof head), 0);
  double offset, pitch, width;
  // The doubles start at offset 12, which is not a multiple of 8, so they are copied out and not
  // read through a double pointer.
  std::memcpy(&offset, bytes + 12, 8);
  std::memcpy(&pitch, bytes + 20, 8);
  std::memcpy(&width, bytes + 28, 8);
  EXPECT_EQ(offset, 0.0);
  EXPECT_EQ(pitch, 10.0);
  EXPECT_EQ(width, 2.0);
  SpclnPart same;  // the other name of the record
  EXPECT_EQ(std::memcmp(&same, &part, sizeof part), 0);
}

// Hooks that override only the forms without the command function record
// what reached them.
class CPlainHooks : public CFuncHooks {
 public:
  // Each override returns a number of its own, so a call that landed in the wrong hook would show
  // in the result.
  int OnFuncAppendCustomMenu(const KGcsrData&, CMenu*) override { return Note("custom", 1); }
  int OnFuncAppendUndoMenu(const KGcsrData&, CMenu*) override { return Note("undo", 2); }
  int OnFuncUpdateUI(const KGcsrData&, CCmdUI*) override { return Note("ui", 3); }
  int OnFuncExtCmd(const KGcsrData&, KCmdData*, unsigned int id) override { return Note("ext", static_cast<int>(id)); }
  CString GetPromptText(const KGcsrData&, CKDocView*) override {
    Note("prompt", 0);
    return CString("text");
  }
  void DoMarkingStay(const KGcsrData&, CKDocView*, CDC*, int) override { Note("stay", 0); }
  void DoMarking(const KGcsrData&, CKDocView*, CDC*, unsigned short mode, int) override { Note("mark", mode); }
  void DoMonitor(const KGcsrData&, CKDocView*, CDC*, const PT&, const PT&, int flag) override { Note("monitor", flag); }

  std::vector<std::string> got;

 private:
  // Logs the call and hands the same number back, so one statement gives an override both its
  // record and its return value.
  int Note(const char* what, int result) {
    got.push_back(std::string(what) + " " + std::to_string(result));
    return result;
  }
};

// The hooks form chains: the form that takes the function calls the one without it, and for the
// message, marking and monitor hooks that one calls the plain page methods overridden above.
TEST(FuncHooks, FormsWithTheFunctionReachTheFormsWithout) {
  CPlainHooks plain;
  // The base reference is also needed to compile: the overrides in CPlainHooks hide the base
  // overloads of the same name that take the function.
  CFuncHooks& hooks = plain;  // as the command function calls
  KGcsrData data;
  CPlugInGcsrFunc* f = nullptr;  // only passed on
  EXPECT_EQ(hooks.OnFuncAppendCustomMenu(f, data, nullptr), 1);
  EXPECT_EQ(hooks.OnFuncAppendUndoMenu(f, data, nullptr), 2);
  EXPECT_EQ(hooks.OnFuncUpdateUI(f, data, nullptr), 3);
  EXPECT_EQ(hooks.OnFuncExtCmd(f, data, nullptr, 44), 44);
  EXPECT_EQ(S(hooks.OnFuncSetMessage(f, data, nullptr)), "text");
  EXPECT_EQ(S(hooks.OnFuncSetMessage(data, nullptr)), "text");
  hooks.OnFuncMarkingStay(f, data, nullptr, nullptr, 0);
  hooks.OnFuncMarkingStay(data, nullptr, nullptr, 0);
  hooks.OnFuncMarking(f, data, nullptr, nullptr, 6, 0);
  // 8 and 9 tell the two monitor calls apart in the record, since both end in DoMonitor().
  hooks.OnFuncMonitor(f, data, nullptr, nullptr, PT(), PT(), 8);
  hooks.OnFuncMonitor(data, nullptr, nullptr, PT(), PT(), 9);
  // "prompt" and "stay" appear twice because both forms of those hooks were called and each
  // reached the same override.
  EXPECT_EQ(plain.got, (std::vector<std::string>{"custom 1", "undo 2", "ui 3", "ext 44", "prompt 0", "prompt 0",
                                                 "stay 0", "stay 0", "mark 6", "monitor 8", "monitor 9"}));
}

// A 0 from a menu or command hook means not handled, so a page that overrides nothing leaves the
// host's behaviour as it is.
TEST(FuncHooks, DefaultsLeaveEverythingToTheHost) {
  CFuncHooks hooks;
  KGcsrData data;
  EXPECT_EQ(hooks.OnFuncAppendCustomMenu(nullptr, data, nullptr), 0);
  EXPECT_EQ(hooks.OnFuncAppendUndoMenu(data, nullptr), 0);
  EXPECT_EQ(hooks.OnFuncUpdateUI(nullptr, data, nullptr), 0);
  EXPECT_EQ(hooks.OnFuncExtCmd(data, nullptr, 1), 0);
  EXPECT_TRUE(hooks.OnFuncSetMessage(nullptr, data, nullptr).IsEmpty());
  // Selection is the exception among the defaults: 1 lets the element through, while 0 would make
  // everything unselectable.
  EXPECT_EQ(hooks.OnFuncIsSelectable(nullptr), 1);
  EXPECT_EQ(hooks.HasOwnSelectProc(), 0);
  EXPECT_EQ(hooks.OnFuncDoSelectProc(data, nullptr, nullptr, UMBRELSELECT_AREA()), 0);
}

}  // namespace
