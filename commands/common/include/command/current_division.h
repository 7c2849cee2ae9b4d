// The drawing's current division, where the commands put what they make.
#pragma once

#include <memory>

#include "Umbrel/umbrel.h"

// The division the drawing's root record names, opened with its root for as
// long as the object lives.
class CurrentDivision {
 public:
  explicit CurrentDivision(UMBREL* drawing);  // NULL: not open
  ~CurrentDivision();
  CurrentDivision(const CurrentDivision&) = delete;
  CurrentDivision& operator=(const CurrentDivision&) = delete;

  // False when there is no drawing or the root or division reports failure.
  bool IsOpen() const;
  UMBRELDIVISION* Division() const { return m_division.get(); }
  // Division to page coordinates (GetDivisionMtrx unforced), and back.
  MTRX ToPage() const;
  MTRX ToDivision() const;

 private:
  std::unique_ptr<UMBRELROOT> m_root;
  std::unique_ptr<UMBRELDIVISION> m_division;
};
