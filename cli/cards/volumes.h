// Where the camera's card might be: removable volumes that can take the file.
#pragma once

#include <string>
#include <vector>

namespace camtune::cli {

struct Volume {
  std::string location;  // a mount point's bytes as the mount table has them, or a drive such as "E:"
  std::string device;    // what to tell the user it is, such as "/dev/sdb1"; may be empty
  std::string mounting{};  // tells this mounting from any other, even of the same card
  // The medium itself, the same for every mount of it: "8:17" (the device
  // number) on Linux, the volume GUID path on Windows. Empty where the system
  // names none (a folder given by a test): that folder is written as it is.
  std::string volume{};
  // The system's own number for this mount now (Linux: mountinfo's first
  // field), checked against the folder opened for the write.
  std::string mountId{};
  // A number for this mount that the kernel never gives again, where it has one.
  std::string uniqueMountId{};
  bool readOnly = false;
};

// The cards of this system now: the removable volumes that can take a file.
// Built per platform (volumes_linux.cpp, volumes_win32.cpp, volumes_other.cpp),
// and the one rule that write, write --all and watch all follow.
//
// Deliberately stricter than the window, which takes any volume that arrives
// while it is open (device/drive_detection.h): the user is watching the window
// when the camera is plugged in, while a command line run unattended must not
// take a fixed disk or an empty card reader slot for the camera.
std::vector<Volume> FindCards();

}  // namespace camtune::cli
