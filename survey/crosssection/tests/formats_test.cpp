// The four formats through the exports: round trips, what each reader makes
// of the keywords and records of its format, and what it does with damaged
// input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Brennic/brennic.h"
#include "field_book.h"
#include "temp_files.h"

namespace {

using namespace fieldbook;
using tempfiles::ReadBytes;
using tempfiles::TempDir;
using tempfiles::WriteBytes;

// Writes field books and profiles in each of the four formats, reads them back and compares them
// byte by byte, then feeds the readers hand-written and damaged text. One handle holds the
// original and does the writing; a second one does the reading, so nothing in it can come from the
// writer's memory. The written text is checked as well, since a writer and a reader that shared an
// error would still agree. After a read the file stays open, and tests go on to the next section
// or the end.
template <class T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Takes the bytes up to the first zero but no more than the field holds, so a field without a
// terminator is still read within its bounds.
std::string Str(const char* field, std::size_t size = 65) { return std::string(field, strnlen(field, size)); }

class Formats : public ::testing::Test {
 protected:
  void SetUp() override {
    h = Odn_OpnLib();
    in = Odn_OpnLib();
  }
  void TearDown() override {
    Odn_ClsLib(h);
    Odn_ClsLib(in);
  }

  // Writes the section held by `h` in `type` and reads it back into `in`.
  int RoundTrip(int type, const std::string& name) {
    path = dir.File(name);
    EXPECT_EQ(Odn_FileOpen(h, path.c_str(), 0), 0);
    // The order is that of a caller: header, section, end mark, close. Closing comes before the
    // reopen so that the reader finds the complete text on disk.
    Odn_WriteStart(h, type, 0);
    Odn_Write(h, type);
    Odn_WriteFinish(h, type);
    Odn_FileClose(h);
    EXPECT_EQ(Odn_FileOpen(in, path.c_str(), 2), 0);
    return Odn_Read(in, type);
  }

  // Reads `text` as a file of `type` into `in`; the result of the first read.
  int ReadText(int type, const std::string& text, const std::string& name = "in.txt") {
    path = dir.File(name);
    // The default name is used again and again, so each call replaces the text of the one before;
    // the open that follows starts from the new content.
    WriteBytes(path, text);
    EXPECT_EQ(Odn_FileOpen(in, path.c_str(), 2), 0);
    return Odn_Read(in, type);
  }

  // The count is used directly as a size, so the handle must be live: a negative error code would
  // turn into a huge vector. The same holds for the other list helpers.
  std::vector<OdnSyubo> Rows(OdnHandle handle) {
    std::vector<OdnSyubo> rows(Odn_GetSyuboCnt(handle));
    for (std::size_t i = 0; i < rows.size(); ++i) Odn_GetSyubo(handle, static_cast<int>(i), &rows[i]);
    return rows;
  }
  std::vector<OdnPtInfo> Points(OdnHandle handle) {
    std::vector<OdnPtInfo> points(Odn_GetPtInfo_Cnt(handle));
    for (std::size_t i = 0; i < points.size(); ++i) Odn_GetPtInfo(handle, static_cast<int>(i), &points[i]);
    return points;
  }
  std::vector<OdnKsn> Main(OdnHandle handle) {
    std::vector<OdnKsn> points(Odn_GetKsn_Cnt(handle));
    for (std::size_t i = 0; i < points.size(); ++i) Odn_GetKsn(handle, static_cast<int>(i), &points[i]);
    return points;
  }
  std::vector<OdnKsn> Sub(OdnHandle handle, int list) {
    std::vector<OdnKsn> points(Odn_GetSubKsn_Cnt(handle, list));
    for (std::size_t i = 0; i < points.size(); ++i) Odn_GetSubKsn(handle, list, static_cast<int>(i), &points[i]);
    return points;
  }
  std::vector<OdnCalcSyuboRec> Book(OdnHandle handle) {
    std::vector<OdnCalcSyuboRec> rows(Odn_GetCalcSyuboCnt(handle));
    for (std::size_t i = 0; i < rows.size(); ++i) Odn_GetCalcSyuboRec(handle, static_cast<int>(i), &rows[i]);
    return rows;
  }
  // The return value is dropped on purpose, as Odn_GetPartInfo fills the record and still returns
  // ODN_ERR_EOF.
  OdnPartInfo Part(OdnHandle handle) {
    OdnPartInfo p;
    Odn_GetPartInfo(handle, &p);
    return p;
  }
  OdnJkn Jkn(OdnHandle handle) {
    OdnJkn j;
    Odn_GetOdnJkn(handle, &j);
    return j;
  }
  // Fills the writing handle. Rows keep the order of the vector, which matters because an
  // observation belongs to the set-up before it.
  void Add(const std::vector<OdnPtInfo>& points, const std::vector<OdnSyubo>& rows) {
    for (const OdnPtInfo& p : points) Odn_AddPtInfo(h, &p);
    for (const OdnSyubo& r : rows) Odn_AddSyubo(h, &r);
  }
  // Both handles reduce to the same profile and calculation book.
  void ExpectSameReduction() {
    ASSERT_EQ(Odn_CalcSyubo(h), 0);
    ASSERT_EQ(Odn_CalcSyubo(in), 0);
    auto a = Main(h), b = Main(in);
    ASSERT_EQ(a.size(), b.size());
    // Two empty profiles would be equal too, so a real result of more than two points is required.
    EXPECT_GT(a.size(), 2u);
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(SameBytes(a[i], b[i])) << "point " << i;
    auto ba = Book(h), bb = Book(in);
    ASSERT_EQ(ba.size(), bb.size());
    for (std::size_t i = 0; i < ba.size(); ++i) EXPECT_TRUE(SameBytes(ba[i], bb[i])) << "book row " << i;
  }

  OdnHandle h, in;
  TempDir dir;
  std::string path;
};

// Writes through levelObs, so it is meant for level observation rows; the station row in the first
// test gets its stake through its own member.
OdnSyubo WithStake(OdnSyubo row, int kind, double value) {
  row.levelObs.stakeKind = kind;
  row.levelObs.stakeValue = value;
  return row;
}

// --- OUDAN ---------------------------------------------------------------

TEST_F(Formats, OudanRoundTripKeepsTheFieldBook) {
  // Row is used instead of LevelSetup because that builder sets stakeKind to 1, and the reader
  // gives the stake fields back as zero, which would break the byte comparison.
  OdnSyubo setup1 = Row(1);  // set-ups carry no stake in this format
  Text(setup1.levelSetup.name, "C");
  setup1.levelSetup.reading = 1.5;
  OdnSyubo setup4 = Row(4);
  Text(setup4.freeStation.name, "K");
  setup4.freeStation.targetHeight = 1.5;
  setup4.freeStation.hAngle = 0.0;
  setup4.freeStation.slopeDistance = 10.0;
  setup4.freeStation.vAngle = 90.0;
  OdnSyubo memo = LevelObs("A", 2, 3.0, 1.8);
  Text(memo.levelObs.memo, "ROCK&WET");
  OdnSyubo station = StationObs("T", 2, 1.5, 90.0, 90.0, 10.0);
  station.stationObs.stakeKind = 2;
  station.stationObs.stakeValue = 0.1;
  const std::vector<OdnPtInfo> known = {Known(2, "C", 0.0, 100.0, 100.2), Known(3, "K", 10.0, 99.0, 99.0)};
  const std::vector<OdnSyubo> rows = {setup1,
                                      memo,
                                      WithStake(LevelObs("S", 1, 2.0, 1.2, 11, 2), 2, 0.25),
                                      PoleObs("B", 2, 1.0, -0.3),
                                      setup4,
                                      station,
                                      LevelObs("U", 1, 4.0, 1.3)};
  Add(known, rows);
  OdnPartInfo part{};
  Text(part.name, "12+5.5000");
  Text(part.station, "12+5.5000");
  // The distance follows from the station text: 12 * 20.0 + 5.5 + 100.0 = 345.5. The reader has to
  // arrive at the same number.
  part.distance = 345.5;
  part.origin = 100.0;
  part.pitch = 20.0;
  part.stationClass = 1;
  Odn_SetPartInfo(h, &part);
  // The reading handle gets the same part with name, station and distance removed, so that these
  // three must come out of the file for the final comparison to hold.
  OdnPartInfo reader = part;
  std::memset(reader.name, 0, sizeof reader.name);
  std::memset(reader.station, 0, sizeof reader.station);
  reader.distance = ODN_UNSET;
  Odn_SetPartInfo(in, &reader);  // the reader takes pitch and origin from here
  OdnJkn jkn = Jkn(h);
  // The date is written with two digits for the year, 990401, and comes back as 19990401.
  Text(jkn.obsDate, "19990401");
  Text(jkn.header1, "H1");
  Text(jkn.header3, "H3");
  Odn_SetOdnJkn(h, &jkn);

  ASSERT_EQ(RoundTrip(ODN_FMT_OUDAN, "book.txt"), 0);
  auto points = Points(in);
  ASSERT_EQ(points.size(), known.size());
  for (std::size_t i = 0; i < known.size(); ++i) EXPECT_TRUE(SameBytes(points[i], known[i])) << i;
  auto back = Rows(in);
  ASSERT_EQ(back.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_TRUE(SameBytes(back[i], rows[i])) << "row " << i;
  EXPECT_TRUE(SameBytes(Part(in), part));
  OdnJkn read = Jkn(in);
  EXPECT_EQ(Str(read.obsDate), "19990401");
  EXPECT_EQ(Str(read.header1), "H1");
  EXPECT_EQ(Str(read.header3), "H3");
  // Equal records should reduce alike; this also covers what the calculation makes of them.
  ExpectSameReduction();
  EXPECT_EQ(Odn_Read(in, ODN_FMT_OUDAN), ODN_ERR_END);  // clears the field book first
  EXPECT_EQ(Odn_GetSyuboCnt(in), 0);

  std::string text = ReadBytes(path);
  // The head line holds the ground height 100.2 and, as its last field, the difference to the
  // point's height, 100.2 - 100.0 = 0.2. Names are padded to 10 bytes, header texts and memos to
  // 16. A level observation stands under /LEBEL after a level set-up and under /LEVEL after a
  // total station, and both spellings are expected exactly.
  EXPECT_NE(text.find("/HEAD,OUDAN,3.0\r\n1,12+5.5000   ,990401,H1              ,H3              \r\n"
                      "C         ,100.2000,0.0000,0.2000\r\n/HEAD2\r\nC         ,100.2000,0.0000,0.2000\r\n/OSET1\r\n"
                      "C         ,1.5000\r\n/LEBEL\r\nA         ,2,ROCK&WET        ,1.8000,0.0000,3.0000,1,0,0\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("/LEVEL\r\nU         ,1,"), std::string::npos);  // after a total-station set-up
  EXPECT_NE(text.find("/END\r\n/EOP\r\n/EOF\r\n"), std::string::npos);
}

TEST_F(Formats, OudanReadsVersionsHeadBlocksAndSetUpKeywords) {
  // The centre line gives kl 10.0 and the difference 0.5, so the point's height is 10.0 - 0.5 =
  // 9.5.
  const std::string head3 = "/HEAD,OUDAN,3.0\n1,12+5.5,050401,,\nC,10.0,0.0,0.5\n";
  OdnPartInfo pitch20{};
  pitch20.pitch = 20.0;
  pitch20.origin = ODN_UNSET;
  Odn_SetPartInfo(in, &pitch20);

  // Version 1 passes over one more field of a set-up line than version 3.
  ASSERT_EQ(ReadText(ODN_FMT_OUDAN, "/HEAD,OUDAN,1.0\n1,12,,,\nC,0,0,0\n/OSET3\nK,1.5,9.9,0.1,10.0,90.0\n/EOP\n"), 0);
  OdnSyubo row;
  Odn_GetSyubo(in, 0, &row);
  // The value 9.9 is the field passed over in version 1, so the angle is the 0.1 after it. In the
  // version 3 line below the extra 9.9 stands at the end and is ignored.
  EXPECT_DOUBLE_EQ(row.freeStation.hAngle, 0.1);
  EXPECT_DOUBLE_EQ(row.freeStation.vAngle, 90.0);
  ASSERT_EQ(ReadText(ODN_FMT_OUDAN, head3 + "/OSET1\nBM1,1.234,9.9\n/EOP\n"), 0);
  Odn_GetSyubo(in, 0, &row);
  EXPECT_EQ(Str(row.levelSetup.name), "BM1");
  EXPECT_DOUBLE_EQ(row.levelSetup.reading, 1.234);

  // Station, date and centre point of the head block.
  OdnPartInfo part = Part(in);
  // 12 * 20.0 + 5.5 = 245.5; an unset origin adds nothing.
  EXPECT_DOUBLE_EQ(part.distance, 245.5);
  EXPECT_EQ(Str(part.station), "12+5.5000");
  EXPECT_EQ(Str(Jkn(in).obsDate), "20050401");
  auto points = Points(in);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].kind, 2);
  EXPECT_DOUBLE_EQ(points[0].height, 9.5);
  EXPECT_DOUBLE_EQ(points[0].calcHeight, ODN_UNSET);

  struct Station {
    const char* field;
    double origin;
    double distance;
    const char* station;
  } stations[] = {{"12", ODN_UNSET, 240.0, "12"}, {"12+5.5", 100.0, 345.5, "12+5.5000"}, {"0", ODN_UNSET, 0.0, "0"}};
  // With an origin of 100.0 the same station lies at 345.5. A station without a plus part keeps
  // its text, and a date that is not six digits is taken over as it stands.
  for (const Station& s : stations) {
    pitch20.origin = s.origin;
    Odn_SetPartInfo(in, &pitch20);
    ASSERT_EQ(ReadText(ODN_FMT_OUDAN, std::string("/HEAD,OUDAN,3.0\n1,") + s.field + ",2005/4/1,,\nC,0,0,0\n/EOP\n"), 0);
    EXPECT_DOUBLE_EQ(Part(in).distance, s.distance) << s.field;
    EXPECT_EQ(Str(Part(in).station), s.station);
    EXPECT_EQ(Str(Jkn(in).obsDate), "2005/4/1");
  }
  pitch20.pitch = ODN_UNSET;
  Odn_SetPartInfo(in, &pitch20);
  ASSERT_EQ(ReadText(ODN_FMT_OUDAN, head3 + "/EOP\n"), 0);
  // Without a pitch the station number cannot be turned into a distance, so the distance stays
  // unset.
  EXPECT_DOUBLE_EQ(Part(in).distance, ODN_UNSET);

  // The set-up keywords the writer does not use, and lines read and dropped.
  ASSERT_EQ(ReadText(ODN_FMT_OUDAN, head3 + "/OSET2\nS2,1.45\n/REM\n/OSET1\n/OSET6\nS6,1.0,0.4,0.05,7\n/HIKOU\nx\n"
                                            "/OSET5\nF,1.5,9\n/OSET1\n/UNKNOWN\n/END\n/EOP\n"),
            0);
  // Three rows come from six set-up keywords here: an /OSET1 directly followed by another keyword
  // line gives none.
  auto rows = Rows(in);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].type, 3);
  EXPECT_DOUBLE_EQ(rows[0].stationSetup.instrumentHeight, 1.45);
  EXPECT_EQ(rows[1].type, 3);
  // For /OSET6 the height is a sum: 1.0 + 0.4 + 0.05 = 1.45.
  EXPECT_DOUBLE_EQ(rows[1].stationSetup.instrumentHeight, 1.45);
  EXPECT_EQ(rows[2].type, 4);
  // /OSET5 carries just a name and a target height, so the sight becomes level with vAngle 90 and
  // a slope distance of 0; the third field is not used.
  EXPECT_DOUBLE_EQ(rows[2].freeStation.targetHeight, 1.5);
  EXPECT_DOUBLE_EQ(rows[2].freeStation.vAngle, 90.0);
  EXPECT_DOUBLE_EQ(rows[2].freeStation.slopeDistance, 0.0);

  // A head line without "OUDAN" is passed over with its data lines.
  ASSERT_EQ(ReadText(ODN_FMT_OUDAN, "/HEAD,OTHER,3.0\n1,7,,,\nC,0,0,0\n/OSET1\nX,1\n/EOP\n"), 0);
  // The head block is skipped, but the set-up after it still belongs to the section and is read.
  EXPECT_EQ(Odn_GetPtInfo_Cnt(in), 0);
  EXPECT_EQ(Odn_GetSyuboCnt(in), 1);

  // "/OSET4" on a point that is not known makes a known point of its name.
  ASSERT_EQ(ReadText(ODN_FMT_OUDAN, head3 +
                                        "/OSET4\n100.0,1.5,10.0,90.0\nP1,1.5,0.2,0.0,10.0,90.0\n"
                                        "/OSET4\n100.0,1.5,10.0,90.0\nP2,1.5,0.2,0.0,10.0,90.0\n"
                                        "/OSET4\n100.0,1.0,10.0,90.0\nP1,1.5,0.2,0.0,10.0,90.0\n/EOP\n"),
            0);
  points = Points(in);
  // The centre point plus P1 and P2: the second P1 changes the existing point instead of adding
  // another.
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[1].kind, 4);
  EXPECT_EQ(Str(points[1].name), "P1");
  EXPECT_DOUBLE_EQ(points[1].kl, 99.5);  // updated by the third pair: 100 + 1 - 0 + 0 - 1.5
  // The point's height is its kl less the 0.2 on its line: 99.5 - 0.2 = 99.3.
  EXPECT_DOUBLE_EQ(points[1].height, 99.3);
  EXPECT_DOUBLE_EQ(points[1].distance, ODN_UNSET);
  EXPECT_EQ(Str(points[2].name), "P2");
}

TEST_F(Formats, OudanWriterDetails) {
  OdnSyubo obs = LevelObs("A", 2, 1.0, 1.0, 12);
  Text(obs.levelObs.memo, "ABCDEFGHIJKLMNOPQRS");
  // Neither known point is of kind 2, so the head line has to fall back on one of them.
  Add({Known(3, "K1", 5.0, 1.0, 1.0), Known(3, "K2", 6.0, 2.0, 2.0)}, {obs});
  ASSERT_EQ(RoundTrip(ODN_FMT_OUDAN, "w.txt"), 0);
  std::string text = ReadBytes(path);
  EXPECT_NE(text.find("\r\nK2        ,2.0000,6.0000,0.0000\r\n"), std::string::npos) << text;  // the last point
  EXPECT_NE(text.find(",ABCDEFGHIJKLMNOP,"), std::string::npos);
  EXPECT_NE(text.find(",0,0,0\r\n/END\r\n/EOP\r\n"), std::string::npos);
  OdnSyubo back;
  Odn_GetSyubo(in, 0, &back);
  EXPECT_EQ(back.levelObs.line, 2);
  EXPECT_EQ(Str(back.levelObs.memo), "ABCDEFGHIJKLMNOP");

  // InitSyubo also drops the known points, so there is nothing for the head line and the writer
  // puts ERROR in the place of the name.
  Odn_InitSyubo(h);
  ASSERT_EQ(RoundTrip(ODN_FMT_OUDAN, "empty.txt"), 0);
  EXPECT_NE(ReadBytes(path).find("ERROR     ,0.000,0.000,0.000\r\n/END\r\n/EOP\r\n/EOF\r\n"), std::string::npos);

  // Sections are numbered from each WriteStart on.
  path = dir.File("numbers.txt");
  ASSERT_EQ(Odn_FileOpen(h, path.c_str(), 0), 0);
  // Two sections, a second start, then a third section: the numbers are 1, 2 and 1, which is why
  // the first number is found twice and the third not at all.
  Odn_WriteStart(h, ODN_FMT_OUDAN, 2);
  Odn_Write(h, ODN_FMT_OUDAN);
  Odn_Write(h, ODN_FMT_OUDAN);
  Odn_WriteStart(h, ODN_FMT_OUDAN, 1);
  Odn_Write(h, ODN_FMT_OUDAN);
  Odn_FileClose(h);
  std::string numbers = ReadBytes(path);
  auto count = [&](const std::string& what) {
    int n = 0;
    for (std::size_t at = numbers.find(what); at != std::string::npos; at = numbers.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("OUDAN,3.0\r\n1,"), 2);
  EXPECT_EQ(count("OUDAN,3.0\r\n2,"), 1);
  EXPECT_EQ(count("OUDAN,3.0\r\n3,"), 0);
}

// Travels through the library as the user value, so the test can see how often the callback ran.
struct MemoCalls {
  int calls = 0;
};

// Puts the text in angle brackets and returns 1 to have it used. It needs a user value, since it
// counts through that pointer. For the text "long" it fills all 1024 bytes, which lets the test
// check that a result without a terminator is not taken over.
int UpperMemo(const char* text, char* out, void* user) {
  ++static_cast<MemoCalls*>(user)->calls;
  if (std::strcmp(text, "long") == 0) {
    std::memset(out, 'x', 1024);  // no terminator: ignored
    return 1;
  }
  std::snprintf(out, 1024, "<%s>", text);
  return 1;
}

TEST_F(Formats, OudanMemoCallbacks) {
  MemoCalls calls;
  Odn_SetCallBack_ReadMemo_57(in, UpperMemo, nullptr);  // no user value: not called
  ASSERT_EQ(ReadText(ODN_FMT_OUDAN, "/HEAD,OUDAN,3.0\n1,0,,,\nC,0,0,0\n/LEVEL\nA,2,m 1,1,0,1,1,0,0\n/EOP\n"), 0);
  OdnSyubo row;
  Odn_GetSyubo(in, 0, &row);
  // The blank inside "m 1" is removed by the reader itself, and the callback below is then given
  // "m1".
  EXPECT_EQ(Str(row.levelObs.memo), "m1");
  Odn_SetCallBack_ReadMemo_57(in, UpperMemo, &calls);
  ASSERT_EQ(ReadText(ODN_FMT_OUDAN,
                     "/HEAD,OUDAN,3.0\n1,0,,,\nC,0,0,0\n/LEVEL\nA,2,m 1,1,0,1,1,0,0\n/POLL\nB,2,long,0,1,1,0,0\n/EOP\n"),
            0);
  Odn_GetSyubo(in, 0, &row);
  EXPECT_EQ(Str(row.levelObs.memo), "<m1>");
  Odn_GetSyubo(in, 1, &row);
  EXPECT_EQ(Str(row.poleObs.memo), "long");
  // The pole memo was offered as well, although its answer was dropped.
  EXPECT_EQ(calls.calls, 2);

  Odn_SetCallBack_WriteMemo_57(h, UpperMemo, &calls);
  OdnSyubo obs = LevelObs("A", 2, 1.0, 1.0);
  Text(obs.levelObs.memo, "m");
  Add({}, {obs});
  RoundTrip(ODN_FMT_OUDAN, "memo.txt");
  // The replaced text is padded to the same 16 bytes as any other memo.
  EXPECT_NE(ReadBytes(path).find(",<m>             ,"), std::string::npos);
}

// --- K57 -----------------------------------------------------------------

TEST_F(Formats, K57RoundTripKeepsTheProfiles) {
  // The four values differ so that a mix-up shows: on the /OS line value3 stands before value2.
  OdnKsnInfo info{};
  Text(info.name, "P5");
  info.number = 5;
  info.value1 = 1.5;
  info.value2 = 2.5;
  info.value3 = 3.5;
  info.value4 = 4.5;
  info.kind = 1;
  Odn_SetKsnInfo(h, &info);
  OdnKsn a = Point("", -5.0, 99.5, 99.8);
  // A memo is split at the ampersand, and each part gets an /OZ line of its own after a repeated
  // /OD line of the point. The reader has to join them into one point again.
  Text(a.memo, "A&B");
  OdnKsn b = Point("", 0.0, 100.0, 100.0);
  Text(b.memo2, "NOTE");
  OdnKsn c = Point("", 4.0, 99.0, 99.0);
  for (OdnKsn* p : {&a, &b, &c}) Odn_AddKsn(h, p);
  OdnKsn s1 = Point("", -1.0, 98.0, 98.5), s2 = Point("", 1.0, 97.0, 97.5);
  Odn_AddSubKsn(h, 0, &s1);
  Odn_AddSubKsn(h, 0, &s2);
  OdnJkn jkn = Jkn(h);
  jkn.lineNo = 3;
  Text(jkn.lineName, "LINE A");
  Odn_SetOdnJkn(h, &jkn);

  ASSERT_EQ(RoundTrip(ODN_FMT_K57, "p.k57"), 0);
  std::string text = ReadBytes(path);
  // The text is cut at the first /OE, so it covers the main profile. On /OD lines kl comes before
  // height: 99.800, then 99.500 for the first point.
  EXPECT_EQ(text.substr(0, text.find("/OE")),
            "/LS,3,LINE A,\r\n/OS,5,P5          ,1.500,3.500,2.500,4.500,1,\r\n"
            "/OD,-5.000,99.800,99.500,1,\r\n/OZ,0,A               ,0.000,0.000,\r\n"
            "/OD,-5.000,99.800,99.500,1,\r\n/OZ,0,B               ,0.000,0.000,\r\n"
            "/OD,0.000,100.000,100.000,1,\r\n/OZ,0,NOTE            ,0.000,0.000,\r\n"
            "/OD,4.000,99.000,99.000,1,\r\n");
  OdnKsnInfo back;
  Odn_GetKsnInfo(in, &back);
  EXPECT_TRUE(SameBytes(back, info));
  auto main = Main(in);
  ASSERT_EQ(main.size(), 3u);
  // The points went in with class 0. The writer puts 1 on main points and 2 on second-profile
  // points, so the originals are adjusted before they are compared.
  a.pointClass = b.pointClass = c.pointClass = 1;
  Text(b.memo, "NOTE");  // a second text travels as the memo
  Text(b.memo2, "");
  EXPECT_TRUE(SameBytes(main[0], a));
  EXPECT_TRUE(SameBytes(main[1], b));
  EXPECT_TRUE(SameBytes(main[2], c));
  auto sub = Sub(in, 0);
  ASSERT_EQ(sub.size(), 2u);
  s1.pointClass = s2.pointClass = 2;
  EXPECT_TRUE(SameBytes(sub[0], s1));
  EXPECT_TRUE(SameBytes(sub[1], s2));
  EXPECT_EQ(Odn_Read(in, ODN_FMT_K57), ODN_ERR_END);
}

TEST_F(Formats, K57MergesRepeatedPointsAndKeepsMemos) {
  const std::string tail = "/OE,\n/EF,\n";
  // Repeated points, early memo lines, a full memo.
  ASSERT_EQ(ReadText(ODN_FMT_K57,
                     "/OS,1,A,0,0,0,0,1,\n/OZ,0,EARLY,0,0,\n/OD,1,5,4,1,\n/OZ,0,ROCK,1.5,2.5,\n/OD,1,6,4,1,\n"
                     "/OD,2,6,4,1,\n/OZ,0," + std::string(60, 'M') + ",0,0,\n/OZ,0,ROCKS,0,0,\n/OZ,0,ABC,0,0,\n" + tail,
                     "e.k57"),
            0);
  auto main = Main(in);
  // Five /OD and /OZ groups lead to two points, because the second /OD line repeats the distance
  // and height of the first.
  ASSERT_EQ(main.size(), 2u);
  EXPECT_DOUBLE_EQ(main[0].kl, 5.0);  // the repeated point is dropped
  EXPECT_EQ(Str(main[0].memo), "ROCK");
  EXPECT_EQ(Str(main[1].memo), std::string(60, 'M') + "&ABC");  // 61 + 5 > 64: "ROCKS" does not fit

  // A second-profile block before the main header, and two sections of one number.
  const std::string file =
      "/OS,7,S,0,0,0,0,3,\n/OD,-1,1,1,2,\n/OE,\n/OS,7,M,0,0,0,0,1,\n/OD,0,2,2,1,\n/OE,\n"
      "/OS,7,S,0,0,0,0,3,\n/OD,-9,9,9,2,\n/OE,\n/OS,7,M2,,,,,,\n/OD,3,3,3,1,\n/OE,\n/EF,\n";
  ASSERT_EQ(ReadText(ODN_FMT_K57, file, "s.k57"), 0);
  // The leading block of kind 3 is passed over as a section of its own, and its points become sub
  // list 0 of the main section with the same number, 7.
  ASSERT_EQ(Main(in).size(), 1u);
  auto sub = Sub(in, 0);
  ASSERT_EQ(sub.size(), 1u);
  EXPECT_DOUBLE_EQ(sub[0].distance, -1.0);
  // The last header leaves its kind empty and still counts as a main section.
  EXPECT_EQ(Odn_Read(in, ODN_FMT_K57), 0);
  sub = Sub(in, 0);
  ASSERT_EQ(sub.size(), 1u);
  EXPECT_DOUBLE_EQ(sub[0].distance, -1.0);  // the first block of the number
  EXPECT_EQ(Odn_Read(in, ODN_FMT_K57), ODN_ERR_END);

  // "/EF" inside a section keeps what was read.
  ASSERT_EQ(ReadText(ODN_FMT_K57, "/OS,1,A,,,,,1,\n/OD,1,1,1,1,\n/EF,\n", "f.k57"), ODN_ERR_END);
  EXPECT_EQ(Odn_GetKsn_Cnt(in), 1);
}

TEST_F(Formats, K57EmptyMainListStillEndsItsSection) {
  OdnKsnInfo info{};
  info.number = 1;
  Odn_SetKsnInfo(h, &info);
  path = dir.File("two.k57");
  ASSERT_EQ(Odn_FileOpen(h, path.c_str(), 0), 0);
  Odn_WriteStart(h, ODN_FMT_K57, 0);
  Odn_Write(h, ODN_FMT_K57);  // no points
  // The same handle is changed between two writes; each section holds what the handle contains at
  // that moment.
  info.number = 2;
  Odn_SetKsnInfo(h, &info);
  OdnKsn p = Point("", 1, 1, 1);
  Odn_AddKsn(h, &p);
  Odn_Write(h, ODN_FMT_K57);
  Odn_WriteFinish(h, ODN_FMT_K57);
  Odn_FileClose(h);
  ASSERT_EQ(Odn_FileOpen(in, path.c_str(), 2), 0);
  // Both sections must be there, and the first read must stop at the end of the empty one instead
  // of taking over the point of number 2.
  EXPECT_EQ(Odn_GetDataCnt(in, ODN_FMT_K57), 2);
  EXPECT_EQ(Odn_Read(in, ODN_FMT_K57), 0);
  EXPECT_EQ(Odn_GetKsn_Cnt(in), 0);
  EXPECT_EQ(Odn_Read(in, ODN_FMT_K57), 0);
  OdnKsnInfo back;
  Odn_GetKsnInfo(in, &back);
  EXPECT_EQ(back.number, 2);
  EXPECT_EQ(Odn_GetKsn_Cnt(in), 1);
}

// Turns the code R and its two numbers into a text and returns 1 to have it used. Any other code
// gives 0, which leaves the text as it is. FULL fills the buffer to its last byte.
int K57ReadMemo(const char* code, double a, double b, char* out, void*) {
  if (std::strcmp(code, "R") == 0) {
    std::snprintf(out, 65, "ROCK(%.1f,%.1f)", a, b);
    return 1;
  }
  if (std::strcmp(code, "FULL") == 0) {
    std::memset(out, 'z', 65);  // unterminated: read within its 65 bytes
    return 1;
  }
  return 0;
}

// Is given one part of the memo at a time, not the whole text: ROCK becomes code R with two
// numbers, while SAND is declined and written unchanged.
int K57WriteMemo(const char* part, char* out, double* a, double* b, void*) {
  if (std::strcmp(part, "ROCK") != 0) return 0;
  std::strcpy(out, "R");
  *a = 1.5;
  *b = 2.5;
  return 1;
}

TEST_F(Formats, K57MemoCallbacks) {
  Odn_SetCallBack_WriteMemo_K57(h, K57WriteMemo, nullptr);
  Odn_SetCallBack_ReadMemo_K57(in, K57ReadMemo, nullptr);  // called without a user value
  OdnKsn p = Point("", 1, 1, 1);
  Text(p.memo, "ROCK&SAND");
  Odn_AddKsn(h, &p);
  ASSERT_EQ(RoundTrip(ODN_FMT_K57, "cb.k57"), 0);
  EXPECT_NE(ReadBytes(path).find("/OZ,0,R               ,1.500,2.500,\r\n"), std::string::npos);
  auto main = Main(in);
  ASSERT_EQ(main.size(), 1u);
  // The numbers 1.5 and 2.5 went through the file and came back in the text, and the declined part
  // follows it after the ampersand.
  EXPECT_EQ(Str(main[0].memo), "ROCK(1.5,2.5)&SAND");

  ASSERT_EQ(ReadText(ODN_FMT_K57, "/OS,1,A,,,,,1,\n/OD,1,1,1,1,\n/OZ,0,FULL,0,0,\n/OE,\n", "full.k57"), 0);
  // Of the 65 bytes the callback filled, 64 are kept, which leaves room for the terminator.
  EXPECT_EQ(Str(Main(in)[0].memo), std::string(64, 'z'));
}

// --- SIMA observation data ------------------------------------------------

TEST_F(Formats, SimaObservationRoundTripKeepsTheFieldBook) {
  OdnSyubo setup = LevelSetup("C", 0.7);
  // The format stores numbers, not these names, and the reader counts TP and HJ names up again in
  // the order of the rows. The names are chosen to match that count, and the points on other lines
  // have none; otherwise the rows could not come back unchanged.
  OdnSyubo hj = LevelObs("HJ1", 2, 5.0, 1.1, 3);
  OdnSyubo other = LevelObs("", 1, 2.0, 1.0, 2);
  OdnSyubo sub = WithStake(LevelObs("", 1, 1.5, 1.0, 14, 2), 2, 0.2);
  Text(sub.levelObs.memo, "M1");
  Text(sub.levelObs.memo2, "M2");
  // The back sight refers to TP1 on side 2 at 2.5, which the file holds as one signed number,
  // -2.5.
  OdnSyubo turn = TurnBack("HJ1", 0.5, "TP1", 2, 2.5);
  OdnSyubo after = LevelSetup("", 1.0);
  OdnSyubo offsetSetup = OffsetSetup("", 1, 1.0, 2.0);
  // A set-up on a point that is neither known nor a TP point keeps its name.
  OdnSyubo namedSetup = LevelSetup("No.7", 1.3);
  const std::vector<OdnPtInfo> known = {Known(1, "BM1", ODN_UNSET, 50.0, 50.0), Known(2, "C", 0.0, 50.5, 50.5)};
  const std::vector<OdnSyubo> rows = {BmBack("BM1", 1.2), setup, LevelObs("TP1", 2, 3.0, 1.0), hj, other, sub,
                                      PoleObs("TP2", 2, 1.0, -0.2), turn, after, LevelObs("TP3", 1, 1.0, 0.9),
                                      offsetSetup, OffsetObs("TP4", 2, 1.0, 1.1), namedSetup,
                                      LevelObs("TP5", 1, 2.0, 1.0)};
  Add(known, rows);
  OdnPartInfo part{};
  Text(part.name, "12+5.0000");
  Text(part.station, "12+5.0000");
  // No pitch is needed here, because the L01 record carries the distance itself next to the
  // station text.
  part.distance = 245.0;
  part.origin = ODN_UNSET;
  part.pitch = ODN_UNSET;
  part.stationClass = 2;
  Odn_SetPartInfo(h, &part);
  OdnJkn jkn = Jkn(h);
  Text(jkn.obsDate, "20050401");
  Text(jkn.header1, "H1");
  Text(jkn.header4, "H4");
  Text(jkn.header6, "H6");
  jkn.headerNo = 2;
  jkn.code1 = 4;
  jkn.temperature = 15.5;
  Odn_SetOdnJkn(h, &jkn);

  ASSERT_EQ(RoundTrip(ODN_FMT_SIMA_OBS, "obs.sim"), 0);
  auto points = Points(in);
  ASSERT_EQ(points.size(), known.size());
  for (std::size_t i = 0; i < known.size(); ++i) EXPECT_TRUE(SameBytes(points[i], known[i])) << Str(points[i].name);
  auto back = Rows(in);
  ASSERT_EQ(back.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_TRUE(SameBytes(back[i], rows[i])) << "row " << i;
  EXPECT_TRUE(SameBytes(Part(in), part));
  OdnJkn read = Jkn(in);
  EXPECT_EQ(Str(read.obsDate), "20050401");
  EXPECT_EQ(Str(read.header4), "H4");
  EXPECT_EQ(read.headerNo, 2);
  EXPECT_EQ(read.code1, 4);
  EXPECT_DOUBLE_EQ(read.temperature, 15.5);
  // The TP, HJ and known names link set-ups to earlier points, so a wrong link would show here as
  // a different profile.
  ExpectSameReduction();
  EXPECT_EQ(Odn_Read(in, ODN_FMT_SIMA_OBS), ODN_ERR_EOF);  // "L99" is no end of data

  std::string text = ReadBytes(path);
  EXPECT_EQ(text.substr(0, text.find("L04")),
            "Z00,--- SIMAフォーマット横断観測データ出力 ---,\r\nL00,1,,\r\n"
            "L01,12+5.0000,245.0000,50.5000,50.5000,,2,\r\nL02,H4,,2,H6,,,1,H1,05/04/01,\r\nL03,4,1,15.5,760.0,1,\r\n");
  EXPECT_NE(text.find("L07,1,C,50.5000,0.7000,,,1,\r\nL09,21,1,3.0000,1.0000,,,,0,1,\r\n"
                      "L09,7,1,5.0000,1.1000,,,,0,1,\r\nL09,10,2,2.0000,1.0000,,,,0,1,\r\n"
                      "L09,4,2,1.5000,1.0000,0.2000,M2,M1,1,5,\r\nL16,22,1,1.0000,-0.2000,,,0,1,\r\n"
                      "L05,0.5000,-2.5000,21,,\r\nL07,2,,,1.0000,,,1,\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("L08,2,,,2,2.0000,1.0000,,,1,\r\nL10,24,1,1.0000,1.1000,"), std::string::npos);
  EXPECT_NE(text.find("L07,2,No.7,,1.3000,,,1,\r\n"), std::string::npos);
  EXPECT_NE(text.find("L19,\r\nL99,\r\n"), std::string::npos);
}

TEST_F(Formats, SimaObservationNumbersNamedPointsAsTurningPoints) {
  // Named points become TP numbers, point 7 the HJ points; a back sight on a
  // TP point takes the HJ point that follows it before the next set-up.
  const std::string section =
      "L01,,100.0,10.0,10.2,1.5,1,\n"
      "L07,1,C,10.2,1.0,,,1,\n"
      "L09,7,1,1.0,1.0,,,,0,,\nL09,21,1,2.0,1.0,,,,0,,\nL09,7,1,3.0,1.0,,,,0,,\nL09,7,1,4.0,1.0,,,,0,,\n"
      "L05,0.5,-2.5,21,,\nL05,0.5,2.5,29,,\n"
      "L09,4,1,1.0,1.0,,,,0,5,\nL09,10,1,1.0,1.0,,,,0,5,\nL16,7,1,1.0,1.0,,,0,,\n"
      "L02,,,9,,,,,,99/04/01,\nL19,\n";
  ASSERT_EQ(ReadText(ODN_FMT_SIMA_OBS, section), 0);
  auto rows = Rows(in);
  // One set-up, four observations, two back sights, two more observations and a pole make ten
  // rows.
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(Str(rows[1].levelObs.name), "HJ1");
  EXPECT_EQ(rows[1].levelObs.line, 3);
  EXPECT_EQ(Str(rows[2].levelObs.name), "TP1");
  EXPECT_EQ(Str(rows[4].levelObs.name), "HJ3");
  // The back sight names point 21, which is TP1. The HJ observation that follows TP1 is the second
  // of the three, so the name is HJ2, not HJ1 or HJ3.
  EXPECT_EQ(Str(rows[5].turnBack.name), "HJ2");
  EXPECT_EQ(Str(rows[5].turnBack.refName), "TP1");
  EXPECT_DOUBLE_EQ(rows[5].turnBack.offset, 2.5);
  // The sign of the file's value becomes the side: -2.5 is side 2 and 2.5 is side 1, with the
  // offset positive in both rows.
  EXPECT_EQ(rows[5].turnBack.refSide, 2);
  EXPECT_EQ(rows[6].turnBack.refSide, 1);
  EXPECT_EQ(Str(rows[6].turnBack.name), "");  // no observation of point 29
  EXPECT_EQ(Str(rows[6].turnBack.refName), "");
  EXPECT_EQ(rows[7].levelObs.line, 14);
  EXPECT_EQ(rows[8].levelObs.line, 2);  // point 10 keeps line 2
  EXPECT_EQ(rows[9].poleObs.line, 1);   // a pole knows no HJ point
  EXPECT_EQ(Str(rows[9].poleObs.name), "");
  auto points = Points(in);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_DOUBLE_EQ(points[0].height, 10.0);  // the centre height of L01
  EXPECT_DOUBLE_EQ(points[0].distance, 1.5);
  OdnJkn jkn = Jkn(in);
  EXPECT_EQ(Str(jkn.obsDate), "19990401");
  // The file says 9 and the handle ends up with 3.
  EXPECT_EQ(jkn.headerNo, 3);
  EXPECT_EQ(Str(Part(in).station), "0+100.0000");  // no name: the station text, without a pitch

  // Centre values carry to a later section of the file, not to another file.
  const std::string later = section + "L07,1,D,10.2,1.0,,,1,\nL19,\n";
  // The second section has no L01 record, so its centre height 10.0 comes from the first one. The
  // fresh file has no such record at all and falls back to the 10.2 of its set-up line and
  // distance 0.
  ASSERT_EQ(ReadText(ODN_FMT_SIMA_OBS, later, "later.sim"), 0);
  ASSERT_EQ(Odn_Read(in, ODN_FMT_SIMA_OBS), 0);
  points = Points(in);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_DOUBLE_EQ(points[0].height, 10.0);
  ASSERT_EQ(ReadText(ODN_FMT_SIMA_OBS, "L07,1,D,10.2,1.0,,,1,\nL19,\n", "fresh.sim"), 0);
  points = Points(in);
  EXPECT_DOUBLE_EQ(points[0].height, 10.2);
  EXPECT_DOUBLE_EQ(points[0].distance, 0.0);

  EXPECT_EQ(ReadText(ODN_FMT_SIMA_OBS, "L02,,,,,,,,,05/04/01,\nG99,\n", "g.sim"), ODN_ERR_END);
  // The L02 record before the end mark has taken effect although the read reports the end of data.
  EXPECT_EQ(Str(Jkn(in).obsDate), "20050401");
}

TEST_F(Formats, SimaObservationWriterNumbers) {
  // The four rows try how names become numbers: a listed name, a set-up on that name, a back sight
  // to a name no observation has, and one with side 0.
  OdnSyubo turn = TurnBack("HJ1", 0.5, "NOT_LISTED", 1, 2.5);
  OdnSyubo zeroSide = TurnBack("HJ1", 0.5, "No.3", 0, 1.5);
  Add({}, {LevelObs("No.3", 2, 1.0, 1.0), LevelSetup("No.3", 1.0), turn, zeroSide});
  OdnJkn jkn = Jkn(h);
  Text(jkn.obsDate, "2005/4/1");
  Odn_SetOdnJkn(h, &jkn);
  ASSERT_EQ(RoundTrip(ODN_FMT_SIMA_OBS, "n.sim"), 0);
  std::string text = ReadBytes(path);
  EXPECT_NE(text.find("L09,21,"), std::string::npos);
  EXPECT_NE(text.find("L07,21,,,1.0000,"), std::string::npos);
  EXPECT_NE(text.find("L05,0.5000,2.5000,,,\r\n"), std::string::npos);  // not listed: no number
  EXPECT_NE(text.find("L05,0.5000,1.5000,21,,\r\n"), std::string::npos);  // refSide 0 adds
  EXPECT_NE(text.find(",1,,,\r\nL03"), std::string::npos);  // the date only from eight digits
  auto rows = Rows(in);
  // The original name does not survive: "No.3" was written as number 21 and is read as the first
  // turning point.
  EXPECT_EQ(Str(rows[0].levelObs.name), "TP1");
  EXPECT_EQ(Str(rows[1].levelSetup.name), "TP1");
}

// --- SIMA connection data -------------------------------------------------

TEST_F(Formats, SimaConnectionRoundTripsAndRoundsAndClampsItsValues) {
  OdnKsnInfo info{};
  Text(info.name, "No. 5");
  // The negative value shows the layout: value1 is written without padding, the others are filled
  // up to eight characters.
  info.value1 = 1.5;
  info.value2 = -2.25;
  info.value3 = 3.125;
  Odn_SetKsnInfo(h, &info);
  OdnKsn a = Point("P 1", -3.5, 10.25), b = Point("", 2.0, 11.0);
  Odn_AddKsn(h, &a);
  Odn_AddKsn(h, &b);
  path = dir.File("link.sim");
  ASSERT_EQ(Odn_FileOpen(h, path.c_str(), 0), 0);
  Odn_WriteStart(h, ODN_FMT_SIMA_LINK, 0);
  // The same section is written twice under one file header, so the reader must give the same
  // result two times.
  Odn_Write(h, ODN_FMT_SIMA_LINK);
  Odn_Write(h, ODN_FMT_SIMA_LINK);
  Odn_WriteFinish(h, ODN_FMT_SIMA_LINK);
  Odn_FileClose(h);
  // Searching backwards from position 0 can match at the very start only, so this tests how the
  // text begins.
  EXPECT_EQ(ReadBytes(path).rfind(
                "Z00,--- SIMAフォーマット横断結線データ出力 ---,\r\nI00,00001,,\r\n"
                "I01,No. 5,1.500,  -2.250,   3.125,\r\n"
                "I02,P 1,  -3.500,  10.250,\r\nI02,,   2.000,  11.000,\r\nI01",
                0),
            0u);
  ASSERT_EQ(Odn_FileOpen(in, path.c_str(), 2), 0);
  EXPECT_EQ(Odn_GetDataCnt(in, ODN_FMT_SIMA_LINK), 2);
  for (int section = 0; section < 2; ++section) {
    ASSERT_EQ(Odn_Read(in, ODN_FMT_SIMA_LINK), 0);
    OdnKsnInfo back;
    Odn_GetKsnInfo(in, &back);
    EXPECT_TRUE(SameBytes(back, info));
    auto main = Main(in);
    ASSERT_EQ(main.size(), 2u);
    EXPECT_TRUE(SameBytes(main[0], a));
    EXPECT_TRUE(SameBytes(main[1], b));
  }
  EXPECT_EQ(Odn_Read(in, ODN_FMT_SIMA_LINK), ODN_ERR_END);

  ASSERT_EQ(ReadText(ODN_FMT_SIMA_LINK,
                     "I01,x,1.23449,1.2346,2000000.5,\nI02,a,12345.6,-10000.0,\nI02,b,10000.0,0.0005,\n", "c.sim"),
            ODN_ERR_EOF);  // no end record: what was read stays
  OdnKsnInfo back;
  Odn_GetKsnInfo(in, &back);
  // Values are rounded to three decimals, 1.23449 to 1.234 and 1.2346 to 1.235, and 0.0005 further
  // down becomes 0.001.
  EXPECT_DOUBLE_EQ(back.value1, 1.234);
  EXPECT_DOUBLE_EQ(back.value2, 1.235);
  // The header values have no limit, whereas distances and heights of points are held within plus
  // and minus 9999.999.
  EXPECT_DOUBLE_EQ(back.value3, 2000000.5);
  auto main = Main(in);
  ASSERT_EQ(main.size(), 2u);
  EXPECT_DOUBLE_EQ(main[0].distance, 9999.999);
  EXPECT_DOUBLE_EQ(main[0].height, -9999.999);
  EXPECT_DOUBLE_EQ(main[1].distance, 9999.999);
  EXPECT_DOUBLE_EQ(main[1].height, 0.001);
}

// --- Damaged input --------------------------------------------------------

TEST_F(Formats, DamagedSectionsKeepWhatWasRead) {
  struct Case {
    int type;
    const char* text;
    int want;
    // What must be in the handle after the failed read: field-book rows, known points and main
    // profile points.
    int rows, points, ksn;
  } cases[] = {
      {ODN_FMT_OUDAN, "/HEAD,OUDAN,3.0\n1,0,,,\nC,0,0,0\n/OSET1\nC,1.0\n/LEVEL\nA,2,,1,0,1,1,0,0\n", ODN_ERR_EOF, 2, 1,
       0},
      {ODN_FMT_OUDAN, "/HEAD,OUDAN,3.0\n1,0,,,\nC,0,0,0\n/OSET1\n", ODN_ERR_EOF, 0, 1, 0},
      {ODN_FMT_OUDAN, "/HEAD,OUDAN,3.0\n1,0,,,\n", ODN_ERR_EOF, 0, 0, 0},
      {ODN_FMT_K57, "/OS,1,A,,,,,1,\n/OD,1,1,1,1,\n/OD,2,1,1,1,\n", ODN_ERR_EOF, 0, 0, 2},
      {ODN_FMT_SIMA_OBS, "L04,BM,5,1,\nL07,1,C,5,1,,,1,\nL09,4,1,1,1,,,,0,,\n", ODN_ERR_EOF, 3, 2, 0},
      {ODN_FMT_SIMA_LINK, "I01,a,1,1,1,\nI02,p,1,1,\n", ODN_ERR_EOF, 0, 0, 1},
      // A number field that holds no finite number is a format error; the
      // points before it stay, none that is not finite is stored.
      {ODN_FMT_K57, "/OS,1,A,,,,,1,\n/OD,1,1,1,1,\n/OD,nan,1,1,1,\n/OE,\n", ODN_ERR_FORMAT, 0, 0, 1},
      {ODN_FMT_K57, "/OS,1,A,inf,,,,1,\n/OD,1,1,1,1,\n/OE,\n", ODN_ERR_FORMAT, 0, 0, 0},
      {ODN_FMT_K57, "/OS,1,A,,,,,1,\n/OD,1,1,1,1,\n/OZ,0,M,1e400,0,\n/OE,\n", ODN_ERR_FORMAT, 0, 0, 1},
      {ODN_FMT_K57, "/OS,1,A,,,,,3,\n/OD,1e400,1,1,2,\n/OE,\n/OS,1,A,,,,,1,\n/OD,1,1,1,1,\n/OE,\n", ODN_ERR_FORMAT, 0, 0,
       1},  // a second-profile point
      {ODN_FMT_SIMA_LINK, "I01,a,1,1,1,\nI02,p,1,1,\nI02,q,nan,1,\nI99,\n", ODN_ERR_FORMAT, 0, 0, 1},
      {ODN_FMT_SIMA_LINK, "I01,a,1,1,1,\nI02,p,1,1,\nI02,q,1,1e400,\nI99,\n", ODN_ERR_FORMAT, 0, 0, 1},
      {ODN_FMT_SIMA_LINK, "I01,a,-inf,1,1,\nI02,p,1,1,\nI99,\n", ODN_ERR_FORMAT, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The handle serves all cases, so both halves are emptied first; a count left by the case
    // before could otherwise pass for this one's.
    Odn_InitSyubo(in);
    Odn_InitKsn(in);
    EXPECT_EQ(ReadText(c.type, c.text, c.type == ODN_FMT_K57 ? "in.k57" : "in.txt"), c.want) << c.text;
    EXPECT_EQ(Odn_GetSyuboCnt(in), c.rows) << c.text;
    EXPECT_EQ(Odn_GetPtInfo_Cnt(in), c.points) << c.text;
    EXPECT_EQ(Odn_GetKsn_Cnt(in), c.ksn) << c.text;
    OdnKsnInfo info;
    Odn_GetKsnInfo(in, &info);
    // An unset value is a small finite number, so this check holds for headers that were refused
    // as well.
    for (double v : {info.value1, info.value2, info.value3, info.value4}) EXPECT_TRUE(std::isfinite(v)) << c.text;
    for (const OdnKsn& p : Main(in)) EXPECT_TRUE(std::isfinite(p.distance) && std::isfinite(p.height)) << c.text;
  }
}

TEST_F(Formats, OddInputReadsCleanly) {
  // 102400 digits are far more than a name holds and, read as a number, more than a double can
  // represent.
  const std::string longLine(100 * 1024, '9');
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  const std::string nul("A\0B", 3);
  const std::string cut = "\x91\xAA\x91\xAA\x91\xAA\x91\xAA\x91\xAA\x91";  // ends on a lead byte
  struct Case {
    int type;
    std::string text;
    int want;
  } cases[] = {
      {ODN_FMT_OUDAN, "/HEAD,OUDAN,3.0\n1," + longLine + ",,,\n" + longLine + ",1,1,1\n/OSET1\n" + longLine +
                          "\n/JUNK\n/EOP\n",
       0},
      {ODN_FMT_OUDAN, "/HEAD,OUDAN,3.0\n1,0,,,\n" + nul + ",1,1,1\n/LEVEL\n" + cut + "," + nul + ",1,1,1,1,1,0,0\n/EOP\n", 0},
      {ODN_FMT_K57, "/OS," + longLine + "," + cut + ",,,,,1,\n/OD,1,1,1,1,\n/OZ,0," + longLine + ",1,1,\n/OE,\n", 0},
      {ODN_FMT_K57, "/OS,1,A,,,,,1,\n/OD," + longLine + ",1,1,1,\n/OE,\n", ODN_ERR_FORMAT},  // 10^102400: infinite
      {ODN_FMT_SIMA_OBS, "L01," + longLine + "," + longLine + ",,,,9,\nL07,1," + cut + ",1,1,,,1,\nL09," + nul +
                             ",1,1,1,1," + cut + "," + longLine + ",1,99,\nL05,1,1," + longLine + ",,\nL19,\n",
       0},
      {ODN_FMT_SIMA_LINK, "I01," + longLine + ",1e308,-1e308,0,\nI02," + cut + ",1e308,-1e308,\nI99,\n", 0},
      // A SIMA coordinate file: no record of these formats.
      {ODN_FMT_SIMA_OBS, "G00,01,coordinates,\nZ00,coordinate data,\nA00,\nA01,1,P1,100.0,200.0,10.0,\nA99,\n",
       ODN_ERR_EOF},
      {ODN_FMT_SIMA_LINK, "G00,01,coordinates,\nA01,1,P1,100.0,200.0,10.0,\nA99,\n", ODN_ERR_EOF},
  };
  // What the coordinate files leave: their header text, no row, point or profile point.
  for (const Case& c : cases) {
    EXPECT_EQ(ReadText(c.type, c.text, c.type == ODN_FMT_K57 ? "odd.k57" : "odd.txt"), c.want) << c.type;
    // strnlen returns 65 when the field has no terminator, so a length of at most 64 proves that
    // there is one. The name is read through levelObs for rows of every type.
    for (const OdnSyubo& r : Rows(in)) EXPECT_LE(strnlen(r.levelObs.name, 65), 64u);
    for (const OdnPtInfo& p : Points(in)) EXPECT_LE(strnlen(p.name, 65), 64u);
    // The result does not matter here; the calculation just has to cope with whatever the reader
    // kept.
    Odn_CalcSyubo(in);
  }
  // A name is cut to 64 bytes before a character that does not fit whole.
  EXPECT_EQ(ReadText(ODN_FMT_SIMA_OBS, "L07,1," + std::string(63, 'A') + "\x91\xAA,1,1,,,1,\nL19,\n", "dbcs.sim"), 0);
  // 63 letters and a two-byte character make 65 bytes, one too many, so the character is dropped
  // as a whole and not cut in half.
  EXPECT_EQ(Str(Points(in)[0].name), std::string(63, 'A'));

  // Names are never cut inside a character at a field width.
  Odn_SetOdnJkn(h, nullptr);
  OdnSyubo obs = LevelObs("AAAAAAAAA\x91\xAA", 2, 1, 1);  // the character at bytes 9 and 10
  Add({}, {obs});
  ASSERT_EQ(RoundTrip(ODN_FMT_OUDAN, "w.txt"), 0);
  // The field is 10 bytes wide and the character would need bytes 10 and 11, so a blank fills the
  // last place.
  EXPECT_NE(ReadBytes(path).find("\nAAAAAAAAA ,2,"), std::string::npos);
}

}  // namespace
