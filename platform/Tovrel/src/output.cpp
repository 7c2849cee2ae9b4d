/*
 * Turns a closed document into a UTF-8 text listing and one SVG picture a page. WriteDocument
 * names the files and writes them; TextOf builds the listing and PageSvg draws a page from the
 * form's fixed texts, the fields and the table rows. The document's texts are CP932 until they are
 * converted on output: the listing as a whole at its end, the picture label by label in Xml.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "document.h"
#include "win/cp932.h"
#include "win/files.h"

namespace tovrel {

namespace {

// A CP932 text for an XML document: UTF-8 with its markup characters as
// entities.
std::string Xml(const std::string& text) {
  std::string out;
  // Going byte by byte is sound after the conversion: in UTF-8 no byte of a multibyte character
  // equals one of these four markup characters.
  for (char c : cp932::ToUtf8(text)) {
    const char* entity = c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;" : nullptr;
    if (entity != nullptr) {
      out += entity;
    } else {
      out += c;
    }
  }
  return out;
}

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// y is the top of the text, while SVG places text by its baseline, so the height is added: y 5 and
// height 4 give 9.
std::string Label(double x, double y, double height, const std::string& text) {
  return "<text x=\"" + Num(x) + "\" y=\"" + Num(y + height) + "\" font-size=\"" + Num(height) + "\">" + Xml(text) +
         "</text>\n";
}

std::string Line(double x1, double y1, double x2, double y2) {
  return "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" + Num(y2) + "\"/>\n";
}

std::string PageSvg(const XandelForm& form, const Document& doc, int page) {
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(form.width) + "mm\" height=\"" +
                    Num(form.height) + "mm\" viewBox=\"0 0 " + Num(form.width) + " " + Num(form.height) + "\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\" stroke=\"black\" stroke-width=\"0.3\"/>\n";
  svg += "<g font-family=\"sans-serif\" fill=\"black\">\n";
  for (const XandelText& t : form.texts) svg += Label(t.x, t.y, t.height, t.text);
  auto pageFields = doc.pageFields.find(page);
  for (const XandelField& f : form.fields) {
    // A field of this page wins over the document's field of the same number; a field with neither
    // draws nothing.
    const std::string* text = nullptr;
    if (pageFields != doc.pageFields.end()) {
      auto it = pageFields->second.find(f.no);
      if (it != pageFields->second.end()) text = &it->second;
    }
    auto it = doc.fields.find(f.no);
    if (text == nullptr && it != doc.fields.end()) text = &it->second;
    if (text != nullptr) svg += Label(f.x, f.y, f.height, *text);
  }
  for (const XandelTable& table : form.tables) {
    double h = table.rowHeight;
    double right = table.x;
    for (const XandelColumn& c : table.columns) {
      right = std::max(right, c.x + c.width);
      // The heading sits one row above table.y, where the first row begins. With y 20 and row
      // height 6 its top is at 14.9.
      svg += Label(c.x + 0.5, table.y - h + 0.15 * h, 0.6 * h, c.heading);
    }
    // Counts only this table's rows on this page, so the rows of each page start again at the top
    // of the table.
    int index = 0;
    for (const Row& row : doc.rows) {
      if (row.table != table.no || row.page != page) continue;
      for (const XandelColumn& c : table.columns) {
        auto it = row.fields.find(c.field);
        if (it != row.fields.end()) svg += Label(c.x + 0.5, table.y + index * h + 0.2 * h, 0.6 * h, it->second);
      }
      ++index;
    }
    // Closes the text group to draw the rules in a stroked one; the text group is opened again
    // below for the next table and for the closing tag at the end.
    svg += "</g>\n<g stroke=\"black\" stroke-width=\"0.15\">\n";
    // Starts at -1 for the line above the heading: a table of 3 rows gets 5 lines.
    for (int r = -1; r <= table.rows; ++r) svg += Line(table.x, table.y + r * h, right, table.y + r * h);
    for (const XandelColumn& c : table.columns) {
      svg += Line(c.x, table.y - h, c.x, table.y + table.rows * h);
    }
    svg += Line(right, table.y - h, right, table.y + table.rows * h);
    svg += "</g>\n<g font-family=\"sans-serif\" fill=\"black\">\n";
  }
  svg += "</g>\n</svg>\n";
  return svg;
}

std::string TextOf(const XandelForm& form, const Document& doc) {
  std::string t = "form " + doc.form + " \"" + form.title + "\" (kind " + std::to_string(doc.kind) + ")\n";
  t += "texts \"" + doc.text1 + "\" \"" + doc.text2 + "\"\n";
  t += "pages " + std::to_string(doc.pages) + "\n";
  for (const auto& [no, text] : doc.fields) t += "field " + std::to_string(no) + ": " + text + "\n";
  for (int page = 1; page <= doc.pages; ++page) {
    t += "page " + std::to_string(page) + "\n";
    auto fields = doc.pageFields.find(page);
    if (fields != doc.pageFields.end()) {
      for (const auto& [no, text] : fields->second) t += "  field " + std::to_string(no) + ": " + text + "\n";
    }
    // Unlike in the picture, the number runs on over all tables of the page.
    int index = 0;
    for (const Row& row : doc.rows) {
      if (row.page != page) continue;
      t += "  row " + std::to_string(++index) + " (table " + std::to_string(row.table) + "):";
      const char* separator = " ";
      for (const auto& [no, text] : row.fields) {
        t += separator + std::to_string(no) + "=" + text;
        separator = " | ";
      }
      t += "\n";
    }
  }
  return cp932::ToUtf8(t);
}

bool Write(const std::string& path, const std::string& bytes) {
  std::FILE* f = win::OpenFile(path, "wb");
  if (f == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first so that the file is closed after a short write too; its own result counts
  // because buffered bytes may fail to reach the disk only then.
  return std::fclose(f) == 0 && ok;
}

}  // namespace

bool WriteDocument(const std::string& folder, int serial, const XandelForm& form, Document* doc) {
  char number[16];
  std::snprintf(number, sizeof number, "_%03d", serial);
  // Keeps the form file's name without folder and extension: three.frm with serial 1 gives
  // three_001.
  std::string stem = std::filesystem::path(win::ToNativePath(doc->form)).stem().string() + number;
  std::string base = (std::filesystem::path(folder) / stem).string();
  bool ok = Write(base + ".txt", TextOf(form, *doc));
  doc->files.push_back(base + ".txt");
  for (int page = 1; page <= doc->pages; ++page) {
    std::string path = base + "_p" + std::to_string(page) + ".svg";
    // Write stands before ok, so the remaining pages are still tried after a failure.
    ok = Write(path, PageSvg(form, *doc, page)) && ok;
    doc->files.push_back(path);
  }
  return ok;
}

}  // namespace tovrel
