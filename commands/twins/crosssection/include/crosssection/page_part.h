// The part of the cross-section page (dialog 18001) that both cross-section
// commands keep alike: the section name, ground height and DL edits, the
// left and right grids, the placement point, their context help, the
// drawing settings and the page's keys, the input flow, the prompt, the
// preview, and the parts of a cross-section in the order they are made.
// Each page holds one part, binds the grids in its data exchange, reads
// through it when its dialog is initialised, calls Init from OnInitDialog,
// writes the keys when its window goes and passes its notifications on;
// making the elements is the page's own (they differ), through MakeParts.
//
// What the user does:
//  - types the name (Enter: on to the ground height), the ground height (on
//    to the left grid) and the DL (on to placement X; back: the right grid);
//    a Y without its X activates the X;
//  - types rows into the grids (grid.h);
//  - gives the placement point, typed (X then Y) or picked: each one makes
//    a cross-section when the host says to fix it, then the point is cleared
//    and the name active (handlers.h); an empty entry ends the command;
//  - while the placement point takes cursor points, the lines follow the
//    cursor (rubber.h).
#pragma once

#include <functional>

#include "command/base_page.h"
#include "crosssection/engine.h"
#include "crosssection/grid.h"
#include "crosssection/settings.h"

// What a cross-section is made of, each part with its own attributes.
enum class CrossSectionPart : unsigned char { GroundLine, DlLine, CentreLine, Name, DlValue };

// Where MakeParts hands the parts, in page coordinates.
struct CrossSectionSink {
  std::function<void(CrossSectionPart part, const POLY& points)> polyline;
  std::function<void(CrossSectionPart part, const LN& line)> line;
  std::function<void(CrossSectionPart part, const PT& origin, const char* text, double height, WORD font,
                     BYTE reference)>
      text;
};

class CrossSectionPagePart {
 public:
  CrossSectionPagePart() = default;
  CrossSectionPagePart(const CrossSectionPagePart&) = delete;
  CrossSectionPagePart& operator=(const CrossSectionPagePart&) = delete;

  // The context-help texts of the page's controls.
  static void AddCtxHelps(CQualmorDialog& page);
  // Binds the grids (the page's data exchange).
  void Exchange(CDataExchange* dx);
  // The drawing settings (defaults, then the ten keys) and the page's keys
  // of the command's section (settings.h).
  void ReadSettings(KCmdData* cmd);
  // "Dname", "H" and "Dl" as the edits hold them now (as read where an edit
  // is missing).
  void WriteKeys(KCmdData* cmd) const;
  // The dialog's part of initialisation: the placement pair (input mode 1),
  // the name edit (flags 128) and the two length edits (flags 516) showing
  // the keys read, the grid template and 100 display rows in each grid.
  void Init(CBasePage& page);

  CrossSectionSettings& Settings() { return m_settings; }
  const CrossSectionSettings& Settings() const { return m_settings; }
  const CCrossSectionGrid& LeftGrid() const { return m_Left; }
  const CCrossSectionGrid& RightGrid() const { return m_Right; }

  // The placement point; false when there is none.
  bool PlacementPoint(PT* p) const;
  // The geometry's input as the controls and settings give it now, placed
  // at p; it refers to the grids' rows.
  CrossSectionInput Input(const PT& p) const;

  // The cross-section at p from the controls, the settings and the scales
  // of `stored` (the division's stored matrix), handed to `sink` in this
  // order: the left ground line and the right one (each only with rows),
  // the DL line (when its switch is on), the centre line (likewise), the
  // name (always, also empty: reference 1, the name height and font), the
  // right DL value (placement 2 or 3: reference 2) and the left one
  // (placement 1 or 3: reference 0), the DL texts with the DL text height
  // and font. False, with nothing handed, when the geometry cannot be built.
  bool MakeParts(const PT& p, const MTRX& stored, const CrossSectionSink& sink) const;

  // A Y without its X: the X is activated instead and true returned (the
  // page then leaves the base handler out).
  bool RedirectSetActive(CBasePage& page, const BORMEL_CTRLACTIVE& record);
  // The input flow (CrossSectionEditChanged); `create` makes one
  // cross-section at the placement point.
  void EditChanged(CBasePage& page, const BORMEL_EDITCHANGE& record, const std::function<void()>& create);
  // "配置位置の座標を指示して下さい。" while the placement point is active,
  // else empty.
  CString Prompt(const CBasePage& page) const;
  // The rubber preview at the cursor: only while the placement point takes
  // cursor points and the command's current division opens (its stored
  // matrix gives the scales).
  void Monitor(const CBasePage& page, const KGcsrData& data, CKDocView* view, CDC* dc, const PT& cursor) const;

 private:
  CCrossSectionGrid m_Left;
  CCrossSectionGrid m_Right;
  CKCadXYSuite* m_pPlace = nullptr;  // the form's
  CKCadEdit* m_pName = nullptr;
  CKCadEdit* m_pGroundHeight = nullptr;
  CKCadEdit* m_pDl = nullptr;
  CrossSectionSettings m_settings{nullptr};
  CrossSectionPageKeys m_keys;  // as read, until the edits hold them
};
