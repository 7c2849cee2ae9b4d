// Every DM record, described once: its fields in stored order, each with its
// stored kind, its default (0 or empty unless given) and its fragment of the
// record's DebugString. The record classes' sizes, writers, readers, copies,
// defaults and debug lines follow from these tables (fields.h); the fixed
// part of each record's size is asserted below.
#pragma once

#include "Halpric/dm_element_rec.h"
#include "Halpric/dm_grid_rec.h"
#include "Halpric/dm_grup_rec.h"
#include "Halpric/dm_zukaku_rec.h"
#include "fields.h"

namespace dmbuf {

// Differs from 0.0, so an attribute that is really 0 can be told from one that was never given.
// Printed with the %8.4f of its fragment it still shows as 0.0000, so the debug line does not
// reveal the difference.
inline constexpr double kNoValue = 1e-16;  // an attribute without a value

// --- the element record, block of kind 261 --------------------------------

template <>
struct Layout<CDMElementRec> {
  using R = CDMElementRec;
  // The order of the entries is the stored order, so moving a line changes the block format. The
  // fragment of interruption carries the only line break, which splits the debug text of an
  // element into two lines. Each conversion has to suit the kind of its entry: %d for the
  // integers, %f for the doubles, %s for the texts.
  static constexpr auto fields = Table<R>(
      Version<&R::version>(),
      U16<&R::type>("Type[%d] "),
      U16<&R::classCode>("分類:[%4d] "),
      U16<&R::areaClass>("地域:[%2d] "),
      U16<&R::infoClass>("情報:[%2d] "),
      U16<&R::elementId>("要素識別:[%2d] "),
      U8<&R::level>("階層:[%2d] "),
      U16<&R::figureDiv>("図形区分:[%2d] "),
      U16<&R::realData>("実ﾃﾞｰﾀ:[%2d] "),
      U16<&R::accuracy>("精度:[%2d] "),
      U16<&R::annotation>("注記:[%2d] "),
      I32<&R::shift>("転移:[%2d] "),
      U16<&R::interruption>("間断:[%2d] \n"),
      U16<&R::dataCount>("ﾃﾞｰﾀ数:[%2d] "),
      U16<&R::recordCount>("ﾚｺｰﾄﾞ数:[%2d] "),
      F64<&R::x>("X:[%8.4f] "),
      F64<&R::y>("Y:[%8.4f] "),
      F64<&R::attribute>("属性:[%8.4f] ", kNoValue),
      U16<&R::attrDiv>("属性区分[%d] "),
      Text<&R::attrFormat>("属性書式[%s] "),
      Text<&R::acquired>("取得:[%s] "),
      Text<&R::updated>("更新:[%s] "),
      Text<&R::deleted>("削除:[%s] "),
      U16<&R::count>("数[%d]"));
};
// The sum is the version byte, one U8, fourteen U16, one I32, three F64 and four texts of at least
// one byte: 1 + 1 + 28 + 4 + 24 + 4 = 62. A field added, dropped or given another width stops the
// build here. Two swapped fields of equal width do not, so the order has to be checked by hand.
static_assert(Layout<CDMElementRec>::fields.MinSize() == 62);

// --- the map-sheet header, block of kind 258 ------------------------------

template <>
struct Layout<CDMZukaku_ARec> {
  using R = CDMZukaku_ARec;
  static constexpr auto fields = Table<R>(
      Version<&R::version>(),
      Text<&R::id>("a:識別番号\t        [%s]\n"),
      Text<&R::name>("a:名称\t            [%s]\n"),
      I32<&R::mapLevel>("a:地図情報ﾚﾍﾞﾙ\t    [%d]\n"),
      Text<&R::title>("a:ﾀｲﾄﾙ名\t        [%s]\n"),
      U8<&R::revisions>("a:修正回数\t        [%d]\n"),
      U8<&R::dataVersion>("a:バージョン        [%d]\n"));
};
static_assert(Layout<CDMZukaku_ARec>::fields.MinSize() == 10);

template <>
struct Layout<CDMZukaku_BRec> {
  using R = CDMZukaku_BRec;
  static constexpr auto fields = Table<R>(
      Version<&R::version>(),
      Kept(Each<&R::corners, PointItems>("b:図郭座標          [%16.4f][%16.4f]")),
      I32<&R::elementTotal>("b:全要素数\t        [%d]\n"),
      I32<&R::recordTotal>("b:全レコード数      [%d]\n"),
      U16<&R::coordUnit>("b:座標系の単位      [%d]\n"));
};
// Without corners the fields take 1 + 4 + 4 + 2 = 11 bytes. The other 96 are the corners, six
// pairs of 8-byte values with no count in front, so the number of corners is part of the format.
static_assert(Layout<CDMZukaku_BRec>::fields.MinSize() == 107);

template <>
struct Layout<CDMZukaku_CRec> {
  using R = CDMZukaku_CRec;
  static constexpr auto fields = Table<R>(
      Version<&R::version>(),
      Each<&R::adjacent, TextItems>("c:隣接図郭名称      [%s]"));
};
// After the version byte, 8 bytes remain for adjacent: eight texts at their one-byte minimum. As
// with the corners of part b, Each stores no count, unlike List.
static_assert(Layout<CDMZukaku_CRec>::fields.MinSize() == 9);

template <>
struct Layout<CDMZukaku_DRec> {
  using R = CDMZukaku_DRec;
  // geodeticCode is the one field here with a default other than 0 or empty: a new record holds 1
  // in it.
  static constexpr auto fields = Table<R>(
      Version<&R::version>(),
      Text<&R::made>("d:作成年月          [%s]\n"),
      Text<&R::surveyed>("d:現地調査年月      [%s]\n"),
      U8<&R::photoCourses>("d:撮影コース数      [%d]\n"),
      U8<&R::recordCount>("d:レコード数        [%d]\n"),
      Text<&R::device>("d:入力機器名        [%s]\n"),
      Text<&R::approvalNo>("d:公共測量承認番号  [%s]\n"),
      U8<&R::geodeticCode>("d:測地成果識別コード[%d]\n", 1),
      U8<&R::sheetCode>("d:図郭識別コード    [%d]\n"),
      U8<&R::conversionCode>("d:変換手法コード    [%d]\n"));
};
static_assert(Layout<CDMZukaku_DRec>::fields.MinSize() == 10);

template <>
struct Layout<CDMZukaku_ERec> {
  using R = CDMZukaku_ERec;
  static constexpr auto fields = Table<R>(
      Version<&R::version>(),
      Text<&R::organisation>("e:作業機関名        [%s]\n"),
      Text<&R::omitted>("e:省略              [%s]\n"));
};
static_assert(Layout<CDMZukaku_ERec>::fields.MinSize() == 3);

template <>
struct Layout<CDMZukaku_FRec> {
  using R = CDMZukaku_FRec;
  static constexpr auto fields = Table<R>(
      Version<&R::version>(),
      Text<&R::omitted>("f:省略              [%s]\n"));
};
static_assert(Layout<CDMZukaku_FRec>::fields.MinSize() == 2);

template <>
struct Layout<CDMZukaku_Rep> {
  using R = CDMZukaku_Rep;
  // The size of this group is built from the layouts of parts d and e, so their specialisations
  // have to stand above this one. fRecs uses OwnedList rather than List because the array holds
  // pointers to part f records, which the group has to release itself.
  static constexpr auto fields = Table<R>(
      Version<&R::version>(),
      Kept(Part<&R::dRec>()),
      Kept(Part<&R::eRec>()),
      OwnedList<&R::fRecs, CDMZukaku_FRec>());
};
// 5 is the version byte plus the 4-byte count of fRecs, 10 is part d and 3 is part e. When the
// minimum of d or e changes, its number has to change here as well.
static_assert(Layout<CDMZukaku_Rep>::fields.MinSize() == 5 + 10 + 3);

template <>
struct Layout<CDMZukakuRec> {
  using R = CDMZukakuRec;
  static constexpr auto fields = Table<R>(
      Version<&R::version>(),
      Kept(Part<&R::aRec>()),
      Kept(Part<&R::bRec>()),
      Kept(Part<&R::cRec>()),
      List<&R::reps, RecordItems>());
};
// Parts a, b and c add 10, 107 and 9 bytes, and the version with the count of reps adds 5, so the
// smallest header takes 131 bytes. An empty reps list adds nothing beyond its count.
static_assert(Layout<CDMZukakuRec>::fields.MinSize() == 10 + 107 + 9 + 5);

// --- the grid and TIN tables, blocks of kinds 259 and 260 -----------------

template <>
struct Layout<CDMGridRec> {
  using R = CDMGridRec;
  // level is a U16 here and in the TIN record, but a U8 in the element and group records, so
  // entries cannot be carried over between layouts unchecked. values stores its own count, and
  // nothing in this table ties it to rows times columns.
  static constexpr auto fields = Table<R>(
      Version<&R::version>(),
      U16<&R::classCode>("分類ｺｰﾄﾞ[%d] "),
      U16<&R::areaClass>("地域分類[%d] "),
      U16<&R::infoClass>("情報分類[%d] "),
      U16<&R::elementId>("要素識別番号[%d] "),
      U16<&R::level>("階層ﾚﾍﾞﾙ[%d] "),
      U16<&R::rows>("行数[%d] "),
      U16<&R::columns>("列数[%d] "),
      U16<&R::recordCount>("ﾚｺｰﾄﾞ数[%d] "),
      F64<&R::rowSize>("ｸﾞﾘｯﾄﾞｻｲｽﾞ（行）[%16.4f] "),
      F64<&R::columnSize>("ｸﾞﾘｯﾄﾞｻｲｽﾞ（列）[%16.4f] "),
      F64<&R::originX>("ｸﾞﾘｯﾄﾞ原点座標X[%16.4f] "),
      F64<&R::originY>("ｸﾞﾘｯﾄﾞ原点座標Y[%16.4f] "),
      Text<&R::acquired>("取得年月[%s] "),
      Text<&R::updated>("更新取得年月[%s] "),
      Text<&R::deleted>("消去年月[%s]"),
      List<&R::values, DoubleItems>("value:[%16.4f]"));
};
// Version 1, eight U16 16, four F64 32, three texts 3 and the count of values 4 give 56.
static_assert(Layout<CDMGridRec>::fields.MinSize() == 56);

template <>
struct Layout<CDMTriangRec> {
  using R = CDMTriangRec;
  // The fragment of values is used for every item and takes an int first, the index, and then
  // three doubles. An item kind with other arguments would not fit this format.
  static constexpr auto fields = Table<R>(
      Version<&R::version>(),
      U16<&R::classCode>("分類ｺｰﾄﾞ[%d] "),
      U16<&R::areaClass>("地域分類[%d] "),
      U16<&R::infoClass>("情報分類[%d] "),
      U16<&R::elementId>("要素識別番号[%d] "),
      U16<&R::level>("階層ﾚﾍﾞﾙ[%d] "),
      U16<&R::figureDiv>("図形区分[%d] "),
      I32<&R::triangles>("三角形数[%d] "),
      I32<&R::recordCount>("レコード数[%d]  "),
      Text<&R::acquired>("取得年月[%s] "),
      Text<&R::updated>("更新取得年月[%s] "),
      Text<&R::deleted>("消去年月[%s]"),
      List<&R::values, TripleItems>("idx[%d] : x[%12.4lf] , x[%12.4lf] , x[%12.4lf]"));
};
// Version 1, six U16 12, two I32 8, three texts 3 and the count of values 4 give 28.
static_assert(Layout<CDMTriangRec>::fields.MinSize() == 28);

template <>
struct Layout<CDMGridRecTbl> {
  using R = CDMGridRecTbl;
  static constexpr auto fields = Table<R>(Version<&R::version>(), List<&R::recs, RecordItems>());
};
// One version byte and a 4-byte record count: an empty table still takes 5 bytes.
static_assert(Layout<CDMGridRecTbl>::fields.MinSize() == 5);

template <>
struct Layout<CDMTriangRecTbl> {
  using R = CDMTriangRecTbl;
  static constexpr auto fields = Table<R>(Version<&R::version>(), List<&R::recs, RecordItems>());
};
static_assert(Layout<CDMTriangRecTbl>::fields.MinSize() == 5);

// --- the group record and the attribute table, kinds 262 and 263 ---------

template <>
struct Layout<CDMGrupRec> {
  using R = CDMGrupRec;
  static constexpr auto fields = Table<R>(
      Version<&R::version>(),
      U16<&R::classCode>("分類ｺｰﾄﾞ:[%d] "),
      U16<&R::areaClass>("地域分類:[%d] "),
      U16<&R::infoClass>("情報分類:[%d] "),
      U16<&R::elementId>("要素識別番号:[%d] "),
      U8<&R::level>("階層ﾚﾍﾞﾙ:[%d] "),
      I32<&R::total>("総数:[%d] "),
      I32<&R::groups>("グループ:[%d] "),
      I32<&R::faces>("面:[%d] "),
      I32<&R::lines>("線:[%d] "),
      I32<&R::circles>("円:[%d] "),
      I32<&R::arcs>("円弧:[%d] "),
      I32<&R::points>("点:[%d] "),
      I32<&R::directions>("方向:[%d] "),
      I32<&R::annotations>("注記:[%d] "),
      I32<&R::attributes>("属性:[%d] "),
      U8<&R::grid>("グリッド:[%d] "),
      Text<&R::acquired>("取得年月:[%s] "),
      Text<&R::updated>("更新の取得年月:[%s] "),
      Text<&R::deleted>("消去年月:[%s] "),
      U8<&R::digitising>("数値化区分:[%d]"));
};
// Version 1, four U16 8, ten I32 40, three U8 3 and three texts 3 give 55. The record has no list,
// so only the lengths of its three texts can make it larger.
static_assert(Layout<CDMGrupRec>::fields.MinSize() == 55);

template <>
struct Layout<CDMAttrRec> {
  using R = CDMAttrRec;
  static constexpr auto fields = Table<R>(
      Version<&R::version>(),
      U16<&R::attrDiv>("属性区分            [%d]\n"),
      Text<&R::attrFormat>("属性データの書式    [%s]\n"),
      List<&R::texts, TextItems>("[%s]"));
};
// Version 1, attrDiv 2, an empty attrFormat 1 and the count of texts 4 give 8.
static_assert(Layout<CDMAttrRec>::fields.MinSize() == 8);

template <>
struct Layout<CDMAttrRecTbl> {
  using R = CDMAttrRecTbl;
  static constexpr auto fields = Table<R>(Version<&R::version>(), List<&R::recs, RecordItems>());
};
static_assert(Layout<CDMAttrRecTbl>::fields.MinSize() == 5);

}  // namespace dmbuf
