// The line-revision engine: one confirmation of the revise-line page moves
// one end of every piece picked in its main pick edit, in one undo block.
//
// A reviser (revisers.h) gives the geometry: ReviseLine for straight pieces
// (lines, polyline segments, arrow lines, polyline forms of patterned lines),
// ReviseArc for arcs (arcs, arrow arcs, the arc forms of patterned lines).
// Run gives each picked piece to the driver of its element's kind, which
// takes the element out of the drawing, converts it into page coordinates
// with its division's matrix, has the reviser change the picked end, and
// writes the result back in division coordinates, with draw requests before
// (mode 0) and after (mode 1) the change. What a caller may rely on:
//  - A piece that the reviser refuses leaves its element as it was, and the
//    error code says why (ErrorCode). A piece whose element is gone, whose
//    kind the engine does not revise, or whose index is no segment of its
//    polyline (a piece held over the host's undo) changes nothing, does not
//    count and leaves the error code as it stood.
//  - The pieces picked on one polyline are revised together, each against
//    one copy of its segments, and the polyline is written once: where the
//    revised segments no longer meet, it splits into a sub-block of open
//    polylines carrying its attributes, its system parameter and its
//    extension data; a closed polyline opens. The pieces taken with it leave
//    the pick list.
//  - A piece picked twice is revised twice, from the element as the first
//    revision stored it.
//  - Bit 0 of a piece's flag word names the end to revise: set, the end
//    nearer the piece's first point in running order (a segment's start, an
//    ARC3's first point); clear, the other end.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "Bormel/bormel.h"
#include "Umbrel/umbrel.h"
#include "Wendor/geometry.h"

// Error codes of a reviser (the page shows their messages).
enum RevisError : int {
  kRevisNoError = 0,
  kRevisMemory = 1,    // "メモリエラーです。": memory ran out
  kRevisNoCross = 2,   // "交点が求まりません。": no usable crossing with the target
  kRevisNoFigure = 3,  // "図形を定義できません。": the arc cannot be laid
};

class CLineReviser {
 public:
  // `edit` is the page's main pick edit (its form is the page); it must
  // outlive the reviser.
  explicit CLineReviser(CKCadEdit* edit);
  virtual ~CLineReviser();
  CLineReviser(const CLineReviser&) = delete;
  CLineReviser& operator=(const CLineReviser&) = delete;

  // Revise `line` or `arc` (page coordinates) in place; nonzero = changed.
  // On 0 the geometry is as it came and the error code tells why.
  // `usePickPoint` is 1 from the engine.
  virtual int ReviseLine(const UMBRELSELECT_PIECE& piece, LN& line, int usePickPoint) = 0;
  virtual int ReviseArc(const UMBRELSELECT_PIECE& piece, ARC3& arc, int usePickPoint) = 0;

  // Revises every picked piece in one undo block of the page's document;
  // the number of pieces whose element was revised and written. A failing
  // piece never stops the run; the error code is the last failure's.
  int Run();
  int ErrorCode() const { return m_nError; }

  // The flag of the end to revise: bit 0 of the piece's flag word, for an
  // arc turned over when the arc runs clockwise. 1 moves a segment's start or
  // an arc's th1 (its start angle), 0 a segment's end or an arc's th2.
  static int EndFlag(const UMBRELSELECT_PIECE& piece);
  static int EndFlag(const UMBRELSELECT_PIECE& piece, const ARC3& arc);

 protected:
  void SetErrorCode(int code) { m_nError = code; }

  // The drivers, one per element kind; nonzero = the element was revised and
  // written. Those given `index` also get the piece's place in the pick list.
  int ReviseLineElm(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division, UMBRELELM* elm);
  int ReviseArcElm(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division, UMBRELELM* elm);
  int RevisePolylineElm(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division, UMBRELELM* elm, int index);
  int ReviseSpclnElm(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division, UMBRELELM* elm, int index);
  int ReviseSpclnPolyline(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division, DELM_SPCLN* elm, int index,
                          const UMBRELSPCLN_PARAM& param);
  int ReviseSpclnArc(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division, DELM_SPCLN* elm);
  int ReviseSpclnCircle(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division, DELM_SPCLN* elm);
  int ReviseArrowLineElm(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division, UMBRELELM* elm);
  int ReviseArrowArcElm(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division, UMBRELELM* elm);
  int ReviseArrowPolylineElm(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division, UMBRELELM* elm,
                             int index);

  // A draw request for the element on its page: mode 0 before it changes,
  // 1 after it was written.
  void RedrawElm(UMBRELDIVISION* division, UMBRELELM* elm, int mode);
  // Marks a piece taken out of the pick list in the host's highlight.
  void DrawPieceMark(CKDocument* document, const UMBRELSELECT_PIECE& piece, int mode);

 private:
  // The line and arc drivers: the shape read, converted into page
  // coordinates, revised, converted back and written.
  template <class Shape>
  int ReviseShapeElm(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division, UMBRELELM* elm);
  int Revise(const UMBRELSELECT_PIECE& piece, LN& line);
  int Revise(const UMBRELSELECT_PIECE& piece, ARC3& arc);

  // Gives one picked piece to the driver of its element's kind.
  int RevisePiece(UMBREL* drawing, const UMBRELSELECT_PIECE& piece, int index);

  // How a polyline kind is split and written.
  struct PolylineKind {
    bool closed = false;
    bool markPieces = false;  // patterned lines mark the pieces they take
    // Makes a new element for a further chain (a new object of the kind).
    std::function<std::unique_ptr<UMBRELELM>()> make;
    // Sets what a chain's element carries beside its points: chain k of n;
    // the element is the one written (the former element for k = 0 when it
    // stays one chain or becomes the first child).
    std::function<void(UMBRELELM& elm, std::size_t k, std::size_t n)> finish;
  };
  // The polyline steps over `points` (division coordinates): revises the
  // piece and the later picked pieces of the same element against one copy
  // of its segments, then writes the chains they make. Keeps the error code
  // of a failure; restores the one that stood before on success and on a
  // piece that is no segment.
  int RevisePolyPoints(const UMBRELSELECT_PIECE& piece, UMBRELDIVISION* division, UMBRELELM* elm, int index,
                       const POLY& points, const PolylineKind& kind);
  // Revises the segments of the picked pieces; false when a revision failed
  // (its code set) or the piece is no segment (code 0).
  bool ReviseSegments(const UMBRELSELECT_PIECE& piece, int index, std::vector<LN>& segments, bool mark);
  // Writes several chains: the element becomes a sub-block whose first child
  // (the former element) takes chain 0 and a new element each further
  // chain. False, with the former geometry kept in the first child, when a
  // chain cannot be stored.
  bool WriteSubBlock(UMBRELELM* elm, const std::vector<POLY>& chains, const PolylineKind& kind);

  CKCadForm* m_pPage;
  CKCadEdit* m_pEdit;
  int m_nError = kRevisNoError;
};
