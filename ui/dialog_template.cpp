#include "ui/dialog_template.h"

#include <cstring>

namespace ui {
namespace {

// Reads a template's parts in order: the layouts are those of DLGTEMPLATE,
// DLGTEMPLATEEX, DLGITEMTEMPLATE and DLGITEMTEMPLATEEX, which headers give
// only in part (the variable-length members follow the fixed ones).
class Reader {
 public:
  explicit Reader(const DLGTEMPLATE* source)
      : bytes_(reinterpret_cast<const unsigned char*>(source)) {}

  std::size_t offset() const { return offset_; }
  void Skip(std::size_t count) { offset_ += count; }
  void AlignToDword() { offset_ = (offset_ + 3) & ~static_cast<std::size_t>(3); }

  WORD WordAt(std::size_t offset) const {
    WORD value;
    std::memcpy(&value, bytes_ + offset, sizeof value);
    return value;
  }
  DWORD DwordAt(std::size_t offset) const {
    DWORD value;
    std::memcpy(&value, bytes_ + offset, sizeof value);
    return value;
  }

  // A menu, class or title: nothing (0), a number (0xFFFF and the number) or
  // a string ending in 0.
  void SkipNameOrNumber() {
    const WORD first = WordAt(offset_);
    if (first == 0) return Skip(sizeof(WORD));
    if (first == 0xFFFF) return Skip(2 * sizeof(WORD));
    SkipString();
  }
  void SkipString() {
    while (WordAt(offset_) != 0) Skip(sizeof(WORD));
    Skip(sizeof(WORD));
  }

 private:
  const unsigned char* bytes_;
  std::size_t offset_ = 0;
};

bool IsExtended(const Reader& reader) {
  return reader.WordAt(0) == 1 && reader.WordAt(2) == 0xFFFF;
}

}  // namespace

DialogTemplate::DialogTemplate(const DLGTEMPLATE* original) : original_(original) {
  if (original_ != nullptr) Read();
}

void DialogTemplate::Read() {
  Reader reader(original_);
  const bool extended = IsExtended(reader);
  // Header: where the two styles are, the number of controls, the fixed part.
  dialogExStyle_ = extended ? 8 : 4;
  const WORD count = reader.WordAt(extended ? 16 : 8);
  const DWORD style = reader.DwordAt(extended ? 12 : 0);
  reader.Skip(extended ? 26 : 18);
  reader.SkipNameOrNumber();  // menu
  reader.SkipNameOrNumber();  // class
  reader.SkipString();        // title
  if (style & DS_SETFONT) {
    reader.Skip(extended ? 6 : 2);  // size (and weight, italic, character set)
    reader.SkipString();            // typeface
  }
  for (WORD i = 0; i < count; ++i) {
    reader.AlignToDword();
    const std::size_t start = reader.offset();
    const Item item{extended ? static_cast<int>(reader.DwordAt(start + 20))
                             : static_cast<int>(reader.WordAt(start + 16)),
                    start + (extended ? 8 : 0), start + 4};
    items_.push_back(item);
    reader.Skip(extended ? 24 : 18);
    reader.SkipNameOrNumber();  // class
    reader.SkipNameOrNumber();  // title
    const WORD extra = reader.WordAt(reader.offset());
    // The extended form counts the bytes after the count; the other, when
    // not 0, counts the count itself too.
    reader.Skip(extended ? sizeof(WORD) + extra : (extra == 0 ? sizeof(WORD) : extra));
  }
  bytes_.resize((reader.offset() + sizeof(DWORD) - 1) / sizeof(DWORD));
  std::memcpy(bytes_.data(), original_, reader.offset());
}

const DLGTEMPLATE* DialogTemplate::Get() const {
  if (bytes_.empty()) return original_;
  return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data());
}

DWORD& DialogTemplate::Word(std::size_t offset) {
  return bytes_[offset / sizeof(DWORD)];
}

const DialogTemplate::Item* DialogTemplate::Find(int controlId) const {
  for (const Item& item : items_) {
    if (item.id == controlId) return &item;
  }
  return nullptr;
}

void DialogTemplate::AddExStyle(DWORD bits) {
  if (!bytes_.empty()) Word(dialogExStyle_) |= bits;
}

bool DialogTemplate::ChangeStyle(int controlId, DWORD clear, DWORD set) {
  const Item* item = Find(controlId);
  if (item == nullptr) return false;
  DWORD& style = Word(item->style);
  style = (style & ~clear) | set;
  return true;
}

bool DialogTemplate::AddExStyle(int controlId, DWORD bits) {
  const Item* item = Find(controlId);
  if (item == nullptr) return false;
  Word(item->exStyle) |= bits;
  return true;
}

}  // namespace ui
