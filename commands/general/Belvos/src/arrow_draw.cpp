// The arrow's elements and its preview.
#include "Wendor/number.h"
#include "arrow_page.h"
#include "arrow_shapes.h"
#include "command/rubber.h"
#include "mfc/msgbox.h"

double CArrowPage::HeadSize() const { return LengthOr(m_pSize, 1.0); }

void CArrowPage::MakeArrowShape(std::vector<LN>& segments, const PT& tail, const PT& tip) const {
  MakeArrowHead(segments, m_TypeButton.GetType(), tail, tip, HeadSize());
}

int CArrowPage::DrawArrow() {
  PT tip, tail;
  if (!GetTip(&tip) || m_pTail == nullptr || m_pTail->GetXY(tail, 0) == 0) return 0;
  // A shaft of no length gives the head no direction, so it is refused before a group is begun.
  if (_f_iszero(_f_length(tail, tip))) {
    AfxMessageBox("正しい形状を指定してください。", MB_OK);
    return 0;
  }
  return RunGeneratedGroup(GetCmdData(), GetDocument(), GetZentrel(), [&](GeneratedRun& run) {
    run.AppendLine(LN(tail, tip), kLineKind);
    std::vector<LN> segments;
    MakeArrowShape(segments, tail, tip);
    for (const LN& segment : segments) run.AppendLine(segment, kLineKind);
  });
}

void CArrowPage::DoMonitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT&, int) {
  PT tip;
  // m_pTail needs no null test of its own here: IsTailSuite is true only for a suite that exists
  // and equals m_pTail.
  if (!IsTailSuite(GetActiveCtrlID()) || m_pTail->GetInpMode() != 1 || !GetTip(&tip)) return;
  // The cursor stands in for the tail, and the head comes from the same MakeArrowShape as in
  // DrawArrow, so both use the current type and size.
  std::vector<LN> lines{LN(p1, tip)};
  MakeArrowShape(lines, p1, tip);
  DrawRubberLines(dc, data, view, lines);
}
