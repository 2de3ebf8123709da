// Plugging and unplugging cards from a Windows test program in the hot-plug
// session: requests to the udisks2 stand-in (see README.md), which the system
// (Wine's mount manager) turns into a drive letter and volume notices to every
// top-level window, as when the camera is connected.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

namespace camtune::hotplug {

struct Answer {
  enum Kind { kDone, kUnavailable, kFailed } kind = kFailed;
  std::string text;  // the stand-in's answer, or why there was none
};

// One card of the stand-in, with its mount folder BUILD/hotplug/cards/NAME on
// the host (created empty here, reached through Wine's Z: drive). Unplugged,
// if still plugged, when the object ends.
class Card {
 public:
  explicit Card(std::string name);
  ~Card();
  Card(const Card&) = delete;
  Card& operator=(const Card&) = delete;

  // The mount folder as this program opens it.
  const std::filesystem::path& Folder() const { return folder_; }
  // The mount folder and the device node as the mount manager knows them.
  std::string HostFolder() const;
  std::string HostDevice() const;

  // Announces the card mounted at its folder, asking for `letter` (0: the
  // first free one); returns once the announcement is sent.
  Answer Plug(wchar_t letter);
  // Announces its removal and waits until its letter is gone.
  Answer Unplug();

 private:
  std::string name_;
  std::filesystem::path folder_;
  wchar_t letter_ = 0;
  bool plugged_ = false;
};

// What GetDriveTypeW answers for the root of a drive ("K:\").
UINT DriveTypeOfRoot(wchar_t letter);

}  // namespace camtune::hotplug

// Plugs a card or skips the test where the machine cannot play the system.
#define CAMTUNE_PLUG_OR_SKIP(card, letter)                                                      \
  do {                                                                                          \
    const ::camtune::hotplug::Answer answer_ = (card).Plug(letter);                             \
    if (answer_.kind == ::camtune::hotplug::Answer::kUnavailable) GTEST_SKIP() << answer_.text; \
    ASSERT_EQ(answer_.kind, ::camtune::hotplug::Answer::kDone) << answer_.text;                 \
  } while (false)
