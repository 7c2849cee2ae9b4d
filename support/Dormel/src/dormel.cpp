/*
 * Prints the observations of a field book as table rows, one document for each form that opens. A
 * constructor fixes the place name and the source of the records, either the whole database or a
 * given list. PrintOutDormel then brackets the form choice and hands a new form object to
 * DormelPrintOutMain. That method first collects the numbers of the listed records, then gets the
 * rounding conditions, and only then opens documents, so a run with nothing to print leaves none.
 * Each record is read a second time while printing, once for every form.
 */
#include "Dormel/dormel.h"

#include <memory>
#include <new>
#include <vector>

#include "Kovrel/kovrel.h"
#include "Pelgrin/pelgrin.h"
#include "Pendrel/app.h"
#include "Pendrel/part_system.h"
#include "Tenvrik/tenvrik.h"
#include "Tovrel/tovrel.h"
#include "Umvar/umvar.h"
#include "win/profile.h"

namespace {

// The record walk ends on this value, which GetTopRecNo and GetNextRecNo return when there is no
// further record.
constexpr DWORD kNoRecord = 0xFFFFFFFF;

CString ReadPlaceName() {
  Kovrel paths;
  CString file = paths.GetBinderPath();
  file += "\\YaUIPNm.INI";
  char text[DORMEL_PLACENAME_MAX + 1] = {};
  // The size passed counts the terminating zero, so at most 32 bytes of the name arrive.
  GetPrivateProfileStringA("YaUI_NM", "PLACENAME", "", text, sizeof text, file);
  CString name;
  name.Format("%s", text);
  return name;
}

// The conditions' preset before the field book gives its own.
ShboCalJkn PresetConditions() {
  // Members not set below stay zero. GetCalJkn receives this structure and puts the field book's
  // own conditions in it.
  ShboCalJkn jkn{};
  jkn.kind = 1;
  jkn.dstDecimals = jkn.setDecimals = jkn.coordDecimals = 3;
  jkn.dstRound = jkn.setRound = jkn.coordRound = 4;
  jkn.system = 0;
  jkn.hAngDecimals = jkn.vAngDecimals = jkn.hgtDecimals = 3;
  jkn.hAngRound = jkn.vAngRound = jkn.hgtRound = 4;
  jkn.value26 = 4;
  jkn.value28 = 5;
  jkn.flag30 = jkn.flag31 = 0;
  return jkn;
}

// The number of decimals is an argument of the format, so the text keeps trailing zeros: 1.5 with
// 2 decimals prints as "1.50". Apart from field 15, callers round the value by the conditions
// first.
void PutValue(Tovrel& form, int field, double value, int decimals) {
  CString text;
  text.Format("%.*f", decimals, value);
  form.PutField(field, text);
}

// The values of one row (fields 9 to 20).
void PutValues(Tovrel& form, const ShbJ_Nt& round, const ShboCalJkn& jkn, const SVY00106_KEISOKU_FIX& fix,
               const SVY00106_KEISOKU_REP& rep) {
  // values[i] is the double at byte 4 + 8 i of the observation.
  auto at = [&rep](int offset) { return rep.values[(offset - 4) / 8]; };
  int angDecimals = jkn.vAngDecimals;
  int hgtDecimals = jkn.hgtDecimals;
  auto angle = [&](int field, int offset) {
    // All three angle fields (11, 14 and 18) use the vertical angle's decimals and rounding.
    PutValue(form, field, Svy_MarRtn_Ang(at(offset), jkn.vAngDecimals, jkn.vAngRound), angDecimals);
  };
  auto height = [&](int field, int offset) { PutValue(form, field, round.RndIhFs(at(offset)), hgtDecimals); };
  auto distance = [&](int field, int offset) {
    int decimals = 0;
    // RndDst rounds and also reports the decimals it used, so the text agrees with the rounding.
    double value = round.RndDst(at(offset), &decimals);
    PutValue(form, field, value, decimals);
  };
  int dmsDecimals = 0;
  double dms = round.RndDms(at(4), &dmsDecimals);
  PutValue(form, 9, dms, dmsDecimals);
  // Offset 28 is values[(28 - 4) / 8], that is values[3].
  distance(10, 28);
  angle(11, 12);
  height(12, 52);
  height(13, 60);
  angle(14, 20);
  // This value belongs to the record, not to the observation, so it repeats in each row. It has 6
  // decimals whatever the conditions say: 0.1234567 prints as 0.123457.
  PutValue(form, 15, fix.value26, 6);
  distance(16, 36);
  distance(17, 44);
  angle(18, 68);
  height(19, 76);
  height(20, 84);
}

}  // namespace

// A null book leaves both database pointers null, and printing then returns 0.
DormelPrintOut::DormelPrintOut(Yatyo_Nt* book, CString& placeName)
    : m_pBook(book),
      m_pDrelmoDB(book != nullptr ? book->GetDrelmoDB() : nullptr),
      m_pYelmor(book != nullptr ? book->GetYelmor() : nullptr),
      m_strPlaceName(placeName),
      m_nSelectAll(1) {}

DormelPrintOut::DormelPrintOut(Yatyo_Nt* book, const CDWordArray& records)
    : m_pBook(book),
      m_pDrelmoDB(book != nullptr ? book->GetDrelmoDB() : nullptr),
      m_pYelmor(book != nullptr ? book->GetYelmor() : nullptr),
      m_strPlaceName(ReadPlaceName()),
      m_nSelectAll(0) {
  // The numbers are copied, so the caller may change or drop its array afterwards.
  m_records.Copy(records);
}

DormelPrintOut::~DormelPrintOut() = default;

int DormelPrintOut::PrintOutDormel() {
  if (CKApp* app = KorGetApp()) {
    KorvaSysData* system = app->GetPartSysData(app->GetPartSysNo());
    // A list with a single part is left alone. The clearing comes before the form choice, so it
    // also holds when the user cancels.
    if (system != nullptr && system->GetCalcPartNum() > 1) system->ClearCalcPartList();
  }
  FormGlobalStartNotCmp();
  int result = 0;
  if (FormSelectDlg(DORMEL_FORMKIND, 1) != 0) {
    std::unique_ptr<Tovrel> form(new (std::nothrow) Tovrel(8, 0x1110000, 0));
    if (form != nullptr) result = DormelPrintOutMain(form.get());
  }
  // DormelPrintOutMain catches its own exceptions, so the bracket is closed after a failed print
  // as well.
  FormGlobalEndNotCmp();
  return result;
}

int DormelPrintOut::DormelPrintOutMain(Tovrel* form) try {
  if (form == nullptr || m_pDrelmoDB == nullptr) return 0;
  int forms = GetFormCnt(DORMEL_FORMKIND, 0);
  std::vector<DWORD> listed;
  DrelmoData data;
  // Keeps just the number of a record that is active, readable and flagged; an entry of the given
  // list that fails any of these is dropped without an error.
  auto consider = [&](DWORD recNo) {
    if (!m_pDrelmoDB->IsActive(recNo) || !m_pDrelmoDB->Get(recNo, data, 0)) return;
    if ((data.GetFlag() & DORMEL_LISTED) != 0) listed.push_back(recNo);
  };
  if (m_nSelectAll) {
    for (DWORD rec = m_pDrelmoDB->GetTopRecNo(); rec != kNoRecord; rec = m_pDrelmoDB->GetNextRecNo(rec)) {
      consider(rec);
    }
  } else {
    for (INT_PTR i = 0; i < m_records.GetSize(); ++i) consider(m_records[i]);
  }
  if (listed.empty()) return 0;

  std::unique_ptr<ShbJ_Nt> round(new (std::nothrow) ShbJ_Nt());
  if (round == nullptr) return 0;
  ShboCalJkn jkn = PresetConditions();
  // A negative answer means no conditions; it is checked before the first CreateDoc.
  if (round->GetCalJkn(jkn) < 0) return 0;

  // A point as the list names it; "" for one the field book lacks.
  auto PointName = [this](LONG pointNo, CString& out) {
    if (m_pYelmor == nullptr || !m_pYelmor->GetReportNoName(3, static_cast<ULONG>(pointNo), out)) out = "";
  };
  CString name, station, back, target;
  for (int i = 0; i < forms; ++i) {
    if (!GetFormFileName(DORMEL_FORMKIND, i, name, 0)) continue;
    // A form that cannot be opened is skipped and does not change the result of 1.
    if (form->CreateDoc(DORMEL_FORMKIND, name, " ", " ") == -1) continue;
    int rows = form->GetTableRestRecordCount(DORMEL_TABLE);
    int j = 0;
    int printed = 0;
    for (DWORD recNo : listed) {
      // The record was readable during the selection but may fail now; j and the total then stay
      // as they were.
      if (!m_pDrelmoDB->Get(recNo, data, 0)) continue;  // passed over
      SVY00106_KEISOKU_FIX fix{};
      data.GetFix(fix);
      PointName(fix.stationNo, station);
      PointName(fix.backNo, back);
      for (int k = 0; k < data.GetCnt(); ++k) {
        SVY00106_KEISOKU_REP rep{};
        data.GetRep(k, rep);
        int started = form->TableBlockStart(DORMEL_TABLE);
        // Station and back sight are named on a record's first row and again at the top of a page.
        // With 2 rows a page, a record of 3 observations starting a page gets its names at k = 0
        // and k = 2.
        if (k == 0 || j == 0) {
          form->PutField(6, station);
          form->PutField(7, back);
        }
        PointName(rep.targetNo, target);
        form->PutField(8, target);
        PutValues(*form, *round, jkn, fix, rep);
        form->TableBlockEnd(DORMEL_TABLE);
        // Only rows that the table accepted enter the total.
        if (started) ++printed;
        // j is the row's place on the page and returns to 0 when the page is full.
        if (++j >= rows) j = 0;
      }
    }
    // Put after the rows, because the total is not known earlier.
    form->PutField(1, m_strPlaceName);
    CString total;
    total.Format("%d点", printed);
    form->PutField(31, total);
    form->CloseDoc();
  }
  return 1;
} catch (...) {
  return 0;  // memory failed (a document still open is dropped with the form object)
}
