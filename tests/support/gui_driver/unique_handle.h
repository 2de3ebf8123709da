// Kernel handles closed by their owner.
#pragma once

#include <windows.h>

#include <memory>

namespace camtune::gui {

struct HandleCloser {
  void operator()(HANDLE handle) const {
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

}  // namespace camtune::gui
