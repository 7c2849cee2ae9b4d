// Part type 2383, the result book of the points of a survey work
// (筆界点成果簿, 細部図根点成果簿(放射法による)): the part program that prints
// the points of the part's work on the result-book forms, its calculation
// state, and the part window.
//
// The program computes nothing and makes no drawing data. It reads the
// points of kind SVYPT_KIND_AVERAGE of the part's work from the part
// system's record database (at most CINDREL_MAX_POINTS, in key order, then
// sorted by point number) and prints their names and first two coordinates
// on every form of kind 2383.
#pragma once

#include <memory>
#include <vector>

#include "Corrin/gpspartdlg.h"
#include "Eltrin/eltrin.h"
#include "Ulmsar/ulmsar.h"
#include "win/export.h"
#include "win/types.h"

class Tovrel;

inline constexpr int CINDREL_MAX_POINTS = 4000;
// The result-book forms.
inline constexpr int CINDREL_FORMKIND = 2383;
inline constexpr int CINDREL_TABLE = 1001;

// Flag bits of a calculation.
inline constexpr ULONG CINDREL_STEP_CHECK = 0x1;
inline constexpr ULONG CINDREL_STEP_CALC = 0x2;
inline constexpr ULONG CINDREL_STEP_FIGURE = 0x4;
inline constexpr ULONG CINDREL_STEP_OUTPUT = 0x8;
inline constexpr ULONG CINDREL_BOOK = 0x10;

// What the program keeps of a survey-point record (SVYPT_REC).
struct CindrelPoint {
  LONG id = 0;
  BYTE flag96 = 0;  // the top bit of byte 96
  BYTE b94 = 0;
  BYTE kind = 0;
  char text59[32] = {};
  char ptNo[8] = {};
  char ptName[16] = {};  // NUL-padded; may fill all 16 bytes
  BYTE b226 = 0;
  double xyz[3] = {};
  double d105[3] = {};
  BYTE b225 = 0;
  LONG l227 = 0;
  LONG l231 = 0;
};

// The points of one work, each owned.
class CindrelPointList {
 public:
  CindrelPointList();
  ~CindrelPointList();
  CindrelPointList(const CindrelPointList&) = delete;
  CindrelPointList& operator=(const CindrelPointList&) = delete;

  int GetCount() const { return static_cast<int>(m_points.size()); }
  // The point, or NULL outside the list.
  const CindrelPoint* GetAt(int index) const;
  void RemoveAll();
  // Replaces the list by the points of `work` in the record database of
  // `handle` (see the top of this file): their number. A record that cannot
  // be read is passed over; memory that fails ends the reading with the
  // points read so far.
  int ReadWorkPoints(void* handle, LONG work);

 private:
  std::vector<std::unique_ptr<CindrelPoint>> m_points;
};

// The calculation state of one calculation: the part's data and its points.
class Cal {
 public:
  // The part's fixed record gives the work and the kind; the points of the
  // work are read when the part system has a record database; the run's
  // title goes to the application's command message box when it has one.
  // `value` is the caller's (kept). May throw (memory).
  Cal(const PartData& data, unsigned short value);
  ~Cal();
  Cal(const Cal&) = delete;
  Cal& operator=(const Cal&) = delete;

  const EltrinData& GetData() const { return *m_pData; }
  const CindrelPointList& GetPoints() const { return *m_pPoints; }
  LONG GetWorkNo() const { return m_nWorkNo; }
  char GetKind() const { return m_nKind; }
  int GetPointCount() const { return m_nPoints; }
  DWORD GetPrgWord1() const { return m_dwPrgWord1; }
  DWORD GetPrgWord2() const { return m_dwPrgWord2; }
  void SetPrgWords(DWORD word1, DWORD word2);
  // 0: the world geodetic system.
  BYTE GetGeodeticSystem() const { return m_nSKTI; }
  unsigned short GetValue() const { return m_nValue; }

 private:
  std::unique_ptr<EltrinData> m_pData;
  std::unique_ptr<CindrelPointList> m_pPoints;
  LONG m_nWorkNo = -1;
  char m_nKind = 0;
  int m_nPoints = 0;
  DWORD m_dwPrgWord1 = 0;
  DWORD m_dwPrgWord2 = 0;
  BYTE m_nSKTI = 0;
  unsigned short m_nValue;
};

// The part program of part type 2383.
class SUITE_EXPORT Cindrel : public CKUlmsar {
 public:
  explicit Cindrel(CKPartDocument* document);
  ~Cindrel() override;

  unsigned short PreCalc(const PartData& data, ULONG flags) override;
  unsigned short EndCalc(const PartData& data, ULONG flags) override;
  unsigned short PreCreate(const PartData& data, PART_CAD_CREATEDATA& create) override;
  unsigned short EndCreate(const PartData& data, PART_CAD_CREATEDATA& create) override;
  // 0x8000 while either program word is 0. With CINDREL_BOOK: the result
  // books (_CalcChFile), 4 when none was made; otherwise the steps of
  // `flags` (DoCalcSub) on a new Cal.
  unsigned short DoCalc(const PartData& data, ULONG flags, const char* text) override;
  // 0x8000: the part makes no drawing data.
  unsigned short DoCreate(const PartData& data, PART_CAD_CREATEDATA& create) override;

  // The steps whose bits `flags` holds, in the order 0x1, 0x2, 0x4, 0x8; 4
  // at the first that fails, else 0.
  unsigned short DoCalcSub(Cal* cal, ULONG flags);
  // _CreateFormFunc.
  int _CalcChFile(const PartData& data, Cal*& cal, ULONG flags, unsigned short* result, unsigned short value);
  // The result books: 0 when the user cancels the form selection or the
  // work has no points, else 1 (and *result the steps' result). A Cal made
  // is handed back in `cal`, the caller's to delete.
  int _CreateFormFunc(const PartData& data, Cal*& cal, ULONG flags, unsigned short* result,
                      unsigned short value);
  // The steps; each succeeds (1).
  int _CalcChek(Cal* cal);
  int _CalcDoCalc(Cal* cal);
  int _CalcOutput(Cal* cal);
  int _CalcMakeFig(Cal* cal, int flags);
};

// The part window of part type 2383 (dialog 19000), made by WINDOWEDIT.
// It owns its database and its points.
class CCindrelPartDlg : public CGpsPartDlg {
 public:
  // Takes `db` (made with new).
  CCindrelPartDlg(KCmdData* cmd, CEltrinDB* db, HINSTANCE instance, CWnd* parent, void* handle);
  ~CCindrelPartDlg() override;

  BOOL OnLoadPart(BOOL load) override;
  void InitToolBar() override;
  char GetKind() const { return m_nKind; }
  const CindrelPointList& GetPoints() const { return m_points; }
  const CGpsPartNurvel& GetSheet() const { return m_sheet; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  afx_msg void OnCalcReg();
  afx_msg void OnKind();
  DECLARE_MESSAGE_MAP()

 private:
  EltrinData* PartFix(SVY02383_FIX& fix) const;

  CGpsPartNurvel m_sheet;
  std::unique_ptr<CEltrinDB> m_pEltrinDB;
  void* m_hDatabase;
  char m_nKind = 0;
  CindrelPointList m_points;
};

extern "C" {
// A new program for the document; NULL without memory.
SUITE_EXPORT Cindrel* CREATEPARTPRG(CKPartDocument* document);
// Opens the part window for the command; nonzero when it was created (its
// main help entry is then pushed on the command's help manager), 0 without
// a record database, a part database or a window.
SUITE_EXPORT int WINDOWEDIT(KCmdData* cmd);
SUITE_EXPORT int ___KORVAHELP_NUM();
SUITE_EXPORT TKorvaHelpContext& ___KORVAHELP_CONTEXT(int index, TKorvaHelpContext& out);
}
