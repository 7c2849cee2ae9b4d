// The single-symbol page (dialog 20001): points 1 and 2 give the top line of
// the slope face, point 3 the foot side towards which the symbol points.
//
// While point 2 is being entered a rubber line runs from point 1 to the
// cursor; while point 3 is, lines from points 1 and 2 to the cursor and the
// symbol as it would be made follow it, and the top line is marked while the
// cursor rests. Confirming point 3 (Enter on its Y, or a pick) makes the
// symbol in one undo step titled with the profile name padded to 30
// characters and starts the input again; when a point is missing or nothing
// was made, the step is left untitled and the points stay for correction.
// The right-click menu offers "最初から入力" alone.
#pragma once

#include "nr_page.h"

class CNr1Page : public CNrPage {
  DECLARE_DYNAMIC(CNr1Page)
 public:
  explicit CNr1Page(CKCadSheet* sheet);
  ~CNr1Page() override;

  BOOL OnInitDialog() override;
  void OnBormel_EditChanged(BORMEL_EDITCHANGE& record) override;

  using CFuncHooks::OnFuncMarkingStay;
  using CFuncHooks::OnFuncMonitor;
  void OnFuncMarkingStay(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view, CDC* dc, int flag) override;
  void OnFuncMonitor(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1,
                     const PT& p2, int flag) override;

  // The symbol with the cursor's monitoring off; the input starts again when
  // it was made. Its result is ExecuteNr1's.
  int RunNr1();
  // Makes the symbol of the three points in one undo block: 1 when elements
  // were stored, 0 when a point is missing or nothing was made.
  int ExecuteNr1();

 protected:
  std::span<const ArrowMove> ArrowMoves() const override;
};
