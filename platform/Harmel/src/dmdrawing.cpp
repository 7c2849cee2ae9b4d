/*
 * Builds drawing elements in memory, attaches a DM record to each and appends them to the open
 * group or the current division. The Create methods prepare an element, or a null pointer when
 * that fails, and pass it to Store, which attaches, appends and logs; a failed build therefore
 * still shows up in the log. SetParentSub and SetSpotChange leave state behind for later
 * creations: the group stays in use until EndGroup, while a change is used up by the next
 * CreatePoly. The call log and the failure countdowns are shared by all drawing objects in the
 * process.
 */
#include "Harmel/dmdrawing.h"
#include "Harmel/testing.h"

#include <memory>
#include <string>
#include <vector>

#include "Farnel/dmcoderec.h"
#include "Halpric/dm_ext.h"
#include "Hestor/partspath.h"
#include "Kovrel/kovrel.h"
#include "Pendrel/testing.h"
#include "Rumbel/splptn.h"

namespace {

// The two counters are countdowns to a requested failure; 0 means none is pending.
struct State {
  std::vector<harmel::DrawingCall> calls;
  int failCreate = 0;
  int failNew = 0;
};

// Created on first use and never deleted, so drawing objects destroyed during program shutdown can
// still record their calls.
State& S() {
  static auto* state = new State;
  return *state;
}

// Counts one event against a failure asked for: true when this one fails.
bool Due(int& counter) {
  if (counter <= 0) return false;
  // With a counter of 2 the first event lowers it to 1 and passes, the second reaches 0 and fails,
  // and later events pass because 0 is switched off.
  return --counter == 0;
}

std::string Num(ULONG n) { return n == UMBREL_NONE ? std::string("-1") : std::to_string(n); }

void Record(harmel::DrawingCall call, const std::string& event) {
  pendrel::Record(event);
  // If the log cannot grow, the entry is dropped and the drawing call carries on with its own
  // result.
  try {
    S().calls.push_back(std::move(call));
  } catch (...) {
  }
}

harmel::DrawingCall Call(const char* op, const DMDrawing* drawing) {
  harmel::DrawingCall call;
  call.op = op;
  call.drawing = drawing;
  call.codeListFlag = drawing->codeListFlag;
  return call;
}

// A new element of src's kind holding src's record and geometry; NULL for a
// kind that is not copied.
std::unique_ptr<UMBRELELM> CopyOf(UMBREL* drawing, UMBRELELM& src) {
  std::unique_ptr<UMBRELELM> elm;
  int code = src.Code();
  switch (code) {
    case DELMCODE_PT:
      elm = std::make_unique<DELM_PT>(drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
      break;
    case DELMCODE_LN:
      elm = std::make_unique<DELM_LN>(drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
      break;
    case DELMCODE_PLN:
      elm = std::make_unique<DELM_PLN>(drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
      break;
    case DELMCODE_CRL:
      elm = std::make_unique<DELM_CRL>(drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
      break;
    case DELMCODE_ARC:
      elm = std::make_unique<DELM_ARC>(drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
      break;
    case DELMCODE_STR:
      elm = std::make_unique<DELM_STR>(drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
      break;
    case DELMCODE_SPL:
      elm = std::make_unique<DELM_SPL>(drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
      break;
    case DELMCODE_BZR:
      elm = std::make_unique<DELM_BZR>(drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
      break;
    default:
      return nullptr;
  }
  // Both records must exist before the assignment below dereferences them.
  if (elm->GetStatus() != UMBRELST_OK || elm->GetRec() == nullptr || src.GetRec() == nullptr) return nullptr;
  *elm->GetRec() = *src.GetRec();
  bool ok = true;
  switch (code) {
    case DELMCODE_PT: {
      PT p;
      ok = src.GetPt(0, p) && elm->SetPt(0, p);
      // The cast is valid because Code() has already identified src as a point. The ratio is not
      // part of the PT value, so it is carried over separately.
      if (ok) static_cast<DELM_PT&>(*elm).SetRatio(static_cast<DELM_PT&>(src).GetRatio());
      break;
    }
    case DELMCODE_LN: {
      LN l;
      ok = src.GetLn(0, l) && elm->SetLn(0, l);
      break;
    }
    case DELMCODE_PLN: {
      POLY p;
      ok = src.GetPoly(0, p) && elm->SetPoly(0, p);
      break;
    }
    case DELMCODE_CRL: {
      CRCL c;
      ok = src.GetCrcl(0, c) && elm->SetCrcl(0, c);
      break;
    }
    case DELMCODE_ARC: {
      ARC3 a;
      ok = src.GetArc(0, a) && elm->SetArc(0, a);
      break;
    }
    case DELMCODE_STR: {
      UMBRELSTR s;
      ok = src.GetGStr(0, s) && elm->SetGStr(0, s);
      break;
    }
    case DELMCODE_SPL: {
      Spline s;
      ok = src.GetSpline(s) && elm->SetSpline(s);
      break;
    }
    case DELMCODE_BZR: {
      BZR b;
      ok = src.GetBzr(b) && elm->SetBzr(b);
      break;
    }
    default:
      break;
  }
  // Returning here also frees the half-filled element.
  if (!ok) return nullptr;
  return elm;
}

// The parts file of the pattern the host keeps for a code; empty when its
// record names none it can make a path of.
CString PatternFileOf(WORD classCode, WORD figureDiv) {
  CString database;
  GetDMCodeRecFileName(database);
  CDMCodeRec codes;
  codes.ReadFile(database);
  Kovrel folders;
  const CDMCodeRec* rec = codes.SerchRecord(classCode, figureDiv, 0);
  if (rec == nullptr) return folders.GetKorvaPath(KORVAPATH_SYSTEM) + "\\SpecLn\\GEN_DMUNDEF.spl";
  const CString& file = rec->GetPtnFileName();
  int cut = file.Find('\\');
  CString path;
  // For "fence\f.spl" the cut is 5, giving folder "fence" and file "f.spl". Without a backslash
  // Find gives -1, and with a leading one 0; both leave the path empty.
  if (cut > 0) {
    MakePartsFilePath(path, PARTSFILE_SPCLN, folders.GetKorvaPath(KORVAPATH_PARTSROOT), file.Left(cut),
                      file.Mid(cut + 1));
  }
  return path;
}

// A special line of form 1 along the points, with the change applied.
std::unique_ptr<DELM_SPCLN> SpecialLine(UMBREL* drawing, POLY& points, const CDMElementRec* record,
                                        const localchange& change) {
  UMBRELSPCLN_PARAM param;
  // A reference into param, so the values set through it below are the ones SetParam receives.
  UMBRELSPCLN_PART& part = param.part[0];
  if (record != nullptr) {
    ULONG no = drawing->GetPartsNo(PatternFileOf(record->classCode, record->figureDiv));
    CSplPtn pattern;
    // Part number and pattern word are set together or not at all: a registered part whose pattern
    // does not load keeps the defaults for both.
    if (no != UMBREL_NONE && drawing->GetSpclnPtn(no, pattern)) {
      part.partNo = no;
      part.ptnWord = pattern.ptnWord;
    }
  }
  // Each bit is tested on its own: mask 5 takes side and pitch and leaves offset and width at
  // their defaults.
  if (change.mask & 1) part.flags = change.side;
  if (change.mask & 2) part.offset = change.offset;
  if (change.mask & 4) part.pitch = change.pitch;
  if (change.mask & 8) part.width = change.width;
  std::unique_ptr<DELM_SPCLN> elm(new (std::nothrow) DELM_SPCLN(drawing, UMBREL_NONE, UMBREL_NONE, nullptr));
  if (elm == nullptr || elm->GetStatus() != UMBRELST_OK || !elm->SetParam(param) || !elm->SetPoly(0, points)) {
    return nullptr;
  }
  elm->ElmMode(param.form);
  return elm;
}

}  // namespace

DMDrawing::DMDrawing(UMBREL* drawing) noexcept : m_pUmbrel(drawing) {}

DMDrawing::~DMDrawing() {
  Record(Call("~DMDrawing", this), "~DMDrawing");
  delete m_pParent;
}

void* DMDrawing::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // Since this operator is noexcept, a null return makes the new expression yield NULL without
  // running the constructor.
  if (Due(S().failNew)) return nullptr;
  return ::operator new(size, std::nothrow);
}

void DMDrawing::operator delete(void* p) noexcept { ::operator delete(p); }
void DMDrawing::operator delete(void* p, const std::nothrow_t&) noexcept { ::operator delete(p); }

void DMDrawing::SetParentSub(DELM_SUB* group) {
  harmel::DrawingCall call = Call("SetParentSub", this);
  call.parent = group != nullptr ? group->GetNo() : UMBREL_NONE;
  Record(call, "DMDrawing::SetParentSub " + Num(call.parent));
  // Handing in the group already held must not delete it; doing so after EndGroup simply opens it
  // again. A different group, or NULL, frees the old object.
  if (group != m_pParent) delete m_pParent;
  m_pParent = group;
  m_bGroupOpen = group != nullptr;
}

void DMDrawing::SetSpotChange(localchange* change) {
  harmel::DrawingCall call = Call("SetSpotChange", this);
  call.spotChange = change != nullptr;
  if (change != nullptr) call.change = *change;
  Record(call, "DMDrawing::SetSpotChange");
  m_bSpotChange = change != nullptr;
  // Kept as a copy, so the caller may alter or drop its own change afterwards. A second call
  // before CreatePoly replaces the first.
  if (change != nullptr) m_spotChange = *change;
}

void DMDrawing::EndGroup() {
  Record(Call("EndGroup", this), "DMDrawing::EndGroup");
  // Only the flag changes. The group object stays owned here until the destructor or another
  // SetParentSub deletes it.
  m_bGroupOpen = false;
}

// The shared last step of every creation. The element is only borrowed: the calling method's
// unique_ptr frees the object afterwards, whatever the result. A null record or element is allowed
// and leads to a logged failure.
ULONG DMDrawing::Store(const char* op, CDMElementRec* record, UMBRELELM* element, int mode, const double* values) {
  harmel::DrawingCall call = Call(op, this);
  call.mode = mode;
  if (values != nullptr) {
    for (int i = 0; i < 4; ++i) call.values[i] = values[i];
  }
  if (record != nullptr) {
    call.type = record->type;
    call.classCode = record->classCode;
    call.figureDiv = record->figureDiv;
    call.accuracy = record->accuracy;
    call.areaClass = record->areaClass;
    call.infoClass = record->infoClass;
  }
  ULONG result = UMBREL_NONE;
  // Counted before the arguments are checked, so a call that would fail anyway also uses up one
  // step of the countdown.
  bool fail = Due(S().failCreate);
  if (!fail && record != nullptr && element != nullptr && m_pUmbrel != nullptr) {
    try {
      // Declared outside the inner block because parent may point at this object until Append has
      // run.
      std::unique_ptr<UMBRELOBJ> division;
      UMBRELOBJ* parent = m_bGroupOpen ? m_pParent : nullptr;
      if (parent == nullptr) {
        UMBRELROOT root(m_pUmbrel);
        division = std::make_unique<UMBRELDIVISION>(m_pUmbrel, root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
        if (root.GetStatus() == UMBRELST_OK && division->GetStatus() == UMBRELST_OK) parent = division.get();
      }
      CDMElementRec copy;
      copy = *record;
      // Attaching works on a copy of the caller's record and comes before the append, so a record
      // that is refused leaves nothing appended.
      if (parent != nullptr && SetDM_ExtElm(m_pUmbrel, element, &copy) != UMBREL_NONE) {
        call.parent = parent->GetNo();
        result = parent->Append(element, -1);
      }
    } catch (...) {
      result = UMBREL_NONE;
    }
  }
  // Only CreatePoly uses up the change, and it does so even when it fails or the change is not on.
  // CreateSpl and CreateElm leave it waiting.
  if (std::string(op) == "CreatePoly") {
    call.spotChange = m_bSpotChange;
    if (m_bSpotChange) call.change = m_spotChange;
    m_bSpotChange = false;
  }
  call.result = result;
  // The parent was noted before the append, so a refused append has to take it back.
  if (result == UMBREL_NONE) call.parent = UMBREL_NONE;
  Record(call, std::string("DMDrawing::") + op + " " + Num(result));
  return result;
}

ULONG DMDrawing::CreatePoly(CDMElementRec* record, POLY& points, int mode, double v1, double v2, double v3, double v4) {
  const double values[4] = {v1, v2, v3, v4};
  std::unique_ptr<UMBRELELM> elm;
  if (m_pUmbrel != nullptr && points.GetNo() >= 2) {
    try {
      // The change is read here but cleared in Store, which still needs it for the log entry.
      if (m_bSpotChange && m_spotChange.on == 1) {
        elm = SpecialLine(m_pUmbrel, points, record, m_spotChange);
      } else {
        elm.reset(new (std::nothrow) DELM_PLN(m_pUmbrel, UMBREL_NONE, UMBREL_NONE, nullptr));
        if (elm != nullptr && (elm->GetStatus() != UMBRELST_OK || !elm->SetPoly(0, points))) elm.reset();
        if (elm != nullptr) elm->ElmMode(0);
      }
    } catch (...) {
      elm.reset();
    }
  }
  // Reached with a null element too, so that failures are counted and logged and the pending
  // change is cleared.
  return Store("CreatePoly", record, elm.get(), mode, values);
}

ULONG DMDrawing::CreateSpl(CDMElementRec* record, Spline& spline, int mode) {
  std::unique_ptr<DELM_SPL> elm;
  if (m_pUmbrel != nullptr && spline.GetNo() >= 2) {
    elm.reset(new (std::nothrow) DELM_SPL(m_pUmbrel, UMBREL_NONE, UMBREL_NONE, nullptr));
    if (elm != nullptr && (elm->GetStatus() != UMBRELST_OK || !elm->SetSpline(spline))) elm.reset();
  }
  return Store("CreateSpl", record, elm.get(), mode, nullptr);
}

ULONG DMDrawing::CreateElm(CDMElementRec* record, UMBRELELM* element, unsigned short mode) {
  std::unique_ptr<UMBRELELM> copy;
  if (m_pUmbrel != nullptr && element != nullptr) {
    try {
      copy = CopyOf(m_pUmbrel, *element);
    } catch (...) {
      copy.reset();
    }
  }
  return Store("CreateElm", record, copy.get(), mode, nullptr);
}

namespace harmel {

// Hands out a copy, so a list already fetched does not grow with later calls.
std::vector<DrawingCall> Calls() { return S().calls; }
void ResetCalls() { S().calls.clear(); }
// Zero and negative values both switch the countdown off.
void FailCreateAt(int nth) { S().failCreate = nth > 0 ? nth : 0; }
void FailNewAt(int nth) { S().failNew = nth > 0 ? nth : 0; }

}  // namespace harmel
