/*
 * Each method of the bar first writes its name and arguments to the shared call log. IsActive and
 * GetDoc then answer from the bar's own fields, the drawing calls from the result table under the
 * same name, and UpdateView does nothing more. SetActive and SetDocs reach the private fields
 * through XemrelAccess, which the class befriends, and leave no record.
 */
#include "Xemrel/road_bar.h"

#include "Xemrel/testing.h"

using xemrel::Arg;

IMPLEMENT_DYNAMIC(CKXemrel, CWnd)

struct XemrelAccess {
  static bool& Active(CKXemrel& bar) { return bar.m_bActive; }
  static std::vector<CKSvyCadDocument*>& Docs(CKXemrel& bar) { return bar.m_docs; }
};

CKXemrel::CKXemrel() = default;
CKXemrel::~CKXemrel() = default;

int CKXemrel::IsActive() {
  xemrel::RecordCall(this, "CKXemrel::IsActive");
  return m_bActive ? 1 : 0;
}

CKSvyCadDocument* CKXemrel::GetDoc(int n) {
  xemrel::RecordCall(this, "CKXemrel::GetDoc", {n});
  // With one document, 0 passes and 1 fails the size test, giving NULL; an empty list gives NULL
  // for every n.
  return n >= 0 && static_cast<std::size_t>(n) < m_docs.size() ? m_docs[static_cast<std::size_t>(n)] : nullptr;
}

void CKXemrel::UpdateView(CKSvyCadDocument* doc) { xemrel::RecordCall(this, "CKXemrel::UpdateView", {Arg(doc)}); }

LONG CKXemrel::OnCreateZumen(int n, int flag) {
  xemrel::RecordCall(this, "CKXemrel::OnCreateZumen", {n, flag});
  return static_cast<LONG>(xemrel::Result("CKXemrel::OnCreateZumen"));
}

LONG CKXemrel::OnDeleteZumen(int a, int b) {
  xemrel::RecordCall(this, "CKXemrel::OnDeleteZumen", {a, b});
  return static_cast<LONG>(xemrel::Result("CKXemrel::OnDeleteZumen"));
}

int CKXemrel::GetZumenName(int n, CString* name1, CString* name2, CString* name3) {
  xemrel::RecordCall(this, "CKXemrel::GetZumenName", {n, Arg(name1), Arg(name2), Arg(name3)});
  // The strings are logged as addresses and not written, so a caller finds them as it left them.
  return static_cast<int>(xemrel::Result("CKXemrel::GetZumenName"));
}

namespace xemrel {

void SetActive(CKXemrel& bar, bool active) { XemrelAccess::Active(bar) = active; }

void SetDocs(CKXemrel& bar, std::vector<CKSvyCadDocument*> docs) { XemrelAccess::Docs(bar) = std::move(docs); }

}  // namespace xemrel
