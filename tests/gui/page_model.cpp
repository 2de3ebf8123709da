#include "page_model.h"

#include <algorithm>

#include "resource.h"
#include "user_input.h"
#include "window_find.h"

namespace camtune::gui {

const std::vector<std::vector<int>>& FrameOptions() {
  static const std::vector<std::vector<int>> frames = {
      {IDC_VIDEO_HIGHEST, IDC_VIDEO_2_7K, IDC_VIDEO_1080P60, IDC_VIDEO_1080P30, IDC_VIDEO_720P},
      {IDC_LOOP_OFF, IDC_LOOP_1MIN, IDC_LOOP_2MIN, IDC_LOOP_3MIN, IDC_LOOP_5MIN, IDC_LOOP_10MIN},
      {IDC_PHOTO_12M, IDC_PHOTO_8M, IDC_PHOTO_5M, IDC_PHOTO_3M, IDC_PHOTO_2M, IDC_PHOTO_1M},
      {IDC_AUDIO_ON, IDC_AUDIO_OFF},
      {IDC_AUTO_OFF_NO, IDC_AUTO_OFF_1MIN, IDC_AUTO_OFF_THIRD, IDC_AUTO_OFF_FOURTH},
      {IDC_LED_ON, IDC_LED_OFF},
      {IDC_FLICKER_50HZ, IDC_FLICKER_60HZ},
      {IDC_TIME_UPDATE_YES, IDC_TIME_UPDATE_NO},
  };
  return frames;
}

const std::set<int>& DefaultMarks() {
  static const std::set<int> marks = {IDC_VIDEO_HIGHEST,   IDC_LOOP_5MIN, IDC_AUDIO_ON,
                                      IDC_TIME_UPDATE_YES, IDC_PHOTO_12M, IDC_AUTO_OFF_1MIN,
                                      IDC_FLICKER_50HZ,    IDC_LED_ON};
  return marks;
}

std::set<int> MarksAfter(const std::vector<int>& clicks) {
  std::set<int> marks = DefaultMarks();
  for (int clicked : clicks) {
    for (const auto& frame : FrameOptions()) {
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
    const auto type = GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK;
    if (ClassName(child) != L"Button" || type != BS_AUTORADIOBUTTON) continue;
    const int id = GetDlgCtrlID(child);
    if (IsChecked(page, id)) checked.insert(id);
  }
  return checked;
}

}  // namespace camtune::gui
