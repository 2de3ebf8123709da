// Whole numbers as zero-padded decimal digits, for the clock fields of the
// config file and the clock box. Digits by hand: the printf family and
// to_wstring would bring a whole number formatting engine into the program for
// a few fields of a date.
#pragma once

#include <cstddef>
#include <limits>

namespace camtune {

// Appends value to text as at least width digits, zeros in front.
template <class String>
void AppendPadded(String& text, unsigned value, std::size_t width) {
  using Char = typename String::value_type;
  Char digits[std::numeric_limits<unsigned>::digits10 + 1];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<Char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  if (count < width) text.append(width - count, static_cast<Char>('0'));
  while (count > 0) text += digits[--count];
}

}  // namespace camtune
