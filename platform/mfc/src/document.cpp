// Documents, views and frames.
#include "mfc/document.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)
IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

CDocument::CDocument() = default;

// Clears the back pointers, so a view that outlives the document does not call RemoveView on it
// from its own destructor.
CDocument::~CDocument() {
  for (CView* v : m_views) v->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject) {
  ++m_nUpdateAllViews;
  // Walks a copy, because an OnUpdate that adds or removes a view would invalidate iterators into
  // m_views. A view added during the pass is not called.
  std::vector<CView*> views = m_views;
  for (CView* v : views) {
    if (v != sender) v->OnUpdate(sender, hint, hintObject);
  }
}

void CDocument::AddView(CView* view) {
  if (view == nullptr || std::find(m_views.begin(), m_views.end(), view) != m_views.end()) return;
  // A view belongs to one document at a time. If it stayed in the old list, the old document's
  // destructor would clear the pointer set here.
  if (view->m_pDocument != nullptr && view->m_pDocument != this) view->m_pDocument->RemoveView(view);
  m_views.push_back(view);
  view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
  auto it = std::find(m_views.begin(), m_views.end(), view);
  if (it == m_views.end()) return;
  m_views.erase(it);
  view->m_pDocument = nullptr;
}

// A position is the index of the view plus one.
POSITION CDocument::GetFirstViewPosition() const {
  return m_views.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(1));
}

// With two views, position 1 gives m_views[0] and becomes 2, which gives m_views[1] and becomes
// null. An index past the end gives null.
CView* CDocument::GetNextView(POSITION& position) const {
  auto index = reinterpret_cast<std::uintptr_t>(position);
  if (index == 0 || index > m_views.size()) {
    position = nullptr;
    return nullptr;
  }
  CView* v = m_views[index - 1];
  position = index < m_views.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
  return v;
}

CView::~CView() {
  if (m_pDocument != nullptr) m_pDocument->RemoveView(this);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) {}
void CView::OnDraw(CDC*) {}

CDocument* CFrameWnd::GetActiveDocument() const {
  return m_pActiveView != nullptr ? m_pActiveView->GetDocument() : nullptr;
}

void CFrameWnd::RecalcLayout(BOOL) {}
