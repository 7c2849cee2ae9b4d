/*
 * Implements the help context value and the stack that holds copies of it. Push and Pop both
 * answer with the depth after the call, and the getters hand out pointers into the stack's own
 * storage.
 */
#include "Wrenmel/help.h"

TKorvaHelpContext::TKorvaHelpContext() : m_nContextId(0), m_nIndex(0) {}

TKorvaHelpContext::TKorvaHelpContext(int contextId, const char* helpLibrary, int index, const char* title)
    : m_nContextId(contextId), m_strHelpLibrary(helpLibrary), m_nIndex(index), m_strTitle(title) {}

TKorvaHelpContext::TKorvaHelpContext(const TKorvaHelpContext& other) = default;
TKorvaHelpContext& TKorvaHelpContext::operator=(const TKorvaHelpContext& other) = default;
TKorvaHelpContext::~TKorvaHelpContext() = default;

bool TKorvaHelpContext::operator==(const TKorvaHelpContext& other) const {
  return m_nContextId == other.m_nContextId && m_nIndex == other.m_nIndex &&
         m_strHelpLibrary.Compare(other.m_strHelpLibrary) == 0 && m_strTitle.Compare(other.m_strTitle) == 0;
}

TKorvaHelpManager::TKorvaHelpManager() = default;
TKorvaHelpManager::~TKorvaHelpManager() = default;

// If copying fails for lack of memory the stack stays as it was, so an unchanged depth is the only
// sign that nothing was pushed.
int TKorvaHelpManager::Push(const TKorvaHelpContext& context) {
  try {
    m_stack.push_back(context);
  } catch (...) {
  }
  return GetCount();
}

int TKorvaHelpManager::Pop() {
  if (!m_stack.empty()) m_stack.pop_back();
  return GetCount();
}

// Use the pointer before the next Push, Pop or RemoveAll, which may invalidate it.
const TKorvaHelpContext* TKorvaHelpManager::GetAt(int index) const {
  return index >= 0 && index < GetCount() ? &m_stack[static_cast<std::size_t>(index)] : nullptr;
}

const TKorvaHelpContext* TKorvaHelpManager::GetTop() const { return m_stack.empty() ? nullptr : &m_stack.back(); }

void TKorvaHelpManager::RemoveAll() { m_stack.clear(); }
