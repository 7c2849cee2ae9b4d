// The result-name tables as a calling program reads them: a small folder
// database of its own (two survey kinds, two result categories, a code table
// and a default table of result names), named as the host's delivery folder;
// CNameDB loads it and the section looks up the kinds, the categories and the
// three levels of result names with their codes.
#include <fstream>
#include <string>

#include "Kovrel/kovrel.h"
#include "Kovrel/testing.h"
#include "Wistrel/namedb.h"
#include "section.h"

namespace demo {

namespace {

std::string Text(const CString& s) { return std::string(s.View()); }

}  // namespace

bool Wistrel(Section& out) {
  const fs::path db = out.Folder() / "CarvikDb.txt";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before anything reads it. Binary mode keeps each CR LF just as it is spelled here.
  std::ofstream(db, std::ios::binary) << "KIND,基準点測量,01\r\n"
                                         "KIND,水準測量,02\r\n"
                                         "DIV,測量,測量DB\r\n"
                                         "DEF,Def_基準点測量,測量\r\n"
                                         "DEF,Def_水準測量,測量\r\n"
                                         "INFO,測量,InfoTbl2,成果表,S1\r\n"
                                         "INFO,測量,InfoTbl2,観測手簿,S2\r\n"
                                         "INFO,測量,InfoTblCode1,電子納品,C1\r\n"
                                         "SVY,Def_基準点測量,0,,01,,S1,基準点成果,点の記,A1,第1号,X1,備考\r\n"
                                         "SVY,Def_基準点測量,0,,01,,S1,基準点成果,点の記,A1,第2号,X2,\r\n"
                                         "SVY,Def_基準点測量,0,,01,,S1,平均成果,平均図,B1,網平均図,Y1,\r\n"
                                         "SVY,Def_基準点測量,0,,01,,S2,観測記簿,手簿,B1\r\n"
                                         "SVY,Def_水準測量,0,,02,,S1,水準成果,手簿,W1,観測,Q1,\r\n";
  // This must come before the CNameDB below is constructed, since its constructor is what loads
  // the tables from this folder.
  kovrel::SetKorvaPath(KORVAPATH_DELIVERY, out.Folder().string().c_str());

  bool ok = true;
  {
    // The inner block ends the life of the tables before the folder setting they were loaded under
    // is reset.
    CNameDB names;
    CString name;
    CString code;
    CString text;
    out.Say("Survey kinds:");
    for (WORD i = 0; i < names.GetSokCnt(); ++i) {
      // A failed lookup turns ok false for good, but the loop goes on so that the listing is still
      // printed in full. When the name lookup fails, the code lookup is skipped and code keeps its
      // earlier text.
      ok &= names.GetSokString(i, name) == 1 && names.GetSokCode(i, code) == 1;
      out.Say("  " + std::to_string(i) + ". " + Text(name) + " (" + Text(code) + ")");
    }
    out.Say("Result categories:");
    for (WORD i = 0; i < names.GetSekaCnt(); ++i) {
      ok &= names.GetSekaString(i, name) == 1 && names.GetSekaCode(i, code) == 1;
      out.Say("  " + std::to_string(i) + ". " + Text(name) + " (" + Text(code) + ")");
    }
    out.Say("Result names of kind 0 under category 0 (成果表):");
    WORD kind = names.GetSokIdx("基準点測量");
    // The category has to be chosen before the counts are taken, because the counts and indexes
    // below cover only its rows. With category 0 (S1) the S2 row 観測記簿 drops out of kind 01.
    names.SetSeKbn(0);
    // The number of indexes picks the level: kind alone counts the first-level names, kind and a
    // the second level under them, and kind, a and b the third.
    for (WORD a = 0; a < names.GetCount(kind); ++a) {
      ok &= names.GetString(kind, a, name) == 1 && names.GetCode(kind, a, code) == 1;
      out.Say("  " + Text(name) + " (" + Text(code) + ")");
      for (WORD b = 0; b < names.GetCount(kind, a); ++b) {
        ok &= names.GetString(kind, a, b, name) == 1 && names.GetCode(kind, a, b, code) == 1;
        out.Say("    " + Text(name) + " (" + Text(code) + ")");
        for (WORD c = 0; c < names.GetCount(kind, a, b); ++c) {
          ok &= names.GetString(kind, a, b, c, name) == 1 && names.GetCode(kind, a, b, c, code, text) == 1;
          out.Say("      " + Text(name) + " (" + Text(code) + ")" + (text.IsEmpty() ? "" : " " + Text(text)));
        }
      }
    }
    // Three S1 rows of kind 01 give these counts. Two of them share 基準点成果 and 点の記 and differ only
    // in 第1号 and 第2号, so they merge into one first-level and one second-level name with two names
    // below; 平均成果 is the second first-level name.
    ok &= names.GetCount(kind) == 2 && names.GetCount(kind, 0) == 1 && names.GetCount(kind, 0, 0) == 2;
  }
  // The reset stands before the test of ok, so a failed lookup does not leave this folder set for
  // later code.
  kovrel::ResetKorvaPaths();
  if (!ok) return out.Fail("a lookup of the table did not give what it holds");

  out.Printed("The folder database the tables were loaded from", db);
  out.Account("A small folder database was written and named as the host's delivery folder. The result-name "
              "tables loaded every table from it at construction; the section then looked up the survey kinds, "
              "the result categories and, for the first kind under the first category, the three levels of "
              "result names with their codes (the category's other rows and the other kind's rows are left "
              "out by the filter).");
  return true;
}

}  // namespace demo
