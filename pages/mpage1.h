// The general page: the camera settings as groups of options, under the main
// window's single tab. A click on an option stores its value line at once.
#pragma once

#include "resource.h"
#include "settings/option_table.h"
#include "ui/dialog.h"

class MPage1 : public ui::Dialog {
 public:
  explicit MPage1(HWND parent = nullptr) : Dialog(IDD_PAGE_GENERAL, parent) {}

 protected:
  void ShapeTemplate(ui::DialogTemplate& copy) const override;
  BOOL OnInitDialog() override;
  const ui::MessageMap& GetMessageMap() const override;

 private:
  void OnOptionClicked(int controlId);
  void MoveTabStopTo(const camtune::OptionRow& chosen);
};
