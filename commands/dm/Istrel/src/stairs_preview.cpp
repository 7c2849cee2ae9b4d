// What the stairs page shows on the view: stay marks and rubber lines, in
// the view's device coordinates.
#include "Bormel/functions.h"
#include "Pendrel/document.h"
#include "stairs_page.h"

using namespace istrel;

namespace {

MTRX ToDevice(CKDocView* view) { return view != nullptr ? view->GetMtrx() : MTRX(); }

// Works on a copy, so the caller's page coordinates stay usable for further geometry.
PT Device(PT p, const MTRX& toDevice) {
  p *= toDevice;
  return p;
}

LN Device(LN l, const MTRX& toDevice) {
  l *= toDevice;
  return l;
}

}  // namespace

bool CStairsPage::IsSameSegment(const LN& a, const LN& b) {
  // MarkLine passes device coordinates, so the tolerance of 1.0 is a distance on the view and not
  // on the page.
  auto near = [](const PT& p, const PT& q) { return _f_length(&p.x, &p.y, &q.x, &q.y) < 1.0; };
  return (near(a.sp, b.sp) && near(a.ep, b.ep)) || (near(a.sp, b.ep) && near(a.ep, b.sp));
}

void CStairsPage::MarkLine(const KGcsrData& data, CKDocView* view, CDC* dc, LN line, const LN* skip1,
                           const LN* skip2) {
  MTRX toDevice = ToDevice(view);
  LN device = Device(line, toDevice);
  for (const LN* skip : {skip1, skip2}) {
    // The comparison depends on the zoom: a step line whose ends lie 0.5 from the side's on the
    // view is dropped, and appears once zooming in spreads them to 1.0 or more.
    if (skip != nullptr && IsSameSegment(device, Device(*skip, toDevice))) return;
  }
  Bormel_DrawMarkLine(dc, data, device.sp, device.ep);
}

void CStairsPage::DoMarkingStay(const KGcsrData& data, CKDocView* view, CDC* dc, int flag) {
  CDmBasePage::DoMarkingStay(data, view, dc, flag);
  MTRX toDevice = ToDevice(view);
  int active = GetActiveCtrlID();
  PT p;
  switch (active) {
    case kDirX:
    case kDirY:
    case kAreaX:
    case kAreaY:
    case kAlong:
    case kAcross:
      if (ReadStartPoint(p) != 0) Bormel_DrawMarkPt(dc, data, Device(p, toDevice));
      // The direction point is marked only while the area point is entered; the size fields show
      // the start point alone.
      if ((active == kAreaX || active == kAreaY) && ReadDirectionPoint(p) != 0) {
        Bormel_DrawMarkPt(dc, data, Device(p, toDevice));
      }
      return;
    case kWidth:
    case kCount: break;
    default: return;
  }
  StairsFrame frame;
  if (!ReadFrame(frame)) return;
  for (int i = 0; i < 4; ++i) {
    // The index follows frame.sides (left, right, bottom, top), not the order of the settings'
    // keys.
    if (Checked(kSideBoxOf[i])) MarkLine(data, view, dc, frame.sides[i], nullptr, nullptr);
  }
  std::vector<StairsLine> lines;
  if (!StepsOf(frame, lines)) return;
  // A step line on a drawn top or bottom side is not drawn again.
  const LN* top = Checked(kTop) ? &frame.sides[3] : nullptr;
  const LN* bottom = Checked(kBottom) ? &frame.sides[2] : nullptr;
  for (const StairsLine& l : lines) {
    bool step = l.part == StairsPart::Step;
    // Only step lines are compared with the sides; marks and arrow lines are drawn in any case. A
    // side switched off gives a null here, so a step line lying on it still shows.
    MarkLine(data, view, dc, l.line, step ? top : nullptr, step ? bottom : nullptr);
  }
}

void CStairsPage::DoMonitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT&, int) {
  MTRX toDevice = ToDevice(view);
  int active = GetActiveCtrlID();
  PT start, direction;
  if (active == kDirX || active == kDirY) {
    if (ReadStartPoint(start) != 0) Bormel_DrawRubber(dc, data, Device(LN(start, p1), toDevice));
  } else if (active == kAreaX || active == kAreaY) {
    LN sides[4];
    int isLeft = 0;
    if (ReadStartPoint(start) != 0 && ReadDirectionPoint(direction) != 0 &&
        FrameFromPoints(start, direction, p1, sides[0], sides[1], sides[2], sides[3], isLeft)) {
      for (const LN& side : sides) Bormel_DrawRubber(dc, data, Device(side, toDevice));
    }
  }
}
