// The survey support libraries' print-outs as the host runs them, shared by
// support_demo and the whole-suite demo: the result book of a part of type
// 2383 (Cindrel) and the observation list of a field book (Dormel). The
// documents are written by the print stand-in into the folder given (made
// when missing), a text file and one SVG picture a page each;
// tovrel::Documents() lists them afterwards.
#pragma once

#include <filesystem>

namespace supportdemo {

// The forms of both print-outs written under `folder` (2383/seika.frm with
// `bookRows` rows a page, 147/kansoku_a.frm and 147/kansoku_b.frm) and made
// the host's form folder.
void WriteForms(const std::filesystem::path& folder, int bookRows);

// The result book of `points` average points of work 3 (stored in reverse
// order) printed into `folder`; what DoCalc gives (0: the book was made).
unsigned short PrintResultBook(const std::filesystem::path& folder, int points);

// The observation list of `stations` stations of five observations each
// printed into `folder` on both list forms; what PrintOutDormel gives (1:
// printed).
int PrintObservationList(const std::filesystem::path& folder, int stations);

}  // namespace supportdemo
