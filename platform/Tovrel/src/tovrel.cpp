/*
 * Fills one report document at a time and keeps the closed ones in a process-wide State, which the
 * test controls read and set. CreateDoc loads the form, the Put and TableBlock calls fill
 * Doc::record, and CloseDoc counts the pages, writes the files if a folder is set and stores the
 * record. A row is gathered in Doc::row and joins the record only at TableBlockEnd.
 */
#include "Tovrel/tovrel.h"

#include <algorithm>
#include <map>

#include "Tovrel/testing.h"
#include "Xandel/form.h"
#include "document.h"

namespace {

struct State {
  std::vector<tovrel::Document> documents;
  int failCreateAfter = -1;
  std::string folder;
  int serial = 0;
};

State& S() {
  // Never deleted, so it can still be used while other statics are being destroyed.
  static State* s = new State;
  return *s;
}

std::string Text(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

struct Tovrel::Doc {
  XandelForm form;
  tovrel::Document record;
  int page = 1;
  std::map<int, int> used;  // rows of each table on the current page
  bool inBlock = false;
  // Set while the open block belongs to a table that takes no rows; its fields are dropped.
  bool refused = false;
  tovrel::Row row;
};

Tovrel::Tovrel(int device, ULONG flags, int option) : m_nDevice(device), m_nFlags(flags), m_nOption(option) {}
Tovrel::~Tovrel() = default;

int Tovrel::CreateDoc(int kind, const char* formFile, const char* text1, const char* text2) {
  if (m_pDoc != nullptr) return -1;
  // Counts down to one failure: with 1, the first call passes and leaves 0, the second fails and
  // leaves -1, which is off.
  if (S().failCreateAfter >= 0 && S().failCreateAfter-- == 0) return -1;
  try {
    auto doc = std::make_unique<Doc>();
    if (!XandelReadForm(formFile, &doc->form)) return -1;
    doc->record.kind = kind;
    doc->record.form = Text(formFile);
    doc->record.text1 = Text(text1);
    doc->record.text2 = Text(text2);
    doc->record.device = m_nDevice;
    doc->record.flags = m_nFlags;
    doc->record.option = m_nOption;
    // Handed over only when complete, so a failure above leaves no document open.
    m_pDoc = std::move(doc);
    return 0;
  } catch (...) {
    return -1;
  }
}

int Tovrel::PutField(int field, const char* text) {
  if (m_pDoc == nullptr) return 0;
  try {
    if (!m_pDoc->inBlock) {
      m_pDoc->record.fields[field] = Text(text);
    } else if (!m_pDoc->refused) {
      m_pDoc->row.fields[field] = Text(text);
    } else {
      return 0;
    }
    return 1;
  } catch (...) {
    return 0;
  }
}

int Tovrel::PutField2(int field, int page, const char* text, int) {
  if (m_pDoc == nullptr || page < 1) return 0;
  try {
    m_pDoc->record.pageFields[page][field] = Text(text);
    return 1;
  } catch (...) {
    return 0;
  }
}

int Tovrel::GetTableRestRecordCount(int table) {
  if (m_pDoc == nullptr) return 0;
  const XandelTable* t = m_pDoc->form.FindTable(table);
  if (t == nullptr) return 0;
  return std::max(0, t->rows - m_pDoc->used[table]);
}

int Tovrel::PageNextTableControl(int) {
  if (m_pDoc == nullptr) return 0;
  ++m_pDoc->page;
  // The counts are for the current page, so a new page starts every table empty.
  m_pDoc->used.clear();
  return 1;
}

int Tovrel::TableBlockStart(int table) {
  if (m_pDoc == nullptr || m_pDoc->inBlock) return 0;
  // Set before the table is checked: fields put after a refused start must not land among the
  // document's fields.
  m_pDoc->inBlock = true;
  const XandelTable* t = m_pDoc->form.FindTable(table);
  if (t == nullptr || t->rows < 1) {
    m_pDoc->refused = true;
    return 0;
  }
  if (m_pDoc->used[table] >= t->rows) PageNextTableControl(table);
  m_pDoc->refused = false;
  // Built after the possible page turn, so the row carries the new page: with 3 rows a page, row 4
  // gets page 2.
  m_pDoc->row = tovrel::Row{table, m_pDoc->page, {}};
  return 1;
}

int Tovrel::TableBlockEnd(int table) {
  if (m_pDoc == nullptr || !m_pDoc->inBlock) return 0;
  m_pDoc->inBlock = false;
  if (m_pDoc->refused) {
    m_pDoc->refused = false;
    return 0;
  }
  try {
    m_pDoc->record.rows.push_back(std::move(m_pDoc->row));
    ++m_pDoc->used[table];
    return 1;
  } catch (...) {
    return 0;
  }
}

int Tovrel::CloseDoc() {
  if (m_pDoc == nullptr) return 0;
  // Taken out first, so the object can open a new document even when the output fails.
  std::unique_ptr<Doc> doc = std::move(m_pDoc);
  try {
    tovrel::Document& record = doc->record;
    record.pages = doc->page;
    // A field put on a later page extends the document: current page 3 and a field on page 5 give
    // 5 pages.
    if (!record.pageFields.empty()) record.pages = std::max(record.pages, record.pageFields.rbegin()->first);
    bool written = true;
    if (!S().folder.empty()) written = tovrel::WriteDocument(S().folder, ++S().serial, doc->form, &record);
    // Recorded even when a file could not be written; only the result tells of that.
    S().documents.push_back(record);
    return written ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

namespace tovrel {

std::vector<Document> Documents() { return S().documents; }
void FailCreateDocAfter(int count) { S().failCreateAfter = count; }
void SetOutputFolder(const std::string& folder) { S().folder = folder; }

// The output folder stays set; it has to be cleared through SetOutputFolder.
void Reset() {
  S().documents.clear();
  S().failCreateAfter = -1;
  S().serial = 0;
}

}  // namespace tovrel
