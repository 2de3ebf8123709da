// Message maps: per-class tables that route a window message, or a command's
// notification code and control number, to a typed member handler.
//
// A table entry holds a plain function pointer (a "thunk") that unpacks wParam
// and lParam into the handler's own parameter types, so a handler reads like
// OnTimer(UINT_PTR id) instead of digging in raw message parameters.
#pragma once

#include <windows.h>

#include <span>
#include <tuple>
#include <type_traits>

namespace ui {

class Dialog;

using Thunk = LRESULT (*)(Dialog& dialog, WPARAM wParam, LPARAM lParam);

struct MessageEntry {
  UINT message;
  WORD code;     // WM_COMMAND only: the notification code (BN_CLICKED, ...)
  WORD firstId;  // WM_COMMAND only: the control numbers the entry covers
  WORD lastId;
  Thunk thunk;
};

// A class's own entries and the map of its base class, searched next.
struct MessageMap {
  const MessageMap* base;
  std::span<const MessageEntry> entries;
};

namespace detail {

template <class Handler>
struct HandlerTraits;

template <class Owner_, class Result_, class... Args>
struct HandlerTraits<Result_ (Owner_::*)(Args...)> {
  using Owner = Owner_;
  using Result = Result_;
  using Params = std::tuple<Args...>;
};

// Message parameters carry handles and pointers as integers.
template <class T, class Param>
T FromParam(Param value) {
  if constexpr (std::is_pointer_v<T>) {
    return reinterpret_cast<T>(value);
  } else {
    return static_cast<T>(value);
  }
}

template <class T>
LRESULT ToResult(T value) {
  if constexpr (std::is_pointer_v<T>) {
    return reinterpret_cast<LRESULT>(value);
  } else {
    return static_cast<LRESULT>(value);
  }
}

// Calls handler with none, the first, or both of the two parameters, as its
// signature asks; a void handler gives the result 0.
template <auto handler>
LRESULT Invoke(Dialog& dialog, WPARAM first, LPARAM second) {
  using Traits = HandlerTraits<decltype(handler)>;
  using Params = typename Traits::Params;
  auto& owner = static_cast<typename Traits::Owner&>(dialog);
  auto call = [&]() -> decltype(auto) {
    if constexpr (std::tuple_size_v<Params> == 0) {
      return (owner.*handler)();
    } else if constexpr (std::tuple_size_v<Params> == 1) {
      return (owner.*handler)(FromParam<std::tuple_element_t<0, Params>>(first));
    } else {
      static_assert(std::tuple_size_v<Params> == 2, "a handler takes at most two parameters");
      return (owner.*handler)(FromParam<std::tuple_element_t<0, Params>>(first),
                              FromParam<std::tuple_element_t<1, Params>>(second));
    }
  };
  if constexpr (std::is_void_v<typename Traits::Result>) {
    call();
    return 0;
  } else {
    return ToResult(call());
  }
}

// A command handler's first parameter is the control number, not the whole
// wParam (whose high word is the notification code the entry matched).
template <auto handler>
LRESULT InvokeCommand(Dialog& dialog, WPARAM wParam, LPARAM lParam) {
  return Invoke<handler>(dialog, LOWORD(wParam), lParam);
}

}  // namespace detail

// handler(wParam, lParam), taking as many of the two as it declares.
template <auto handler>
constexpr MessageEntry OnMessage(UINT message) {
  return {message, 0, 0, 0, &detail::Invoke<handler>};
}

// handler() or handler(controlId) for one notification code from controls
// firstId to lastId.
template <auto handler>
constexpr MessageEntry OnCommandRange(WORD code, WORD firstId, WORD lastId) {
  return {WM_COMMAND, code, firstId, lastId, &detail::InvokeCommand<handler>};
}

template <auto handler>
constexpr MessageEntry OnCommand(WORD code, WORD controlId) {
  return OnCommandRange<handler>(code, controlId, controlId);
}

// The entry for a message, searching map first, then its bases; nullptr when
// none has one and the dialog manager's default processing applies.
const MessageEntry* FindEntry(const MessageMap& map, UINT message, WPARAM wParam);

}  // namespace ui
