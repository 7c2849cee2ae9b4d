// The elements of a spot elevation and the previews of its mark.
#include <memory>
#include <new>

#include "Sulvar/genestr.h"
#include "Wendor/number.h"
#include "command/current_division.h"
#include "spot_page.h"
#include "spot_texts.h"

namespace {

// A text of the spot elevation: laid out at `origin` with the codes of its
// place (bits 4 and 5 of the flag byte cleared, 6 and 7 kept), in `font`.
GENESTR SpotText(const PT& origin, const std::string& text, double height, int horizontal, int vertical, int font) {
  GENESTR str;
  str._PutStr(origin, text.c_str(), height, 0, 1, 0);
  // The two codes share the low four bits, horizontal in bits 0 and 1, vertical in bits 2 and 3:
  // position 1 has the codes 2 and 8, which give 10.
  str.flags = static_cast<BYTE>((str.flags & 0xC0) | (horizontal & 0x3) | (vertical & 0xC));
  str.font = static_cast<WORD>(font);
  return str;
}

// The base-line start and end of a text's outline (identity matrix).
bool BaseLine(UMBREL* drawing, const GENESTR& str, PT* start, PT* end) {
  POLY outline;
  // An outline of fewer than two points has no base line, and start and end are then left as they
  // were. The outline depends on the font style, so str.font must be set before this is called.
  if (str.GetStrPolygon(&outline, nullptr, 0, drawing->GetFontStyle(str.font)) < 2) return false;
  *start = outline[0];
  *end = outline[1];
  return true;
}

}  // namespace

// The caller owns the mark; null means that it could not be made. The ratio is worked out from the
// kind as well as the size, so both must come from the same Settings().
std::unique_ptr<DELM_PT> CSpotElevationPage::NewMark(UMBREL* drawing, const PT& at) const {
  std::unique_ptr<DELM_PT> mark(new (std::nothrow) DELM_PT(drawing, UMBREL_NONE, UMBREL_NONE, nullptr));
  if (mark == nullptr || mark->GetStatus() != UMBRELST_OK) return nullptr;
  SpotSettings s = Settings();
  mark->SetPt(0, at);
  mark->ElmMode(s.markKind);
  mark->SetRatio(PntSizeToRatio(s.markKind, s.markSize));
  return mark;
}

int CSpotElevationPage::DrawSpotElevation() {
  PT place;
  if (m_pPlace == nullptr || m_pPlace->GetXY(place, 0) == 0) return 0;
  return RunGeneratedGroup(GetCmdData(), GetDocument(), GetZentrel(),
                           [&](GeneratedRun& run) { BuildSpotElevation(run, place); });
}

void CSpotElevationPage::BuildSpotElevation(const GeneratedRun& run, const PT& place) {
  SpotSettings s = Settings();
  double value = 0.0;
  bool hasValue = Elevation(&value);
  UmbrelExtContData contour;
  contour.value = value;
  contour.flag = 0;
  // Contour data is attached to an element once it has been appended, and only if the elevation
  // edit holds a value. Flush follows so that the attached data is written too.
  auto add = [&](UMBRELELM& elm, unsigned short kind) {
    if (run.Append(elm, kind) == UMBREL_NONE || !hasValue) return;
    SetContData(run.drawing, &elm, &contour);
    elm.Flush();
  };

  PT p = place;
  p *= run.toDivision;
  // A mark size of zero means no mark; the texts are still written, and SpotTextOffset then takes
  // the text height instead.
  if (!_f_iszero(s.markSize)) {
    if (std::unique_ptr<DELM_PT> mark = NewMark(run.drawing, p)) add(*mark, kMarkGeneration);
  }

  double offset = SpotTextOffset(s.markSize, s.size1);
  SpotPlace at = PlaceSpotText(p, s.position, offset);
  SpotValueTexts texts = SplitSpotValue(value, s.decimals);
  auto addText = [&](const GENESTR& str) {
    DELM_STR text(run.drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
    if (text.GetStatus() != UMBRELST_OK || !str.PutTo(text)) return;
    add(text, kTextGeneration);
  };
  if (IsOneSpotText(s.size1, s.size2, s.decimals)) {
    addText(SpotText(at.point, texts.whole, s.size1, at.horizontal, at.vertical, s.font));
    return;
  }
  GENESTR integer = SpotText(at.point, texts.integer, s.size1, at.horizontal, at.vertical, s.font);
  GENESTR decimal = SpotText(at.point, texts.decimal, s.size2, at.horizontal, at.vertical, s.font);
  PT start, end;
  // The decimal part is measured first, because the integer part has to make room for it. A width
  // of 0 leaves the integer where it is.
  double width = BaseLine(run.drawing, decimal, &start, &end) ? _f_length(start, end) : 0.0;
  // At 1, 4 and 7 the texts end at the point, so the integer gives way by the full decimal width;
  // at 2 and 8 the pair is centred, so half is enough. With a width of 4 the integer moves left by
  // 4 or by 2.
  switch (s.position) {
    case 1: case 4: case 7: integer.org.x -= width; break;
    case 2: case 8: integer.org.x -= width / 2; break;
    default: break;
  }
  addText(integer);
  // This must measure the integer after its shift, since the decimal part begins where the
  // integer's base line ends. Clearing the low four bits puts the decimal's left end and base line
  // at that point, so that texts of different heights stand on one line.
  if (BaseLine(run.drawing, integer, &start, &end)) {
    decimal.org = end;
    decimal.flags = static_cast<BYTE>(decimal.flags & ~0xF);
    addText(decimal);
  }
}

void CSpotElevationPage::PreviewMark(CKDocView* view, const PT& at, int b, int flag) {
  SpotSettings s = Settings();
  KCmdData* cmd = GetCmdData();
  UMBREL* drawing = cmd != nullptr ? cmd->GetUMBREL() : nullptr;
  if (drawing == nullptr || _f_iszero(s.markSize)) return;
  CurrentDivision current(drawing);
  if (!current.IsOpen()) return;
  PT p = at;
  p *= current.ToDivision();
  std::unique_ptr<DELM_PT> mark = NewMark(drawing, p);
  if (mark == nullptr) return;
  // The request is given the bare pointer while the unique_ptr keeps the mark, so the mark has to
  // live until DrawViewData returns.
  KCmdDraw_SingleElm request(current.Division(), mark.get(), 1, b, 1);
  cmd->DrawViewData(request, view, flag);
}

// A point with just one coordinate filled shows no mark, as either one being KCADEDIT_EMPTY ends
// the call.
void CSpotElevationPage::DoMarkingStay(const KGcsrData&, CKDocView* view, CDC*, int flag) {
  PT place;
  if (m_pPlace == nullptr) return;
  m_pPlace->GetXY(place, 0);
  if (place.x == KCADEDIT_EMPTY || place.y == KCADEDIT_EMPTY) return;
  PreviewMark(view, place, 0, flag);
}

// The preview follows the cursor only while the active control belongs to a coordinate suite in
// input mode 1, the mode OnInitDialog sets for the placement point.
void CSpotElevationPage::DoMonitor(const KGcsrData&, CKDocView* view, CDC*, const PT& p1, const PT&, int flag) {
  CKCadXYSuite* suite = FindXYSuite(GetActiveCtrlID());
  if (suite == nullptr || suite->GetInpMode() != 1) return;
  PreviewMark(view, p1, 1, flag);
}
