/*
 * Turns the bytes of a compiled extended dialog template into plain values and prints those values
 * for test messages. Parsing walks the bytes once with a single cursor: a read moves it on, so the
 * order of the statements is the format itself, and a field left out or swapped would shift what
 * follows it. Bounds are checked before bytes are read, and malformed or short input ends in
 * std::runtime_error instead of a partial result. The PrintTo overloads share the UTF-8 and hex
 * helpers and are found by GoogleTest through the values' namespace.
 */
#include "dialog_template.h"

#include <cstring>
#include <iomanip>
#include <stdexcept>

namespace camtune::restest {
namespace {

// Reads the template's little-endian fields in order, refusing to run past its end.
class Reader {
 public:
  explicit Reader(std::span<const std::byte> bytes) : bytes_(bytes) {}

  template <typename T>
  T Read() {
    Need(sizeof(T));
    T value;
    // Copying instead of casting the pointer works at whatever alignment the field has.
    std::memcpy(&value, bytes_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return value;
  }

  // A zero-terminated UTF-16 string.
  std::wstring String() {
    std::wstring text;
    // Text without a terminator ends in Read's exception, so the loop cannot run past the bytes.
    for (wchar_t c = Read<wchar_t>(); c != L'\0'; c = Read<wchar_t>()) text += c;
    return text;
  }

  // The "string or number" field: empty (0), a number (0xFFFF, n) or a string.
  std::wstring StringOrNumber() {
    Need(sizeof(WORD));
    WORD first;
    // Only a peek: the cursor stays put, because this word may be the first character of a string.
    // A zero word is then read by String() as its terminator and gives empty text.
    std::memcpy(&first, bytes_.data() + pos_, sizeof first);
    if (first != 0xFFFF) return String();
    pos_ += sizeof first;
    // The words 0xFFFF, 128 become "#128".
    return L"#" + std::to_wstring(Read<WORD>());
  }

  // Items start on 4-byte boundaries, counted from the template's start.
  void AlignTo4() { pos_ = (pos_ + 3) & ~std::size_t{3}; }
  void Skip(std::size_t count) {
    Need(count);
    pos_ += count;
  }

 private:
  void Need(std::size_t count) const {
    // AlignTo4() may leave the cursor beyond the end, for example at 32 of 30 bytes. Adding still
    // catches that, where size minus position would wrap around.
    if (pos_ + count > bytes_.size()) throw std::runtime_error("dialog template ends early");
  }

  // Borrowed, so the caller's bytes must outlive the reader.
  std::span<const std::byte> bytes_;
  std::size_t pos_ = 0;
};

// The numbers by which a template may name the system's predefined classes.
std::wstring ClassName(const std::wstring& stored) {
  // The order is the numbering: 0x80 is Button, so "#130" (0x82) gives Static.
  static const wchar_t* const kPredefined[] = {L"Button",  L"Edit",      L"Static",
                                               L"ListBox", L"ScrollBar", L"ComboBox"};
  for (int i = 0; i < 6; ++i) {
    if (stored == L"#" + std::to_wstring(0x80 + i)) return kPredefined[i];
  }
  return stored;
}

}  // namespace

DialogTemplate ParseDialogTemplate(std::span<const std::byte> bytes) {
  Reader in(bytes);
  // The left operand of || is read first, so the version word 1 must come before the 0xFFFF mark.
  if (in.Read<WORD>() != 1 || in.Read<WORD>() != 0xFFFF) {
    throw std::runtime_error("not an extended dialog template");
  }
  DialogTemplate dialog;
  DialogFrame& frame = dialog.frame;
  frame.helpId = in.Read<DWORD>();
  frame.exStyle = in.Read<DWORD>();
  frame.style = in.Read<DWORD>();
  const WORD count = in.Read<WORD>();
  frame.x = in.Read<short>();
  frame.y = in.Read<short>();
  frame.cx = in.Read<short>();
  frame.cy = in.Read<short>();
  frame.menu = in.StringOrNumber();
  frame.windowClass = in.StringOrNumber();
  frame.caption = in.String();
  if (frame.style & (DS_SETFONT | DS_SHELLFONT)) {
    frame.font.pointSize = in.Read<WORD>();
    frame.font.weight = in.Read<WORD>();
    frame.font.italic = in.Read<BYTE>();
    frame.font.charset = in.Read<BYTE>();
    frame.font.face = in.String();
  }
  for (WORD i = 0; i < count; ++i) {
    // The texts before an item vary in length, so it may have to start later than they end: from
    // 58 the cursor moves to 60.
    in.AlignTo4();
    DialogControl control;
    control.helpId = in.Read<DWORD>();
    control.exStyle = in.Read<DWORD>();
    control.style = in.Read<DWORD>();
    control.x = in.Read<short>();
    control.y = in.Read<short>();
    control.cx = in.Read<short>();
    control.cy = in.Read<short>();
    control.id = in.Read<DWORD>();
    // Only the class is translated; a numbered text stays "#n", as with an icon's resource number.
    control.windowClass = ClassName(in.StringOrNumber());
    control.text = in.StringOrNumber();
    control.creationDataSize = in.Read<WORD>();
    // The data is not kept, but it must be stepped over to reach the next item. Comparisons see
    // only its size.
    in.Skip(control.creationDataSize);
    dialog.controls.push_back(std::move(control));
  }
  return dialog;
}

std::string Utf8(const std::wstring& text) {
  // The first call only measures. The length is passed explicitly, so no terminator is counted,
  // and empty text gives size 0 and an empty result.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string utf8(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                      nullptr, nullptr);
  return utf8;
}

namespace {
// Restores decimal output and the space fill, since the stream belongs to the caller and
// coordinates are printed after it. 0x50 prints as 0x00000050.
std::ostream& Hex(std::ostream& out, DWORD value) {
  return out << "0x" << std::hex << std::setw(8) << std::setfill('0') << value << std::dec
             << std::setfill(' ');
}
}  // namespace

void PrintTo(const DialogControl& c, std::ostream* out) {
  *out << "{id " << (c.id == kNoId ? std::string("-1") : std::to_string(c.id)) << ", "
       << Utf8(c.windowClass) << ", \"" << Utf8(c.text) << "\", at " << c.x << "," << c.y
       << ", size " << c.cx << "x" << c.cy << ", style ";
  Hex(*out, c.style) << ", ex ";
  Hex(*out, c.exStyle) << ", help " << c.helpId << ", data " << c.creationDataSize << "}";
}

// The two BYTE fields are widened to int, or the stream would print them as characters.
void PrintTo(const DialogFont& f, std::ostream* out) {
  *out << "{" << f.pointSize << " pt \"" << Utf8(f.face) << "\", weight " << f.weight << ", italic "
       << int{f.italic} << ", charset " << int{f.charset} << "}";
}

void PrintTo(const DialogFrame& d, std::ostream* out) {
  *out << "{\"" << Utf8(d.caption) << "\", at " << d.x << "," << d.y << ", size " << d.cx << "x"
       << d.cy << ", style ";
  Hex(*out, d.style) << ", ex ";
  Hex(*out, d.exStyle) << ", font ";
  PrintTo(d.font, out);
  *out << ", menu \"" << Utf8(d.menu) << "\", class \"" << Utf8(d.windowClass) << "\", help "
       << d.helpId << "}";
}

}  // namespace camtune::restest
