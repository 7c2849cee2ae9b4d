// The result book and the observation list printed as the host would have
// the support libraries print them.
#include "supportdemo/print.h"

#include <cstdio>
#include <cstring>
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

namespace supportdemo {

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Only the row count of table 1001 varies; its five columns carry the numbers 3 to 7.
std::string BookForm(int rows) {
  return "FORM,210,297,成果簿\r\n"
         "TEXT,150,20,3,地籍図根測量\r\n"
         "FIELD,1,20,12,5\r\nFIELD,2,170,12,3.5\r\n"
         "TABLE,1001," +
         std::to_string(rows) +
         ",15,40,9\r\n"
         "COLUMN,1001,3,15,15,番号\r\nCOLUMN,1001,4,30,45,点名\r\n"
         "COLUMN,1001,5,75,45,X座標\r\nCOLUMN,1001,6,120,45,Y座標\r\nCOLUMN,1001,7,165,20,区分\r\n";
}

std::string ListForm(const char* title, int rows) {
  std::string form = std::string("FORM,297,210,") + title + "\r\nFIELD,1,20,12,5\r\nFIELD,31,240,195,4\r\n" +
                     "TABLE,1001," + std::to_string(rows) + ",10,30,8\r\n";
  const char* headings[] = {"測点", "後視点", "視準点", "水平角", "斜距離", "鉛直角", "器械高", "目標高",
                            "鉛直角2", "値", "距離2", "距離3", "鉛直角3", "高さ1", "高さ2"};
  for (int f = 6; f <= 20; ++f) {
    // Fifteen columns, numbered 6 to 20 and spaced 18 apart: column 6 starts at 10, column 7 at 28
    // and column 20 at 262. The headings array must keep one entry for each number.
    form += "COLUMN,1001," + std::to_string(f) + "," + std::to_string(10 + (f - 6) * 18) + ",18," +
            headings[f - 6] + "\r\n";
  }
  return form;
}

// The current part system 1 over the record database `handle`.
void SetPartSystem(CKApp& app, int* handle) {
  KorvaSysData system;
  system.m_nSysNo = 1;
  system.m_hDatabase = handle;
  app.SetPartSysNo(1);
  app.SetPartSysData(system);
  abrol::SetDefSKTI(0);
}

}  // namespace

void WriteForms(const fs::path& folder, int bookRows) {
  WriteFile(folder / "2383/seika.frm", BookForm(bookRows));
  WriteFile(folder / "147/kansoku_a.frm", ListForm("観測手簿一覧", 12));
  WriteFile(folder / "147/kansoku_b.frm", ListForm("観測手簿一覧(控)", 30));
  umvar::SetFormFolder(folder.string());
}

unsigned short PrintResultBook(const fs::path& folder, int points) {
  // Static, so that the address passed on as the database handle stays valid after the function
  // returns.
  static int handle = 0;
  CKApp app;
  SetPartSystem(app, &handle);
  for (int i = points; i >= 1; --i) {
    SVYPT_REC rec{};
    char text[16];
    std::snprintf(text, sizeof text, "F%03d", i);
    // The copy leaves out the terminating zero; rec{} has already cleared the record, so the bytes
    // behind the text are zero.
    std::memcpy(rec.ptNo, text, std::strlen(text));
    std::snprintf(text, sizeof text, "筆%d", i);
    std::memcpy(rec.ptName, text, std::strlen(text));
    rec.kind = SVYPT_KIND_AVERAGE;
    rec.xyz[0] = -35210.12345 + 3.1 * i;
    rec.xyz[1] = 12005.5555 - 2.7 * i;
    bantrel::AddRecord(&handle, 3, rec);
  }
  tovrel::Reset();
  fs::create_directories(folder);
  tovrel::SetOutputFolder(folder.string());
  Cindrel program(nullptr);
  program.SetPrgWords(1, 1);
  EltrinData part;
  part.PutF(SVY02383_FIX{3, 0, {}});
  part.SetName("地区A");
  return program.DoCalc(part, 0x10, "");
}

int PrintObservationList(const fs::path& folder, int stations) {
  static int handle = 0;
  CKApp app;
  SetPartSystem(app, &handle);
  tovrel::Reset();
  fs::create_directories(folder);
  tovrel::SetOutputFolder(folder.string());
  CDrelmoDB observations(&handle);
  ULONG pointDB = yelmor::NewDatabase();
  // Points 1 to 30 exist. The highest target number used below is station + 14, so stations up to
  // 16 stay within them.
  for (ULONG no = 1; no <= 30; ++no) {
    SvyZaRec rec;
    rec.no = no;
    std::string name = "点" + std::to_string(no);
    std::memcpy(rec.name, name.data(), name.size());
    yelmor::PutRec(pointDB, rec);
  }
  CYelmor points(pointDB);
  for (LONG station = 1; station <= stations; ++station) {
    DrelmoData rec;
    rec.SetFlag(DORMEL_LISTED);
    rec.PutFix(SVY00106_KEISOKU_FIX{station, station + 10, {}, 0.0001234 * station});
    for (int k = 0; k < 5; ++k) {
      SVY00106_KEISOKU_REP rep{};
      rep.targetNo = 10 + station + k;
      // For station 1, the first value of the first observation is 12.34567 + 0 + 1 = 13.34567.
      for (int v = 0; v < 11; ++v) rep.values[v] = 12.34567 * (v + 1) + k * 0.1 + station;
      rec.AddRep(rep);
    }
    observations.Append(rec, 0);
  }
  // Distances and heights to 3 decimals, angles to 4, each rounded half up.
  ShboCalJkn jkn{};
  jkn.dstDecimals = jkn.hgtDecimals = 3;
  jkn.hAngDecimals = jkn.vAngDecimals = 4;
  jkn.dstRound = jkn.hAngRound = jkn.vAngRound = jkn.hgtRound = SVY_ROUND_HALF;
  pelgrin::SetCalJkn(jkn);
  // Takes the addresses of two locals declared before it, which are therefore destroyed after it.
  Yatyo_Nt fieldBook(&observations, &points);
  CString place("大字北町");
  DormelPrintOut list(&fieldBook, place);
  return list.PrintOutDormel();
}

}  // namespace supportdemo
