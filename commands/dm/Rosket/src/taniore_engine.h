// The valley/ridge engine: the lines as the page holds them, their checks,
// the contour levels of the pitch classes, the crossings of a level with the
// lines, and the generation of the contours (and, on request, the lines) as
// one undo step.
//
// Lines: a CPtrArray of CTanioreLine* in input order, each with its points
// in page coordinates and the point's elevation in z. Direction of a line:
// while every difference of its neighbouring elevations so far is zero
// (_f_iszero) it has none; the first nonzero one fixes it (rising or
// falling); a later step against it makes the line bumpy. Equal neighbours
// are always allowed.
//
// Levels: for a pitch class k switched on with pitch p, the level numbers m
// run from round(low / p) - 1 to round(high / p) + 1 and the levels are m*p;
// class 1 takes each, a higher class only those that no lower class holds
// (IsNewLevel). A level belongs to the first class that makes it.
#pragma once

#include <vector>

#include "Halpric/dm_element_rec.h"
#include "Harmel/dmdrawing.h"
#include "Ivrel/dmgcmd.h"
#include "Pendrel/pendrel.h"
#include "Quorlin/conta_pitch.h"
#include "mfc/collections.h"
#include "mfc/object.h"

struct DmRun;

namespace rosket {

// The messages of the line check (AfxMessageBox with MB_ICONERROR).
inline constexpr const char* kMsgBumpy = "谷・尾根線中に凹凸が有ります！";
inline constexpr const char* kMsgTooFew = "谷尾根線は３本以上指定してください。";
inline constexpr const char* kMsgFlat = "標高差が有りません！";
inline constexpr const char* kMsgAllOff = "「作図ピッチ」の設定項目が全て「作図Off」に設定されています。";
inline constexpr const char* kMsgLimit =
    "制限：標高差に対し作図ピッチが小さすぎる為作図できません。\n作図ピッチを大きくするか、又は標高差が小さくなるように指示してください。";

// The most levels a class may have over the elevation range.
inline constexpr int kLevelLimit = 1000;

}  // namespace rosket

// One valley or ridge line.
class CTanioreLine : public CObject {
  DECLARE_DYNAMIC(CTanioreLine)
 public:
  CTanioreLine();
  ~CTanioreLine() override;
  CArray<PT, PT&> m_Points;
};

namespace rosket {

using LevelList = std::vector<double>;

// The quiet point check: 1 when no line is bumpy, else 0. *low and *high
// (either may be NULL) become the lowest and highest elevation of all points,
// starting from the first point of the first line (0.0 and 0.0 when there
// are no points, or when the first line has none).
int CheckLinePoints(const CPtrArray& lines, double* low, double* high);

// The check before a generation, with its message on failure (0); 1 when it
// passes. In order: a bumpy line; fewer than 3 lines with points; no
// elevation difference; no class switched on; a class switched on whose
// pitch is not positive, or whose levels over the range are more than
// kLevelLimit or whose level numbers leave the int range: the limit message.
int ValidateLines(const CPtrArray& lines, const ContaPitchJkn& pitch, double* low, double* high);

// The pitch of the highest-numbered class switched on; 0 (and *out left)
// when none is.
int GetLastActivePitch(const ContaPitchJkn& pitch, double* out);

// The crossing of `level` with the segment p1-p2 (elevations z1, z2): p1 or
// p2 itself (all three coordinates) when its elevation is the level, else
// the interpolated point (x, y; out->z as it was) when the level lies
// strictly between; 1. 0 when the segment does not reach the level.
int InterpolateLevelPoint(const PT& p1, const PT& p2, const double& z1, const double& z2, const double& level,
                          PT* out);

// 1 when `level` is not in the ascending list (compared by _f_iszero).
int IsNewLevel(const LevelList& list, double level);

// The four classes' level lists for the range low..high (empty for a class
// switched off). REQUIRES: the pitch conditions passed ValidateLines.
void MakeLevelLists(const ContaPitchJkn& pitch, double low, double high, LevelList lists[4]);

// The crossings of one level with the lines: lines in input order (those
// with at least 2 points), within a line its segments in order; a crossing
// at zero distance from the previous one is left out.
void LevelCrossings(const CPtrArray& lines, double level, std::vector<PT>& out);

// How the contours are made.
struct ContourSettings {
  const DmCodeList* codeList = nullptr;  // entries 1..4: the classes' codes
  int splitSw = 0;                       // nonzero: polylines split from the spline
  unsigned short splitPrm = 10;          // the splitting value
  bool drawLines = false;                // the lines themselves too
};

struct Generation {
  int done = 0;    // 1: the generation ran (and the step was titled)
  int stored = 0;  // contours and lines that stayed in the drawing
};

// The whole generation: ValidateLines (its message on failure); then one
// DM creating run in single-element form (dm_create.h): the drawing model
// and current division opened before the undo block and used for every
// level and line, the drawing object made; for each class switched on, each
// level of its list, one contour through the level's crossings (more than
// one) with code-list entry k, its level attached as contour value
// (AppendExtData 0, 9, 3; a contour whose value does not attach is removed
// again), drawn; then the lines when asked for; the block closed, titled
// with the profile name, DocUpdate. done is 0 when the check fails or there
// is no drawing model, division or drawing object (no undo block then).
Generation GenerateContours(KCmdData* cmd, CKDocument* document, const CPtrArray& lines,
                            const ContaPitchJkn& pitch, const ContourSettings& settings, double* low,
                            double* high);

}  // namespace rosket
