/*
 * Turns a command's draw requests, view updates and exit into trace events and draw records.
 * DrawData and DrawViewData both go through the local Draw, which describes the element, adds an
 * event and then stores the record. The command id picks the name that GetProName returns:
 * SetCommandName fills the table, and HotChangeCommandId moves to another id in it.
 */
#include "Pendrel/cmddata.h"

#include "Pendrel/document.h"
#include "Pendrel/testing.h"
#include "points.h"

KCmdDraw::~KCmdDraw() = default;

KCmdDraw_SingleElm::KCmdDraw_SingleElm(UMBRELDIVISION* division, UMBRELELM* elm, int a, int b, int c)
    : m_pDivision(division), m_pElm(elm) {
  m_nArg[0] = a;
  m_nArg[1] = b;
  m_nArg[2] = c;
}

KCmdDraw_SingleElm::~KCmdDraw_SingleElm() = default;

KCmdData::KCmdData(CKDocument* document, KCmdDef* def, TKorvaHelpManager* help)
    : m_pDocument(document), m_pCmdDef(def), m_pHelpManager(help), m_nCommandId(def != nullptr ? def->m_nSubCmdNo : 0) {}

KCmdData::~KCmdData() = default;

UMBREL* KCmdData::GetUMBREL() { return m_pDocument != nullptr ? m_pDocument->GetUMBREL() : nullptr; }

// A name set for the current id wins over the definition's own name; with neither, the result is
// empty.
CString KCmdData::GetProName() {
  auto it = m_names.find(m_nCommandId);
  if (it != m_names.end()) return it->second;
  return m_pCmdDef != nullptr ? m_pCmdDef->m_strProName : CString();
}

namespace {

int Draw(const char* kind, KCmdDraw& request, int page, int mode, int a, int b) {
  UMBRELELM* elm = request.GetElm();
  pendrel::DrawRecord record;
  record.kind = kind;
  record.page = page;
  record.mode = mode;
  record.args[0] = a;
  record.args[1] = b;
  // The request gives only its first argument: a call with a=1, b=1 on a request made with 0, 0, 0
  // records {1, 1, 0}.
  record.args[2] = request.m_nArg[0];
  pendrel::detail::DescribeElement(elm, request.GetDivision(), record);
  // The number is read here because the next statement moves the record away. Without an element
  // it is still the default 0xFFFFFFFF, and the request is recorded all the same.
  pendrel::Record(std::string(kind) + " " + std::to_string(record.elmNo));
  pendrel::RecordDraw(std::move(record));
  return elm != nullptr ? 1 : 0;
}

}  // namespace

int KCmdData::DrawData(KCmdDraw& request, unsigned short page, int mode, int a, int b) {
  return Draw("DrawData", request, page, mode, a, b);
}

int KCmdData::DrawViewData(KCmdDraw& request, CKDocView* view, int flag) {
  return Draw("DrawViewData", request, view != nullptr ? view->GetPageOrder() : 0, flag, 0, 0);
}

void KCmdData::DocUpdate() {
  ++m_nDocUpdates;
  pendrel::Record("DocUpdate");
  if (m_pDocument != nullptr) m_pDocument->UpdateAllViews(nullptr, 0, nullptr);
}

void KCmdData::DoExit() {
  m_bExit = TRUE;
  pendrel::Record("DoExit");
}

int KCmdData::HotChangeCommandId(int id) {
  pendrel::Record("HotChangeCommandId " + std::to_string(id));
  // Only ids named through SetCommandName are accepted, so even the definition's own number is
  // refused until it has a name there.
  if (m_names.find(id) == m_names.end()) return 0;
  m_nCommandId = id;
  return 1;
}

HICON KCmdData::GetStockBIcon() {
  // The handle is computed, 0x50002 for id 2; no icon is loaded for it.
  return reinterpret_cast<HICON>(static_cast<std::uintptr_t>(0x50000 + static_cast<unsigned>(m_nCommandId)));
}

void KCmdData::SetCommandName(int id, const char* proName) { m_names[id] = CString(proName); }
