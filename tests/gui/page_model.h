// What the general page should show: its frames' options, the options checked
// at start, and the marks a sequence of clicks must leave. The facts come from
// the option table, which a resource test holds against the page's templates.
#pragma once

#include <windows.h>

#include <set>
#include <vector>

namespace camtune::gui {

// Each frame's options in template order, frames in page order (the
// English-text variant, which has all of them).
const std::vector<std::vector<int>>& FrameOptions();

// The options checked when the page opens.
const std::set<int>& DefaultMarks();

// The marks after these clicks from the start: a click checks its option and
// clears the others of its frame only.
std::set<int> MarksAfter(const std::vector<int>& clicks);

// The radio buttons on the page that are checked now.
std::set<int> CheckedOptions(HWND page);

}  // namespace camtune::gui
