/*
 * Sets an element's layer, colour, line width and line style from a table row chosen by generation
 * kind, and logs the call whether or not a row applied. The table, the log and the live-object
 * count sit in one process-wide state shared by the Zentrel objects, so a replaced row stays in
 * force until ResetRows and the log grows until ResetCalls.
 */
#include "Zentrel/zentrel.h"

#include <array>

#include "Zentrel/testing.h"

namespace {

constexpr std::array<zentrel::KindAttr, 18> kDefaultRows = {{
    {21, 3, 0, 0},  {22, 4, 1, 0},  {23, 2, 0, 0},  {24, 5, 1, 0},  {25, 6, 1, 0},  {26, 1, 0, 0},
    {27, 1, 0, 0},  {28, 1, 0, 0},  {29, 7, 1, 0},  {30, 1, 0, 0},  {31, 8, 0, 0},  {32, 9, 0, 0},
    {33, 9, 0, 0},  {34, 10, 0, 0}, {35, 10, 0, 0}, {36, 11, 1, 0}, {37, 12, 0, 2}, {38, 13, 1, 0},
}};

struct State {
  std::array<zentrel::KindAttr, 18> rows = kDefaultRows;
  std::vector<zentrel::AttrCall> calls;
  int live = 0;
};

State& S() {
  static auto* state = new State;  // kept until exit: objects may outlive static destruction
  return *state;
}

// Kinds are 1-based: kind 1 reads rows[0] and kind 18 reads rows[17]. This test must come before
// the kind - 1u index, which wraps round for kind 0.
bool InTable(unsigned short kind) { return kind >= 1 && kind <= kDefaultRows.size(); }

}  // namespace

Zentrel::Zentrel() { ++S().live; }
Zentrel::~Zentrel() { --S().live; }

int Zentrel::SetElmAttr(UMBRELELM* elm, unsigned short kind) {
  zentrel::AttrCall call;
  call.kind = kind;
  if (elm != nullptr) {
    call.elmNo = elm->GetNo();
    call.code = elm->Code();
  }
  call.applied = elm != nullptr && InTable(kind);
  if (call.applied) {
    const zentrel::KindAttr& row = S().rows[kind - 1u];
    elm->Layer(row.layer);
    elm->Color(row.color);
    elm->LineWidth(row.lineWidth);
    elm->LineStyle(row.lineStyle);
  }
  try {
    S().calls.push_back(call);
  } catch (...) {
    // The record is lost; the element keeps its attributes.
  }
  return call.applied ? 1 : 0;
}

namespace zentrel {

std::vector<AttrCall> Calls() { return S().calls; }
void ResetCalls() { S().calls.clear(); }
int LiveObjects() { return S().live; }

bool Row(unsigned short kind, KindAttr* out) {
  if (!InTable(kind) || out == nullptr) return false;
  *out = S().rows[kind - 1u];
  return true;
}

bool ReplaceRow(unsigned short kind, const KindAttr& row) {
  if (!InTable(kind)) return false;
  S().rows[kind - 1u] = row;
  return true;
}

void ResetRows() { S().rows = kDefaultRows; }

}  // namespace zentrel
