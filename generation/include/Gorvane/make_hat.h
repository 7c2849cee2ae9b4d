// Hatching: a polygon filled with one of four patterns, stored in the
// drawing, drawn on screen without storing, previewed on a device context, or
// only measured.
//
// Types (the callers' numbering; the object keeps pattern = type + 1):
//   0 brick bond: rows, with verticals staggered from row to row
//   1 rows of half circles, staggered
//   2 staggered dots with one row of small arcs (radius 0.7) along the bottom
//   3 a square lattice at 45 degrees to the base side
// The pattern frame: origin at point [base side], x along the side from
// point [base side] to point [(base side + 1) mod count] (turned 45 degrees
// more for type 3). Points are page coordinates; the pitch is in page units.
//
// What a caller may rely on:
//  - MakeHat stores the hatching as one new group of the drawing's current
//    division (flag 0x1000; lines, the outline polyline, points and arcs of
//    generation kind 1, each drawn with mode 0xFF0) and returns 1; 0 when the
//    command has no drawing, the division does not open, the group or an
//    element was refused, or the input is refused. A run that makes nothing
//    stores no group; a run whose every element was refused leaves the
//    drawing as it was. The undo block and the document update are the
//    caller's.
//  - Refused input (nothing is read, stored or drawn; MakeHat and the
//    calculations give 0): NULL points, a count of 0, a base side outside
//    0 .. count - 1, a pitch that is not positive or not finite, points that
//    are not finite.
//  - The polygon is taken as closed (its last point joins its first, whether
//    or not the list repeats the first point); the outline polyline is
//    stored as given.
//  - HatCalcPtoN gives the polygon's extent square to the base side divided
//    by the pitch, HatCalcNtoP that extent divided by the number (both 0 for
//    refused input, a number or pitch of 0, or one that is not finite).
//  - A storing run of 40,001 estimated cells or more shows a progress dialog
//    (the host's main window is disabled meanwhile) in which the user can
//    stop it; what was stored until then stays, and the result is still 1.
//
// Preview (mode 2): one object made with the preview constructor lives while
// the user edits the polygon; for each cursor position MarkingDataSet then
// Create. Create regenerates the marks only when the input (polygon, base
// side, type, pitch, the visible area) changed by more than 1e-4, else it
// draws the marks it has; it draws nothing when there are more than 40,000
// marks, or no view or device context. The pitch is raised so that rows lie
// at least 4 pixels apart (15 for type 2). Marks are drawn in the view's
// device coordinates, cut to the view's window, with the context's pen and
// raster operation; the context's pen, brush, raster operation and
// background mode are left as found.
//
// Temporary drawing (mode 1): a caller sets m_nMode = 1, m_nTempDrawMode and
// m_pView on an object made with the create constructor, then calls Create:
// the hatching is drawn as temporary elements (draw mode m_nTempDrawMode)
// and nothing is stored. Without a view it draws nothing.
//
// The object owns its copy of the points, the division and group objects it
// opened and its generation-form object; the drawing keeps what was stored.
#pragma once

#include "Pendrel/pendrel.h"
#include "Umbrel/umbrel.h"
#include "Wendor/geometry.h"
#include "mfc/collections.h"
#include "mfc/gdi.h"
#include "win/export.h"

class Zentrel;
class HatchMarkingContext;
namespace gorvane {
class HatchRun;
}

// Stores the hatching (create mode, then Create): 1 done, 0 failed (see
// above).
SUITE_EXPORT int MakeHat(CKGcsr* gcsr, unsigned short type, int outline, double pitch, int baseSide, PT* points,
                         unsigned short count);

class SUITE_EXPORT Make_Hat {
 public:
  // Create mode (0): binds to the cursor's drawing and keeps the input.
  Make_Hat(CKGcsr* gcsr, unsigned short type, int outline, double pitch, int baseSide, PT* points,
           unsigned short count);
  // Preview mode (2).
  Make_Hat();
  // Calculate mode (3).
  Make_Hat(unsigned short type, double pitch, int baseSide, PT* points, unsigned short count);
  ~Make_Hat();
  Make_Hat(const Make_Hat&) = delete;
  Make_Hat& operator=(const Make_Hat&) = delete;

  // One run of the mode; always 1 (the result member tells the outcome).
  int Create();
  // 1 when bound to the cursor's drawing and its current division.
  int InitUmbrel(CKGcsr* gcsr);
  // Makes the run's group; 1.
  int InitElmSub();
  // Keeps the input (a copy of the points); refused input keeps none.
  void InitData(unsigned short type, int outline, double pitch, int baseSide, PT* points, unsigned short count);
  // Empties the mark tables.
  void InitTbl();
  // Stores the group before its first element: 1 when stored.
  int AppendElmSub();
  // The preview's input for the next Create.
  void MarkingDataSet(CKDocView* view, CDC* dc, unsigned short type, int outline, double pitch, int baseSide,
                      PT* points, unsigned short count);
  // Draws the mark tables on the device context.
  void TblMarking();
  void MarkingPt(PT pt);
  void MarkingLn(LN ln);
  void MarkingArc(ARC arc);
  int MarkCnt();
  void DataMemo();
  int IsDataNoChange();
  int IsDataNoChangeSub();
  // The polygon's extent square to the base side divided by x (0 for x = 0,
  // x not finite or no input).
  double CalcPitch(double x);
  double CalcNum(double x);

  // Set by a caller for temporary drawing (see above).
  short m_nMode = 0;          // 0 create, 1 temporary draw, 2 preview, 3 calculate
  int m_nTempDrawMode = 0;    // DrawData's mode in mode 1

 private:
  int m_nResult = 0;          // 1 after a good set-up; 0 when a group or element was refused

 public:
  CKDocView* m_pView = nullptr;  // drawn on in modes 1 and 2

 private:
  friend class gorvane::HatchRun;
  friend int MakeHat(CKGcsr*, unsigned short, int, double, int, PT*, unsigned short);

  void MakeRect();
  void MakeRect_gamen();
  int Type1(POLY poly, RECTX rect, double pitch, MTRX inverse);
  int Type2(POLY poly, RECTX rect, double pitch, MTRX inverse);
  int Type3(POLY poly, RECTX rect, double pitch, MTRX inverse);
  int Type4(POLY poly, RECTX rect, double pitch, MTRX inverse);
  void AppendLn(LN ln);
  void AppendPlygn(POLY poly);
  void AppendPnt(PT pt);
  void AppendArc(ARC arc);

  CKGcsr* m_pGcsr = nullptr;
  KCmdData* m_pCmdData = nullptr;
  UMBREL* m_pUmbrel = nullptr;
  UMBRELDIVISION* m_pDivision = nullptr;  // owned
  DELM_SUB* m_pElmSub = nullptr;          // owned
  int m_bElmSubAppended = 0;
  CDC* m_pDC = nullptr;
  Zentrel* m_pZentrel = nullptr;          // owned
  PT* m_pPoints = nullptr;                // owned; NULL: no input
  unsigned short m_nPointCount = 0;
  unsigned short m_nBaseSide = 0;
  RECTX m_rectPolygon;
  RECTX m_rectView;
  unsigned short m_nPattern = 0;
  double m_dPitch = 0.0;
  int m_bOutline = 0;
  CArray<PT> m_tblPt;
  CArray<LN> m_tblLn;
  CArray<ARC> m_tblArc;
  int m_bMemo = 0;
  CArray<PT> m_memoPoints;
  unsigned short m_nMemoBaseSide = 0;
  unsigned short m_nMemoPattern = 0;
  double m_dMemoPitch = 0.0;
  RECTX m_memoView;
  HatchMarkingContext* m_pMarking = nullptr;
};

// number = the polygon's extent square to the base side / pitch.
SUITE_EXPORT void HatCalcPtoN(unsigned short type, int baseSide, PT* points, unsigned short count, double pitch,
                              double& number);
// pitch = that extent / number.
SUITE_EXPORT void HatCalcNtoP(unsigned short type, int baseSide, PT* points, unsigned short count, double number,
                              double& pitch);
