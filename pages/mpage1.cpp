#include "pages/mpage1.h"

#include "settings/option_table.h"
#include "settings/settings_store.h"
#include "ui/keyboard.h"

namespace {

// Marks an option that ShapeTemplate made a plain radio button, then makes it
// automatic for the user's clicks. Checking an automatic radio button makes it
// walk its whole group to clear the others: under Wine that walk costs about
// 3 ms an option, some 25 ms for the eight defaults, and on a new page it
// finds nothing to clear. A plain radio button takes its mark and leaves its
// group alone. The mark, and the tab stop that checking a radio button adds,
// end up as they would otherwise.
void MarkFreshOption(HWND option) {
  SendMessageW(option, BM_SETCHECK, BST_CHECKED, 0);
  const LONG_PTR style = GetWindowLongPtrW(option, GWL_STYLE);
  SetWindowLongPtrW(option, GWL_STYLE, (style & ~BS_TYPEMASK) | BS_AUTORADIOBUTTON);
}

}  // namespace

// The templates give the options neither tab stops nor groups of their own, so
// by default the keyboard cannot reach them. Each frame becomes a group for
// the arrow keys that starts at its first option (the frame's group box,
// which also starts a group in the template, is left in one of its own), and
// its chosen option carries the frame's one tab stop, as is usual for radio
// buttons; the page lets the dialog manager's keys into it. All of it is
// written into the template before the page exists: on the live page each
// bit would cost a round trip through the window manager.
void MPage1::ShapeTemplate(ui::DialogTemplate& copy) const {
  copy.AddExStyle(WS_EX_CONTROLPARENT);
  for (const camtune::SettingInfo& frame : camtune::kSettings) {
    for (const camtune::OptionRow& option : camtune::kOptions) {
      if (option.setting == frame.setting && copy.ChangeStyle(option.controlId, 0, WS_GROUP)) {
        break;
      }
    }
  }
  for (const camtune::OptionRow& chosen : camtune::kOptions) {
    if (!chosen.isDefault) continue;
    for (const camtune::OptionRow& option : camtune::kOptions) {
      if (option.setting == chosen.setting) copy.ChangeStyle(option.controlId, WS_TABSTOP, 0);
    }
    // A plain radio button until OnInitDialog has marked it (MarkFreshOption).
    copy.ChangeStyle(chosen.controlId, BS_TYPEMASK, WS_TABSTOP | BS_RADIOBUTTON);
  }
}

// The tab stop stays on the frame's chosen option, so that Tab comes back to
// the user's choice. Checking a radio button moves it too on Windows and
// under Wine; doing it here keeps it from depending on that.
void MPage1::MoveTabStopTo(const camtune::OptionRow& chosen) {
  for (const camtune::OptionRow& option : camtune::kOptions) {
    if (option.setting != chosen.setting) continue;
    if (const HWND control = GetDlgItem(option.controlId)) {
      ui::SetTabStop(control, &option == &chosen);
    }
  }
}

// The store gets its defaults here rather than at program start, so that the
// marks on the page and the store agree from the moment the page exists.
BOOL MPage1::OnInitDialog() {
  Dialog::OnInitDialog();
  camtune::AssignDefaults();
  for (const camtune::OptionRow& option : camtune::kOptions) {
    if (option.isDefault) MarkFreshOption(GetDlgItem(option.controlId));
  }
  return TRUE;
}

// The option table is the click map: every click reaches OnOptionClicked, and
// the table says whether the control is an option and what it stores.
const ui::MessageMap& MPage1::GetMessageMap() const {
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommandRange<&MPage1::OnOptionClicked>(BN_CLICKED, 0, 0xFFFF),
  };
  static const ui::MessageMap kMap{&Dialog::kMessageMap, kEntries};
  return kMap;
}

void MPage1::OnOptionClicked(int controlId) {
  if (const camtune::OptionRow* option = camtune::FindOption(controlId)) {
    camtune::ChooseOption(*option);
    MoveTabStopTo(*option);
  }
}
