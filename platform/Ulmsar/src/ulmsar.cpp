/*
 * Answers a part program's calls with fixed result codes and keeps a survey program's output as
 * strings in memory. The output methods end in Put, which appends to the object's one list, so the
 * list holds headers, lines and errors in call order.
 */
#include "Ulmsar/ulmsar.h"
#include "Ulmsar/testing.h"

IMPLEMENT_DYNAMIC(CKPartPrg, CObject)
IMPLEMENT_DYNAMIC(CKUlmsar, CKPartPrg)

CKPartPrg::CKPartPrg(CKPartDocument* document) : m_pDocument(document) {}
CKPartPrg::~CKPartPrg() = default;

unsigned short CKPartPrg::PreCalc(const PartData&, ULONG) { return PARTPRG_DONE; }
unsigned short CKPartPrg::EndCalc(const PartData&, ULONG) { return PARTPRG_DONE; }
unsigned short CKPartPrg::PreCreate(const PartData&, PART_CAD_CREATEDATA&) { return PARTPRG_DONE; }
unsigned short CKPartPrg::EndCreate(const PartData&, PART_CAD_CREATEDATA&) { return PARTPRG_DONE; }
unsigned short CKPartPrg::DoCalc(const PartData&, ULONG, const char*) { return PARTPRG_NOTHANDLED; }
unsigned short CKPartPrg::DoCreate(const PartData&, PART_CAD_CREATEDATA&) { return PARTPRG_NOTHANDLED; }

void CKPartPrg::SetPrgWords(DWORD word1, DWORD word2) {
  m_dwPrgWord1 = word1;
  m_dwPrgWord2 = word2;
}

CKUlmsar::CKUlmsar(CKPartDocument* document) : CKPartPrg(document) {}
CKUlmsar::~CKUlmsar() = default;

namespace {
void Put(std::vector<std::string>& lines, const char* kind, const char* line) {
  // A failed allocation drops this line and leaves the earlier ones intact; no exception reaches
  // the caller.
  try {
    // A null line still leaves an entry, its kind alone: "error " for OutputErrLine(nullptr).
    lines.push_back(std::string(kind) + (line != nullptr ? line : ""));
  } catch (...) {
  }
}
}  // namespace

void CKUlmsar::_OutputLine(const char* line) { Put(m_lines, "line ", line); }
void CKUlmsar::OutputHeader(const char* line) { Put(m_lines, "header ", line); }
// Calls the virtual _OutputLine, so an override of that one gets these lines too.
void CKUlmsar::OutputLine(const char* line) { _OutputLine(line); }
void CKUlmsar::OutputErrLine(const char* line) { Put(m_lines, "error ", line); }

// Returns a copy, which later output does not change.
std::vector<std::string> UlmsarOutputLines(const CKUlmsar& prg) { return prg.m_lines; }

namespace ulmsar {
std::vector<std::string> OutputLines(const CKUlmsar& prg) { return UlmsarOutputLines(prg); }
}  // namespace ulmsar
