// The observation list of a field book (観測手簿一覧): one table row an
// observation of the field book's selected observation records, printed on
// every chosen form of kind 147.
#pragma once

#include "Drelmo/drelmo.h"
#include "Yelmor/yelmor.h"
#include "mfc/collections.h"
#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

class Tovrel;

inline constexpr int DORMEL_FORMKIND = 147;
inline constexpr int DORMEL_TABLE = 1001;
// An observation record's flag bit that puts it on the list.
inline constexpr DWORD DORMEL_LISTED = 0x2000;
// The place-name file in the binder folder.
inline constexpr int DORMEL_PLACENAME_MAX = 32;

class SUITE_EXPORT DormelPrintOut {
 public:
  // Every active record of the field book's observation database, under the
  // place name given. The field book stays the caller's.
  DormelPrintOut(Yatyo_Nt* book, CString& placeName);
  // The records given, in their order, under the place name of the binder's
  // place-name file ("" without one; at most 32 bytes, cut at a character
  // boundary).
  DormelPrintOut(Yatyo_Nt* book, const CDWordArray& records);
  virtual ~DormelPrintOut();
  DormelPrintOut(const DormelPrintOut&) = delete;
  DormelPrintOut& operator=(const DormelPrintOut&) = delete;

  // Forgets the current part system's parts chosen for calculation (when it
  // has more than one), lets the user choose the forms and prints the list
  // on each: 1 when a list was printed, 0 when the user cancelled, no record
  // is listed or the calculation conditions cannot be had.
  int PrintOutDormel();

 protected:
  // The list on every form of the kind that opens: 1, or 0 without a listed
  // record or conditions (no document is then opened). A record that cannot
  // be read is passed over; field 31 of each document counts its rows.
  int DormelPrintOutMain(Tovrel* form);

 private:
  Yatyo_Nt* m_pBook;
  CDrelmoDB* m_pDrelmoDB;
  CYelmor* m_pYelmor;
  CString m_strPlaceName;
  CDWordArray m_records;
  int m_nSelectAll;
};
