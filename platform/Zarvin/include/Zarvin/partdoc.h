// The host's survey part documents: a document of the survey program that
// keeps, besides its drawing, its survey system database object.
#pragma once

#include <memory>

#include "Pendrel/document.h"
#include "mfc/object.h"
#include "win/export.h"
#include "win/types.h"

// The survey system database of a part document: the handle of its survey
// point database (Yelmor), 0 while none is open.
class PLATFORM_API KorvaSvySysDB : public CObject {
  DECLARE_DYNAMIC(KorvaSvySysDB)
 public:
  explicit KorvaSvySysDB(ULONG zaHandle = 0) : m_hZaDB(zaHandle) {}
  ~KorvaSvySysDB() override;
  ULONG m_hZaDB;
};

class PLATFORM_API CKPartDocument : public CKDocument {
  DECLARE_DYNAMIC(CKPartDocument)
 public:
  CKPartDocument();
  ~CKPartDocument() override;
  // The document's survey system database object (a KorvaSvySysDB in a
  // survey document); NULL when it has none. The document owns it.
  CObject* GetSvySysDB() const { return m_pSvySysDB.get(); }
  void SetSvySysDB(std::unique_ptr<CObject> db) { m_pSvySysDB = std::move(db); }

 private:
  std::unique_ptr<CObject> m_pSvySysDB;
};
