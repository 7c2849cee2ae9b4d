// The survey support libraries at work, for a person to look at: the result
// book of a work of 60 points (Cindrel) on a form of 25 rows a page, and the
// observation list of a field book (Dormel) on two forms. Each document is
// written as a text file and one SVG picture a page.
//
//   support_demo <output folder>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "Abrol/testing.h"
#include "Bantrel/testing.h"
#include "Cindrel/cindrel.h"
#include "Dormel/dormel.h"
#include "Falvor/testing.h"
#include "Pelgrin/testing.h"
#include "Pendrel/app.h"
#include "Pendrel/part_system.h"
#include "Tenvrik/tenvrik.h"
#include "Tovrel/testing.h"
#include "Umvar/testing.h"
#include "Yelmor/testing.h"

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

const char kBookForm[] =
    "FORM,210,297,成果簿\r\n"
    "TEXT,150,20,3,地籍図根測量\r\n"
    "FIELD,1,20,12,5\r\nFIELD,2,170,12,3.5\r\n"
    "TABLE,1001,25,15,40,9\r\n"
    "COLUMN,1001,3,15,15,番号\r\nCOLUMN,1001,4,30,45,点名\r\n"
    "COLUMN,1001,5,75,45,X座標\r\nCOLUMN,1001,6,120,45,Y座標\r\nCOLUMN,1001,7,165,20,区分\r\n";

std::string ListForm(const char* title, int rows) {
  std::string form = std::string("FORM,297,210,") + title + "\r\nFIELD,1,20,12,5\r\nFIELD,31,240,195,4\r\n" +
                     "TABLE,1001," + std::to_string(rows) + ",10,30,8\r\n";
  const char* headings[] = {"測点", "後視点", "視準点", "水平角", "斜距離", "鉛直角", "器械高", "目標高",
                            "鉛直角2", "値", "距離2", "距離3", "鉛直角3", "高さ1", "高さ2"};
  for (int f = 6; f <= 20; ++f) {
    form += "COLUMN,1001," + std::to_string(f) + "," + std::to_string(10 + (f - 6) * 18) + ",18," +
            headings[f - 6] + "\r\n";
  }
  return form;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: support_demo <output folder>\n");
    return 2;
  }
  const std::filesystem::path out = std::filesystem::absolute(argv[1]);
  std::filesystem::remove_all(out);
  std::filesystem::create_directories(out / "book");
  std::filesystem::create_directories(out / "list");
  WriteFile(out / "forms/2383/seika.frm", kBookForm);
  WriteFile(out / "forms/147/kansoku_a.frm", ListForm("観測手簿一覧", 12));
  WriteFile(out / "forms/147/kansoku_b.frm", ListForm("観測手簿一覧(控)", 30));
  umvar::SetFormFolder((out / "forms").string());

  int handle = 0;
  CKApp app;
  KorvaSysData system;
  system.m_nSysNo = 1;
  system.m_hDatabase = &handle;
  app.SetPartSysNo(1);
  app.SetPartSysData(system);
  abrol::SetDefSKTI(0);

  // The result book: 60 average points of work 3, stored in reverse order.
  for (int i = 60; i >= 1; --i) {
    SVYPT_REC rec{};
    char text[16];
    std::snprintf(text, sizeof text, "F%03d", i);
    std::memcpy(rec.ptNo, text, std::strlen(text));
    std::snprintf(text, sizeof text, "筆%d", i);
    std::memcpy(rec.ptName, text, std::strlen(text));
    rec.kind = SVYPT_KIND_AVERAGE;
    rec.xyz[0] = -35210.12345 + 3.1 * i;
    rec.xyz[1] = 12005.5555 - 2.7 * i;
    bantrel::AddRecord(&handle, 3, rec);
  }
  tovrel::SetOutputFolder((out / "book").string());
  Cindrel program(nullptr);
  program.SetPrgWords(1, 1);
  EltrinData part;
  part.PutF(SVY02383_FIX{3, 0, {}});
  part.SetName("地区A");
  unsigned short book = program.DoCalc(part, 0x10, "");
  std::printf("result book: %u, %zu document(s)\n", book, tovrel::Documents().size());

  // The observation list: four stations of five observations.
  tovrel::Reset();
  tovrel::SetOutputFolder((out / "list").string());
  CDrelmoDB observations(&handle);
  ULONG pointDB = yelmor::NewDatabase();
  for (ULONG no = 1; no <= 30; ++no) {
    SvyZaRec rec;
    rec.no = no;
    std::string name = "点" + std::to_string(no);
    std::memcpy(rec.name, name.data(), name.size());
    yelmor::PutRec(pointDB, rec);
  }
  CYelmor points(pointDB);
  for (LONG station = 1; station <= 4; ++station) {
    DrelmoData rec;
    rec.SetFlag(DORMEL_LISTED);
    rec.PutFix(SVY00106_KEISOKU_FIX{station, station + 10, {}, 0.0001234 * station});
    for (int k = 0; k < 5; ++k) {
      SVY00106_KEISOKU_REP rep{};
      rep.targetNo = 10 + station + k;
      for (int v = 0; v < 11; ++v) rep.values[v] = 12.34567 * (v + 1) + k * 0.1 + station;
      rec.AddRep(rep);
    }
    observations.Append(rec, 0);
  }
  ShboCalJkn jkn{};
  jkn.dstDecimals = 3;
  jkn.dstRound = SVY_ROUND_HALF;
  jkn.hAngDecimals = 4;
  jkn.hAngRound = SVY_ROUND_HALF;
  jkn.vAngDecimals = 4;
  jkn.vAngRound = SVY_ROUND_HALF;
  jkn.hgtDecimals = 3;
  jkn.hgtRound = SVY_ROUND_HALF;
  pelgrin::SetCalJkn(jkn);
  Yatyo_Nt fieldBook(&observations, &points);
  CString place("大字北町");
  DormelPrintOut list(&fieldBook, place);
  int printed = list.PrintOutDormel();
  std::printf("observation list: %d, %zu document(s)\n", printed, tovrel::Documents().size());

  for (const auto& entry : std::filesystem::recursive_directory_iterator(out)) {
    if (entry.is_regular_file() && entry.path().parent_path().filename() != "2383" &&
        entry.path().parent_path().filename() != "147") {
      std::printf("%s\n", std::filesystem::relative(entry.path(), out).string().c_str());
    }
  }
  return book == 0 && printed == 1 ? 0 : 1;
}
