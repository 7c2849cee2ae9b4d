// The host's part programs. The host makes a part program for a part
// document (a plug-in's CREATEPARTPRG), sets its two program words for the
// calculation at hand, and calls its operations: PreCalc, DoCalc, EndCalc
// to calculate a part, PreCreate, DoCreate, EndCreate to make its drawing
// data. Results are 16-bit codes: 0 done, 4 failed, 0x8000 not handled.
#pragma once

#include <string>
#include <vector>

#include "Gimrel/partdata.h"
#include "Zarvin/partdoc.h"
#include "mfc/object.h"
#include "win/export.h"
#include "win/types.h"

inline constexpr unsigned short PARTPRG_DONE = 0;
inline constexpr unsigned short PARTPRG_FAILED = 4;
inline constexpr unsigned short PARTPRG_NOTHANDLED = 0x8000;

// What the host hands to the drawing-data operations.
struct PLATFORM_API PART_CAD_CREATEDATA {
  CKDocument* document = nullptr;
  unsigned short page = 0;
};

class PLATFORM_API CKPartPrg : public CObject {
  DECLARE_DYNAMIC(CKPartPrg)
 public:
  // The document stays the host's.
  explicit CKPartPrg(CKPartDocument* document);
  ~CKPartPrg() override;
  CKPartPrg(const CKPartPrg&) = delete;
  CKPartPrg& operator=(const CKPartPrg&) = delete;

  // The base's operations do nothing and give 0 (DoCalc and DoCreate:
  // 0x8000).
  virtual unsigned short PreCalc(const PartData& data, ULONG flags);
  virtual unsigned short EndCalc(const PartData& data, ULONG flags);
  virtual unsigned short PreCreate(const PartData& data, PART_CAD_CREATEDATA& create);
  virtual unsigned short EndCreate(const PartData& data, PART_CAD_CREATEDATA& create);
  virtual unsigned short DoCalc(const PartData& data, ULONG flags, const char* text);
  virtual unsigned short DoCreate(const PartData& data, PART_CAD_CREATEDATA& create);

  CKPartDocument* GetDocument() const { return m_pDocument; }
  // The two program words of the calculation at hand (0: not set).
  DWORD GetPrgWord1() const { return m_dwPrgWord1; }
  DWORD GetPrgWord2() const { return m_dwPrgWord2; }
  // Host: sets them before a calculation.
  void SetPrgWords(DWORD word1, DWORD word2);

 private:
  CKPartDocument* m_pDocument;
  DWORD m_dwPrgWord1 = 0;
  DWORD m_dwPrgWord2 = 0;
};

// The survey part-program base: a part program with the host's output of
// calculation lines (recorded, ulmsar::OutputLines in Ulmsar/testing.h).
class PLATFORM_API CKUlmsar : public CKPartPrg {
  DECLARE_DYNAMIC(CKUlmsar)
 public:
  explicit CKUlmsar(CKPartDocument* document);
  ~CKUlmsar() override;

  virtual void _OutputLine(const char* line);
  virtual void OutputHeader(const char* line);
  virtual void OutputLine(const char* line);
  virtual void OutputErrLine(const char* line);

 private:
  friend std::vector<std::string> UlmsarOutputLines(const CKUlmsar& prg);
  std::vector<std::string> m_lines;
};
