/*
 * Opens the drawing's current division and supplies the matrices between division and page
 * coordinates. The root comes first because it names the division, so a failure there leaves
 * m_division NULL and IsOpen false.
 */
#include "command/current_division.h"

#include <new>

#include "command/shared_geometry.h"

CurrentDivision::CurrentDivision(UMBREL* drawing) {
  if (drawing == nullptr) return;
  m_root.reset(new (std::nothrow) UMBRELROOT(drawing));
  if (m_root == nullptr || m_root->GetStatus() != UMBRELST_OK) return;
  m_division.reset(new (std::nothrow) UMBRELDIVISION(drawing, m_root->GetCurDivisionNo(), UMBREL_NONE, nullptr));
}

CurrentDivision::~CurrentDivision() = default;

bool CurrentDivision::IsOpen() const {
  return m_root != nullptr && m_root->GetStatus() == UMBRELST_OK && m_division != nullptr &&
         m_division->GetStatus() == UMBRELST_OK;
}

MTRX CurrentDivision::ToPage() const {
  return m_division != nullptr ? GetDivisionMtrx(m_division->GetRec(), 0) : MTRX();
}

// Inverse of ToPage, for converting results back before writing.
MTRX CurrentDivision::ToDivision() const { return ~ToPage(); }
