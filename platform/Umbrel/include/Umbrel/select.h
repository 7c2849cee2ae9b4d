// Selection: the elements of a page at a point or in an area, through the
// page's spatial index (a query visits the index cells near the area, not
// every element).
//
// A request (UmbrelSelData) names the page by its order, a view matrix (page
// to view coordinates, which scales the pick aperture), mode bits, the area
// in page coordinates, a filter and the result set. UMBRELPAGE::Select runs
// it; Finish hands what it found to the result set.
//
// Candidates are the page's elements, removed ones never:
//  - with UMBRELSELECT_MODE_SUBELM, the elements inside sub-blocks too, and the
//    sub-blocks themselves; without it the divisions' own children only (a
//    sub-block then stands for everything in it);
//  - a point area touches an element when its distance from one of the
//    element's pieces is at most the aperture (aperture / MTRX::D of the view
//    matrix in page units); a sub-block when one of its elements is touched;
//  - a rectangle or polygon area takes an element that lies wholly inside it
//    and, with UMBRELSELECT_MODE_CROSS, one that crosses its boundary; a
//    sub-block by the same test over all of its elements;
//  - a candidate is kept when the filter (if any) returns nonzero; the
//    filter gets an object opened for the call and does not keep it.
// With UMBRELSELECT_MODE_PIECE the request also records the pieces (records.h) of
// every kept element that the area touches: for a point every piece within
// the aperture, pick point the area's point; for an area every piece that
// lies in or crosses it, pick point 1e-16. At most `limit` elements and
// `limit` pieces are kept, in the order of the elements' numbers. Other mode
// bits are accepted and not used.
#pragma once

#include <vector>

#include "Umbrel/object.h"

class CWnd;

enum : ULONG {
  UMBRELSELECT_MODE_CROSS = 0x00000004,
  UMBRELSELECT_MODE_PIECE = 0x00004000,
  UMBRELSELECT_MODE_SUBELM = 0x00010000,
};

// The pick aperture of a point area, in view units, when none is given.
inline constexpr double UMBRELSELECT_APERTURE = 3.0;

// A selection area in page coordinates: a point with its aperture, a
// rectangle, or a polygon (closed from its last point to its first).
struct PLATFORM_API UMBRELSELECT_AREA {
  enum : WORD { POINT = 0, RECT = 1, POLYGON = 2 };
  WORD kind = POINT;
  PT pt;
  double aperture = UMBRELSELECT_APERTURE;
  RECTX rect;
  POLY poly;

  UMBRELSELECT_AREA() = default;
  explicit UMBRELSELECT_AREA(const PT& p, double apertureInView = UMBRELSELECT_APERTURE);
  explicit UMBRELSELECT_AREA(const RECTX& r);
  explicit UMBRELSELECT_AREA(const POLY& polygon);
};

// A selection filter: SelectFunc returns nonzero to keep the object. The base
// keeps every object.
class PLATFORM_API UmbrelSelectFunc {
 public:
  virtual ~UmbrelSelectFunc();
  virtual int SelectFunc(UMBRELOBJ* obj, UmbrelSelData* request);
};

// A result set: element numbers and pieces, filled by Finish. Element objects
// handed out are new objects, the caller's.
class PLATFORM_API UmbrelSelect {
 public:
  explicit UmbrelSelect(UMBREL* drawing);
  virtual ~UmbrelSelect();

  int GetElmCnt() const;
  // The first element (pos := 1) and the element at pos (pos += 1); NULL at
  // the end or when the element cannot be opened.
  UMBRELELM* GetElmTop(int& pos);
  UMBRELELM* GetElmNext(int& pos);
  int GetPieceCnt() const;
  // 1 and piece i; 0 when i is out of range (out untouched).
  int GetPiece(int i, UMBRELSELECT_PIECE& out) const;
  // Whether a sub-block that holds elm (at any depth) is in the set. The set
  // is in number order, as Finish leaves it.
  BOOL ParentIsSelect(UMBRELELM* elm) const;
  // Empties the set.
  void Clear();

 private:
  friend struct UmbrelAccess;
  UMBREL* umbrel_ = nullptr;
  std::vector<ULONG> elms_;
  std::vector<UMBRELSELECT_PIECE> pieces_;
};

class PLATFORM_API UmbrelSelData {
 public:
  // reserved is not used (NULL); limit below 1 counts as 1.
  UmbrelSelData(UMBREL* drawing, void* reserved, unsigned short pageOrder, const MTRX& view, ULONG mode,
                const UMBRELSELECT_AREA& area, UmbrelSelectFunc* filter, UmbrelSelect* result, int limit);
  virtual ~UmbrelSelData();

  UMBREL* GetUmbrel() const { return umbrel_; }
  unsigned short GetPageOrder() const { return page_; }
  const MTRX& GetView() const { return view_; }
  ULONG GetMode() const { return mode_; }
  const UMBRELSELECT_AREA& GetArea() const { return area_; }
  // Elements found by the last Select, not yet handed over.
  int GetFoundCnt() const { return static_cast<int>(found_.size()); }

  // Hands what Select found to the result set (replacing what it held): 1, or
  // 0 when Select has not run since the last Finish or there is no result
  // set. wnd is not used (the stand-in draws nothing).
  int Finish(CWnd* wnd);

 private:
  friend struct UmbrelAccess;
  UMBREL* umbrel_;
  unsigned short page_;
  MTRX view_;
  ULONG mode_;
  UMBRELSELECT_AREA area_;
  UmbrelSelectFunc* filter_;
  UmbrelSelect* result_;
  int limit_;
  bool ran_ = false;
  std::vector<ULONG> found_;
  std::vector<UMBRELSELECT_PIECE> foundPieces_;
};
