/*
 * Supplies the runtime class data and out-of-line destructors of both document classes.
 */
#include "Zarvin/partdoc.h"

IMPLEMENT_DYNAMIC(KorvaSvySysDB, CObject)

KorvaSvySysDB::~KorvaSvySysDB() = default;

IMPLEMENT_DYNAMIC(CKPartDocument, CKDocument)

CKPartDocument::CKPartDocument() = default;
CKPartDocument::~CKPartDocument() = default;
