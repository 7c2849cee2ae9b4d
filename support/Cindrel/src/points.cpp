/*
 * Loads the points of one work into memory for both the calculation and the part window.
 * ReadWorkPoints walks the database by key, keeps the average points through CopyPoint, and sorts
 * them once the walk is over. The limit therefore counts kept points, and a work with more loses
 * the last in key order, not the highest point numbers.
 */
#include <cstring>
#include <new>
#include <utility>

#include "Abrol/abrol.h"
#include "Bantrel/bantrel.h"
#include "Cindrel/cindrel.h"

namespace {

// A kept record's point (offsets of SVYPT_REC, read unaligned).
void CopyPoint(const BYTE* rec, CindrelPoint& pt) {
  std::memcpy(&pt.id, rec + offsetof(SVYPT_REC, id), sizeof pt.id);
  // Holds 0x80 or 0, not 1.
  pt.flag96 = rec[offsetof(SVYPT_REC, b96)] & 0x80;
  pt.b94 = rec[offsetof(SVYPT_REC, b94)];
  pt.kind = rec[offsetof(SVYPT_REC, kind)];
  std::memcpy(pt.text59, rec + offsetof(SVYPT_REC, text59), sizeof pt.text59);
  std::memcpy(pt.ptNo, rec + offsetof(SVYPT_REC, ptNo), sizeof pt.ptNo);
  std::memcpy(pt.ptName, rec + offsetof(SVYPT_REC, ptName), sizeof pt.ptName);
  pt.b226 = rec[offsetof(SVYPT_REC, b226)];
  std::memcpy(pt.xyz, rec + offsetof(SVYPT_REC, xyz), sizeof pt.xyz);
  std::memcpy(pt.d105, rec + offsetof(SVYPT_REC, d105), sizeof pt.d105);
  pt.b225 = rec[offsetof(SVYPT_REC, b225)];
  std::memcpy(&pt.l227, rec + offsetof(SVYPT_REC, l227), sizeof pt.l227);
  std::memcpy(&pt.l231, rec + offsetof(SVYPT_REC, l231), sizeof pt.l231);
}

}  // namespace

CindrelPointList::CindrelPointList() = default;
CindrelPointList::~CindrelPointList() = default;

const CindrelPoint* CindrelPointList::GetAt(int index) const {
  return index >= 0 && index < GetCount() ? m_points[static_cast<std::size_t>(index)].get() : nullptr;
}

void CindrelPointList::RemoveAll() { m_points.clear(); }

int CindrelPointList::ReadWorkPoints(void* handle, LONG work) {
  RemoveAll();
  // The list is already empty here, so a failed open leaves no points of an earlier work.
  if (d_open(handle) != S_OKAY) return 0;
  d_setsite(work);
  BYTE rec[BANTREL_RECSIZE];
  for (int status = d_keyfrst(1, 0); status == S_OKAY && GetCount() < CINDREL_MAX_POINTS;
       status = d_keynext(1, 0)) {
    // continue still runs d_keynext in the loop header, so the walk moves on.
    if (d_recread(rec, 0) != S_OKAY) continue;  // an unreadable record is passed over
    if (rec[offsetof(SVYPT_REC, kind)] != SVYPT_KIND_AVERAGE) continue;
    std::unique_ptr<CindrelPoint> pt(new (std::nothrow) CindrelPoint());
    if (pt == nullptr) break;
    CopyPoint(rec, *pt);
    try {
      m_points.push_back(std::move(pt));
    } catch (...) {
      break;
    }
  }
  // By point number, exchanging each position with every later one that
  // sorts before it.
  for (std::size_t i = 0; i < m_points.size(); ++i) {
    // Swaps the owning pointers, not the points. Numbers 3, 1, 2 become 1, 3, 2 in the first pass
    // and 1, 2, 3 in the second. A full list of 4000 takes 7,998,000 comparisons.
    for (std::size_t j = i + 1; j < m_points.size(); ++j) {
      if (CmpTen(m_points[i]->ptNo, m_points[j]->ptNo) > 0) std::swap(m_points[i], m_points[j]);
    }
  }
  // Each break above ends up here, so an opened database is closed again.
  d_close();
  return GetCount();
}
