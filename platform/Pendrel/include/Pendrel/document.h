// Documents and views of the host frame: the drawing model a document holds,
// its pick board, its undo steps, and the view's page-to-view matrix.
//
// Undo: UndoBlock(0) opens a block and the drawing's change journal; blocks
// nest and only the outermost one counts. UndoBlock(1) closes it: when the
// drawing changed inside the block, the change becomes one undo step, which
// holds what the block changed, not the drawing (a block that changed
// nothing adds none). Changes made outside blocks after a step belong to
// that step. SetUndoTitle names the open block's step; with no block open it
// names the step closed last, when that step was closed during the user's
// current action (the host says when an action begins), else it names
// nothing. Undo puts the drawing back as it was before the last step (also
// undoing what changed outside blocks since) and removes the step; it redraws
// all views.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Pendrel/part_system.h"
#include "Umbrel/umbrel.h"
#include "mfc/document.h"
#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

class CKDocView;

// Kinds of board entries.
constexpr ULONG KDOCBOARD_UMBRELELM = 80;       // a picked element
constexpr ULONG KDOCBOARD_UMBRELELMPIECE = 81;  // a picked piece

// One entry of the document's pick board.
class PLATFORM_API KDocBoardData : public CObject {
  DECLARE_DYNAMIC(KDocBoardData)
 public:
  ~KDocBoardData() override;
  ULONG GetKind() const { return m_nKind; }

 protected:
  explicit KDocBoardData(ULONG kind);
  ULONG m_nKind;
};

// A picked element: where it was picked, its number, the key that picked it
// and the entry's index on the board. Getters return nonzero on success.
class PLATFORM_API KDocBoard_UmbrelElm : public KDocBoardData {
  DECLARE_DYNAMIC(KDocBoard_UmbrelElm)
 public:
  KDocBoard_UmbrelElm(const PT& pt, ULONG elmNo, int key = 0, int boardIndex = 0);
  int GetPt(PT& out) const;
  int GetElmNo(ULONG& out) const;
  int GetKey(int& out) const;
  int GetBoardIndex(int& out) const;

 private:
  PT m_pt;
  ULONG m_nElmNo;
  int m_nKey;
  int m_nIndex;
};

// A picked piece of an element.
class PLATFORM_API KDocBoard_UmbrelElmPiece : public KDocBoardData {
  DECLARE_DYNAMIC(KDocBoard_UmbrelElmPiece)
 public:
  KDocBoard_UmbrelElmPiece(const UMBRELSELECT_PIECE& piece, int key = 0, int boardIndex = 0);
  int GetData(UMBRELSELECT_PIECE& out) const;
  int GetKey(int& out) const;
  int GetBoardIndex(int& out) const;

 private:
  UMBRELSELECT_PIECE m_piece;
  int m_nKey;
  int m_nIndex;
};

struct KUndoStep {
  std::string title;
  int number = 0;  // counts the steps made in this document, from 1
};

class PLATFORM_API CKDocument : public CDocument {
  DECLARE_DYNAMIC(CKDocument)
 public:
  CKDocument();
  ~CKDocument() override;

  // The drawing model; the document owns it (a new empty drawing at first).
  UMBREL* GetUMBREL() const { return m_pUmbrel.get(); }
  void SetUMBREL(std::unique_ptr<UMBREL> drawing);

  // The pick board: entries by kind, in the order they were put on it.
  int GetBoardCnt(ULONG kind);
  // NULL when there is no such entry; owned by the document.
  KDocBoardData* GetBoard(ULONG kind, int index);
  // Host: puts an entry on the board (the document takes it) or empties it.
  void AddBoard(std::unique_ptr<KDocBoardData> entry);
  void ClearBoard();

  // Undo (see above). UndoBlock returns 1, or 0 for a close without an open
  // block or a journal that could not be opened (memory).
  int UndoBlock(int phase);
  void SetUndoTitle(const char* title);
  void AfterUndoBlock();
  // 1 when a step was undone, 0 when there was none or a block is open.
  int Undo();
  bool IsUndoBlockOpen() const { return m_nBlockDepth > 0; }
  std::vector<KUndoStep> UndoSteps() const;
  // Host: a user action begins (SetUndoTitle then no longer renames older
  // steps).
  void BeginUserAction();

  // Nonzero while no command holds picked elements; a page sets it.
  int m_bPickFree = 1;

  // The document's part database (Pendrel/part_system.h); NULL without one.
  // The host sets it.
  HFALVOR GetFalvorHandle() const { return m_hFalvor; }
  void SetFalvorHandle(HFALVOR handle) { m_hFalvor = handle; }

  CKDocView* _GetFirstView() const;

  // The document's sub-data: the object a survey program keeps with its
  // document (the survey data, Sandrik/subdata.h); NULL for a plain
  // drawing. The document owns it.
  CObject* GetSubData() const { return m_pSubData.get(); }
  void SetSubData(std::unique_ptr<CObject> subData) { m_pSubData = std::move(subData); }
  // Shows a change of the sub-data's display conditions: recorded
  // ("CKDocument::RefreshSubData"), then every view redrawn.
  virtual void RefreshSubData();

 private:
  struct Step {
    KUndoStep step;
    // NULL while the drawing's journal records into it (the last step,
    // between blocks).
    std::unique_ptr<UmbrelStep> before;
    int action;
  };
  // The last step records what changes outside blocks, or stops.
  void ResumeLastStep();
  void SettleLastStep();

  std::unique_ptr<UMBREL> m_pUmbrel;
  HFALVOR m_hFalvor = nullptr;
  std::vector<std::unique_ptr<KDocBoardData>> m_board;
  std::vector<Step> m_steps;
  std::string m_blockTitle;
  bool m_bBlockJournal = false;  // the open block's journal opened
  bool m_bResumed = false;       // the last step records
  int m_nBlockDepth = 0;
  int m_nStepCount = 0;
  int m_nAction = 0;
  std::unique_ptr<CObject> m_pSubData;
};

// A view of a document: the page it shows and the matrix from page
// coordinates to its device coordinates.
class PLATFORM_API CKDocView : public CView {
  DECLARE_DYNAMIC(CKDocView)
 public:
  CKDocView();
  CKDocument* GetDocument() const { return static_cast<CKDocument*>(m_pDocument); }
  // Page to device coordinates (y down on the device, as on a screen).
  const MTRX& GetMtrx() const { return m_Mtrx; }
  void SetMtrx(const MTRX& m) { m_Mtrx = m; }
  // The order of the page the view shows (0 the first).
  unsigned short GetPageOrder() const { return m_nPageOrder; }
  void SetPageOrder(unsigned short order) { m_nPageOrder = order; }
  void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;

  MTRX m_Mtrx;
  unsigned short m_nPageOrder = 0;
};
