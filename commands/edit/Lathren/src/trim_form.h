// The trim command: its command function, its frame and the one form
// (dialog 23000) where the user picks the cutting pieces ("切取線", 22000)
// and then the part of an element to cut away ("切取部", 22002).
//
// What the user does:
//  - picks cutting pieces in 22000: without "追加ﾋﾟｯｸ" (22003, MultiPick) each
//    pick replaces the list and moves on to 22002; with it picks accumulate
//    and the focus stays until Enter or Tab;
//  - picks a part in 22002: each pick trims at once (TrimPickedPart). After a
//    trim without MultiPick the form resets (the list cleared, 22002
//    disabled, back to 22000); with it the list stays for further parts and
//    the next activation of 22000 clears it first;
//  - Enter or Tab in 22000 with no piece ends the command, with pieces moves
//    to 22002; in 22002 it resets;
//  - "戻る" (33360, on the right-click menu while 22000 is active, greyed
//    with no piece) drops the last piece and resets when none is left. The
//    host's own right-click items are left out; its undo stays.
// Pickable in both fields: sub-blocks, patterned special lines, lines, arcs,
// open polylines, and closed polygons and circles that are not filled.
// MultiPick is kept in the condition INI, section "Lathren" (0 or 1; any
// other number reads as 1), read when the form opens and written when its
// window goes. While pieces are held the document's pick-free flag is 0;
// resetting and the form's end put back the value it had when the form was
// made.
//
// A trim (TrimPickedPart, trim_run.cpp) is one undo step: it opens the picked
// element and hands it by kind to the operations of trim_figures.cpp (lines,
// arcs, circles, polylines) and trim_patterned.cpp (patterned lines), which
// intersect it with every held cutting piece (trim_points.h), remove the
// interval nearest to the pick and shorten, split (into a sub-block of two
// parts), replace or remove the element, keeping the cutting-piece list in
// step with what became of the element. A trim that changes nothing reports
// why ("交点が求まりません。", "サブブロック化できません。") or nothing; one whose
// write the drawing refuses puts the drawing back as it was and leaves no
// step.
#pragma once

#include <initializer_list>
#include <vector>

#include "command/command_plugin.h"
#include "trim_points.h"

class CTrimForm : public CBaseForm {
  DECLARE_DYNAMIC(CTrimForm)
 public:
  // Shown in `frame`; keeps the document's pick-free flag as it is now.
  explicit CTrimForm(CWnd* frame);
  // Puts the pick-free flag back.
  ~CTrimForm() override;

  BOOL OnInitDialog() override;
  void OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) override;
  void OnBormel_ElmPiecePicked(BORMEL_ELMPIECEPICK& record) override;
  int OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) override;

  // The command function's hooks.
  using CFuncHooks::OnFuncAppendCustomMenu;
  int OnFuncAppendCustomMenu(const KGcsrData& data, CMenu* menu) override;
  using CFuncHooks::OnFuncUpdateUI;
  int OnFuncUpdateUI(const KGcsrData& data, CCmdUI* ui) override;
  using CFuncHooks::OnFuncExtCmd;
  int OnFuncExtCmd(const KGcsrData& data, KCmdData* cmd, unsigned int id) override;
  using CFuncHooks::GetPromptText;
  CString GetPromptText(const KGcsrData& data, CKDocView* view) override;
  int OnFuncIsSelectable(UMBRELOBJ* obj) override;

  // The picking state.
  void ResetPicks();
  void DropLastCuttingPiece();

  // One trim with the picked part: 1 when the drawing was changed.
  int TrimPickedPart(const UMBRELSELECT_PIECE& part);

  // Within a trim: each operation returns 1 when it changed the drawing, 0
  // when it did not (a half change it made is taken back by the run).
  // `division` and `elm` are the opened element and its division, `page`
  // the page drawn on.
  int TrimLine(unsigned short page, const UMBRELSELECT_PIECE& part, UMBRELDIVISION* division, UMBRELELM* elm);
  int TrimArc(unsigned short page, const UMBRELSELECT_PIECE& part, UMBRELDIVISION* division, UMBRELELM* elm);
  int TrimCircle(unsigned short page, const UMBRELSELECT_PIECE& part, UMBRELDIVISION* division, UMBRELELM* elm);
  int TrimPolyline(unsigned short page, const UMBRELSELECT_PIECE& part, UMBRELDIVISION* division, UMBRELELM* elm);
  int TrimPatternedLine(unsigned short page, const UMBRELSELECT_PIECE& part, UMBRELDIVISION* division, UMBRELELM* elm);
  int TrimPatternedPolyline(unsigned short page, const UMBRELSELECT_PIECE& part, UMBRELDIVISION* division,
                            UMBRELELM* elm, const UMBRELSPCLN_PARAM& param);
  int TrimPatternedArc(unsigned short page, const UMBRELSELECT_PIECE& part, UMBRELDIVISION* division, UMBRELELM* elm,
                       const UMBRELSPCLN_PARAM& param);
  int TrimPatternedCircle(unsigned short page, const UMBRELSELECT_PIECE& part, UMBRELDIVISION* division, UMBRELELM* elm,
                          const UMBRELSPCLN_PARAM& param);

  // A vertex of a polyline being trimmed: the flag says that the segment
  // starting at it was a cutting piece.
  struct Vertex {
    PT pt;
    int cutting = 0;
  };
  // Adds a line piece {elmNo, i - from} for every flagged vertex i in
  // [from, to).
  void ReselectSegments(const std::vector<Vertex>& vertices, ULONG elmNo, std::size_t from, std::size_t to);

 protected:
  void ReadSettings() override;
  void WriteSettings() override;
  afx_msg void OnMultiPick();
  DECLARE_MESSAGE_MAP()

 private:
  // The crossings of the trimmed figure with the held cutting pieces, in
  // list order. Pieces of the trimmed element are skipped: every one when
  // `part` is NULL (the last one found remembered in `own`), else only the
  // very piece `part`.
  struct Crossings {
    std::vector<PT> points;
    int ownIndex = -1;  // -1: the element was no cutting piece
    UMBRELSELECT_PIECE own;
  };
  enum class FigureKind { Segment, Arc, Circle };
  struct Figure {
    FigureKind kind = FigureKind::Segment;
    LN segment;
    ARC arc;
    CRCL circle;
    static Figure Of(const LN& l) { return Figure{FigureKind::Segment, l, ARC(), CRCL()}; }
    static Figure Of(const ARC& a) { return Figure{FigureKind::Arc, LN(), a, CRCL()}; }
    static Figure Of(const CRCL& c) { return Figure{FigureKind::Circle, LN(), ARC(), c}; }
  };
  Crossings CollectCrossings(const Figure& figure, ULONG elmNo, const UMBRELSELECT_PIECE* part);

  // The operations on a figure, shared by plain elements (`patterned` NULL)
  // and patterned lines (`patterned` the element's parameter record; their
  // parts keep it, with the side bytes the trim clears).
  int TrimArcParts(unsigned short page, const UMBRELSELECT_PIECE& part, UMBRELDIVISION* division, UMBRELELM* elm,
                   const UMBRELSPCLN_PARAM* patterned);
  int TrimCircleParts(unsigned short page, const UMBRELSELECT_PIECE& part, UMBRELDIVISION* division, UMBRELELM* elm,
                      const UMBRELSPCLN_PARAM* patterned);
  int TrimPolylineParts(unsigned short page, const UMBRELSELECT_PIECE& part, UMBRELDIVISION* division, UMBRELELM* elm,
                        const UMBRELSPCLN_PARAM* patterned);

  // Drawing and the list.
  void DrawTrimElement(unsigned short page, UMBRELDIVISION* division, UMBRELELM* elm, int mode);
  void DrawCuttingPiece(unsigned short page, const UMBRELSELECT_PIECE& piece);
  void AddLineCuttingPiece(UMBRELELM* elm);
  void AddArcCuttingPiece(UMBRELELM* elm);
  void RemoveCuttingPieceQuietly(int index);
  // What becomes of a trimmed element that was itself a cutting piece:
  // shortened (its highlight drawn again), removed, or replaced by parts
  // (added as pieces of `kind`, line or arc).
  void KeepOwnPieceShortened(unsigned short page, const Crossings& c);
  void DropOwnPiece(const Crossings& c);
  void ReplaceOwnPiece(const Crossings& c, WORD kind, std::initializer_list<UMBRELELM*> parts);

  int CuttingPieceCount() const;
  UMBREL* Drawing() const;

  CKCadEdit* m_pCuttingEdit = nullptr;
  CKCadEdit* m_pPartEdit = nullptr;
  int m_nSavedPickFree = 1;
  int m_nMultiPick = 0;
  int m_nTrimDone = 0;
};

// The parameter record of a patterned line (78 bytes): read with ElmMode
// called alongside (its value not used); written followed by ElmMode(the
// form's low byte). False when the element is no patterned line.
bool ReadSpclnParam(UMBRELELM* elm, UMBRELSPCLN_PARAM* out);
bool WriteSpclnParam(UMBRELELM* elm, const UMBRELSPCLN_PARAM& param);
// The side bytes the trim clears: the start side (byte 74) and the end side
// (byte 76, the low byte of the value behind the block).
inline void ClearStartSide(UMBRELSPCLN_PARAM& p) { p.startSide = 0; }
inline void ClearEndSide(UMBRELSPCLN_PARAM& p) { p.endValue = static_cast<WORD>(p.endValue & 0xFF00); }

class CTrimFrame : public CConditionFrame {
 public:
  CTrimFrame(CKCadGcsr* cursor, CWnd* parent);
  ~CTrimFrame() override;
  // The form the frame shows (its client form); NULL before the frame's
  // dialog is initialised.
  CTrimForm* GetForm() const;

 protected:
  CKCadForm* NewForm() override;
};

class CTrimGcsrFunc : public CPlugInGcsrFunc {
 public:
  explicit CTrimGcsrFunc(KCmdData* cmd);
  int CreateMainFrame() override;
};
