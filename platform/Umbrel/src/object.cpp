// The drawing, its undo snapshots and the object tree operations.
#include <new>

#include "Umbrel/testing.h"

#include "figure.h"
#include "store.h"

using umbrel::IsLive;
using umbrel::IsLiveOf;
using umbrel::Slot;

UmbrelSnapshot::UmbrelSnapshot() = default;
UmbrelSnapshot::~UmbrelSnapshot() = default;

UMBREL::UMBREL() : store_(std::make_unique<UmbrelStore>()) { umbrel::InitStore(*store_); }
UMBREL::~UMBREL() = default;

UmbrelAttr* UMBREL::Attr() { return &store_->attr; }

std::unique_ptr<UmbrelSnapshot> UMBREL::Snapshot() const {
  try {
    std::unique_ptr<UmbrelSnapshot> snap(new UmbrelSnapshot());
    snap->store_ = std::make_unique<UmbrelStore>(*store_);
    return snap;
  } catch (...) {
    return nullptr;
  }
}

int UMBREL::Restore(const UmbrelSnapshot& snapshot) {
  if (!snapshot.store_) return 0;
  try {
    // Into the same store, so that the attribute record stays where it was.
    UmbrelStore copy(*snapshot.store_);
    *store_ = std::move(copy);
    return 1;
  } catch (...) {
    return 0;
  }
}

int UMBREL::Serialize(std::vector<BYTE>* out) const {
  if (!out) return 0;
  try {
    std::vector<BYTE> bytes;
    umbrel::SerializeStore(*store_, bytes);
    out->swap(bytes);
    return 1;
  } catch (...) {
    return 0;
  }
}

namespace umbrel {

void FailAppendAt(UMBREL& drawing, int nth) { UmbrelAccess::FailAppend(&drawing) = nth > 0 ? nth : 0; }
void FailCreateAt(UMBREL& drawing, int nth) { UmbrelAccess::FailCreate(&drawing) = nth > 0 ? nth : 0; }
void FailExtAppendAt(UMBREL& drawing, int nth) { UmbrelAccess::FailExtAppend(&drawing) = nth > 0 ? nth : 0; }

}  // namespace umbrel

bool UmbrelAccess::AppendFails(UMBREL* u) {
  if (u->failAppend_ <= 0) return false;
  return --u->failAppend_ == 0;
}

bool UmbrelAccess::CreateFails(UMBREL* u) {
  if (u->failCreate_ <= 0) return false;
  return --u->failCreate_ == 0;
}

bool UmbrelAccess::ExtAppendFails(UMBREL* u) {
  if (!u || u->failExtAppend_ <= 0) return false;
  return --u->failExtAppend_ == 0;
}

namespace umbrel {

UMBRELOBJ* MakeObject(UMBREL* u, ULONG no) {
  const UmbrelStore* s = UmbrelAccess::Store(u);
  if (!s || !IsLive(*s, no)) return nullptr;
  const Slot& slot = s->slots[no];
  UMBRELOBJ* obj = nullptr;
  try {
    switch (slot.kind) {
      case UMBRELOBJ_ROOT:
        obj = new UMBRELROOT(u);
        break;
      case UMBRELOBJ_PAGE:
        obj = new UMBRELPAGE(u, no, UMBREL_NONE, nullptr);
        break;
      case UMBRELOBJ_DIVISION:
        obj = new UMBRELDIVISION(u, no, UMBREL_NONE, nullptr);
        break;
      case UMBRELOBJ_ELEMENT:
        switch (slot.elm.rec.code) {
          case DELMCODE_SUB: obj = new DELM_SUB(u, no, UMBREL_NONE, nullptr); break;
          case DELMCODE_SPCLN: obj = new DELM_SPCLN(u, no, UMBREL_NONE, nullptr); break;
          case DELMCODE_PT: obj = new DELM_PT(u, no, UMBREL_NONE, nullptr); break;
          case DELMCODE_LN: obj = new DELM_LN(u, no, UMBREL_NONE, nullptr); break;
          case DELMCODE_PLN: obj = new DELM_PLN(u, no, UMBREL_NONE, nullptr); break;
          case DELMCODE_CRL: obj = new DELM_CRL(u, no, UMBREL_NONE, nullptr); break;
          case DELMCODE_ARC: obj = new DELM_ARC(u, no, UMBREL_NONE, nullptr); break;
          case DELMCODE_ARROWLN:
          case DELMCODE_ARROWARC:
          case DELMCODE_ARROWPLN: obj = new DELM_ARROWPLN(u, no, UMBREL_NONE, nullptr); break;
          case DELMCODE_STR: obj = new DELM_STR(u, no, UMBREL_NONE, nullptr); break;
          case DELMCODE_SPL: obj = new DELM_SPL(u, no, UMBREL_NONE, nullptr); break;
          case DELMCODE_BZR: obj = new DELM_BZR(u, no, UMBREL_NONE, nullptr); break;
          default: obj = new UMBRELELM(u, no, UMBREL_NONE, nullptr); break;
        }
        break;
      default:
        break;
    }
  } catch (...) {
    return nullptr;
  }
  if (obj && obj->GetStatus() != UMBRELST_OK) {
    delete obj;
    obj = nullptr;
  }
  return obj;
}

}  // namespace umbrel

using umbrel::MakeObject;

UMBRELPAGE* UMBREL::CreatePageObjFromOrder(unsigned short order) {
  ULONG page = umbrel::PageAt(*store_, order);
  return page == UMBREL_NONE ? nullptr : static_cast<UMBRELPAGE*>(MakeObject(this, page));
}

UMBRELOBJ* UMBREL::CreateObj(const UMBRELOBJ_DATA& data, int mode) {
  if (!IsLiveOf(*store_, data.no, static_cast<BYTE>(data.kind))) return nullptr;
  if (data.parent != UMBREL_NONE && store_->slots[data.no].parent != data.parent) return nullptr;
  return MakeObject(this, data.no);
}

UMBRELELM* CreateElmObj(UMBREL* drawing, ULONG number) {
  const UmbrelStore* s = UmbrelAccess::Store(drawing);
  if (!s || !IsLiveOf(*s, number, UMBRELOBJ_ELEMENT)) return nullptr;
  return static_cast<UMBRELELM*>(MakeObject(drawing, number));
}

// Objects.

UMBRELOBJ::UMBRELOBJ(UMBREL* drawing, ULONG number, ULONG parentNo, BYTE kind, WORD code)
    : umbrel_(drawing), flag_(kind) {
  try {
    body_ = std::make_unique<UmbrelObjBody>();
  } catch (...) {
    status_ = UMBRELST_MEMORY;
    return;
  }
  body_->elm.rec.code = code;
  UmbrelStore* s = UmbrelAccess::Store(drawing);
  if (!s) {
    status_ = UMBRELST_NODRAWING;
    return;
  }
  if (UmbrelAccess::CreateFails(drawing)) {
    status_ = UMBRELST_FAILED;
    return;
  }
  if (number == UMBREL_NONE) return;
  if (!IsLive(*s, number)) {
    status_ = UMBRELST_NOOBJECT;
    return;
  }
  const Slot& slot = s->slots[number];
  if (slot.kind != kind || (parentNo != UMBREL_NONE && slot.parent != parentNo)) {
    status_ = UMBRELST_KIND;
    return;
  }
  try {
    body_->elm = slot.elm;
    if (slot.more) body_->div = slot.more->div;
    if (kind == UMBRELOBJ_ROOT) body_->root = s->root;
  } catch (...) {
    status_ = UMBRELST_MEMORY;
    return;
  }
  no_ = number;
}

UMBRELOBJ::~UMBRELOBJ() = default;

void UMBRELOBJ::ResetChild() { cursor_ = UMBREL_NONE; }

UMBRELOBJ* UMBRELOBJ::GetNextChild(int, int) {
  UmbrelStore* s = UmbrelAccess::Store(umbrel_);
  if (!s || status_ != UMBRELST_OK || no_ == UMBREL_NONE) return nullptr;
  ULONG c = umbrel::NextLiveChild(*s, no_, cursor_);
  if (c == UMBREL_NONE) return nullptr;
  cursor_ = c;
  return MakeObject(umbrel_, c);
}

int UMBRELOBJ::Remove() {
  UmbrelStore* s = UmbrelAccess::Store(umbrel_);
  if (!s || status_ != UMBRELST_OK || no_ == 0 || !IsLive(*s, no_)) return 0;
  umbrel::Kill(*s, no_);
  if (s->root.curDivision != UMBREL_NONE && !IsLive(*s, s->root.curDivision)) s->root.curDivision = UMBREL_NONE;
  return 1;
}

int UMBRELOBJ::Flush() {
  UmbrelStore* s = UmbrelAccess::Store(umbrel_);
  if (!s || status_ != UMBRELST_OK || !IsLive(*s, no_) || s->slots[no_].kind != flag_) return 0;
  Slot& slot = s->slots[no_];
  try {
    switch (flag_) {
      case UMBRELOBJ_ROOT:
        s->root = body_->root;
        break;
      case UMBRELOBJ_DIVISION:
        slot.More().div = body_->div;
        umbrel::ReindexTree(*s, no_);
        break;
      case UMBRELOBJ_ELEMENT: {
        // A sub-block's children stay; an element does not become a
        // sub-block by a Flush (ToSubBlk does that).
        bool group = umbrel::IsGroup(slot);
        umbrel::ElmBody body = body_->elm;
        if (group) {
          body.rec.code = DELMCODE_SUB;
          body.pts.clear();
          body.x.reset();
        }
        if (!group && body.rec.code == DELMCODE_SUB) body.rec.code = slot.elm.rec.code;
        slot.elm = std::move(body);
        umbrel::Reindex(*s, no_);
        break;
      }
      default:
        break;
    }
  } catch (...) {
    return 0;
  }
  return 1;
}

namespace {

bool Takes(BYTE parentKind, const Slot& parent, BYTE childKind) {
  switch (parentKind) {
    case UMBRELOBJ_ROOT:
      return childKind == UMBRELOBJ_PAGE;
    case UMBRELOBJ_PAGE:
      return childKind == UMBRELOBJ_DIVISION;
    case UMBRELOBJ_DIVISION:
      return childKind == UMBRELOBJ_ELEMENT;
    case UMBRELOBJ_ELEMENT:
      return childKind == UMBRELOBJ_ELEMENT && umbrel::IsGroup(parent);
    default:
      return false;
  }
}

}  // namespace

ULONG UMBRELOBJ::Append(UMBRELOBJ* child, int position) {
  UmbrelStore* s = UmbrelAccess::Store(umbrel_);
  if (!s || !child || child == this || position != -1 || status_ != UMBRELST_OK) return UMBREL_NONE;
  if (child->umbrel_ != umbrel_ || child->status_ != UMBRELST_OK || child->no_ != UMBREL_NONE) return UMBREL_NONE;
  if (!IsLive(*s, no_) || !Takes(s->slots[no_].kind, s->slots[no_], child->flag_)) return UMBREL_NONE;
  if (child->flag_ == UMBRELOBJ_ELEMENT && child->body_->elm.rec.code == 0) return UMBREL_NONE;  // no kind
  if (UmbrelAccess::AppendFails(umbrel_)) return UMBREL_NONE;
  ULONG no = UMBREL_NONE;
  std::size_t blocks = s->blocks.size();
  try {
    no = umbrel::NewSlot(*s, child->flag_);
    Slot& slot = s->slots[no];
    UmbrelObjBody& body = *child->body_;
    if (child->flag_ == UMBRELOBJ_ELEMENT) slot.elm = body.elm;
    if (child->flag_ == UMBRELOBJ_DIVISION) slot.More().div = body.div;
    for (const umbrel::LocalBlock& b : body.ext) umbrel::PutBlock(*s, no, b.kind, b.data.data(), b.data.size());
    umbrel::LinkLast(*s, no_, no);
    umbrel::Reindex(*s, no);
  } catch (...) {
    // Undo the partial store: the new slot is the last one.
    if (no != UMBREL_NONE && no + 1 == s->slots.size()) {
      if (s->slots[no].parent != UMBREL_NONE) umbrel::Kill(*s, no);
      umbrel::Unindex(*s, no);
      s->slots.pop_back();
      s->refs.pop_back();
      s->refPage.pop_back();
    }
    s->blocks.resize(blocks);
    return UMBREL_NONE;
  }
  child->body_->ext.clear();
  child->no_ = no;
  child->cursor_ = UMBREL_NONE;
  return no;
}

int UMBRELOBJ::Select(UmbrelSelData*) { return 0; }
int UMBRELOBJ::Cut(UmbrelObjFuncData*) { return 0; }

UMBRELROOT::UMBRELROOT(UMBREL* drawing) : UMBRELOBJ(drawing, 0, UMBREL_NONE, UMBRELOBJ_ROOT, 0) {}
UMBRELROOT_REC* UMBRELROOT::GetRec() { return body_ ? &body_->root : nullptr; }
ULONG UMBRELROOT::GetCurDivisionNo() const { return body_ ? body_->root.curDivision : UMBREL_NONE; }

UMBRELPAGE::UMBRELPAGE(UMBREL* drawing, ULONG number, ULONG parentNo, UMBRELOBJ*)
    : UMBRELOBJ(drawing, number, parentNo, UMBRELOBJ_PAGE, 0) {}

int UMBRELPAGE::GetOrder() const {
  const UmbrelStore* s = UmbrelAccess::Store(umbrel_);
  return s ? umbrel::PageOrder(*s, no_) : -1;
}

UMBRELDIVISION::UMBRELDIVISION(UMBREL* drawing, ULONG number, ULONG parentNo, UMBRELOBJ*)
    : UMBRELOBJ(drawing, number, parentNo, UMBRELOBJ_DIVISION, 0) {}

UMBRELDIVISION_REC* UMBRELDIVISION::GetRec() { return body_ ? &body_->div : nullptr; }

MTRX UMBRELDIVISION::GetMtrx() const {
  if (!body_ || !(body_->div.flag & UMBRELDIV_MTRX)) return MTRX();
  return body_->div.mtrx;
}
