// The host's survey CAD document: a document of the survey programs, which
// the road drawings are made in.
#pragma once

#include "Pendrel/document.h"
#include "win/export.h"

class PLATFORM_API CKSvyCadDocument : public CKDocument {
  DECLARE_DYNAMIC(CKSvyCadDocument)
 public:
  CKSvyCadDocument();
  ~CKSvyCadDocument() override;
};
