/*
 * Binds a window to a Dialog object and runs the object's handlers for the window's messages.
 * DoModal and Create pass the object as the creation parameter, and DialogProc stores it with the
 * window before routing anything to it. Route then chooses between set-up, detaching and a handler
 * found through the message maps. Set-up and handlers run inside Shielded, so their exceptions
 * stop there. m_hWnd is valid from WM_INITDIALOG until WM_NCDESTROY, and the window helpers depend
 * on it.
 */
#include "ui/dialog.h"

#include <exception>
#include <iterator>
#include <utility>

#include "text/wide.h"
#include "ui/placement.h"
#include "ui/resources.h"

namespace ui {
namespace {

// Messages whose result is the dialog procedure's return value itself rather
// than DWLP_MSGRESULT.
constexpr UINT kDirectResultMessages[] = {
    WM_CTLCOLORMSGBOX, WM_CTLCOLOREDIT,      WM_CTLCOLORLISTBOX, WM_CTLCOLORBTN,
    WM_CTLCOLORDLG,    WM_CTLCOLORSCROLLBAR, WM_CTLCOLORSTATIC,  WM_COMPAREITEM,
    WM_VKEYTOITEM,     WM_CHARTOITEM,        WM_QUERYDRAGICON,   WM_INITDIALOG,
};

bool ResultIsDirect(UINT message) {
  for (UINT direct : kDirectResultMessages) {
    if (direct == message) return true;
  }
  return false;
}

// Only WM_COMMAND looks at the notification code and the inclusive id range; any other message
// matches by its number alone.
bool Matches(const MessageEntry& entry, UINT message, WPARAM wParam) {
  if (entry.message != message) return false;
  if (message != WM_COMMAND) return true;
  const WORD controlId = LOWORD(wParam);
  return HIWORD(wParam) == entry.code && entry.firstId <= controlId && controlId <= entry.lastId;
}

Dialog* DialogOf(HWND hwnd) {
  return reinterpret_cast<Dialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
}

}  // namespace

// The most derived map is searched first and the first match wins, which is how a class's own IDOK
// entry hides the one in kOwnEntries.
const MessageEntry* FindEntry(const MessageMap& map, UINT message, WPARAM wParam) {
  for (const MessageMap* level = &map; level != nullptr; level = level->base) {
    for (const MessageEntry& entry : level->entries) {
      if (Matches(entry, message, wParam)) return &entry;
    }
  }
  return nullptr;
}

// OK and Cancel end a dialog; a class replaces either by an entry of its own.
const MessageEntry Dialog::kOwnEntries[2] = {
    OnCommand<&Dialog::OnOK>(BN_CLICKED, IDOK),
    OnCommand<&Dialog::OnCancel>(BN_CLICKED, IDCANCEL),
};
// The null base ends the walk in FindEntry.
const MessageMap Dialog::kMessageMap{nullptr, kOwnEntries};

Dialog::Dialog(int templateId, HWND parent) : m_parent(parent), m_templateId(templateId) {}

// Detach clears m_hWnd when the window goes, so a window that is already destroyed is not
// destroyed again here.
Dialog::~Dialog() {
  if (m_hWnd != nullptr) DestroyWindow(m_hWnd);
}

INT_PTR Dialog::DoModal() {
  DialogTemplate dialogTemplate(FindDialogTemplate(m_templateId));
  if (dialogTemplate.Get() == nullptr) return -1;
  ShapeTemplate(dialogTemplate);
  return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialogTemplate.Get(), m_parent,
                                 DialogProc, reinterpret_cast<LPARAM>(this));
}

BOOL Dialog::Create(int templateId, HWND parent) {
  m_templateId = templateId;
  m_parent = parent;
  DialogTemplate dialogTemplate(FindDialogTemplate(templateId));
  if (dialogTemplate.Get() == nullptr) return FALSE;
  ShapeTemplate(dialogTemplate);
  CreateDialogIndirectParamW(GetModuleHandleW(nullptr), dialogTemplate.Get(), parent, DialogProc,
                             reinterpret_cast<LPARAM>(this));
  // DialogProc fills m_hWnd during the creation call, and Detach empties it again if the window is
  // destroyed before that call returns.
  return m_hWnd != nullptr;
}

void Dialog::ShapeTemplate(DialogTemplate&) const {}

template <class Handler>
bool Dialog::Shielded(Handler&& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    ShowError(camtune::Utf8ToWide(error.what()));
  } catch (...) {
    ShowError(L"An unexpected error stopped this action.");
  }
  return false;
}

INT_PTR CALLBACK Dialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
    reinterpret_cast<Dialog*>(lParam)->m_hWnd = hwnd;
  }
  // Messages sent before WM_INITDIALOG (WM_SETFONT and the like) find no
  // object yet and get default processing.
  Dialog* self = DialogOf(hwnd);
  if (self == nullptr) return FALSE;
  return self->Route(message, wParam, lParam);
}

INT_PTR Dialog::Route(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) return InitDialog();
  // Taken before the map lookup, so a map entry for WM_NCDESTROY would not be reached.
  if (message == WM_NCDESTROY) {
    Detach();
    return FALSE;
  }
  const MessageEntry* entry = FindEntry(GetMessageMap(), message, wParam);
  if (entry == nullptr) return FALSE;
  return Handle(*entry, message, wParam, lParam);
}

INT_PTR Dialog::InitDialog() {
  BOOL focusFirstTabStop = TRUE;
  // If OnInitDialog throws, the error is shown, the value stays TRUE and the dialog still opens.
  Shielded([&] { focusFirstTabStop = OnInitDialog(); });
  // Placed here, before the dialog manager shows the window, so it never
  // appears at the template's position first.
  if ((GetWindowLongPtrW(m_hWnd, GWL_STYLE) & WS_CHILD) == 0) CenterOverOwner(m_hWnd);
  return focusFirstTabStop;
}

INT_PTR Dialog::Handle(const MessageEntry& entry, UINT message, WPARAM wParam, LPARAM lParam) {
  // A handler may send messages that come back through here; each keeps its
  // own request for default processing.
  const bool outerRequest = std::exchange(m_passToDefault, false);
  // The handler may destroy the window, and Detach then clears m_hWnd, so the handle is kept for
  // the code after the call.
  const HWND hwnd = m_hWnd;
  LRESULT result = 0;
  const bool completed = Shielded([&] { result = entry.thunk(*this, wParam, lParam); });
  // Reads this handler's request and puts back the outer one in a single step.
  const bool passToDefault = std::exchange(m_passToDefault, outerRequest);
  // A handler that threw counts as having handled the message, with result 0, even if it had
  // called PassToDefault first.
  if (completed && passToDefault) return FALSE;
  if (ResultIsDirect(message)) return result;
  // Set after the handler has returned, because messages nested inside it may write the same slot.
  // TRUE tells the dialog manager to take the result from there.
  SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, result);
  return TRUE;
}

// With the pointer cleared, DialogProc finds no object for later messages and leaves them to
// default processing.
void Dialog::Detach() {
  SetWindowLongPtrW(m_hWnd, DWLP_USER, 0);
  m_hWnd = nullptr;
}

// One box, owned by the top-level window so that it is modal to the whole
// program; the caption is that window's own.
void Dialog::ShowError(const std::wstring& text) {
  const HWND owner = GetAncestor(m_hWnd, GA_ROOT);
  wchar_t caption[256] = L"";
  GetWindowTextW(owner, caption, static_cast<int>(std::size(caption)));
  MessageBoxW(owner, text.c_str(), caption, MB_OK | MB_ICONSTOP);
}

BOOL Dialog::OnInitDialog() {
  return TRUE;
}

const MessageMap& Dialog::GetMessageMap() const {
  return kMessageMap;
}

// Win32 only marks a modal dialog as finished here; its loop destroys the window after the current
// handler returns, so the rest of that handler can still use m_hWnd.
void Dialog::EndDialog(INT_PTR result) {
  ::EndDialog(m_hWnd, result);
}

void Dialog::OnOK() {
  EndDialog(IDOK);
}

void Dialog::OnCancel() {
  EndDialog(IDCANCEL);
}

// Handle clears the flag before each handler, so a request does not carry over to the next
// message.
void Dialog::PassToDefault() {
  m_passToDefault = true;
}

HWND Dialog::GetDlgItem(int controlId) const {
  return ::GetDlgItem(m_hWnd, controlId);
}

void Dialog::SetDlgItemText(int controlId, const std::wstring& text) {
  ::SetDlgItemTextW(m_hWnd, controlId, text.c_str());
}

std::wstring Dialog::GetDlgItemText(int controlId) const {
  const HWND control = GetDlgItem(controlId);
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(control)), L'\0');
  // The limit counts the terminating null, which lands on the string's own terminator. The
  // reported length can exceed the real one, so the string is then cut to what was copied; an
  // empty control gives an empty string.
  const int copied = GetWindowTextW(control, text.data(), static_cast<int>(text.size()) + 1);
  text.resize(static_cast<size_t>(copied));
  return text;
}

// Win32 takes a width and height, not corners: left 10 and right 110 give a width of 100.
BOOL Dialog::MoveWindow(const RECT& rect, BOOL repaint) {
  return ::MoveWindow(m_hWnd, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                      repaint);
}

BOOL Dialog::ShowWindow(int command) {
  return ::ShowWindow(m_hWnd, command);
}

// Without a callback the timer arrives as WM_TIMER, so a class that starts one needs a map entry
// for that message.
UINT_PTR Dialog::SetTimer(UINT_PTR timerId, UINT periodMs) {
  return ::SetTimer(m_hWnd, timerId, periodMs, nullptr);
}

HMENU Dialog::GetSystemMenu(BOOL revert) const {
  return ::GetSystemMenu(m_hWnd, revert);
}

void Dialog::SetIcon(HICON icon, BOOL big) {
  SendMessageW(m_hWnd, WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

}  // namespace ui
