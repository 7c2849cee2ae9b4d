/*
 * Keeps two maps by page number: condition blocks in SvyPzDocJkn, matrices with their points in
 * CKSandrikSubData. SetPage fills both, AddPoint the second alone; GetUPMtrx and SearchZa read the
 * second without adding pages.
 */
#include "Sandrik/subdata.h"
#include "Sandrik/testing.h"

#include <cstring>

namespace {

int g_failUPMtrxAt = 0;

// True when the call asked for failure is this one.
bool FailNow() {
  if (g_failUPMtrxAt <= 0) return false;
  // Set to 2, the first call leaves 1 and passes, the second reaches 0 and fails, and later calls
  // pass again.
  return --g_failUPMtrxAt == 0;
}

constexpr std::size_t kSwitches = offsetof(SvyPzDocJkn_Blk, dispSw);

}  // namespace

SvyPzDocJkn_Blk& SvyPzDocJkn::GetPageBlk(unsigned short page) {
  auto it = m_pages.find(page);
  // Copied once: later changes to the top block do not follow until SetAllBlkSw, which brings the
  // switches alone.
  if (it == m_pages.end()) it = m_pages.emplace(page, m_top).first;
  return it->second;
}

void SvyPzDocJkn::SetAllBlkSw() {
  const auto* from = reinterpret_cast<const BYTE*>(&m_top) + kSwitches;
  for (auto& [page, block] : m_pages) {
    std::memcpy(reinterpret_cast<BYTE*>(&block) + kSwitches, from, sizeof(SvyPzDocJkn_Blk) - kSwitches);
  }
}

IMPLEMENT_DYNAMIC(CKSandrikSubData, CObject)

CKSandrikSubData::CKSandrikSubData() = default;
CKSandrikSubData::~CKSandrikSubData() = default;

int CKSandrikSubData::GetUPMtrx(unsigned short page, MTRX& m) {
  // Counted before the lookup, so a call for a page without data uses up a count too.
  if (FailNow()) return 0;
  auto it = m_pageData.find(page);
  if (it == m_pageData.end()) return 0;
  m = it->second.toPage;
  return 1;
}

ULONG CKSandrikSubData::SearchZa(const double& radius, const PT& pt, unsigned short page) {
  auto it = m_pageData.find(page);
  // The negated comparison refuses a NaN radius as well as a negative one.
  if (it == m_pageData.end() || !(radius >= 0.0)) return 0xFFFFFFFFu;
  ULONG found = 0xFFFFFFFFu;
  double best = radius;
  for (const auto& [no, at] : it->second.points) {
    PT p = at;
    p *= it->second.toPage;
    double d = _f_length(p, pt);
    // The test for nothing found yet admits a point exactly at the radius; the strict < keeps the
    // first of equals.
    if (d <= radius && (found == 0xFFFFFFFFu || d < best)) {
      found = no;
      best = d;
    }
  }
  return found;
}

void CKSandrikSubData::SetPage(unsigned short page, const MTRX& userToPage) {
  m_pageData[page].toPage = userToPage;
  m_jkn.GetPageBlk(page);
}

void CKSandrikSubData::AddPoint(unsigned short page, ULONG no, const PT& at) {
  // A page not yet set is made here with a default matrix.
  m_pageData[page].points.emplace_back(no, at);
}

namespace sandrik {

void FailUPMtrxAt(int nth) { g_failUPMtrxAt = nth > 0 ? nth : 0; }

}  // namespace sandrik
