// The host's survey document data: the object a survey document keeps as its
// sub-data (CKDocument::GetSubData) with the survey points of each page and
// the conditions of the survey display.
//
// Conditions: a top block and one block per page of the same layout
// (SvyPzDocJkn_Blk, 80 bytes as stored); SetAllBlkSw copies the top block's
// switches (bytes 72 to 79) into every page block. Byte 72 is the survey
// point display: 0 off; other values are display states of the survey
// program.
//
// Pages: each page that shows survey points has its matrix from survey
// (user) coordinates to page coordinates and its points, each with the
// number of its record in the survey point database (Yelmor).
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "Wendor/core.h"
#include "mfc/object.h"
#include "win/export.h"
#include "win/types.h"

#pragma pack(push, 1)
struct PLATFORM_API SvyPzDocJkn_Blk {
  char name[64] = {};       // the block's name
  double markSize = 1.0;    // point mark size (mm)
  BYTE dispSw = 0;          // survey point display (byte 72)
  BYTE sw[7] = {};          // further display switches
};
#pragma pack(pop)
static_assert(sizeof(SvyPzDocJkn_Blk) == 80, "a condition block is 80 bytes");
static_assert(offsetof(SvyPzDocJkn_Blk, dispSw) == 72, "the display switch is byte 72");

class PLATFORM_API SvyPzDocJkn {
 public:
  SvyPzDocJkn_Blk& GetSvyTopBlk() { return m_top; }
  // The block of page `page`; made (a copy of the top block) when missing.
  SvyPzDocJkn_Blk& GetPageBlk(unsigned short page);
  // The top block's switches (bytes 72 to 79) into every page block.
  void SetAllBlkSw();

 private:
  SvyPzDocJkn_Blk m_top;
  std::map<unsigned short, SvyPzDocJkn_Blk> m_pages;
};

class PLATFORM_API CKSandrikSubData : public CObject {
  DECLARE_DYNAMIC(CKSandrikSubData)
 public:
  CKSandrikSubData();
  ~CKSandrikSubData() override;

  SvyPzDocJkn& PzDocJkn() { return m_jkn; }

  // The matrix from survey coordinates to page `page`: nonzero and *m when
  // the page shows survey points, 0 (m untouched) otherwise.
  int GetUPMtrx(unsigned short page, MTRX& m);
  // The number of the survey point of page `page` nearest to `pt` (page
  // coordinates) within `radius` (the first of equally near ones); -1
  // (0xFFFFFFFF) when none lies within it or the page shows none.
  ULONG SearchZa(const double& radius, const PT& pt, unsigned short page);

  // The survey program's side: page `page` shows survey points through
  // `userToPage`; a point `no` at `at` (survey coordinates) on it.
  void SetPage(unsigned short page, const MTRX& userToPage);
  void AddPoint(unsigned short page, ULONG no, const PT& at);

 private:
  struct Page {
    MTRX toPage;
    std::vector<std::pair<ULONG, PT>> points;
  };
  SvyPzDocJkn m_jkn;
  std::map<unsigned short, Page> m_pageData;
};
