// The host's road tool bar: it holds the current mode (longitudinal or
// cross-section drawings), the two handles of the current road and the
// current road's drawing database, and serves the road drawings' documents.
// The host puts it on its main frame (CKFrameWnd::SetRoadBar). Its calls
// are recorded and their results scripted (Xemrel/testing.h).
#pragma once

#include <vector>

#include "mfc/string.h"
#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

class CKSvyCadDocument;
class JO_CadDB;

// Modes of the bar.
inline constexpr int XEMREL_MODE_CROSS = 0;         // cross-section drawings
inline constexpr int XEMREL_MODE_LONGITUDINAL = 1;  // longitudinal drawings

class PLATFORM_API CKXemrel : public CWnd {
  DECLARE_DYNAMIC(CKXemrel)
 public:
  CKXemrel();
  ~CKXemrel() override;

  int m_nMode = XEMREL_MODE_LONGITUDINAL;
  ULONG m_hRoad1 = 0;  // handed to a new database; 0 not set
  ULONG m_hRoad2 = 0;
  // The current road's drawing database; NULL for none. The bar does not
  // delete it: whoever stores one there deletes it.
  JO_CadDB* m_pJODB = nullptr;

  // Nonzero while the bar is active (the host's state).
  int IsActive();
  // The document of road drawing `n` (0 the first); NULL beyond the last.
  CKSvyCadDocument* GetDoc(int n);
  // Redraws the views of `doc` (NULL: every road drawing's).
  void UpdateView(CKSvyCadDocument* doc);
  LONG OnCreateZumen(int n, int flag);
  LONG OnDeleteZumen(int a, int b);
  int GetZumenName(int n, CString* name1, CString* name2, CString* name3);

 private:
  friend struct XemrelAccess;
  bool m_bActive = true;
  std::vector<CKSvyCadDocument*> m_docs;
};
