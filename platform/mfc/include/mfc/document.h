// Documents, views and frame windows of the class library, as far as the
// host frame builds on them. A document keeps its views in the order they were
// added; UpdateAllViews asks each view but the sender to update and counts
// the calls (the host reads the count).
#pragma once

#include <vector>

#include "mfc/collections.h"
#include "mfc/string.h"
#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

class CView;

class PLATFORM_API CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)
 public:
  CDocument();
  ~CDocument() override;  // the views stay; they are detached

  void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);
  // How often UpdateAllViews was called on this document.
  int UpdateAllViewsCount() const { return m_nUpdateAllViews; }
  void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
  BOOL IsModified() const { return m_bModified; }
  void AddView(CView* view);
  void RemoveView(CView* view);
  POSITION GetFirstViewPosition() const;
  CView* GetNextView(POSITION& position) const;
  const CString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(LPCSTR title) { m_strTitle = title; }
  const CString& GetPathName() const { return m_strPathName; }
  virtual void SetPathName(LPCSTR path) { m_strPathName = path; }

 protected:
  std::vector<CView*> m_views;
  CString m_strTitle;
  CString m_strPathName;
  BOOL m_bModified = FALSE;
  int m_nUpdateAllViews = 0;
};

class PLATFORM_API CView : public CWnd {
  DECLARE_DYNAMIC(CView)
 public:
  CView() = default;
  ~CView() override;  // leaves its document
  CDocument* GetDocument() const { return m_pDocument; }
  // Called by the document's UpdateAllViews; the base does nothing.
  virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
  virtual void OnDraw(CDC* dc);

  CDocument* m_pDocument = nullptr;
};

class PLATFORM_API CFrameWnd : public CWnd {
  DECLARE_DYNAMIC(CFrameWnd)
 public:
  CView* GetActiveView() const { return m_pActiveView; }
  void SetActiveView(CView* view) { m_pActiveView = view; }
  CDocument* GetActiveDocument() const;
  virtual void RecalcLayout(BOOL notify = TRUE);

 protected:
  CView* m_pActiveView = nullptr;
};
