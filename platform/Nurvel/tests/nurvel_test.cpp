// The sheet control: its template files and its record view over the grid.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Nurvel/nurvel.h"
#include "Nurvel/testing.h"
#include "mfc/testing.h"
#include "win/files.h"

namespace {

constexpr UINT kSheet = 300;

// Binary mode keeps the line ends as the test wrote them, CR LF or LF alone.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// A sheet over a list of texts, one a record; it writes down what it is
// asked.
class TextSheet : public CNurvel {
 public:
  std::vector<std::string> recs;
  std::vector<std::string> log;
  // The text names both record and column: record 1 holding "b", asked for column 2, gives "b/2".
  CString GetRecText(int rec, int* col) override {
    if (rec < 0 || rec >= static_cast<int>(recs.size())) return CString();
    return (recs[static_cast<std::size_t>(rec)] + "/" + std::to_string(*col)).c_str();
  }
  void SetRecText(int rec, int* col, const char* text) override {
    log.push_back("set " + std::to_string(rec) + " " + std::to_string(*col) + " " + text);
  }
  int InsertRec(int rec) override {
    log.push_back("insert " + std::to_string(rec));
    return 1;
  }
  int RemoveRecs(int* first, int* last) override {
    log.push_back("remove " + std::to_string(*first) + " " + std::to_string(*last));
    return 1;
  }
  int OnGridQueryMoveCell(NURVEL_DISPINFO* disp, LUMREL_ITEM* cell) override {
    log.push_back("move " + std::to_string(disp->row) + " " + std::to_string(cell->col));
    // Refuses rows from 2 on, so a test can see the current cell stay where it was.
    return disp->row >= 2 ? 1 : 0;
  }
};

class Nurvel : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = win::CreateTempFolder("nurvel-");
    ASSERT_FALSE(folder.empty());
    nurvel::SetTemplateFolder(folder);
    ASSERT_TRUE(dialog.CreateEx(0, WC_DIALOG, "", WS_POPUP | WS_VISIBLE, RECT{0, 0, 400, 300}, nullptr, 0));
    ASSERT_TRUE(sheet.Create(RECT{0, 0, 300, 200}, &dialog, kSheet));
  }
  void TearDown() override {
    nurvel::SetTemplateFolder("");
    // The error code overload does not throw when the folder cannot be removed, so cleanup does
    // not fail a test.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  CLumrelGridCtrl& Grid() { return *sheet.GetGridCtrl(); }

  std::string folder;
  CWnd dialog;
  TextSheet sheet;
};

TEST_F(Nurvel, TemplatesGiveTheColumnsOrNone) {
  // The second column's Title is present but empty, which still makes a valid column.
  const std::string good =
      "[Grid]\r\nColumns=2\r\n[Column1]\r\nTitle=距離\r\nWidth=96\r\n[Column2]\r\nTitle=\r\nWidth=80\r\n";
  struct Case {
    const char* name;
    std::string text;
    bool ok;
  };
  const Case cases[] = {
      {"good", good, true},
      {"lf only", "[Grid]\nColumns=1\n[Column1]\nTitle=A\nWidth=1\n", true},
      {"no columns key", "[Grid]\r\n[Column1]\r\nTitle=A\r\nWidth=1\r\n", false},
      {"zero columns", "[Grid]\r\nColumns=0\r\n", false},
      {"too many", "[Grid]\r\nColumns=65\r\n", false},
      {"not a number", "[Grid]\r\nColumns=2x\r\n", false},
      {"a column missing", "[Grid]\r\nColumns=2\r\n[Column1]\r\nTitle=A\r\nWidth=1\r\n", false},
      {"no title", "[Grid]\r\nColumns=1\r\n[Column1]\r\nWidth=1\r\n", false},
      {"width zero", "[Grid]\r\nColumns=1\r\n[Column1]\r\nTitle=A\r\nWidth=0\r\n", false},
      {"width too large", "[Grid]\r\nColumns=1\r\n[Column1]\r\nTitle=A\r\nWidth=10001\r\n", false},
      {"negative width", "[Grid]\r\nColumns=1\r\n[Column1]\r\nTitle=A\r\nWidth=-5\r\n", false},
      {"empty file", "", false},
  };
  for (const Case& c : cases) {
    WriteFile(folder + "/t.kst", c.text);
    EXPECT_EQ(sheet.LoadTemplate("t.kst") != FALSE, c.ok) << c.name;
    // The accepted texts have two columns (`good`) or one, and a refused text must leave none. As
    // the cases share one sheet, the first refusal also shows that the columns of the case before
    // it are gone.
    EXPECT_EQ(Grid().GetColCount(), c.ok ? (c.text == good ? 2 : 1) : 0) << c.name;
  }
  WriteFile(folder + "/t.kst", good);
  // The slash makes this a path, so the template folder is not put in front of it.
  ASSERT_TRUE(sheet.LoadTemplate((folder + "/t.kst").c_str())) << "a path as given";
  EXPECT_EQ(Grid().GetColumnTitle(1), "距離");
  EXPECT_EQ(Grid().GetColumnWidth(2), 80);
  EXPECT_FALSE(sheet.LoadTemplate("missing.kst"));
  EXPECT_EQ(Grid().GetColCount(), 0);
  // A title longer than the format keeps is cut at a character.
  std::string title = "A";
  // One byte and 40 characters of two bytes make 81 bytes, over the limit of 64.
  for (int i = 0; i < 40; ++i) title += "地";
  WriteFile(folder + "/long.kst", "[Grid]\r\nColumns=1\r\n[Column1]\r\nTitle=" + title + "\r\nWidth=1\r\n");
  ASSERT_TRUE(sheet.LoadTemplate("long.kst"));
  // The 32nd two-byte character would end at byte 65, so the cut falls after 1 + 31 * 2 = 63
  // bytes.
  EXPECT_EQ(Grid().GetColumnTitle(1).GetLength(), 63) << "'A' and 31 characters of two bytes";
}

TEST_F(Nurvel, TheGridShowsAndSendsRecordsThroughTheRecordView) {
  WriteFile(folder + "/t.kst", "[Grid]\r\nColumns=2\r\n[Column1]\r\nTitle=A\r\nWidth=9\r\n[Column2]\r\nTitle=B\r\nWidth=9\r\n");
  ASSERT_TRUE(sheet.LoadTemplate("t.kst"));
  ASSERT_TRUE(sheet.InitRepGrid(100));
  EXPECT_EQ(Grid().GetRowCount(), 100);
  EXPECT_EQ(sheet.RowToRec(0), 0);
  EXPECT_EQ(sheet.RowToRec(99), 99);
  // With 100 rows the last one is 99, so 100 and -1 are the first values outside at either end.
  EXPECT_EQ(sheet.RowToRec(100), -1);
  EXPECT_EQ(sheet.RowToRec(-1), -1);
  sheet.recs = {"a", "b"};
  // GetCellText counts the heading as row 0, so cell row 2 is display row 1 and shows record 1.
  EXPECT_EQ(Grid().GetCellText(2, 2), "b/2");
  // Cell row 3 is a row of the grid, but its record 2 lies past the two texts, so the cell is
  // empty.
  EXPECT_EQ(Grid().GetCellText(3, 1), "");

  // The focus given to the sheet goes on to its grid.
  sheet.SetFocus();
  EXPECT_TRUE(Grid().GetAnyFocus());
  mfc::UserChars("5");
  mfc::UserKey(VK_RETURN);
  mfc::UserKey(VK_DOWN);
  mfc::UserKey(VK_DOWN);
  // Return stores "5" in record 0, column 1, and asks to move on to column 2. The first Down
  // reaches row 1; the second asks for row 2 and is refused, which leaves row 1 current for the
  // keys below.
  EXPECT_EQ(sheet.log, (std::vector<std::string>{"set 0 1 5", "move 0 2", "move 1 2", "move 2 2"}));
  sheet.log.clear();
  // Insert and Delete act on the current row's record; Delete in an open
  // edit is the edit's.
  mfc::UserKey(VK_INSERT);
  mfc::UserKey(VK_DELETE);
  mfc::UserChars("1");
  mfc::UserKey(VK_DELETE);
  mfc::UserKey(VK_ESCAPE);
  // Only the first Delete is logged, because "1" opened an edit before the second. Escape drops
  // that edit, so no "set" entry follows.
  EXPECT_EQ(sheet.log, (std::vector<std::string>{"insert 1", "remove 1 1"}));
}

TEST_F(Nurvel, TheSheetFitsItsGridAndBindsToATemplateControl) {
  WriteFile(folder + "/t.kst", "[Grid]\r\nColumns=2\r\n[Column1]\r\nTitle=A\r\nWidth=96\r\n[Column2]\r\nTitle=B\r\nWidth=80\r\n");
  ASSERT_TRUE(sheet.LoadTemplate("t.kst"));
  sheet.InitRepGrid(3);
  ASSERT_TRUE(sheet.AdjustWindowSize(0x1));
  RECT r{};
  sheet.GetWindowRect(&r);
  // 40 + 96 + 80 = 216 pixels.
  EXPECT_EQ(r.right - r.left, NURVEL_HEADING_WIDTH + 96 + 80);
  // Bit 0x2 was not given, so the height is still the 200 from SetUp.
  EXPECT_EQ(r.bottom - r.top, 200);
  ASSERT_TRUE(sheet.AdjustWindowSize(0x3));
  sheet.GetWindowRect(&r);
  // Three rows and the heading row make 4 * 20 = 80 pixels.
  EXPECT_EQ(r.bottom - r.top, 4 * NURVEL_ROW_HEIGHT);
  // A sheet that was never created has no grid to fit.
  EXPECT_FALSE(CNurvel().AdjustWindowSize(0x3));

  CWnd control;
  // Window class names ignore case, so "NURVEL" finds the class that Create names "Nurvel".
  ASSERT_TRUE(control.CreateEx(0, "NURVEL", "Custom1", WS_CHILD | WS_VISIBLE, RECT{0, 0, 50, 50}, &dialog, 301));
  // Lets go of the handle but keeps the window, as a dialog template control has no CWnd object of
  // its own. `bound` can then take the handle over.
  control.Detach();
  CDataExchange dx(&dialog, FALSE);
  CNurvel bound;
  DDX_Nurvel(&dx, 301, bound);
  EXPECT_EQ(CWnd::FromHandlePermanent(bound.m_hWnd), &bound);
  // Binding sends no WM_CREATE to `bound`, so this grid comes from PreSubclassWindow.
  EXPECT_NE(bound.GetGridCtrl()->m_hWnd, nullptr);
  EXPECT_TRUE(bound.LoadTemplate("t.kst"));
}

TEST(NurvelPaths, PlainNamesAreLookedUpInTheTemplateFolder) {
  nurvel::SetTemplateFolder("/opt/templates");
  EXPECT_EQ(NurvelTemplatePath("Quenra.kst"), "/opt/templates/Quenra.kst");
  EXPECT_EQ(NurvelTemplatePath("sub\\a.kst"), "sub\\a.kst");
  // Byte 0x5c is a backslash by value, but after 0x83 it is the second half of a character, so the
  // name stays plain.
  EXPECT_EQ(NurvelTemplatePath("\x83\x5c.kst"), "/opt/templates/\x83\x5c.kst") << "a trail byte is no folder";
  nurvel::SetTemplateFolder("");
  EXPECT_EQ(NurvelTemplatePath("Quenra.kst"), "Quenra.kst");
  EXPECT_EQ(NurvelTemplatePath(nullptr), "");
  std::vector<NurvelColumn> columns;
  EXPECT_FALSE(NurvelReadTemplate(nullptr, &columns));
  EXPECT_FALSE(NurvelReadTemplate("x", nullptr));
}

}  // namespace
