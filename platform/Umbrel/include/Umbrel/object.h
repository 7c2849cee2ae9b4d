// The drawing element model: a drawing (UMBREL) and the objects that open,
// make and change what it stores.
//
// The tree: the root > pages (in page order, from 0) > divisions > elements;
// a sub-block (DELM_SUB, kind 2) holds elements of its own. Every stored
// object has a number unique in its drawing (the root is 0); numbers are
// never reused, also not after Remove. A new drawing holds one page with one
// division, which the root names as current.
//
// Objects: every class is constructed with (drawing, number, parent number,
// parent object):
//  - (drawing, -1, -1, NULL) makes a new object, not stored (GetNo -1);
//    Append stores it as the last child of a stored object, and from then on
//    it is that stored object's working copy;
//  - (drawing, number, -1 or the parent's number, any) opens a stored object.
// GetStatus() is nonzero when construction failed: no drawing, no live
// object of that number and kind, a parent number that is not its parent, a
// failure asked for (umbrel::FailCreateAt) or no memory. An element class
// opens any stored element (the class only decides the kind of new objects);
// UMBREL::CreateObj and CreateElmObj give the class of the stored kind.
//
// An opened object is a working copy: record, attributes and geometry reach
// the drawing with Flush (or Append for a new object), nothing before.
// Remove, ToSubBlk, Cut and the extension-data functions act on the drawing
// at once. Objects are owned by whoever made them (delete through the
// virtual destructor); deleting one never changes the drawing. Objects opened
// before UMBREL::Restore must be opened again.
//
// Undo: the drawing keeps a change journal (UMBREL::OpenJournal). While it
// is open, the first change to a stored object records the object's
// before-image; closing it gives a step that UMBREL::Restore puts back.
//
// Coordinates: elements are stored in division coordinates; a division's
// matrix (its record's MTRX when flag bit 0x20 is set, else the identity)
// maps them to page coordinates, in which selection and cutting work.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Umbrel/attr.h"
#include "Umbrel/records.h"
#include "Wendor/arc.h"
#include "Wendor/curve.h"
#include "Wendor/poly.h"

class UMBREL;
class UMBRELOBJ;
class UMBRELROOT;
class UMBRELPAGE;
class UMBRELDIVISION;
class UMBRELELM;
class UmbrelSelData;
class UmbrelObjFuncData;
class CSplPtn;
struct UmbrelStore;
struct UmbrelObjBody;
namespace umbrel {
struct Journal;
}

// Object status words (GetStatus).
enum : WORD {
  UMBRELST_OK = 0,
  UMBRELST_NODRAWING = 1,  // NULL drawing
  UMBRELST_NOOBJECT = 2,   // no live object of that number
  UMBRELST_KIND = 3,       // the number is an object of another kind or parent
  UMBRELST_FAILED = 4,     // failure asked for (umbrel::FailCreateAt)
  UMBRELST_MEMORY = 5,
};

// A copy of a drawing's whole state (UMBREL::Snapshot).
class PLATFORM_API UmbrelSnapshot {
 public:
  ~UmbrelSnapshot();
  UmbrelSnapshot(const UmbrelSnapshot&) = delete;
  UmbrelSnapshot& operator=(const UmbrelSnapshot&) = delete;

 private:
  friend class UMBREL;
  UmbrelSnapshot();
  std::unique_ptr<UmbrelStore> store_;
};

// One step of a drawing's change journal: the before-images of the objects
// that changed while the journal was open, each as it was at its first
// change, and the numbering when it opened. Its size follows what changed,
// not the drawing. The caller's.
class PLATFORM_API UmbrelStep {
 public:
  ~UmbrelStep();
  UmbrelStep(const UmbrelStep&) = delete;
  UmbrelStep& operator=(const UmbrelStep&) = delete;

  // Nothing changed while the journal was open: the drawing's Serialize gave
  // the same bytes when it closed as when it opened.
  bool IsEmpty() const;

 private:
  friend class UMBREL;
  friend struct UmbrelAccess;
  UmbrelStep();
  std::unique_ptr<umbrel::Journal> journal_;
};

class PLATFORM_API UMBREL {
 public:
  UMBREL();
  ~UMBREL();
  UMBREL(const UMBREL&) = delete;
  UMBREL& operator=(const UMBREL&) = delete;

  // The page at `order` (0 = first), owned by the caller; NULL when the
  // drawing has no such page.
  UMBRELPAGE* CreatePageObjFromOrder(unsigned short order);
  // Opens the stored object data.no when it is of kind data.kind (UMBRELOBJ_*)
  // and, unless data.parent is -1, a child of data.parent; the object is of
  // the class of its kind (elements: of their kind code) and the caller's.
  // NULL when it cannot be opened. mode is not used (0).
  UMBRELOBJ* CreateObj(const UMBRELOBJ_DATA& data, int mode);
  // The attribute record, owned by the drawing; changes take effect at once
  // and are part of the drawing's state (snapshots, Serialize).
  UmbrelAttr* Attr();
  // The style of font `font` of the attribute table (its flag byte), as the
  // text layout library takes it (STRTYPE::SetFontStyle); 0 for a number the
  // table does not hold.
  int GetFontStyle(int font);

  // The parts registry: the parts files (special-line patterns) the host
  // registered with the drawing (umbrel::RegisterParts, Umbrel/testing.h),
  // numbered from 0 in the order registered; part of the drawing's state
  // (Serialize, snapshots), though no step of the change journal takes a
  // registration back.
  // The number of parts file `path` (paths compare without case,
  // cp932::CompareNoCase); -1 when the drawing has not registered it or
  // path is NULL.
  ULONG GetPartsNo(const char* path) const;
  // Loads the pattern of parts file `partNo` into `out` (CSplPtn::ReadFile):
  // nonzero when it loaded; 0, `out` empty, when no file is registered under
  // that number or the file is missing or does not load.
  int GetSpclnPtn(ULONG partNo, CSplPtn& out) const;

  // The change journal, one per drawing. While it is open, the first change
  // to a stored object records that object's before-image: Append (the
  // parent and its last child), Remove (the object, all below it, its
  // neighbours), Flush, ToSubBlk, Cut, extension and contour data, the root
  // record (the current division, numbering). The attribute record, which
  // callers write through its pointer, is kept whole while the journal is
  // open and left out of the step when it did not change. A change whose
  // before-image cannot be recorded (no memory) is refused with that
  // change's own failure result (Append -1, Flush and Remove 0, ...), so a
  // step holds every change made while it was open.
  // OpenJournal: 1, or 0 when one is open already or memory fails.
  int OpenJournal();
  // Opens the journal on `step` again, the step closed last, when the drawing
  // has not changed since it was closed: what changes from now on is recorded
  // into it, its own images staying. 1, and the journal holds the step until
  // it closes; 0 (step left with the caller) when a journal is open, the
  // step is not the drawing's last, or memory fails.
  int ResumeJournal(std::unique_ptr<UmbrelStep>& step);
  // Closes the journal: the step, the caller's (IsEmpty when nothing
  // changed); NULL when no journal is open.
  std::unique_ptr<UmbrelStep> CloseJournal();
  bool IsJournalOpen() const;
  // Puts the drawing back as it was when the step's journal opened: every
  // object it changed as it was, what it added gone, the spatial index and
  // the next numbers as they were, so that Serialize gives the same bytes and
  // the next Append the same number. Steps are restored last first: 1 (the
  // step is used up), or 0 with nothing changed when a journal is open, the
  // step is of another drawing, the drawing has changed since the step was
  // closed (or since the step after it was restored), the step was restored
  // already, or memory fails.
  int Restore(UmbrelStep& step);

  // The whole state (objects, records, extension data, attribute record,
  // spatial index, the next number) copied; Restore puts it back exactly, so
  // that Serialize gives the same bytes and the next Append the same number.
  // Snapshot gives NULL when memory fails; Restore returns 1, or 0 (the
  // drawing unchanged) when memory fails or a journal is open. A snapshot
  // may be restored any number of times; restoring one ends every step's
  // claim on the drawing (their state is gone).
  std::unique_ptr<UmbrelSnapshot> Snapshot() const;
  int Restore(const UmbrelSnapshot& snapshot);
  // The drawing's state as bytes, for comparing two states: equal states give
  // equal bytes. 1, or 0 when memory fails (out untouched).
  int Serialize(std::vector<BYTE>* out) const;

 private:
  friend struct UmbrelAccess;
  std::unique_ptr<UmbrelStore> store_;
  std::unique_ptr<UmbrelStep> open_;  // the step the open journal records
  // Failure on demand (Umbrel/testing.h); not part of the state.
  int failAppend_ = 0;
  int failCreate_ = 0;
  int failExtAppend_ = 0;
};

// The element of `number` as an object of its kind's class, the caller's;
// NULL when there is none.
PLATFORM_API UMBRELELM* CreateElmObj(UMBREL* drawing, ULONG number);

class PLATFORM_API UMBRELOBJ {
 public:
  virtual ~UMBRELOBJ();
  UMBRELOBJ(const UMBRELOBJ&) = delete;
  UMBRELOBJ& operator=(const UMBRELOBJ&) = delete;

  UMBREL* GetUmbrel() const { return umbrel_; }
  // The stored number, -1 when the object is not stored. A removed object
  // keeps its number (IsDelete tells).
  ULONG GetNo() const { return no_; }
  // Nonzero when construction failed (UMBRELST_*).
  WORD GetStatus() const { return status_; }
  // The object's kind (UMBRELOBJ_*): bit 0x40 marks an element.
  BYTE Flag() const { return flag_; }

  // The next live child after the one this object returned last (the first
  // child on the first call and after ResetChild), the caller's; NULL at the
  // end. Removing the child returned last does not lose the place. Both
  // arguments are not used (0).
  virtual UMBRELOBJ* GetNextChild(int = 0, int = 0);
  // Puts the child position back before the first child.
  void ResetChild();
  // Takes the object and everything below it out of the drawing (the root
  // cannot be removed): 1, or 0 when it is not stored or already removed.
  virtual int Remove();
  // Writes the working copy into the drawing: 1, or 0 when the object is not
  // stored, is removed, or memory fails.
  virtual int Flush();
  // Stores the new object `child` as this object's last child: the root takes
  // pages, a page divisions, a division elements, a sub-block elements.
  // position must be -1 (the end). The child's extension data is stored with
  // it. Returns the child's new number; -1 (nothing stored) when this object
  // is not stored, child is NULL, stored already, of a kind this object does
  // not take (also an element without a kind code), of another drawing,
  // failed, or the failure was asked for.
  virtual ULONG Append(UMBRELOBJ* child, int position = -1);
  // Selection (pages only, UMBRELPAGE::Select); 0 for other objects.
  virtual int Select(UmbrelSelData* request);
  // Cutting (elements only, UMBRELELM::Cut); 0 for other objects.
  virtual int Cut(UmbrelObjFuncData* request);

 protected:
  UMBRELOBJ(UMBREL* drawing, ULONG number, ULONG parentNo, BYTE kind, WORD code);

  friend struct UmbrelAccess;
  UMBREL* umbrel_ = nullptr;
  ULONG no_ = UMBREL_NONE;
  WORD status_ = UMBRELST_OK;
  BYTE flag_ = 0;
  ULONG cursor_ = UMBREL_NONE;  // the child returned last
  std::unique_ptr<UmbrelObjBody> body_;
};

// The root: its record names the current division.
class PLATFORM_API UMBRELROOT : public UMBRELOBJ {
 public:
  explicit UMBRELROOT(UMBREL* drawing);
  UMBRELROOT_REC* GetRec();
  ULONG GetCurDivisionNo() const;
};

class PLATFORM_API UMBRELPAGE : public UMBRELOBJ {
 public:
  UMBRELPAGE(UMBREL* drawing, ULONG number, ULONG parentNo, UMBRELOBJ* parent);
  // The page's position among the pages (0 = first); -1 when not stored.
  int GetOrder() const;
  // Runs a selection on this page (select.h): 1 when it ran, 0 when the
  // request is of another drawing or page or is malformed.
  int Select(UmbrelSelData* request) override;
};

class PLATFORM_API UMBRELDIVISION : public UMBRELOBJ {
 public:
  UMBRELDIVISION(UMBREL* drawing, ULONG number, ULONG parentNo, UMBRELOBJ* parent);
  UMBRELDIVISION_REC* GetRec();
  // The matrix that maps the division's coordinates to page coordinates: the
  // record's when bit 0x20 of its flag is set, else the identity.
  MTRX GetMtrx() const;
};

// The text record of a text element; the text layout library (Sulvar's
// GENESTR) builds on it. Its origin, height and angle are in division
// coordinates. Every field is stored with the element and copied with it.
struct PLATFORM_API UMBRELSTR {
  BYTE flags = 0;      // bits 0-1 horizontal, 2-3 vertical reference (GENESTR's)
  PT org;
  double height = 10.0;
  double angle = 0.0;  // radians
  WORD font = 0;       // index into the drawing's font table
  std::string text;    // CP932
  double ratio = 1.0;    // width ratio of the characters
  double spacing = 0.0;  // gap between characters, in the height's unit
  double slant = 0.0;    // slant of the characters, degrees (italic 20.0)
};

class PLATFORM_API UMBRELELM : public UMBRELOBJ {
 public:
  UMBRELELM(UMBREL* drawing, ULONG number, ULONG parentNo, UMBRELOBJ* parent);

  UMBRELELM_REC* GetRec();
  int Code() const;
  // Removed from the drawing.
  BOOL IsDelete() const;
  // Not removed.
  BOOL IsActive() const;
  BOOL IsHide() const;
  BOOL CanChange() const;
  // A stored or new element of a kind that cuts (lines, polylines, arcs,
  // circles, splines, Bezier curves and sub-blocks), neither locked nor
  // marked UMBRELELM_NOCUT.
  BOOL CanCut() const;
  // The mode byte: 1 = closed for polylines, splines and Bezier curves (0
  // open); the mark kind of a point mark; the form's low byte on special
  // lines; kept as written on other kinds.
  int ElmMode() const;
  void ElmMode(int mode);

  // Attributes; a setter drops a value that its field cannot hold.
  int Layer() const;
  void Layer(int v);
  int Color() const;
  void Color(int v);
  int LineWidth() const;
  void LineWidth(int v);
  int LineStyle() const;
  void LineStyle(int v);
  long Order() const;
  void Order(long v);
  int FillColor() const;
  void FillColor(int v);
  int FillStyle() const;
  void FillStyle(int v);

  ULONG GetSystemParam() const;
  void SetSystemParam(ULONG code);
  // This working copy takes src's seven attributes.
  int CopyAttr(UMBRELELM* src);
  // With `sys` nonzero this working copy takes src's system parameter; the
  // two middle arguments are not used (0).
  int CopySysExtParam(UMBRELELM* src, int, int, int sys);

  // Shapes, by kind (division coordinates); getters and setters return 1, or
  // 0 when the element holds no such shape at that index. mode is not used.
  //  points   PtNum 1: a point mark
  //  lines    LnNum: a line or arrow line 1; a polyline (and a special line
  //           of a polyline form) one per segment, the closing segment of a
  //           closed one last. SetLn only on lines and arrow lines.
  //  lists    PolyNum 1: polylines, arrow polylines, special lines
  //  arcs     ArcNum 1: arcs, arrow arcs, special lines of an arc form
  //  circles  CrclNum 1: circles, special lines of a circle form (read only)
  //  texts    GStrNum 1
  int PtNum() const;
  int LnNum() const;
  int PolyNum() const;
  int ArcNum() const;
  int CrclNum() const;
  int GStrNum() const;
  int GetPt(int index, PT& out, unsigned short mode = 0) const;
  int SetPt(int index, const PT& p, unsigned short mode = 0);
  int GetLn(int index, LN& out, unsigned short mode = 0) const;
  int SetLn(int index, const LN& l, unsigned short mode = 0);
  int GetPoly(int index, POLY& out, unsigned short mode = 0) const;
  int SetPoly(int index, const POLY& p, unsigned short mode = 0);
  int GetArc(int index, ARC3& out, unsigned short mode = 0) const;
  int SetArc(int index, const ARC3& a, unsigned short mode = 0);
  int GetCrcl(int index, CRCL& out, unsigned short mode = 0) const;
  int SetCrcl(int index, const CRCL& c, unsigned short mode = 0);
  int GetGStr(int index, UMBRELSTR& out, unsigned short mode = 0) const;
  int SetGStr(int index, const UMBRELSTR& s, unsigned short mode = 0);
  // Splines (42) and Bezier curves (43): their points, mode and end pairs
  // (splines) or segment points (Bezier curves).
  int GetSpline(Spline& out) const;
  int SetSpline(const Spline& s);
  int GetBzr(BZR& out) const;
  int SetBzr(const BZR& b);

  // Turns the stored element into a sub-block (kind 2) in its place, with its
  // number, record and extension data. keep nonzero: its first child is a new
  // stored element holding what this working copy held (record and geometry,
  // no extension data); keep 0: no child. The child position is put back
  // before the first child. 1, or 0 (nothing changed) when the element is not
  // stored, removed, already a sub-block, or memory fails.
  int ToSubBlk(int keep);
  // The division that holds the element (through any sub-blocks), or the
  // parent object (sub-block or division), the caller's; NULL when the
  // element is not stored or removed.
  UMBRELDIVISION* GetParentDivision();
  UMBRELOBJ* CreateParent();
  // The order of the element's page; -1 when not stored.
  int GetPageOrderNo() const;

  // Cuts the stored element by a cut request (cut.h).
  int Cut(UmbrelObjFuncData* request) override;

 protected:
  UMBRELELM(UMBREL* drawing, ULONG number, ULONG parentNo, WORD code);
};

// The element classes; each makes new elements of its kind code.
class PLATFORM_API DELM_SUB : public UMBRELELM {
 public:
  DELM_SUB(UMBREL* drawing, ULONG number, ULONG parentNo, UMBRELOBJ* parent);
};

class PLATFORM_API DELM_SPCLN : public UMBRELELM {
 public:
  DELM_SPCLN(UMBREL* drawing, ULONG number, ULONG parentNo, UMBRELOBJ* parent);
  // The 78-byte parameter record; 0 when the element is not a special line.
  int GetParam(UMBRELSPCLN_PARAM* out) const;
  int SetParam(const UMBRELSPCLN_PARAM& p);

  // The most pieces one line is realised into.
  static constexpr std::size_t kMaxPieces = 1000000;
  // Builds the stored line's pattern pieces from its stored state and stores
  // them as its children, in place of those it had: lines (kind 12) with
  // the line's record (attributes, flags), in division coordinates. The
  // pattern is that of line part 1 (its part number, UMBREL::GetSpclnPtn),
  // repeated once per pitch along the point list from its first point (a
  // closed form's closing segment included); each LINE stroke is mapped with
  // the image's x (left to right) onto 0..pitch along the line and its y
  // (top to bottom) onto 0..width across it, on the part's side (side byte 1
  // left of the direction of travel, any other right), moved out by the
  // part's offset, split where the line turns and cut at its end.
  // The pieces belong to the line: removing it removes them, and they are
  // not picked or cut on their own. 1 done; 0, the drawing unchanged, when
  // the element is not stored (or is removed) or is no special line of a
  // polyline form (1, 2, 7, 8), the pattern does not load or has no extent,
  // pitch or width is not positive and finite, more than kMaxPieces would
  // come, or memory fails.
  int Realize();
};

class PLATFORM_API DELM_PT : public UMBRELELM {
 public:
  DELM_PT(UMBREL* drawing, ULONG number, ULONG parentNo, UMBRELOBJ* parent);
  // The mark's size ratio (1.0 in a new mark); ElmMode is the mark kind.
  double GetRatio() const;
  void SetRatio(double ratio);
};

class PLATFORM_API DELM_LN : public UMBRELELM {
 public:
  DELM_LN(UMBREL* drawing, ULONG number, ULONG parentNo, UMBRELOBJ* parent);
};

class PLATFORM_API DELM_PLN : public UMBRELELM {
 public:
  DELM_PLN(UMBREL* drawing, ULONG number, ULONG parentNo, UMBRELOBJ* parent);
};

class PLATFORM_API DELM_CRL : public UMBRELELM {
 public:
  DELM_CRL(UMBREL* drawing, ULONG number, ULONG parentNo, UMBRELOBJ* parent);
};

class PLATFORM_API DELM_ARC : public UMBRELELM {
 public:
  DELM_ARC(UMBREL* drawing, ULONG number, ULONG parentNo, UMBRELOBJ* parent);
};

// Arrow elements: a new one is an arrow polyline (21) unless `code` asks for
// an arrow line (19) or arrow arc (20).
class PLATFORM_API DELM_ARROWPLN : public UMBRELELM {
 public:
  DELM_ARROWPLN(UMBREL* drawing, ULONG number, ULONG parentNo, UMBRELOBJ* parent,
                int code = DELMCODE_ARROWPLN);
  // The arrow record of an arrow polyline.
  int GetArrow(UMBRELARROW* out) const;
  int SetArrow(const UMBRELARROW& a);
  // The end records of an arrow line or arc: end 0 the start, 1 the end.
  int GetArrowEnd(int end, UMBRELARROWEND* out) const;
  int SetArrowEnd(int end, const UMBRELARROWEND& e);
};

class PLATFORM_API DELM_STR : public UMBRELELM {
 public:
  DELM_STR(UMBREL* drawing, ULONG number, ULONG parentNo, UMBRELOBJ* parent);
  // Maps the text: origin by the matrix, angle turned by the matrix's turn,
  // height scaled by MTRX::D.
  DELM_STR& operator*=(const MTRX& m);
};

class PLATFORM_API DELM_SPL : public UMBRELELM {
 public:
  DELM_SPL(UMBREL* drawing, ULONG number, ULONG parentNo, UMBRELOBJ* parent);
};

class PLATFORM_API DELM_BZR : public UMBRELELM {
 public:
  DELM_BZR(UMBREL* drawing, ULONG number, ULONG parentNo, UMBRELOBJ* parent);
};
