/*
 * Registers the survey document's runtime class under CKDocument, with default construction and
 * destruction.
 */
#include "Pendrel/survey_document.h"

IMPLEMENT_DYNAMIC(CKSvyCadDocument, CKDocument)

CKSvyCadDocument::CKSvyCadDocument() = default;
CKSvyCadDocument::~CKSvyCadDocument() = default;
