/*
 * Tests the form reader on one complete form, on a table of broken ones and on a file on disk.
 * Successful parses are checked field by field through the form's lookups. Failing ones must
 * return false and also empty a form that held something before.
 */
#include "Xandel/form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "win/files.h"

namespace {

// Holds a comment, an empty line, a text with a comma and a column with an empty heading, all of
// which a form may have.
const char kBook[] =
    "; 成果簿\r\n"
    "FORM,210,297,筆界点成果簿\r\n"
    "\r\n"
    "FIELD,1,60,12,5\r\n"
    "FIELD,2,170,12.5,3.5\r\n"
    "TEXT,10,30,3,点名,座標\r\n"
    "TABLE,1001,25,10,40,8\r\n"
    "COLUMN,1001,3,10,15,番号\r\n"
    "COLUMN,1001,4,25,40,\r\n";

TEST(XandelForm, AFormsPageFieldsAndTables) {
  XandelForm form;
  ASSERT_TRUE(XandelParseForm(kBook, &form));
  EXPECT_EQ(form.title, "筆界点成果簿");
  EXPECT_EQ(form.width, 210);
  EXPECT_EQ(form.height, 297);
  ASSERT_EQ(form.fields.size(), 2u);
  ASSERT_NE(form.FindField(2), nullptr);
  EXPECT_EQ(form.FindField(2)->y, 12.5);
  EXPECT_EQ(form.FindField(3), nullptr);
  ASSERT_EQ(form.texts.size(), 1u);
  EXPECT_EQ(form.texts[0].text, "点名,座標");  // the rest of the line
  const XandelTable* table = form.FindTable(1001);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rows, 25);
  ASSERT_EQ(table->columns.size(), 2u);
  EXPECT_EQ(table->columns[0].heading, "番号");
  EXPECT_EQ(table->columns[1].field, 4);
  EXPECT_EQ(table->columns[1].heading, "");
  // Parsing into the form already filled replaces its contents.
  EXPECT_TRUE(XandelParseForm("FORM,1,1,t\nTABLE,7,0,0,0,1\n", &form)) << "LF lines, a table without rows";
  EXPECT_EQ(form.FindTable(7)->rows, 0);
}

TEST(XandelForm, WhatIsNoForm) {
  const std::string head = "FORM,210,297,t\r\n";
  // Each case breaks a rule of the format; several sit just past a limit, such as 10001 for a
  // length, 1001 rows and 257 bytes of text.
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"only comments", "; nothing\r\n"},
      {"no FORM first", "FIELD,1,0,0,1\r\n" + head},
      {"two FORMs", head + head},
      {"zero width", "FORM,0,297,t\r\n"},
      {"unknown record", head + "LINE,0,0,1,1\r\n"},
      {"field too few", head + "FIELD,1,0,0\r\n"},
      {"field too many", head + "FIELD,1,0,0,1,2\r\n"},
      {"field number 0", head + "FIELD,0,0,0,1\r\n"},
      {"field twice", head + "FIELD,1,0,0,1\r\nFIELD,1,5,5,1\r\n"},
      {"negative x", head + "FIELD,1,-1,0,1\r\n"},
      {"beyond the page range", head + "FIELD,1,10001,0,1\r\n"},
      {"zero height", head + "FIELD,1,0,0,0\r\n"},
      {"not a number", head + "FIELD,1,1x,0,1\r\n"},
      {"blank in a number", head + "FIELD,1, 1,0,1\r\n"},
      {"nan", head + "FIELD,1,nan,0,1\r\n"},
      {"too many rows", head + "TABLE,1001,1001,0,0,1\r\n"},
      {"table twice", head + "TABLE,1,1,0,0,1\r\nTABLE,1,1,0,0,1\r\n"},
      {"column of no table", head + "COLUMN,1001,3,0,1,h\r\n"},
      {"column twice", head + "TABLE,1,1,0,0,1\r\nCOLUMN,1,3,0,1,a\r\nCOLUMN,1,3,5,1,b\r\n"},
      {"text too long", "FORM,1,1," + std::string(257, 'a') + "\r\n"},
  };
  for (const Case& c : cases) {
    XandelForm form;
    // The old title shows that a failed parse clears the form rather than leaving it untouched.
    form.title = "old";
    EXPECT_FALSE(XandelParseForm(c.text, &form)) << c.name;
    EXPECT_TRUE(form.title.empty() && form.fields.empty() && form.tables.empty()) << c.name;
  }
  std::string many = head;
  // With the FORM line this makes 4097 records, one over the limit. At 14 bytes a line the text is
  // about 57 KB, far below the byte limit, so the record count alone must reject it.
  for (std::size_t i = 1; i <= XANDEL_MAX_RECORDS; ++i) many += "TEXT,0,0,1,x\r\n";
  XandelForm form;
  EXPECT_FALSE(XandelParseForm(many, &form)) << "more records than a form holds";
  EXPECT_FALSE(XandelParseForm(kBook, nullptr));
}

TEST(XandelForm, FromAFile) {
  std::string dir = win::CreateTempFolder("xandel");
  ASSERT_FALSE(dir.empty());
  {
    // The inner block closes the stream, so the bytes are written out before the form is read.
    std::ofstream out(dir + "/book.frm", std::ios::binary);
    out << kBook;
  }
  XandelForm form;
  // A backslash in the path must work on the host as well.
  EXPECT_TRUE(XandelReadForm((dir + "\\book.frm").c_str(), &form));
  EXPECT_EQ(form.tables.size(), 1u);
  // The form still holds the book's table here, so the next check proves that a missing file
  // empties it.
  EXPECT_FALSE(XandelReadForm((dir + "/missing.frm").c_str(), &form));
  EXPECT_TRUE(form.tables.empty());
  EXPECT_FALSE(XandelReadForm(nullptr, &form));
  std::filesystem::remove_all(dir);
}

}  // namespace
