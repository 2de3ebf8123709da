// Linux: the cards are the mounts whose disk the kernel calls removable.
#include "cli/cards/removable_mounts.h"
#include "cli/cards/volumes.h"

namespace camtune::cli {

std::vector<Volume> FindCards() {
  return RemovableMounts("/");
}

}  // namespace camtune::cli
