// How the pages move the active control on keys and taken values, where a
// page gives the moves as a table.
#pragma once

#include <span>

#include "Bormel/bormel.h"

// Up and Down from a control: the control made active for each; 0 keeps the
// focus where it is.
struct UpDownMove {
  int ctrl;
  int up;
  int down;
};

// Up or Down in a control of `moves`: its target made active (none for 0)
// and the key handled (1). Any other key or control: the host form's
// handling and its result.
int MoveByUpDown(CKCadForm& form, BORMEL_ARROWKEY& record, std::span<const UpDownMove> moves);

// An arrow key (VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN) in control `from`: the
// control made active, `to`; 0 keeps the focus where it is (the key is
// still handled).
struct KeyMove {
  UINT key;
  int from;
  int to;
};

// The first move of `moves` for the record's key and control: done and 1.
// With none, the host form's handling and its result.
int MoveByKey(CKCadForm& form, BORMEL_ARROWKEY& record, std::span<const KeyMove> moves);

// After a value was taken: `next` made active when the change says to go on,
// `previous` when it says to go back; nothing otherwise.
void GoOnAfterChange(CKCadForm& form, const BORMEL_EDITCHANGE& record, int next, int previous);
