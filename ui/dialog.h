// A dialog window made from a numbered template and tied to one C++ object.
//
// The message flow, all of it: DialogProc finds the object kept with the
// window (DWLP_USER, set from the creation parameter at WM_INITDIALOG) and hands
// it the message. WM_INITDIALOG runs the virtual OnInitDialog; every other
// message is looked up in the class's message map, then in its base classes'
// maps; a message no map names gets the dialog manager's default processing.
// An exception escaping a handler is shown in a stop-icon message box and the
// window carries on.
#pragma once

#include <windows.h>

#include <string>

#include "ui/dialog_template.h"
#include "ui/message_map.h"

namespace ui {

class Dialog {
 public:
  // The window is made later, by DoModal or Create. parent owns a modal
  // dialog; without one, a modal dialog is a top-level window of its own.
  explicit Dialog(int templateId, HWND parent = nullptr);
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // Runs the dialog in its own modal loop, centred over its owner (or on the
  // work area without one). Returns the EndDialog result, or -1 when the
  // window cannot be created.
  INT_PTR DoModal();

  // Creates the dialog as a child of parent, as its template says (invisible
  // unless the template has WS_VISIBLE); OnInitDialog runs inside this call.
  BOOL Create(int templateId, HWND parent);

  HWND Hwnd() const { return m_hWnd; }

  HWND GetDlgItem(int controlId) const;
  void SetDlgItemText(int controlId, const std::wstring& text);
  std::wstring GetDlgItemText(int controlId) const;
  BOOL MoveWindow(const RECT& rect, BOOL repaint);
  BOOL ShowWindow(int command);
  UINT_PTR SetTimer(UINT_PTR timerId, UINT periodMs);
  HMENU GetSystemMenu(BOOL revert) const;
  void SetIcon(HICON icon, BOOL big);

 protected:
  // Runs once the controls exist, before the window is shown. TRUE lets the
  // dialog manager focus the first tab stop.
  virtual BOOL OnInitDialog();

  // Style bits the controls get before they exist, set in a copy of the
  // template (ui/dialog_template.h) rather than on the live windows after
  // WM_INITDIALOG. The default changes nothing.
  virtual void ShapeTemplate(DialogTemplate& copy) const;

  // Each class with entries of its own overrides this and names its base
  // class's map as the next one to search.
  virtual const MessageMap& GetMessageMap() const;
  static const MessageMap kMessageMap;

  void EndDialog(INT_PTR result);
  void OnOK();
  void OnCancel();

  // Called from a handler: once it returns, the message still gets the dialog
  // manager's default processing, as if no map had named it.
  void PassToDefault();

 private:
  static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Route(UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR InitDialog();
  INT_PTR Handle(const MessageEntry& entry, UINT message, WPARAM wParam, LPARAM lParam);
  void Detach();

  // Runs handler; an exception it throws is shown to the user instead of
  // unwinding through the system's window code. False when one was thrown.
  template <class Handler>
  bool Shielded(Handler&& handler);
  void ShowError(const std::wstring& text);

  static const MessageEntry kOwnEntries[2];

  HWND m_hWnd = nullptr;
  HWND m_parent;
  int m_templateId;
  bool m_passToDefault = false;
};

}  // namespace ui
