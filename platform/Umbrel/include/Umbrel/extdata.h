// Extension data: byte blocks that the drawing keeps on objects, each behind
// a head {size, 0, kind}.
//
// Rules every function keeps:
//  - An object holds at most one block of each kind. Appending a kind the
//    object holds replaces that block in its place; a new kind goes to the
//    end of the object's list. So writing a kind twice reads back the second.
//    The append modes callers pass (0 and 3) both mean this; every mode does.
//  - A block holds at most 65,535 bytes (the head's 16-bit size); the data is
//    copied, the caller keeps its buffer.
//  - On a stored object the functions read and write the drawing at once (no
//    Flush is needed, and a Flush does not undo them). On a new object they
//    work on the object, and Append stores its blocks with it.
//  - Stored blocks have numbers unique in the drawing: AppendExtData gives
//    the block's number, SerchExtData finds it, CreateUmbrelExt opens it. A
//    number stays with its object's block of that kind (replacing keeps it).
//  - The drawing passed must be the object's; otherwise, and for NULL
//    arguments, the functions fail (-1 or 0) and change nothing.
#pragma once

#include <cstddef>

#include "Umbrel/object.h"

// Appends one block (the head's size bytes of data) to obj: the block's
// number, or -1 when refused (see above; also a nonzero head.zero field, or
// NULL data with a nonzero size), when obj is removed, memory fails, or the
// failure was asked for (umbrel::FailExtAppendAt). A new object's blocks
// have no number until it is stored: 0 is returned.
PLATFORM_API ULONG AppendExtData(UMBREL* drawing, UMBRELOBJ* obj, UMBRELEXT_HEAD head, const void* data,
                                 WORD mode);
// The same with the head's values passed apart, in the order 0, size, kind:
// (drawing, element, 0, 9, 3, &contour, 0) stores 9 bytes of kind 3.
PLATFORM_API ULONG AppendExtData(UMBREL* drawing, UMBRELOBJ* obj, WORD zero, WORD size, ULONG kind,
                                 const void* data, WORD mode);
// The same for a caller whose data may be longer than a head can say: a size
// above 65,535 is refused (-1), nothing is stored.
PLATFORM_API ULONG AppendExtData(UMBREL* drawing, UMBRELOBJ* obj, ULONG kind, const void* data,
                                 std::size_t size, WORD mode);

// The list of a stored object's blocks; NULL when it has none (or is not
// stored). The caller deletes it.
class PLATFORM_API UMBRELEXTTOP {
 public:
  virtual ~UMBRELEXTTOP();
  // The number of blocks and the number of block i (-1 out of range).
  int GetCount() const;
  long GetAt(int i) const;

 private:
  friend struct UmbrelAccess;
  UMBRELEXTTOP();
  UMBREL* umbrel_ = nullptr;
  std::vector<ULONG> blocks_;
};
PLATFORM_API UMBRELEXTTOP* CreateUmbrelExtTop(UMBREL* drawing, UMBRELOBJ* obj);

// The number of the list's block of head.kind (head.size is not looked at);
// -1 when there is none or list is NULL.
PLATFORM_API long SerchExtData(UMBRELEXTTOP* list, UMBRELEXT_HEAD head);

// One stored block, read as it was when opened. The caller deletes it.
class PLATFORM_API UMBRELEXT {
 public:
  virtual ~UMBRELEXT();
  // 1 and *head filled (its size is the data size); 0 for NULL.
  virtual int GetHead(UMBRELEXT_HEAD* head);
  // Copies min(size, data size) bytes into buf: the number copied; 0 for NULL.
  virtual int GetData(void* buf, std::size_t size = 0xFFFF);

 private:
  friend struct UmbrelAccess;
  UMBRELEXT();
  UMBRELEXT_HEAD head_;
  std::vector<BYTE> data_;
};
// The block of that number; NULL when there is none (also for -1).
PLATFORM_API UMBRELEXT* CreateUmbrelExt(UMBREL* drawing, long number);

// Every block of `from` is appended to `to` (replacing blocks of the same
// kinds; to's other blocks stay). The drawings may differ. 1, or 0 on failure
// (NULL, removed objects, memory); from without blocks gives 1.
PLATFORM_API int CopyExtData(UMBREL* fromDrawing, UMBRELOBJ* from, UMBREL* toDrawing, UMBRELOBJ* to);
// Every block of the stored `group` is copied to each of its direct children:
// with mode nonzero replacing their blocks of those kinds, with 0 only where a
// child has no block of the kind. 1, or 0 on failure.
PLATFORM_API int CopyExtChildData(UMBREL* drawing, UMBRELOBJ* group, int mode);

// Contour data is the block of kind UMBRELEXT_CONT (records.h).
// SetContData stores *data as the element's contour data: 1 or 0.
PLATFORM_API int SetContData(UMBREL* drawing, UMBRELELM* elm, UmbrelExtContData* data);
// 1 and *data filled when the element carries contour data (whatever its
// value, 1e-16 included); 0 and *data := {1e-16, 0} when it carries none.
PLATFORM_API int GetContData(UMBREL* drawing, UMBRELELM* elm, UmbrelExtContData* data);
// As GetContData; *flags (when not NULL) gets bit 0 when the element carries
// contour data and bit 1 when its value is not 1e-16. mode 0 returns as
// GetContData; mode 1 returns 1 only for contour data that holds a value.
PLATFORM_API int GetContDataEx(UMBREL* drawing, UMBRELELM* elm, UmbrelExtContData* data, int mode,
                               ULONG* flags);
