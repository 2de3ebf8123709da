// An editable copy of a dialog template. A style bit written into the
// template before the dialog is created costs nothing; the same bit changed
// on a live window is a round trip through the window manager (under Wine,
// through its server and the X display), and start-up paid for some twenty.
// The compiled templates stay as they are: only the copy changes.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

namespace ui {

class DialogTemplate {
 public:
  // A copy of original, a template in either form (DIALOG or DIALOGEX), read
  // as the program's own resources are: trusted to be well formed.
  explicit DialogTemplate(const DLGTEMPLATE* original);

  // The copy, or nullptr when original was.
  const DLGTEMPLATE* Get() const;

  // The dialog's own extended style gains bits.
  void AddExStyle(DWORD bits);

  // The control numbered controlId: style loses clear, then gains set. False
  // when the template has no such control.
  bool ChangeStyle(int controlId, DWORD clear, DWORD set);
  bool AddExStyle(int controlId, DWORD bits);

 private:
  struct Item {
    int id;
    std::size_t style;    // byte offsets of the two style words in the copy
    std::size_t exStyle;
  };

  void Read();
  DWORD& Word(std::size_t offset);
  const Item* Find(int controlId) const;

  const DLGTEMPLATE* original_;
  std::vector<DWORD> bytes_;  // DWORD units keep the copy aligned as templates must be
  std::size_t dialogExStyle_ = 0;
  std::vector<Item> items_;
};

}  // namespace ui
