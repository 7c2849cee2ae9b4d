// A document of the report-form object as it is filled, and its output.
#pragma once

#include <string>
#include <vector>

#include "Tovrel/testing.h"
#include "Xandel/form.h"

namespace tovrel {

// Writes `doc` on `form` into `folder` as <stem>_<serial>.txt and
// <stem>_<serial>_p<page>.svg; the paths written in doc->files. False when
// a file cannot be written.
bool WriteDocument(const std::string& folder, int serial, const XandelForm& form, Document* doc);

}  // namespace tovrel
