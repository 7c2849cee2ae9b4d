// The host's survey rounding classes: the calculation conditions of the
// current field book (ShboCalJkn) and the rounding of observed values by
// them (TXYDA_Nt, and ShbJ_Nt for the field book's heights).
//
// Each decimals/rounding pair of the conditions gives a number of decimals
// and a rounding code of Tenvrik/tenvrik.h (SVY_ROUND_HALF and the others).
// The pairs the rounding reads:
//   distances         dstDecimals (1),  dstRound (3)    RndDst
//   horizontal angles hAngDecimals (14), hAngRound (16) RndDms (packed)
//   vertical angles   vAngDecimals (18), vAngRound (20) (callers pass them
//                                                       to Svy_MarRtn_Ang)
//   heights           hgtDecimals (22), hgtRound (24)   RndIhFs
// An object rounds by the conditions GetCalJkn gave it last; before that by
// cleared conditions (0 decimals, half away from zero).
#pragma once

#include <cstddef>

#include "win/export.h"
#include "win/types.h"

#pragma pack(push, 1)
// The calculation conditions of a field book: 32 bytes, little-endian.
struct ShboCalJkn {
  BYTE kind;          // 0
  WORD dstDecimals;   // 1
  WORD dstRound;      // 3
  WORD setDecimals;   // 5
  WORD setRound;      // 7
  WORD coordDecimals; // 9
  WORD coordRound;    // 11
  BYTE system;        // 13
  WORD hAngDecimals;  // 14
  WORD hAngRound;     // 16
  WORD vAngDecimals;  // 18
  WORD vAngRound;     // 20
  WORD hgtDecimals;   // 22
  WORD hgtRound;      // 24
  WORD value26;       // 26
  WORD value28;       // 28
  BYTE flag30;        // 30
  BYTE flag31;        // 31
};
#pragma pack(pop)
static_assert(sizeof(ShboCalJkn) == 32);
static_assert(offsetof(ShboCalJkn, dstDecimals) == 1 && offsetof(ShboCalJkn, coordRound) == 11);
static_assert(offsetof(ShboCalJkn, system) == 13 && offsetof(ShboCalJkn, hAngDecimals) == 14);
static_assert(offsetof(ShboCalJkn, vAngDecimals) == 18 && offsetof(ShboCalJkn, vAngRound) == 20);
static_assert(offsetof(ShboCalJkn, hgtDecimals) == 22 && offsetof(ShboCalJkn, value28) == 28);
static_assert(offsetof(ShboCalJkn, flag31) == 31);

// Rounding of observed values by the conditions (see the top of this file).
class PLATFORM_API TXYDA_Nt {
 public:
  TXYDA_Nt();
  virtual ~TXYDA_Nt();

  // A horizontal angle (packed ddd.mmss) rounded by Svy_MarRtn_Ang; its
  // number of decimals in *decimals (when not NULL).
  double RndDms(double angle, int* decimals = nullptr) const;
  // A distance rounded; its number of decimals in *decimals.
  double RndDst(double distance, int* decimals = nullptr) const;

 protected:
  ShboCalJkn m_jkn;
};

// The field book's rounding: its conditions and its heights.
class PLATFORM_API ShbJ_Nt : public TXYDA_Nt {
 public:
  ShbJ_Nt();
  ~ShbJ_Nt() override;

  // The conditions of the host's current field book into `jkn`, which the
  // caller presets: the host overwrites it with its conditions when it has
  // them and keeps the preset otherwise. The object rounds by the result
  // from then on. 0, or a negative code when the host cannot give them
  // (`jkn` and the object's conditions are then unchanged).
  int GetCalJkn(ShboCalJkn& jkn);
  // An instrument or target height rounded by the height pair.
  double RndIhFs(double height) const;
};
