// Extension data and contour data.
#include <algorithm>
#include <cstring>

#include "store.h"

using umbrel::IsLive;

namespace {

// Put refuses anything longer, so a block stored through it has a length that fits the WORD size
// field NewExt fills: 65535 bytes pass, 65536 do not.
constexpr std::size_t kMaxBlock = 0xFFFF;

// The object's state for extension data: stored (live), new, or neither.
enum class Where { kStored, kNew, kNone };

// The checks run from cheap to specific: the drawing needs a store, the object must belong to this
// very drawing and have status UMBRELST_OK. An object without a number is new; one with a number
// counts as stored only while its slot is live.
Where Locate(UMBREL* drawing, UMBRELOBJ* obj) {
  UmbrelStore* s = UmbrelAccess::Store(drawing);
  if (!s || !obj || obj->GetUmbrel() != drawing || obj->GetStatus() != UMBRELST_OK) return Where::kNone;
  if (obj->GetNo() == UMBREL_NONE) return Where::kNew;
  return IsLive(*s, obj->GetNo()) ? Where::kStored : Where::kNone;
}

// Gives PutBlock's result for a stored object, 0 for a new one and UMBREL_NONE on failure, so
// callers must compare with UMBREL_NONE and not test for zero. Null data is accepted only together
// with size 0.
ULONG Put(UMBREL* drawing, UMBRELOBJ* obj, ULONG kind, const void* data, std::size_t size) {
  if (size > kMaxBlock || (!data && size > 0)) return UMBREL_NONE;
  const BYTE* bytes = static_cast<const BYTE*>(data);
  try {
    switch (Locate(drawing, obj)) {
      case Where::kStored:
        return umbrel::PutBlock(*UmbrelAccess::Store(drawing), obj->GetNo(), kind, bytes, size);
      case Where::kNew: {
        std::vector<umbrel::LocalBlock>& ext = UmbrelAccess::Body(obj)->ext;
        for (umbrel::LocalBlock& b : ext) {
          // A block of the same kind is overwritten in place, so a new object gets no second block
          // of a kind here and the list order stays.
          if (b.kind == kind) {
            b.data.assign(bytes, bytes + size);
            return 0;
          }
        }
        ext.push_back(umbrel::LocalBlock{kind, std::vector<BYTE>(bytes, bytes + size)});
        return 0;
      }
      default:
        return UMBREL_NONE;
    }
  } catch (...) {
    return UMBREL_NONE;
  }
}

// The object's blocks as (kind, data) pairs, in list order.
bool Blocks(UMBREL* drawing, UMBRELOBJ* obj, std::vector<umbrel::LocalBlock>* out) {
  switch (Locate(drawing, obj)) {
    case Where::kStored: {
      const UmbrelStore* s = UmbrelAccess::Store(drawing);
      const umbrel::Slot& slot = s->slots[obj->GetNo()];
      // Without the extra part there are no blocks: the list stays empty and the result is still
      // true, which tells "no data" apart from "no such object".
      if (slot.more) {
        // The slot holds only block numbers; kind and bytes are copied out of the store.
        for (ULONG b : slot.more->ext) out->push_back(umbrel::LocalBlock{s->blocks[b].kind, s->blocks[b].data});
      }
      return true;
    }
    case Where::kNew:
      *out = UmbrelAccess::Body(obj)->ext;
      return true;
    default:
      return false;
  }
}

// The result points into the given list, so it is valid only as long as that list lives unchanged.
// Null means the kind is absent, while an empty block gives a pointer to an empty vector.
const std::vector<BYTE>* FindKind(const std::vector<umbrel::LocalBlock>& blocks, ULONG kind) {
  for (const umbrel::LocalBlock& b : blocks) {
    if (b.kind == kind) return &b.data;
  }
  return nullptr;
}

}  // namespace

// A head whose zero field is set is refused before anything is touched. The trailing WORD is
// accepted and ignored, as in the other two overloads.
ULONG AppendExtData(UMBREL* drawing, UMBRELOBJ* obj, UMBRELEXT_HEAD head, const void* data, WORD) {
  if (head.zero != 0) return UMBREL_NONE;
  return Put(drawing, obj, head.kind, data, head.size);
}

ULONG AppendExtData(UMBREL* drawing, UMBRELOBJ* obj, WORD zero, WORD size, ULONG kind, const void* data, WORD) {
  if (zero != 0) return UMBREL_NONE;
  return Put(drawing, obj, kind, data, size);
}

ULONG AppendExtData(UMBREL* drawing, UMBRELOBJ* obj, ULONG kind, const void* data, std::size_t size, WORD) {
  return Put(drawing, obj, kind, data, size);
}

UMBRELEXTTOP::UMBRELEXTTOP() = default;
UMBRELEXTTOP::~UMBRELEXTTOP() = default;
int UMBRELEXTTOP::GetCount() const { return static_cast<int>(blocks_.size()); }
// -1 stands for an index out of range; valid results are block numbers, which CreateUmbrelExt
// takes.
long UMBRELEXTTOP::GetAt(int i) const {
  return i >= 0 && i < GetCount() ? static_cast<long>(blocks_[static_cast<std::size_t>(i)]) : -1;
}

UMBRELEXTTOP* UmbrelAccess::NewTop(UMBREL* u, std::vector<ULONG> blocks) {
  auto* top = new UMBRELEXTTOP();
  top->umbrel_ = u;
  top->blocks_ = std::move(blocks);
  return top;
}

// Works for stored objects alone, since the blocks of a new one have no numbers yet. The list is a
// copy of the numbers at the time of the call, so blocks added later do not show up in it.
UMBRELEXTTOP* CreateUmbrelExtTop(UMBREL* drawing, UMBRELOBJ* obj) {
  if (Locate(drawing, obj) != Where::kStored) return nullptr;
  const umbrel::Slot& slot = UmbrelAccess::Store(drawing)->slots[obj->GetNo()];
  if (!slot.more || slot.more->ext.empty()) return nullptr;
  try {
    return UmbrelAccess::NewTop(drawing, slot.more->ext);
  } catch (...) {
    return nullptr;
  }
}

// Only the head's kind is compared; its size plays no part. The first match in list order wins,
// and -1 means none.
long SerchExtData(UMBRELEXTTOP* list, UMBRELEXT_HEAD head) {
  if (!list) return -1;
  const UmbrelStore* s = UmbrelAccess::Store(UmbrelAccess::TopUmbrel(list));
  if (!s) return -1;
  for (ULONG b : UmbrelAccess::TopBlocks(list)) {
    // The numbers were copied earlier, so each is checked against the store's present size before
    // it is used as an index.
    if (b < s->blocks.size() && s->blocks[b].kind == head.kind) return static_cast<long>(b);
  }
  return -1;
}

UMBRELEXT::UMBRELEXT() = default;
UMBRELEXT::~UMBRELEXT() = default;

int UMBRELEXT::GetHead(UMBRELEXT_HEAD* head) {
  if (!head) return 0;
  *head = head_;
  return 1;
}

// Copies as much as fits and returns that count: a 10-byte block read into a 4-byte buffer gives
// its first 4 bytes and the result 4.
int UMBRELEXT::GetData(void* buf, std::size_t size) {
  if (!buf) return 0;
  std::size_t n = std::min(size, data_.size());
  if (n > 0) std::memcpy(buf, data_.data(), n);
  return static_cast<int>(n);
}

UMBRELEXT* UmbrelAccess::NewExt(ULONG kind, const std::vector<BYTE>& data) {
  auto* ext = new UMBRELEXT();
  ext->head_.size = static_cast<WORD>(data.size());
  ext->head_.kind = kind;
  ext->data_ = data;
  return ext;
}

UMBRELEXT* CreateUmbrelExt(UMBREL* drawing, long number) {
  const UmbrelStore* s = UmbrelAccess::Store(drawing);
  // The sign is tested before the cast, because a negative number cast to size_t would turn into a
  // huge index.
  if (!s || number < 0 || static_cast<std::size_t>(number) >= s->blocks.size()) return nullptr;
  const umbrel::Block& b = s->blocks[static_cast<std::size_t>(number)];
  // A block goes out of reach together with its owner: once the owning object is no longer live,
  // its number gives null.
  if (!IsLive(*s, b.owner)) return nullptr;
  try {
    return UmbrelAccess::NewExt(b.kind, b.data);
  } catch (...) {
    return nullptr;
  }
}

// The source's blocks are copied into a local list before the first write, so source and target
// may share a store. Target blocks of the same kind are replaced, those of other kinds stay.
int CopyExtData(UMBREL* fromDrawing, UMBRELOBJ* from, UMBREL* toDrawing, UMBRELOBJ* to) {
  if (Locate(toDrawing, to) == Where::kNone) return 0;
  try {
    std::vector<umbrel::LocalBlock> blocks;
    if (!Blocks(fromDrawing, from, &blocks)) return 0;
    for (const umbrel::LocalBlock& b : blocks) {
      // An empty block may hand over a null pointer here, which Put accepts because the size is 0.
      if (Put(toDrawing, to, b.kind, b.data.data(), b.data.size()) == UMBREL_NONE) return 0;
    }
  } catch (...) {
    return 0;
  }
  return 1;
}

// Follows the first/next chain of the group, so only direct children are reached; a child that is
// itself a group does not pass the blocks on.
int CopyExtChildData(UMBREL* drawing, UMBRELOBJ* group, int mode) {
  if (Locate(drawing, group) != Where::kStored) return 0;
  UmbrelStore* s = UmbrelAccess::Store(drawing);
  try {
    std::vector<umbrel::LocalBlock> blocks;
    // Taken as copies ahead of the loop, since PutBlock changes the store while the blocks are
    // still being read.
    Blocks(drawing, group, &blocks);
    ULONG no = group->GetNo();
    for (ULONG c = s->slots[no].first; c != UMBREL_NONE; c = s->slots[c].next) {
      if (!s->slots[c].live) continue;
      for (const umbrel::LocalBlock& b : blocks) {
        // With mode 0 a child keeps its own block of that kind; with another mode the group's
        // block replaces it.
        if (!mode && umbrel::FindBlock(*s, c, b.kind) != UMBREL_NONE) continue;
        umbrel::PutBlock(*s, c, b.kind, b.data.data(), b.data.size());
      }
    }
  } catch (...) {
    return 0;
  }
  return 1;
}

// Stores the struct byte for byte as one block of kind UMBRELEXT_CONT, which GetContDataEx reads
// back the same way.
int SetContData(UMBREL* drawing, UMBRELELM* elm, UmbrelExtContData* data) {
  if (!data) return 0;
  return Put(drawing, elm, UMBRELEXT_CONT, data, sizeof *data) != UMBREL_NONE;
}

// Bit 1 means that the block exists, bit 2 that its value is set as well. The result tests bit 2
// when mode is 1 and bit 1 otherwise. Without a block, *data receives a default-made struct, and
// both out pointers may be null.
int GetContDataEx(UMBREL* drawing, UMBRELELM* elm, UmbrelExtContData* data, int mode, ULONG* flags) {
  UmbrelExtContData found;
  ULONG bits = 0;
  try {
    std::vector<umbrel::LocalBlock> blocks;
    if (Blocks(drawing, elm, &blocks)) {
      const std::vector<BYTE>* d = FindKind(blocks, UMBRELEXT_CONT);
      if (d) {
        bits |= 1;
        // The smaller size counts: a shorter block leaves the remaining fields at their defaults,
        // and the tail of a longer one is ignored.
        std::memcpy(&found, d->data(), std::min(d->size(), sizeof found));
        double none = UMBREL_NOVALUE;
        // Compared bit for bit and not with !=, so that exactly the pattern of UMBREL_NOVALUE
        // counts as unset.
        if (std::memcmp(&found.value, &none, sizeof none) != 0) bits |= 2;
      }
    }
  } catch (...) {
    // A failure halfway must not leave a mix of flags and data, so both go back to "nothing
    // found".
    bits = 0;
    found = UmbrelExtContData();
  }
  if (data) *data = found;
  if (flags) *flags = bits;
  return mode == 1 ? (bits & 2) != 0 : (bits & 1) != 0;
}

int GetContData(UMBREL* drawing, UMBRELELM* elm, UmbrelExtContData* data) {
  return GetContDataEx(drawing, elm, data, 0, nullptr);
}
