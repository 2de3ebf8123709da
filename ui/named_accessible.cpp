/*
 * Wraps a window's standard accessible object and answers the name query for the window itself
 * with a fixed text, passing nearly all other accessibility calls to the wrapped object. Interface
 * queries, reference counts and the window handle are answered here, so a client that asks for
 * another interface stays on the wrapper. The wrapper holds one reference to the wrapped object
 * from construction until its own last Release.
 */
#include "ui/named_accessible.h"

namespace ui {
namespace {

// CHILDID_SELF in a VT_I4 variant means the object as a whole; other values name one of its
// elements.
bool IsSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

}  // namespace

NamedAccessible::NamedAccessible(IAccessible* standard, HWND window, std::wstring_view name,
                                 AccessibilityRuntime::StringAllocator allocate)
    : standard_(standard), window_(window), name_(name), allocate_(allocate) {
  // standard must not be null. The caller's own reference to it is untouched; this extra one is
  // given back in the destructor.
  standard_->AddRef();
}

NamedAccessible::~NamedAccessible() {
  standard_->Release();
}

HRESULT NamedAccessible::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  // IUnknown is reached through both base interfaces, so it must be answered with the same one
  // each time: COM clients compare IUnknown pointers to tell whether two objects are one.
  if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
    *object = static_cast<IAccessible*>(this);
  } else if (iid == __uuidof(IOleWindow)) {
    *object = static_cast<IOleWindow*>(this);
  } else {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // The returned pointer carries a reference that the client must release.
  AddRef();
  return S_OK;
}

ULONG NamedAccessible::AddRef() {
  return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG NamedAccessible::Release() {
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  // Uses the local copy, because references_ no longer exists once the object is deleted.
  return static_cast<ULONG>(left);
}

HRESULT NamedAccessible::GetTypeInfoCount(UINT* count) {
  return standard_->GetTypeInfoCount(count);
}

HRESULT NamedAccessible::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
  return standard_->GetTypeInfo(index, locale, info);
}

// Names still resolve to numbers here, although Invoke then refuses to act on them.
HRESULT NamedAccessible::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                       DISPID* ids) {
  return standard_->GetIDsOfNames(iid, names, count, locale, ids);
}

// Late-bound calls would reach the standard object's name: a client that
// dispatches by number is told to call the interface instead.
HRESULT NamedAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                UINT*) {
  return E_NOTIMPL;
}

HRESULT NamedAccessible::get_accName(VARIANT child, BSTR* name) {
  // Elements inside the control keep the names the standard object gives them.
  if (!IsSelf(child)) return standard_->get_accName(child, name);
  if (name == nullptr) return E_POINTER;
  *name = allocate_(name_.data(), static_cast<UINT>(name_.size()));
  // The new string belongs to the caller. The length is passed to the allocator explicitly because
  // a string view, such as one into a string table, need not end in a null character.
  return *name != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT NamedAccessible::get_accParent(IDispatch** parent) {
  return standard_->get_accParent(parent);
}

HRESULT NamedAccessible::get_accChildCount(LONG* count) {
  return standard_->get_accChildCount(count);
}

// Children come back as the standard object supplies them, not wrapped, so their names are
// unaffected.
HRESULT NamedAccessible::get_accChild(VARIANT child, IDispatch** object) {
  return standard_->get_accChild(child, object);
}

HRESULT NamedAccessible::get_accValue(VARIANT child, BSTR* value) {
  return standard_->get_accValue(child, value);
}

HRESULT NamedAccessible::get_accDescription(VARIANT child, BSTR* description) {
  return standard_->get_accDescription(child, description);
}

HRESULT NamedAccessible::get_accRole(VARIANT child, VARIANT* role) {
  return standard_->get_accRole(child, role);
}

HRESULT NamedAccessible::get_accState(VARIANT child, VARIANT* state) {
  return standard_->get_accState(child, state);
}

HRESULT NamedAccessible::get_accHelp(VARIANT child, BSTR* help) {
  return standard_->get_accHelp(child, help);
}

HRESULT NamedAccessible::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) {
  return standard_->get_accHelpTopic(file, child, topic);
}

HRESULT NamedAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  return standard_->get_accKeyboardShortcut(child, shortcut);
}

HRESULT NamedAccessible::get_accFocus(VARIANT* focus) {
  return standard_->get_accFocus(focus);
}

HRESULT NamedAccessible::get_accSelection(VARIANT* selection) {
  return standard_->get_accSelection(selection);
}

HRESULT NamedAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
  return standard_->get_accDefaultAction(child, action);
}

HRESULT NamedAccessible::accSelect(LONG flags, VARIANT child) {
  return standard_->accSelect(flags, child);
}

HRESULT NamedAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                     VARIANT child) {
  return standard_->accLocation(left, top, width, height, child);
}

HRESULT NamedAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
  return standard_->accNavigate(direction, start, end);
}

HRESULT NamedAccessible::accHitTest(LONG left, LONG top, VARIANT* child) {
  return standard_->accHitTest(left, top, child);
}

HRESULT NamedAccessible::accDoDefaultAction(VARIANT child) {
  return standard_->accDoDefaultAction(child);
}

// This reaches the standard object only: name_ does not change, and get_accName goes on answering
// the same text for the control itself.
HRESULT NamedAccessible::put_accName(VARIANT child, BSTR name) {
  return standard_->put_accName(child, name);
}

HRESULT NamedAccessible::put_accValue(VARIANT child, BSTR value) {
  return standard_->put_accValue(child, value);
}

// Answered from the handle given to the constructor, since the standard object is held only as
// IAccessible, which has no such method.
HRESULT NamedAccessible::GetWindow(HWND* window) {
  if (window == nullptr) return E_POINTER;
  *window = window_;
  return S_OK;
}

HRESULT NamedAccessible::ContextSensitiveHelp(BOOL) {
  return E_NOTIMPL;
}

}  // namespace ui
