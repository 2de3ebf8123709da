/*
 * Downgrades a removable answer when the text lacks a trailing separator.
 */
#include "device/drive_type_contract.h"

#include "device/drive_detection.h"

namespace camtune {

bool NamesRootDirectory(std::u16string_view text) {
  // The empty test comes first because back() on an empty view is undefined.
  return !text.empty() && (text.back() == u'\\' || text.back() == u'/');
}

unsigned DriveTypeByContract(std::u16string_view text, unsigned platformAnswer) {
  // "E" answered 2 becomes 1; "E:\" keeps its 2.
  if (platformAnswer == kDriveRemovable && !NamesRootDirectory(text)) return kDriveNoRootDir;
  return platformAnswer;
}

}  // namespace camtune
