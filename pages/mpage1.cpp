#include "pages/mpage1.h"

#include "settings/option_table.h"

// The store gets its defaults here rather than at program start, so that the
// marks on the page and the store agree from the moment the page exists.
BOOL MPage1::OnInitDialog() {
  Dialog::OnInitDialog();
  camtune::AssignDefaults();
  for (const camtune::OptionRow& option : camtune::kOptions) {
    if (option.isDefault) {
      SendMessageW(GetDlgItem(option.controlId), BM_SETCHECK, BST_CHECKED, 0);
    }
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
  }
}
