/*
 * Compares the text that records print through DebugString with literal lines. Printing goes to a
 * host message list that outlives a single call, so a helper notes the list's length, prints, and
 * hands back just the lines added. The tests then check line counts, the order of the parts and
 * number formatting, including unsigned and signed extremes and a text without terminator.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Halpric/dm_records.h"
#include "Pendrel/testing.h"

namespace {
// The lines a record prints to the host's command message output.
template <class Rec>
std::vector<std::string> Lines(Rec& rec) {
  // The list may already hold lines from earlier prints, so its length beforehand marks where this
  // record's own output starts.
  std::size_t before = pendrel::CmdMessages().size();
  rec.DebugString();
  std::vector<std::string> all = pendrel::CmdMessages();
  return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
}
}  // namespace

TEST(DmDebugString, ElementRecordPrintsTwoLines) {
  CDMElementRec rec;
  rec.classCode = 65535;
  rec.shift = -3;
  // All 8 bytes are filled, yet the expected line shows 7 letters: printing stops at the field's
  // size less one.
  std::memset(rec.attrFormat, 'F', sizeof rec.attrFormat);  // no terminator
  std::strcpy(rec.acquired, "0612");
  std::vector<std::string> lines = Lines(rec);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "Type[0] 分類:[65535] 地域:[ 0] 情報:[ 0] 要素識別:[ 0] 階層:[ 0] 図形区分:[ 0] 実ﾃﾞｰﾀ:[ 0] 精度:[ 0] "
            "注記:[ 0] 転移:[-3] 間断:[ 0] ");
  EXPECT_EQ(lines[1],
            "ﾃﾞｰﾀ数:[ 0] ﾚｺｰﾄﾞ数:[ 0] X:[  0.0000] Y:[  0.0000] 属性:[  0.0000] 属性区分[0] 属性書式[FFFFFFF] "
            "取得:[0612] 更新:[] 削除:[] 数[0]");
}

TEST(DmDebugString, RecordsPrintOneLineAPieceInOrder) {
  CDMZukakuRec header;
  header.reps.SetSize(1);
  CDMZukaku_FRec f;
  std::strcpy(f.omitted, "free");
  header.reps[0].AddRec(f);
  header.bRec.corners[1].x = 1.5;
  std::vector<std::string> lines = Lines(header);
  ASSERT_EQ(lines.size(), 6u + 7u + 8u + 9u + 2u + 1u);
  EXPECT_EQ(lines[0], "a:識別番号\t        []");
  EXPECT_EQ(lines[7], "b:図郭座標          [          1.5000][          0.0000]");
  EXPECT_EQ(lines[27], "d:測地成果識別コード[1]");
  EXPECT_EQ(lines.back(), "f:省略              [free]");

  CDMTriangRecTbl tins;
  tins.recs.SetSize(1);
  DMTriangValue v{1, 2, 3};
  tins.recs[0].values.Add(v);
  lines = Lines(tins);
  // One line for the record itself and one for its single triple.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "idx[0] : x[      1.0000] , x[      2.0000] , x[      3.0000]");

  CDMGridRec grid;
  grid.values.Add(2.25);
  lines = Lines(grid);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "value:[          2.2500]");

  CDMAttrRec attr;
  DMAttrText t{"abc"};
  attr.texts.Add(t);
  lines = Lines(attr);
  EXPECT_EQ(lines, (std::vector<std::string>{"属性区分            [0]", "属性データの書式    []", "[abc]"}));

  CDMGrupRec group;
  group.grid = 255;
  lines = Lines(group);
  ASSERT_EQ(lines.size(), 1u);
  // Just this label and value are looked for, so the rest of the group line may change without
  // failing here.
  EXPECT_NE(lines[0].find("グリッド:[255]"), std::string::npos);
}
