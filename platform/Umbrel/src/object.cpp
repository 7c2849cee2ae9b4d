// The drawing, its change journal and snapshots, and the object tree
// operations.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>
#include <new>

#include "Umbrel/testing.h"
#include "figure.h"
#include "store.h"

using umbrel::IsLive;
using umbrel::IsLiveOf;
using umbrel::Slot;

namespace {

// Serials tell drawings apart, also one made where another was.
std::atomic<std::uint64_t> g_serials{0};

}  // namespace

// Defined here, where the store is a complete type, as destroying a unique_ptr to it needs.
UmbrelSnapshot::UmbrelSnapshot() = default;
UmbrelSnapshot::~UmbrelSnapshot() = default;

UmbrelStep::UmbrelStep() = default;
UmbrelStep::~UmbrelStep() = default;

// A step without a journal counts as empty.
bool UmbrelStep::IsEmpty() const { return !journal_ || umbrel::JournalEmpty(*journal_); }

UMBREL::UMBREL() : store_(std::make_unique<UmbrelStore>()) {
  // Numbers start at 1, and the atomic keeps them distinct when drawings are made on several
  // threads. Journals compare the serial, so a step of one drawing is refused by another.
  store_->serial = ++g_serials;
  umbrel::InitStore(*store_);
}

UMBREL::~UMBREL() = default;

// The pointer leads to the live record, and it stays valid over both kinds of Restore, which write
// into the same store.
UmbrelAttr* UMBREL::Attr() { return &store_->attr; }

int UMBREL::GetFontStyle(int font) {
  const UmbrelAttr& attr = store_->attr;
  // Both limits are needed: fontNum is plain data that callers can change through Attr(), and the
  // array has a fixed size. An unknown font gives 0, the same as a font with no flags.
  if (font < 0 || font >= attr.fontNum || font >= static_cast<int>(std::size(attr.font))) return 0;
  return attr.font[font].flag;
}

// The store keeps a raw pointer to the journal while open_ owns it. BeginJournal sets that pointer
// as its last act and the move into open_ cannot throw, so the store is never left pointing at a
// freed journal.
int UMBREL::OpenJournal() {
  if (open_) return 0;
  try {
    std::unique_ptr<UmbrelStep> step(new UmbrelStep());
    step->journal_ = std::make_unique<umbrel::Journal>();
    if (!umbrel::BeginJournal(*store_, *step->journal_, false)) return 0;
    open_ = std::move(step);
    return 1;
  } catch (...) {
    return 0;
  }
}

// On success the step moves into the drawing and the caller's pointer becomes null; on failure the
// caller keeps it.
int UMBREL::ResumeJournal(std::unique_ptr<UmbrelStep>& step) {
  if (open_ || !step || !step->journal_) return 0;
  try {
    if (!umbrel::BeginJournal(*store_, *step->journal_, true)) return 0;
  } catch (...) {
    return 0;
  }
  open_ = std::move(step);
  return 1;
}

std::unique_ptr<UmbrelStep> UMBREL::CloseJournal() {
  if (!open_) return nullptr;
  // The journal is detached from the store before the step goes to the caller, who may then
  // destroy it freely. The result can be a step for which IsEmpty() holds.
  umbrel::EndJournal(*store_, *open_->journal_);
  return std::move(open_);
}

bool UMBREL::IsJournalOpen() const { return open_ != nullptr; }

int UMBREL::Restore(UmbrelStep& step) {
  // An open journal has to be closed first, because its before-images belong to the present state.
  // A step that was put back is used up; a second call with it gives 0.
  if (open_ || !step.journal_) return 0;
  return umbrel::RestoreJournal(*store_, *step.journal_) ? 1 : 0;
}

std::unique_ptr<UmbrelSnapshot> UMBREL::Snapshot() const {
  try {
    std::unique_ptr<UmbrelSnapshot> snap(new UmbrelSnapshot());
    snap->store_ = std::make_unique<UmbrelStore>(*store_);
    // The copied pointer would lead to the live drawing's journal, which the snapshot does not
    // own.
    snap->store_->journal = nullptr;
    return snap;
  } catch (...) {
    return nullptr;
  }
}

// Works on a copy, so one snapshot can be restored many times, and whatever may run out of memory
// happens before the live store is touched.
int UMBREL::Restore(const UmbrelSnapshot& snapshot) {
  if (!snapshot.store_ || open_) return 0;
  try {
    // Into the same store, so that the attribute record stays where it was.
    UmbrelStore copy(*snapshot.store_);
    // The drawing keeps its own serial and gets a new stamp: with ticks at 12 both become 13.
    // Steps closed earlier then no longer match the stamp and are refused, as their images do not
    // fit the restored contents.
    copy.serial = store_->serial;
    copy.ticks = store_->ticks + 1;
    copy.stamp = copy.ticks;
    copy.journal = nullptr;
    // The countdown for forced failures belongs to the live drawing, not to the moment of the
    // snapshot.
    copy.failRecord = store_->failRecord;
    *store_ = std::move(copy);
    return 1;
  } catch (...) {
    return 0;
  }
}

int UMBREL::Serialize(std::vector<BYTE>* out) const {
  if (!out) return 0;
  try {
    // Built aside and swapped in, so that *out is unchanged on failure.
    std::vector<BYTE> bytes;
    umbrel::SerializeStore(*store_, bytes);
    out->swap(bytes);
    return 1;
  } catch (...) {
    return 0;
  }
}

namespace umbrel {

// With nth 1 the next attempt fails, with 3 the third; zero or less switches the failure off.
void FailAppendAt(UMBREL& drawing, int nth) { UmbrelAccess::FailAppend(&drawing) = nth > 0 ? nth : 0; }
void FailCreateAt(UMBREL& drawing, int nth) { UmbrelAccess::FailCreate(&drawing) = nth > 0 ? nth : 0; }
void FailExtAppendAt(UMBREL& drawing, int nth) { UmbrelAccess::FailExtAppend(&drawing) = nth > 0 ? nth : 0; }

void FailJournalAt(UMBREL& drawing, int nth) { UmbrelAccess::Store(&drawing)->failRecord = nth > 0 ? nth : 0; }

std::size_t StepBytes(const UmbrelStep& step) {
  const Journal* j = UmbrelAccess::StepJournal(&step);
  return sizeof step + (j ? JournalBytes(*j) : 0);
}

std::vector<IndexEntry> IndexEntries(UMBREL& drawing) {
  std::vector<IndexEntry> out;
  UmbrelStore& s = *UmbrelAccess::Store(&drawing);
  try {
    // Elements still waiting in the queue are in no grid yet, so the index is settled before it is
    // read.
    SettleIndex(s);
    for (const auto& [page, grid] : s.grids) {
      for (const Grid::Item& it : grid.Items()) {
        out.push_back(IndexEntry{page, it.id, it.box.x1, it.box.y1, it.box.x2, it.box.y2});
      }
    }
    // A grid gives its entries in no fixed order; sorting by page and then element makes two
    // results comparable.
    std::sort(out.begin(), out.end(), [](const IndexEntry& a, const IndexEntry& b) {
      return a.page != b.page ? a.page < b.page : a.elm < b.elm;
    });
  } catch (...) {
    out.clear();
  }
  return out;
}

}  // namespace umbrel

// Counts down and fires once: from 3 the calls leave 2, 1 and 0, and the third returns true. At 0
// the first test answers false from then on.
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

// Picks the class from the slot's kind and, for elements, its code. The caller owns the result. No
// parent number is passed, so the constructors skip their parent check.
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
          // An element with a code not listed still gets an object, of the general element class.
          default: obj = new UMBRELELM(u, no, UMBREL_NONE, nullptr); break;
        }
        break;
      default:
        break;
    }
  } catch (...) {
    return nullptr;
  }
  // Constructors report failure through the status rather than by throwing, so a half-made object
  // is deleted here and callers see only null or a usable one.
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
  // The caller's record may be out of date, so the number must still be live and of the given
  // kind. The parent is compared only when one is given.
  if (!IsLiveOf(*store_, data.no, static_cast<BYTE>(data.kind))) return nullptr;
  if (data.parent != UMBREL_NONE && store_->slots[data.no].parent != data.parent) return nullptr;
  return MakeObject(this, data.no);
}

UMBRELELM* CreateElmObj(UMBREL* drawing, ULONG number) {
  const UmbrelStore* s = UmbrelAccess::Store(drawing);
  // The kind check comes first because the cast below holds only for elements.
  if (!s || !IsLiveOf(*s, number, UMBRELOBJ_ELEMENT)) return nullptr;
  return static_cast<UMBRELELM*>(MakeObject(drawing, number));
}

// Objects.

UMBRELOBJ::UMBRELOBJ(UMBREL* drawing, ULONG number, ULONG parentNo, BYTE kind, WORD code)
    : umbrel_(drawing), flag_(kind) {
  // Serves two uses. Without a number the object is new: an empty body with its code, ready for
  // Append. With a number it loads a copy of the stored record, after checking kind and, when
  // given, parent.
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
    // These are copies, so changes to the object reach the drawing only through Flush. A slot
    // without `more` leaves the division record at its defaults.
    body_->elm = slot.elm;
    if (slot.more) body_->div = slot.more->div;
    if (kind == UMBRELOBJ_ROOT) body_->root = s->root;
  } catch (...) {
    status_ = UMBRELST_MEMORY;
    return;
  }
  // Set last, so that an object whose loading failed does not carry the number.
  no_ = number;
}

UMBRELOBJ::~UMBRELOBJ() = default;

void UMBRELOBJ::ResetChild() { cursor_ = UMBREL_NONE; }

UMBRELOBJ* UMBRELOBJ::GetNextChild(int, int) {
  UmbrelStore* s = UmbrelAccess::Store(umbrel_);
  if (!s || status_ != UMBRELST_OK || no_ == UMBREL_NONE) return nullptr;
  ULONG c = umbrel::NextLiveChild(*s, no_, cursor_);
  if (c == UMBREL_NONE) return nullptr;
  // The cursor moves before the object is made, so that after a failed creation the next call goes
  // on to the following child. Null therefore can mean the end or a failure.
  cursor_ = c;
  return MakeObject(umbrel_, c);
}

int UMBRELOBJ::Remove() {
  UmbrelStore* s = UmbrelAccess::Store(umbrel_);
  // Number 0 is the root, which cannot be removed.
  if (!s || status_ != UMBRELST_OK || no_ == 0 || !IsLive(*s, no_)) return 0;
  try {
    // The root record's image first: the kill may take its division.
    if (s->root.curDivision != UMBREL_NONE) umbrel::EditRoot(*s);
    umbrel::Kill(*s, no_);
    // The current division may lie anywhere below what was removed, so the test is whether it
    // still lives, not whether it is this object.
    if (s->root.curDivision != UMBREL_NONE && !IsLive(*s, s->root.curDivision)) {
      umbrel::EditRoot(*s).curDivision = UMBREL_NONE;
    }
  } catch (...) {
    return 0;
  }
  return 1;
}

int UMBRELOBJ::Flush() {
  UmbrelStore* s = UmbrelAccess::Store(umbrel_);
  // The slot must still be live and of the object's kind. Pages have no record to write and simply
  // succeed.
  if (!s || status_ != UMBRELST_OK || !IsLive(*s, no_) || s->slots[no_].kind != flag_) return 0;
  try {
    switch (flag_) {
      case UMBRELOBJ_ROOT:
        umbrel::EditRoot(*s) = body_->root;
        break;
      case UMBRELOBJ_DIVISION: {
        UMBRELDIVISION_REC rec = body_->div;
        // Edit comes before any change to the slot, so that an open journal gets the state before
        // it.
        Slot& slot = umbrel::Edit(*s, no_);
        if (!slot.more) slot.more = std::make_unique<umbrel::SlotMore>();
        // An unchanged record skips the reindexing of the whole tree. The reindexing precedes the
        // write, so that if it throws the old matrix stays.
        if (std::memcmp(&slot.more->div, &rec, sizeof rec) != 0) {
          // Its elements' page boxes follow the matrix.
          umbrel::ReindexTree(*s, no_);
          slot.more->div = rec;
        }
        break;
      }
      case UMBRELOBJ_ELEMENT: {
        // A sub-block's children stay; an element does not become a
        // sub-block by a Flush (ToSubBlk does that).
        const Slot& slot = s->slots[no_];
        bool group = umbrel::IsGroup(slot);
        // A copy, so that the object's own body stays as it is and running out of memory here
        // leaves the slot untouched.
        umbrel::ElmBody body = body_->elm;
        if (group) {
          body.rec.code = DELMCODE_SUB;
          body.pts.clear();
          body.x.reset();
        }
        if (!group && body.rec.code == DELMCODE_SUB) body.rec.code = slot.elm.rec.code;
        // Both calls may throw and so come before the write; the body is then moved in without
        // copying.
        umbrel::Edit(*s, no_);
        umbrel::Reindex(*s, no_);
        s->slots.Raw(no_).elm = std::move(body);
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

// The permitted nesting is root, page, division, element; below an element only further elements
// may follow, and only when it is a group.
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
  // Only appending at the end is supported, written as position -1.
  if (!s || !child || child == this || position != -1 || status_ != UMBRELST_OK) return UMBREL_NONE;
  // The child must be new: of the same drawing and without a number. An object that was stored
  // once is refused here a second time.
  if (child->umbrel_ != umbrel_ || child->status_ != UMBRELST_OK || child->no_ != UMBREL_NONE) return UMBREL_NONE;
  if (!IsLive(*s, no_) || !Takes(s->slots[no_].kind, s->slots[no_], child->flag_)) return UMBREL_NONE;
  if (child->flag_ == UMBRELOBJ_ELEMENT && child->body_->elm.rec.code == 0) return UMBREL_NONE;  // no kind
  // Asked after the argument checks, so that refused arguments do not use up the countdown.
  if (UmbrelAccess::AppendFails(umbrel_)) return UMBREL_NONE;
  ULONG no = UMBREL_NONE;
  std::size_t blocks = s->blocks.size();
  try {
    // The parent's and its last child's before-images first: refused when
    // they cannot be recorded.
    umbrel::Edit(*s, no_);
    if (s->slots[no_].last != UMBREL_NONE) umbrel::Edit(*s, s->slots[no_].last);
    no = umbrel::NewSlot(*s, child->flag_);
    // A new slot needs no before-image, since putting a step back drops every slot past its
    // slotBase.
    Slot& slot = s->slots.Raw(no);
    UmbrelObjBody& body = *child->body_;
    if (child->flag_ == UMBRELOBJ_ELEMENT) slot.elm = body.elm;
    if (child->flag_ == UMBRELOBJ_DIVISION) slot.More().div = body.div;
    for (const umbrel::LocalBlock& b : body.ext) umbrel::PutBlock(*s, no, b.kind, b.data.data(), b.data.size());
    umbrel::Reindex(*s, no);
    // Linking comes last, so that a failure in the steps before it leaves no parent or sibling
    // pointing at the slot dropped below.
    umbrel::LinkLast(*s, no_, no);
  } catch (...) {
    // Undo the partial store: the new slot is the last one, not linked.
    if (no != UMBREL_NONE && no + 1 == s->slots.size()) umbrel::DropLastSlot(*s);
    // Cuts off the extension blocks that were stored before the failure, back to the count taken
    // at the start.
    s->blocks.resize(blocks);
    return UMBREL_NONE;
  }
  // The store has the extension blocks now. With its number the child stands for the stored
  // object, and its child cursor starts from the beginning.
  child->body_->ext.clear();
  child->no_ = no;
  child->cursor_ = UMBREL_NONE;
  return no;
}

int UMBRELOBJ::Select(UmbrelSelData*) { return 0; }
int UMBRELOBJ::Cut(UmbrelObjFuncData*) { return 0; }

// The root is always slot 0 and has no parent to check.
UMBRELROOT::UMBRELROOT(UMBREL* drawing) : UMBRELOBJ(drawing, 0, UMBREL_NONE, UMBRELOBJ_ROOT, 0) {}
// Points into the object's own copy; Flush writes it back. Null when the body could not be
// allocated.
UMBRELROOT_REC* UMBRELROOT::GetRec() { return body_ ? &body_->root : nullptr; }
// Answers from the object's copy, so a later change of the drawing's current division does not
// show here.
ULONG UMBRELROOT::GetCurDivisionNo() const { return body_ ? body_->root.curDivision : UMBREL_NONE; }

UMBRELPAGE::UMBRELPAGE(UMBREL* drawing, ULONG number, ULONG parentNo, UMBRELOBJ*)
    : UMBRELOBJ(drawing, number, parentNo, UMBRELOBJ_PAGE, 0) {}

int UMBRELPAGE::GetOrder() const {
  const UmbrelStore* s = UmbrelAccess::Store(umbrel_);
  // The order is looked up in the store at each call rather than kept, as adding or removing pages
  // can shift it.
  return s ? umbrel::PageOrder(*s, no_) : -1;
}

UMBRELDIVISION::UMBRELDIVISION(UMBREL* drawing, ULONG number, ULONG parentNo, UMBRELOBJ*)
    : UMBRELOBJ(drawing, number, parentNo, UMBRELOBJ_DIVISION, 0) {}

UMBRELDIVISION_REC* UMBRELDIVISION::GetRec() { return body_ ? &body_->div : nullptr; }

MTRX UMBRELDIVISION::GetMtrx() const {
  // Without the flag the stored matrix is ignored and a default MTRX returned.
  if (!body_ || !(body_->div.flag & UMBRELDIV_MTRX)) return MTRX();
  return body_->div.mtrx;
}
