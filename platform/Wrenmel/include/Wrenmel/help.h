// The host's help manager: a stack of help contexts. A running command pushes
// the context of its plug-in; the host shows help for the context on top.
// The stack is the record the headless host reads.
#pragma once

#include <vector>

#include "mfc/string.h"
#include "win/export.h"

// One help context: an id, the help library (the component's own file), an
// index into it and a title. A plain value: copies are independent.
class PLATFORM_API TKorvaHelpContext {
 public:
  TKorvaHelpContext();
  // NULL texts are empty.
  TKorvaHelpContext(int contextId, const char* helpLibrary, int index, const char* title);
  TKorvaHelpContext(const TKorvaHelpContext& other);
  TKorvaHelpContext& operator=(const TKorvaHelpContext& other);
  ~TKorvaHelpContext();

  int GetContextId() const { return m_nContextId; }
  const char* GetHelpLibrary() const { return m_strHelpLibrary; }
  int GetIndex() const { return m_nIndex; }
  const char* GetTitle() const { return m_strTitle; }
  bool operator==(const TKorvaHelpContext& other) const;

 private:
  int m_nContextId;
  CString m_strHelpLibrary;
  int m_nIndex;
  CString m_strTitle;
};

class PLATFORM_API TKorvaHelpManager {
 public:
  TKorvaHelpManager();
  ~TKorvaHelpManager();
  TKorvaHelpManager(const TKorvaHelpManager&) = delete;
  TKorvaHelpManager& operator=(const TKorvaHelpManager&) = delete;

  // Copies the context onto the stack; the new depth.
  int Push(const TKorvaHelpContext& context);
  // Removes the top context; the new depth (0 when it was empty).
  int Pop();
  int GetCount() const { return static_cast<int>(m_stack.size()); }
  // The context at `index` (0 the bottom), or NULL.
  const TKorvaHelpContext* GetAt(int index) const;
  // The top context, or NULL.
  const TKorvaHelpContext* GetTop() const;
  void RemoveAll();

 private:
  std::vector<TKorvaHelpContext> m_stack;
};
