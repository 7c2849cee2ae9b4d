/*
 * Passes both reading and setting through IsKind, so a number outside 1 .. kinds - 1 becomes 0
 * either way, while SelectIndex skips that test and hands the index straight to the base class.
 */
#include "stairs/kind_button.h"

IMPLEMENT_DYNAMIC(CKindToolButton, CDAToolButton)

CKindToolButton::CKindToolButton(const KindToolTable& tools)
    : CDAToolButton(tools.names, tools.bitmaps, tools.count, tools.toolWidth, tools.toolHeight, tools.columns,
                    tools.rows),
      m_nKinds(tools.kinds) {}

CKindToolButton::~CKindToolButton() = default;

int CKindToolButton::GetKind() const {
  int selected = _GetSelIndex();
  if (selected < 0) return 0;
  int kind = GetIndexNo(selected);
  return IsKind(kind) ? kind : 0;
}

void CKindToolButton::SetKind(int kind) { _SetSelIndex(IsKind(kind) ? kind : 0); }

int CKindToolButton::SelectIndex(int index) { return _SetSelIndex(index); }
