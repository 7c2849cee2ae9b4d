// The main frames a command function's CreateMainFrame builds (the condition
// sheet with its pages, or a frame with one form) and the condition INI.
//
// Settings live in the command's condition INI (Bormel_GetJknIniFileName),
// one section per command. They are read when the object that holds them is
// built (a sheet, in its constructor, before it adds pages) or opened (a page
// or form, ReadSettings), and written when its window is destroyed (a sheet,
// WriteSettings after the host's sheet handling, during which the pages have
// written theirs; a page or form, WriteSettings) — also when the run is
// cancelled. A missing file or key gives the default; failed writes are not
// noticed.
#pragma once

#include <utility>

#include "Bormel/bormel.h"
#include "command/condition_ini.h"

// A condition sheet. A plug-in's sheet reads its sheet-level settings in its
// constructor and adds its pages in the order they are cycled (AddNewPage).
class CConditionSheet : public CKCadSheet {
 public:
  CConditionSheet(CKCadGcsr* cursor, CWnd* parent);
  ~CConditionSheet() override;
  // The host's, then 1 whatever that gave.
  BOOL OnInitDialog() override;

 protected:
  // Allocates a page with `args` and adds it to the sheet, which owns it
  // from then on; NULL, and nothing added, when it cannot be made.
  template <class Page, class... Args>
  Page* AddNewPage(Args&&... args) {
    Page* page = nullptr;
    try {
      page = new Page(std::forward<Args>(args)...);
      AddPage(page);
    } catch (...) {
      delete page;
      return nullptr;
    }
    return page;
  }

  // Writes the sheet-level settings when the window is destroyed, after the
  // host's sheet handling.
  virtual void WriteSettings() {}
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()
};

// A frame with one form: when the frame's dialog is initialised it makes the
// form (NewForm), creates its window and shows it as the client form; the
// frame owns it from then on.
class CConditionFrame : public CKCadFrame {
 public:
  CConditionFrame(CKCadGcsr* cursor, CWnd* parent);
  ~CConditionFrame() override;
  // The host's, then the form; 1.
  BOOL OnInitDialog() override;

 protected:
  // The form, allocated with this frame as its parent; NULL when it cannot
  // be made (the frame then shows none).
  virtual CKCadForm* NewForm() = 0;
};
