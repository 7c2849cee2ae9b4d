/*
 * Checks how a part's record store accepts, refuses, orders and copies data, using a small layout
 * with one fixed slot and one list capped at three entries. Each test builds its own part, so
 * nothing carries over between them. Values travel as raw bytes with an explicit size, and the
 * setters and getters answer 1 for done and 0 for refused.
 */
#include "Gimrel/partdata.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A part type of one fixed type and one repeated type of three entries.
class Layout : public PartLayout {
 public:
  Layout() : PartLayout(77) {
    // Types are numbered in the order they are added: the fixed one is index 0 and the repeated
    // one index 1 throughout the tests.
    AddLayoutType(PART_FIXED, 5);
    AddLayoutType(PART_REPEATED, 3);
  }
};

TEST(PartData, FixedRecordsKeepTheirSizeAndFailWhereTheyMust) {
  PartData part{Layout()};
  EXPECT_EQ(part.GetPartType(), 77);
  EXPECT_EQ(part.GetLayout().GetTypeLimit(0), 1u);
  int v = 5;
  EXPECT_EQ(part.GetFixData(0, &v, sizeof v), 0);  // never set
  int one = 1;
  ASSERT_EQ(part.SetFixData(0, &one, sizeof one), 1);
  double other = 2.0;
  EXPECT_EQ(part.SetFixData(0, &other, sizeof other), 0);  // another size
  EXPECT_EQ(part.GetFixData(0, &other, sizeof other), 0);
  EXPECT_EQ(part.SetFixData(1, &one, sizeof one), 0);      // a repeated type
  EXPECT_EQ(part.SetFixData(2, &one, sizeof one), 0);      // no such type
  EXPECT_EQ(part.SetFixData(0, nullptr, 4), 0);
  // The refused calls above must leave the first value in place, so v goes from 5 to 1.
  ASSERT_EQ(part.GetFixData(0, &v, sizeof v), 1);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(PartData().SetFixData(0, &one, sizeof one), 0);  // no layout
}

TEST(PartData, RepeatedRecordsUpToTheirLimit) {
  PartData part{Layout()};
  auto all = [&] {
    std::string s;
    for (int i = 0; i < part.GetDataCnt(1); ++i) {
      int v = 0;
      EXPECT_EQ(part.GetData(1, i, &v, sizeof v), 1);
      s += std::to_string(v);
    }
    return s;
  };
  int a = 1, b = 2, c = 3, d = 4;
  EXPECT_EQ(part.AppendData(1, &a, sizeof a), 1);
  EXPECT_EQ(part.AppendData(1, &c, sizeof c), 1);
  EXPECT_EQ(part.InsData(1, 1, &b, sizeof b), 1);
  EXPECT_EQ(all(), "123");
  EXPECT_EQ(part.AppendData(1, &d, sizeof d), 0);  // the limit is kept
  EXPECT_EQ(part.InsData(1, 0, &d, sizeof d), 0);
  EXPECT_EQ(part.PutData(1, 2, &d, sizeof d), 1);
  EXPECT_EQ(part.PutData(1, 3, &d, sizeof d), 0);
  EXPECT_EQ(part.GetData(1, -1, &d, sizeof d), 0);
  EXPECT_EQ(all(), "124");
  // From index 1, three entries would reach index 3, but the last is 2; the refusal removes
  // nothing.
  EXPECT_EQ(part.DelData(1, 1, 3), 0);  // more than there are
  EXPECT_EQ(part.DelData(1, 1, 2), 1);
  EXPECT_EQ(all(), "1");
  EXPECT_EQ(part.GetDataCnt(0), 0);  // a fixed type has no entries
  // The copy owns its entries: clearing the original leaves its one entry alone.
  PartData copy(part);
  part.ClearData(1);
  EXPECT_EQ(part.GetDataCnt(1), 0);
  EXPECT_EQ(copy.GetDataCnt(1), 1);
}

TEST(PartData, TextsStayInTheirFieldsAndNameTheReport) {
  PartData part{Layout()};
  part.SetRecNo(12);
  EXPECT_EQ(part.GetReportNoName(3), "12");
  part.SetName("成果簿");
  EXPECT_EQ(part.GetReportNoName(1), "12");
  EXPECT_EQ(part.GetReportNoName(2), "成果簿");
  EXPECT_EQ(part.GetReportNoName(3), "12 成果簿");
  EXPECT_EQ(part.GetReportNoName(9), "");
  // 63 bytes plus a two-byte character would end at 65, so the whole character is dropped and 63
  // remain.
  std::string longText(63, 'a');
  longText += "表";  // a two-byte character across byte 64
  part.SetMemo(longText.c_str());
  EXPECT_EQ(part.GetMemo().GetLength(), 63);
  part.SetFlag(0x2000);
  part.Clear();
  EXPECT_EQ(part.GetName(), "");
  EXPECT_EQ(part.GetFlag(), 0u);
  EXPECT_EQ(part.GetRecNo(), 12u);
}

}  // namespace
