// Arrow keys that move a page's active control, given as a table.
#pragma once

#include <span>

#include "Bormel/bormel.h"

// The arrow key `key` (VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN) in control `from`
// makes `to` active; `to` 0 keeps the focus where it is (the key is still
// handled).
struct KeyMove {
  UINT key;
  int from;
  int to;
};

// The first move of `moves` for the record's key and control: done and 1.
// With none, the host form's handling and its result.
int MoveByKey(CKCadForm& form, BORMEL_ARROWKEY& record, std::span<const KeyMove> moves);
