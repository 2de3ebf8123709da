// Whether what a mount point names now is still the mount the table listed:
// a card can be pulled, covered or swapped for another between the reading of
// the table and the write.
#pragma once

#include <optional>
#include <string>

#include "cli/cards/volumes.h"

namespace camtune::cli {

// /proc/self/mountinfo as it is now; empty if it cannot be read.
std::string MountTableNow();

// The kernel's never-reused number for the mount card.location shows now,
// if that is still card's mount; empty when the kernel has no such number or
// the place shows something else.
std::string UniqueMountIdAt(const Volume& card);

// Why the folder open as fd is not card's root (pulled, covered, another
// volume there); nothing when it is.
std::optional<std::string> NotTheCard(int fd, const Volume& card);

}  // namespace camtune::cli
