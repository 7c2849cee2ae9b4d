/*
 * Packs four parts into one word by shifts and unpacks them with the matching shifts and masks, so
 * both functions must change together.
 */
#include "Aldrek/aldrek.h"

namespace {
constexpr ULONG kPacked = 0x80000000u;
}  // namespace

ULONG MakeAldrek_Code(int kind, WORD classCode, BYTE figureDiv, BYTE sub) {
  // A kind of 8 would spill into bit 31, a sub of 16 into the kind.
  if (kind < 0 || kind > 7 || sub > 15) return 0;
  return kPacked | (static_cast<ULONG>(kind) << 28) | (static_cast<ULONG>(sub) << 24) |
         (static_cast<ULONG>(figureDiv) << 16) | classCode;
}

int BreakAldrek_Code(ULONG code, int* kind, WORD* classCode, BYTE* figureDiv, BYTE* sub, int form) {
  if ((code & kPacked) == 0) return 0;
  if (kind != nullptr) *kind = static_cast<int>((code >> 28) & 0x7);
  if (sub != nullptr) *sub = static_cast<BYTE>((code >> 24) & 0xF);
  if (figureDiv != nullptr) *figureDiv = static_cast<BYTE>((code >> 16) & 0xFF);
  if (classCode != nullptr) *classCode = static_cast<WORD>(code & 0xFFFF);
  return 1;
}
