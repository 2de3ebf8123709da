/*
 * Works out from the option table which options should be marked after a series of clicks, and
 * reads from the live page which ones are. Tests compare the two sets. The table lists are built
 * on first use and then shared.
 */
#include "page_model.h"

#include <algorithm>

#include "settings/option_table.h"
#include "user_input.h"
#include "window_find.h"

namespace camtune::gui {

const std::vector<std::vector<int>>& FrameOptions() {
  static const std::vector<std::vector<int>> frames = [] {
    std::vector<std::vector<int>> byFrame;
    // A setting without options still gets an empty list, so positions here match those in
    // kSettings.
    for (const SettingInfo& frame : kSettings) {
      std::vector<int>& options = byFrame.emplace_back();
      for (const OptionRow& option : kOptions) {
        if (option.setting == frame.setting) options.push_back(option.controlId);
      }
    }
    return byFrame;
  }();
  return frames;
}

const std::set<int>& DefaultMarks() {
  static const std::set<int> marks = [] {
    std::set<int> defaults;
    for (const OptionRow& option : kOptions) {
      if (option.isDefault) defaults.insert(option.controlId);
    }
    return defaults;
  }();
  return marks;
}

std::set<int> MarksAfter(const std::vector<int>& clicks) {
  std::set<int> marks = DefaultMarks();
  for (int clicked : clicks) {
    for (const auto& frame : FrameOptions()) {
      // One choice per frame: a click clears its whole frame, default included, before marking
      // itself. A number found in no frame changes nothing.
      if (std::find(frame.begin(), frame.end(), clicked) == frame.end()) continue;
      for (int option : frame) marks.erase(option);
      marks.insert(clicked);
    }
  }
  return marks;
}

std::set<int> CheckedOptions(HWND page) {
  std::set<int> checked;
  for (HWND child : ChildWindows(page)) {
    // The button type is a number in the low style bits, not a flag, so it is masked and compared
    // whole. Group boxes are of class Button too.
    const auto type = GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK;
    if (ClassName(child) != L"Button" || type != BS_AUTORADIOBUTTON) continue;
    const int id = GetDlgCtrlID(child);
    if (IsChecked(page, id)) checked.insert(id);
  }
  return checked;
}

}  // namespace camtune::gui
