/*
 * A tool button built from parallel tables of names and bitmaps, its selection set through the
 * base class's _SetSelIndex, whose result is returned.
 */
#include "basin/type_button.h"

IMPLEMENT_DYNAMIC(CBasinTypeButton, CDAToolButton)

namespace {
const char* const kTypeNames[] = {"タイプ1", "タイプ2", "タイプ3"};
const UINT kTypeBitmaps[] = {18101, 18102, 18103};
}  // namespace

CBasinTypeButton::CBasinTypeButton() : CDAToolButton(kTypeNames, kTypeBitmaps, 3, 48, 48, 3, 2) {}

CBasinTypeButton::~CBasinTypeButton() = default;

int CBasinTypeButton::SelectIndex(int index) { return _SetSelIndex(index); }
