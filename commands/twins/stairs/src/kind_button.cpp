#include "stairs/kind_button.h"

IMPLEMENT_DYNAMIC(CKindToolButton, CDAToolButton)

CKindToolButton::CKindToolButton(const KindToolTable& tools)
    : CDAToolButton(tools.names, tools.bitmaps, tools.count, tools.toolWidth, tools.toolHeight, tools.columns,
                    tools.rows) {}

CKindToolButton::~CKindToolButton() = default;

int CKindToolButton::GetKind() const {
  int selected = _GetSelIndex();
  if (selected < 0) return 0;
  int kind = GetIndexNo(selected);
  return kind == 1 || kind == 2 ? kind : 0;
}

void CKindToolButton::SetKind(int kind) { _SetSelIndex(kind == 1 || kind == 2 ? kind : 0); }

int CKindToolButton::SelectIndex(int index) { return _SetSelIndex(index); }
