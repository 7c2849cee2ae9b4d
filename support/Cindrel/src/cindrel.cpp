/*
 * Prints the result book of a work and answers the part system's calculation calls. DoCalc
 * branches on the book flag: without it the steps run on a fresh Cal, with it _CreateFormFunc asks
 * for the forms, builds the Cal, runs the same steps and lets FillBook write each form. A Cal
 * reads its points once, in its constructor, so every form of a run shows the same list. The Cal
 * travels back to DoCalc through a reference, and DoCalc alone deletes it.
 */
#include "Cindrel/cindrel.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "Abrol/abrol.h"
#include "Falvor/falvor.h"
#include "Pendrel/app.h"
#include "Pendrel/part_system.h"
#include "Tovrel/tovrel.h"
#include "Umvar/umvar.h"
#include "sysdata.h"

namespace {

// The result book of the points on the open document of `form`.
void FillBook(Tovrel& form, const Cal& cal) {
  // The title goes out before the table is looked at, so a form whose table has no rows still
  // carries it.
  CString title(cal.GetKind() == 1 ? "細部図根点成果簿(放射法による)" : "筆界点成果簿");
  if (cal.GetGeodeticSystem() == 0) title += "（世界測地系）";
  form.PutField(1, title);
  // The rows of one page. The return below also keeps i % rows and i / rows from dividing by zero.
  int rows = form.GetTableRestRecordCount(CINDREL_TABLE);
  if (rows < 1) return;  // a table without rows takes none
  const CindrelPointList& points = cal.GetPoints();
  CString text;
  for (int i = 0; i < points.GetCount(); ++i) {
    const CindrelPoint& pt = *points.GetAt(i);
    // Starts a page at each multiple of rows. With 20 rows and 45 points this happens at i = 0, 20
    // and 40, giving pages 1, 2 and 3; with 40 points no empty third page follows, since a page
    // turns only when a point is waiting.
    if (i % rows == 0) {
      if (i > 0) form.PageNextTableControl(CINDREL_TABLE);
      int page = i / rows + 1;
      text.Format("ページ %3d", page);
      form.PutField2(2, page, text, 0);
    }
    form.TableBlockStart(CINDREL_TABLE);
    text.Format("%d", i + 1);
    form.PutField(3, text);
    // The length is bounded by the array because a name of 16 bytes has no NUL to stop at.
    form.PutField(4, std::string(pt.ptName, strnlen(pt.ptName, sizeof pt.ptName)).c_str());
    text.Format("%.3lf", CmpMaru(pt.xyz[0], 4, ABROL_MARU_HALF));
    form.PutField(5, text);
    text.Format("%.3lf", CmpMaru(pt.xyz[1], 4, ABROL_MARU_HALF));
    form.PutField(6, text);
    form.PutField(7, "Ｇ");
    form.TableBlockEnd(CINDREL_TABLE);
  }
}

}  // namespace

// ---- Cal

Cal::Cal(const PartData& data, unsigned short value)
    : m_pData(std::make_unique<EltrinData>(data)), m_pPoints(std::make_unique<CindrelPointList>()), m_nValue(value) {
  // The -1 and 0 match the members' defaults: a part whose record cannot be fetched keeps work -1
  // and kind 0, and so gets the 筆界点 title.
  SVY02383_FIX fix{-1, 0, {}};
  if (m_pData->GetF(fix)) {
    m_nWorkNo = fix.workNo;
    m_nKind = fix.kind;
  }
  m_nSKTI = GetDefSKTI();
  void* handle = CurrentSystemDatabase();
  if (handle != nullptr) m_nPoints = m_pPoints->ReadWorkPoints(handle, m_nWorkNo);
  CKApp* app = KorGetApp();
  if (app != nullptr && app->GetCmdMsgBox() != nullptr) {
    CString program;
    Falvor_GetPrgName(handle, data.GetPrgNo(), program);
    CString title;
    title.Format("%s %s", data.GetReportNoName(3), program);
    app->GetCmdMsgBox()->XCmdNameMessage(data.GetRecNo(), title, 1);
  }
}

Cal::~Cal() = default;

void Cal::SetPrgWords(DWORD word1, DWORD word2) {
  m_dwPrgWord1 = word1;
  m_dwPrgWord2 = word2;
}

// ---- Cindrel

Cindrel::Cindrel(CKPartDocument* document) : CKUlmsar(document) {}
Cindrel::~Cindrel() = default;

// Names CKPartPrg outright, so an override in CKUlmsar, if there is one, does not run. The next
// three methods do the same.
unsigned short Cindrel::PreCalc(const PartData& data, ULONG flags) { return CKPartPrg::PreCalc(data, flags); }
unsigned short Cindrel::EndCalc(const PartData& data, ULONG flags) { return CKPartPrg::EndCalc(data, flags); }
unsigned short Cindrel::PreCreate(const PartData& data, PART_CAD_CREATEDATA& create) {
  return CKPartPrg::PreCreate(data, create);
}
unsigned short Cindrel::EndCreate(const PartData& data, PART_CAD_CREATEDATA& create) {
  return CKPartPrg::EndCreate(data, create);
}

unsigned short Cindrel::DoCalc(const PartData& data, ULONG flags, const char*) {
  if (GetPrgWord1() == 0 || GetPrgWord2() == 0) return PARTPRG_NOTHANDLED;
  // 0 when the calculation step is asked for, else 1. Flags 0x12 thus give value 0 and the book
  // branch, flags 0x10 give value 1.
  unsigned short value = (flags & 0x2) != 0 ? 0 : 1;
  unsigned short result = PARTPRG_DONE;
  Cal* cal = nullptr;
  if ((flags & CINDREL_BOOK) != 0) {
    FormGlobalStartNotCmp();
    unsigned short steps = PARTPRG_DONE;
    // _CreateFormFunc turns exceptions into 0, so the closing FormGlobalEndNotCmp is reached even
    // when memory fails.
    result = _CalcChFile(data, cal, flags, &steps, value) ? steps : PARTPRG_FAILED;
    FormGlobalEndNotCmp();
  } else {
    try {
      cal = new Cal(data, value);
      cal->SetPrgWords(GetPrgWord1(), GetPrgWord2());
      result = DoCalcSub(cal, flags);
    } catch (...) {
      result = PARTPRG_FAILED;
    }
  }
  // Covers both branches: cal is still NULL when its constructor threw or the user cancelled, and
  // deleting NULL does nothing.
  delete cal;
  return result;
}

unsigned short Cindrel::DoCreate(const PartData&, PART_CAD_CREATEDATA&) { return PARTPRG_NOTHANDLED; }

unsigned short Cindrel::DoCalcSub(Cal* cal, ULONG flags) {
  if ((flags & CINDREL_STEP_CHECK) != 0 && !_CalcChek(cal)) return PARTPRG_FAILED;
  if ((flags & CINDREL_STEP_CALC) != 0 && !_CalcDoCalc(cal)) return PARTPRG_FAILED;
  if ((flags & CINDREL_STEP_FIGURE) != 0 && !_CalcMakeFig(cal, static_cast<int>(flags & CINDREL_BOOK)))
    return PARTPRG_FAILED;
  if ((flags & CINDREL_STEP_OUTPUT) != 0 && !_CalcOutput(cal)) return PARTPRG_FAILED;
  return PARTPRG_DONE;
}

int Cindrel::_CalcChFile(const PartData& data, Cal*& cal, ULONG flags, unsigned short* result,
                         unsigned short value) {
  return _CreateFormFunc(data, cal, flags, result, value);
}

int Cindrel::_CreateFormFunc(const PartData& data, Cal*& cal, ULONG flags, unsigned short* result,
                             unsigned short value) try {
  if (FormSelectDlg(CINDREL_FORMKIND, 1) == 0) return 0;
  // Assigned to the caller's reference at once, so the Cal is freed by DoCalc on each later way
  // out, including the return for no points and the catch below.
  cal = new Cal(data, value);
  if (cal->GetPointCount() == 0) return 0;
  cal->SetPrgWords(GetPrgWord1(), GetPrgWord2());
  unsigned short steps = DoCalcSub(cal, flags);
  // The steps' result is only reported; it does not decide whether the forms are filled.
  if (result != nullptr) *result = steps;
  std::unique_ptr<Tovrel> form(new (std::nothrow) Tovrel(8, 0x1110000, 0));
  if (form == nullptr) return 1;
  CString text1 = data.GetName();
  CString text2 = data.GetMemo();
  CString name;
  for (int i = 0; i < GetFormCnt(CINDREL_FORMKIND, 0); ++i) {
    // A form without a file name, or whose document cannot be created, is passed over and the next
    // one is tried.
    if (!GetFormFileName(CINDREL_FORMKIND, i, name, 0)) continue;
    if (form->CreateDoc(CINDREL_FORMKIND, name, text1, text2) == -1) continue;
    FillBook(*form, *cal);
    form->CloseDoc();
  }
  return 1;
} catch (...) {
  return 0;  // memory failed (a document still open is dropped with the form object)
}

int Cindrel::_CalcChek(Cal*) { return 1; }
int Cindrel::_CalcDoCalc(Cal*) { return 1; }
int Cindrel::_CalcOutput(Cal*) { return 1; }
int Cindrel::_CalcMakeFig(Cal*, int) { return 1; }
