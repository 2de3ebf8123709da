/*
 * Reads and drives controls that belong to another process. Queries and direct clicks go through
 * SendOrThrow, which waits for the answer up to a limit; keys, system commands and clicks that may
 * open a modal dialog go through PostOrThrow, which only queues them. Tab control messages carry
 * pointers that Windows does not translate between processes, so those functions open the target
 * process and exchange data through a RemoteBuffer. Failures surface as std::runtime_error, except
 * that FocusedWindow returns nullptr.
 */
#include "user_input.h"

#include <commctrl.h>

#include <stdexcept>

#include "settings/unique_handle.h"
#include "wait.h"

namespace camtune::gui {

namespace {

constexpr UINT kSendTimeoutMs = 5000;

// The return value of SendMessageTimeoutW tells only whether the window answered in time; the
// answer itself arrives in result, where zero is a valid value.
LRESULT SendOrThrow(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, kSendTimeoutMs, &result)) {
    throw std::runtime_error("window did not answer message " + std::to_string(message));
  }
  return static_cast<LRESULT>(result);
}

HWND ControlOrThrow(HWND dialog, int controlId) {
  HWND control = GetDlgItem(dialog, controlId);
  if (control == nullptr) throw std::runtime_error("no control " + std::to_string(controlId));
  return control;
}

void PostOrThrow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!PostMessageW(window, message, wParam, lParam)) {
    throw std::runtime_error("cannot post message " + std::to_string(message));
  }
}

// The key message's lParam: repeat count 1, the scan code, Alt held, and for a
// release the previous-state and transition bits.
LPARAM KeyData(UINT virtualKey, bool alt, bool release) {
  // With scan code 0x3E, a plain press gives 0x003E0001, a press with Alt 0x203E0001 and its
  // release 0xE03E0001.
  LPARAM data = 1 | (static_cast<LPARAM>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)) << 16);
  if (alt) data |= LPARAM{1} << 29;
  if (release) data |= (LPARAM{1} << 30) | (LPARAM{1} << 31);
  return data;
}

// Memory in another process, released with the object.
class RemoteBuffer {
 public:
  // The process handle is borrowed and must stay open until the destructor has freed the memory.
  // The address is valid only inside that process, so this side reaches the contents through Write
  // and Read and must not dereference it.
  RemoteBuffer(HANDLE process, size_t size)
      : process_(process),
        address_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE)) {
    if (address_ == nullptr) throw std::runtime_error("VirtualAllocEx failed");
  }
  ~RemoteBuffer() { VirtualFreeEx(process_, address_, 0, MEM_RELEASE); }
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  void* Address() const { return address_; }
  void Write(const void* data, size_t size) const {
    if (!WriteProcessMemory(process_, address_, data, size, nullptr)) {
      throw std::runtime_error("WriteProcessMemory failed");
    }
  }
  void Read(void* data, size_t size) const {
    if (!ReadProcessMemory(process_, address_, data, size, nullptr)) {
      throw std::runtime_error("ReadProcessMemory failed");
    }
  }

 private:
  HANDLE process_;
  void* address_;
};

UniqueHandle OpenProcessOf(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  // VM_OPERATION is needed to allocate and free memory there, VM_READ and VM_WRITE to copy data
  // out and in.
  UniqueHandle process(
      OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId));
  if (!process) throw std::runtime_error("cannot open the window's process");
  return process;
}

// Uses two remote buffers: the item structure, and the text it points to. The structure is filled
// locally but its pszText holds the remote address, since the tab control follows that pointer in
// its own process.
std::wstring TabItemText(HWND tabControl, HANDLE process, int index) {
  constexpr size_t kMaxChars = 256;
  RemoteBuffer text(process, kMaxChars * sizeof(wchar_t));
  RemoteBuffer item(process, sizeof(TCITEMW));
  TCITEMW request{};
  request.mask = TCIF_TEXT;
  request.pszText = static_cast<wchar_t*>(text.Address());
  request.cchTextMax = kMaxChars;
  item.Write(&request, sizeof(request));
  if (!SendOrThrow(tabControl, TCM_GETITEMW, index, reinterpret_cast<LPARAM>(item.Address()))) {
    throw std::runtime_error("TCM_GETITEMW failed");
  }
  wchar_t buffer[kMaxChars] = {};
  text.Read(buffer, sizeof(buffer));
  // Guarantees a terminator even if the label fills the buffer, so at most 255 characters are
  // returned.
  buffer[kMaxChars - 1] = L'\0';
  return buffer;
}

}  // namespace

std::wstring Text(HWND window) {
  const auto length = SendOrThrow(window, WM_GETTEXTLENGTH);
  // WM_GETTEXT counts the terminating null in the buffer size but not in its result: a text of 5
  // characters needs 6 here, and the resize below cuts it back to 5.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const auto copied =
      SendOrThrow(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(copied));
  return text;
}

std::wstring ControlText(HWND dialog, int controlId) {
  return Text(ControlOrThrow(dialog, controlId));
}

bool IsChecked(HWND dialog, int controlId) {
  // A three-state box in its indeterminate state counts as not checked.
  return SendOrThrow(ControlOrThrow(dialog, controlId), BM_GETCHECK) == BST_CHECKED;
}

void Click(HWND dialog, int controlId) {
  SendOrThrow(ControlOrThrow(dialog, controlId), BM_CLICK);
}

void PostClick(HWND dialog, int controlId) {
  PostOrThrow(ControlOrThrow(dialog, controlId), BM_CLICK, 0, 0);
}

HWND FocusedWindow(HWND window) {
  GUITHREADINFO info{};
  // GetGUIThreadInfo fails unless the structure's size is filled in first.
  info.cbSize = sizeof(info);
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  if (!GetGUIThreadInfo(thread, &info)) return nullptr;
  return info.hwndFocus;
}

void PressKey(HWND window, UINT virtualKey, bool alt) {
  HWND focus = FocusedWindow(window);
  // When no window in the thread has the focus, the keys go to the given window itself.
  if (focus == nullptr) focus = window;
  const UINT down = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
  const UINT up = alt ? WM_SYSKEYUP : WM_KEYUP;
  PostOrThrow(focus, down, virtualKey, KeyData(virtualKey, alt, false));
  PostOrThrow(focus, up, virtualKey, KeyData(virtualKey, alt, true));
}

void WaitForPostedMessages(HWND editBox) {
  DWORD start = 0;
  DWORD end = 0;
  SendOrThrow(editBox, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const auto length = static_cast<DWORD>(SendOrThrow(editBox, WM_GETTEXTLENGTH));
  // The selection may have to move to position 1, and an edit control limits a selection to its
  // text, so in an empty one that position would never be reported.
  if (length < 2) throw std::runtime_error("the edit control needs a text to select in");
  // An empty selection at a place other than the present one.
  const DWORD mark = start == 0 && end == 0 ? 1 : 0;
  PostOrThrow(editBox, EM_SETSEL, mark, mark);
  const bool arrived = WaitUntil([&] {
    SendOrThrow(editBox, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                reinterpret_cast<LPARAM>(&end));
    return start == mark && end == mark;
  });
  if (!arrived) throw std::runtime_error("the posted messages were not taken");
}

HeldShift::HeldShift(HWND window)
    : ownThread_(GetCurrentThreadId()),
      targetThread_(GetWindowThreadProcessId(window, nullptr)) {
  // The input states must be joined before Shift is set, because SetKeyboardState changes only the
  // state the calling thread uses.
  if (!AttachThreadInput(ownThread_, targetThread_, TRUE)) {
    throw std::runtime_error("cannot share input state with the window's thread");
  }
  SetShift(true);
}

HeldShift::~HeldShift() {
  // Shift is released while the threads are still attached; after detaching, the change would no
  // longer reach the target thread.
  SetShift(false);
  AttachThreadInput(ownThread_, targetThread_, FALSE);
}

void HeldShift::SetShift(bool down) const {
  BYTE keys[256] = {};
  // The whole table is read first so that the other keys keep their state when it is written back.
  GetKeyboardState(keys);
  // The high bit, 0x80, marks a key as down. The general and the left Shift entries are set
  // together so that they agree.
  keys[VK_SHIFT] = keys[VK_LSHIFT] = down ? 0x80 : 0;
  SetKeyboardState(keys);
}

void PostSysCommand(HWND window, WPARAM command) {
  PostOrThrow(window, WM_SYSCOMMAND, command, 0);
}

void Sync(HWND window) {
  // WM_NULL does nothing in the window; only its answer matters.
  SendOrThrow(window, WM_NULL);
}

std::vector<std::wstring> TabItemTexts(HWND tabControl) {
  // Declared before the remote buffers that borrow it, so the handle is closed after they are
  // freed.
  const UniqueHandle process = OpenProcessOf(tabControl);
  const auto count = static_cast<int>(SendOrThrow(tabControl, TCM_GETITEMCOUNT));
  std::vector<std::wstring> texts;
  for (int index = 0; index < count; ++index) {
    texts.push_back(TabItemText(tabControl, process.get(), index));
  }
  return texts;
}

RECT TabItemRect(HWND tabControl, int index) {
  const UniqueHandle process = OpenProcessOf(tabControl);
  RemoteBuffer buffer(process.get(), sizeof(RECT));
  if (!SendOrThrow(tabControl, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(buffer.Address()))) {
    throw std::runtime_error("TCM_GETITEMRECT failed");
  }
  RECT rect{};
  buffer.Read(&rect, sizeof(rect));
  return rect;
}

}  // namespace camtune::gui
