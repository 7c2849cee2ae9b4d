/*
 * Turns the bytes of a form file into a XandelForm, or into an empty one if any record breaks the
 * format. Parse reads line by line: the first record must be FORM, and each later one is cut by
 * Split, checked by the small number and text readers, and appended. XandelParseForm wraps Parse
 * to catch exceptions and clear partial results; XandelReadForm loads the file and passes its
 * bytes on.
 */
#include "Xandel/form.h"

#include <charconv>
#include <cmath>
#include <set>

#include "win/files.h"

namespace {

// The fields of a record: `count` fields, the last taking the rest of the
// line when `textLast`.
bool Split(std::string_view line, std::size_t count, bool textLast, std::vector<std::string_view>* out) {
  out->clear();
  std::size_t start = 0;
  // Cuts count - 1 fields at commas and leaves the rest: "TEXT,1,2,3,a,b" with count 5 ends in the
  // field "a,b". For a record without trailing text, a comma in that rest means a field too many.
  while (out->size() + 1 < count) {
    std::size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) return false;
    out->push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  std::string_view last = line.substr(start);
  if (!textLast && last.find(',') != std::string_view::npos) return false;
  out->push_back(last);
  return out->size() == count;
}

bool Number(std::string_view text, double min, double max, bool aboveMin, double* out) {
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole field must be consumed, so "1x" fails, as does a leading blank. from_chars accepts
  // "nan" and "inf", which the finite test turns away.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
  if (v < min || v > max || (aboveMin && v <= min)) return false;
  *out = v;
  return true;
}

bool Integer(std::string_view text, int min, int max, int* out) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max) return false;
  *out = v;
  return true;
}

bool Length(std::string_view text, double* out) { return Number(text, 0.0, XANDEL_MAX_LENGTH, false, out); }
// Unlike Length, a size must be above 0.
bool Size(std::string_view text, double* out) { return Number(text, 0.0, XANDEL_MAX_LENGTH, true, out); }
bool Text(std::string_view text, std::string* out) {
  if (text.size() > XANDEL_MAX_TEXT) return false;
  out->assign(text);
  return true;
}

constexpr int kMaxNo = 99999;

bool Parse(std::string_view bytes, XandelForm* form) {
  if (bytes.size() > XANDEL_MAX_BYTES) return false;
  std::set<int> fieldNos;
  std::set<int> tableNos;
  bool hasForm = false;
  std::size_t records = 0;
  std::size_t pos = 0;
  std::string_view line;
  std::vector<std::string_view> f;
  while (win::NextTextLine(bytes, &pos, &line)) {
    // Comments and empty lines are skipped before counting, so they do not use up the record
    // limit.
    if (line.empty() || line[0] == ';') continue;
    if (++records > XANDEL_MAX_RECORDS) return false;
    // Without a comma, find gives npos and the whole line is the kind.
    std::string_view kind = line.substr(0, line.find(','));
    if (!hasForm) {
      if (kind != "FORM" || !Split(line, 4, true, &f)) return false;
      if (!Size(f[1], &form->width) || !Size(f[2], &form->height) || !Text(f[3], &form->title)) return false;
      hasForm = true;
    } else if (kind == "FIELD") {
      XandelField field;
      // The insert comes last, so a number is recorded only once the other fields are valid; its
      // second is false when the number was already taken.
      if (!Split(line, 5, false, &f) || !Integer(f[1], 1, kMaxNo, &field.no) || !Length(f[2], &field.x) ||
          !Length(f[3], &field.y) || !Size(f[4], &field.height) || !fieldNos.insert(field.no).second) {
        return false;
      }
      form->fields.push_back(field);
    } else if (kind == "TEXT") {
      XandelText text;
      if (!Split(line, 5, true, &f) || !Length(f[1], &text.x) || !Length(f[2], &text.y) ||
          !Size(f[3], &text.height) || !Text(f[4], &text.text)) {
        return false;
      }
      form->texts.push_back(std::move(text));
    } else if (kind == "TABLE") {
      XandelTable table;
      if (!Split(line, 6, false, &f) || !Integer(f[1], 1, kMaxNo, &table.no) ||
          !Integer(f[2], 0, XANDEL_MAX_ROWS, &table.rows) || !Length(f[3], &table.x) || !Length(f[4], &table.y) ||
          !Size(f[5], &table.rowHeight) || !tableNos.insert(table.no).second) {
        return false;
      }
      form->tables.push_back(std::move(table));
    } else if (kind == "COLUMN") {
      XandelColumn column;
      int tableNo = 0;
      if (!Split(line, 6, true, &f) || !Integer(f[1], 1, kMaxNo, &tableNo) ||
          !Integer(f[2], 1, kMaxNo, &column.field) || !Length(f[3], &column.x) || !Size(f[4], &column.width) ||
          !Text(f[5], &column.heading)) {
        return false;
      }
      // The table has to be defined before its columns. The pointer stays good because nothing is
      // added to form->tables while it is in use.
      XandelTable* table = nullptr;
      for (XandelTable& t : form->tables) {
        if (t.no == tableNo) table = &t;
      }
      if (table == nullptr) return false;
      // A field may appear once in a table, but different tables may use the same field number.
      for (const XandelColumn& c : table->columns) {
        if (c.field == column.field) return false;
      }
      table->columns.push_back(std::move(column));
    } else {
      return false;
    }
  }
  // A file of nothing but comments and empty lines ends here without a FORM and is rejected.
  return hasForm;
}

}  // namespace

// The pointer refers to an element of the form's own vector, so it lasts only while the form lives
// and its fields are not changed.
const XandelField* XandelForm::FindField(int no) const {
  for (const XandelField& f : fields) {
    if (f.no == no) return &f;
  }
  return nullptr;
}

const XandelTable* XandelForm::FindTable(int no) const {
  for (const XandelTable& t : tables) {
    if (t.no == no) return &t;
  }
  return nullptr;
}

// Parse fills *form as it goes, so a bad record late in the file leaves earlier ones behind; the
// second reset removes them, also after an exception such as failed allocation.
bool XandelParseForm(std::string_view bytes, XandelForm* form) {
  if (form == nullptr) return false;
  try {
    *form = XandelForm();
    if (Parse(bytes, form)) return true;
  } catch (...) {
  }
  *form = XandelForm();
  return false;
}

bool XandelReadForm(const char* path, XandelForm* form) {
  if (form == nullptr) return false;
  *form = XandelForm();
  std::string bytes;
  if (path == nullptr || !win::ReadFileBytes(path, XANDEL_MAX_BYTES, &bytes)) return false;
  return XandelParseForm(bytes, form);
}
