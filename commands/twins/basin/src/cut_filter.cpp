/*
 * Joins the host's selection filter to the engine's cut. One filter object serves both halves:
 * BasinCut asks it what to keep, then has it highlight each element it cuts, through a small
 * display adapter.
 */
#include "basin/cut_filter.h"

#include "Bormel/functions.h"

namespace {

// The cut shown through the host filter's highlighting.
class Highlight final : public BasinCutDisplay {
 public:
  explicit Highlight(KUmbrelSelectFunc& filter) : m_filter(filter) {}
  void BeginCutDraw() override { m_filter.BeginDraw(); }
  void DrawCutElement(UMBRELELM* elm, unsigned short mode) override { m_filter.DrawObj(elm, mode); }
  void EndCutDraw() override { m_filter.EndDraw(); }

 private:
  KUmbrelSelectFunc& m_filter;
};

}  // namespace

CBasinCutSelectFunc::CBasinCutSelectFunc(CKDocument* doc, int mode, UMBRELSELECT_PARAM* param)
    : KUmbrelSelectFunc(doc, mode, param) {}

int CBasinCutSelectFunc::SelectFunc(UMBRELOBJ* obj, UmbrelSelData* request) {
  // The host's refusal is final: BasinCutTakes can only narrow the host's choice, not widen it.
  if (KUmbrelSelectFunc::SelectFunc(obj, request) == 0) return 0;
  return BasinCutTakes(obj) ? 1 : 0;
}

int BasinCutByOutline(UMBREL* drawing, CKDocument* doc, UMBRELSELECT_PARAM* param, const POLY& outline,
                      int cutMode) {
  if (drawing == nullptr) return 0;
  CBasinCutSelectFunc filter(doc, 1, param);
  // highlight holds a reference to filter, so filter is declared first and outlives it.
  Highlight highlight(filter);
  return BasinCut(drawing, Bormel_GetNowPageNo(), outline, cutMode, &filter, &highlight);
}
