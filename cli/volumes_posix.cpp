#include "cli/removable_mounts.h"
#include "cli/volumes.h"

namespace camtune::cli {

// Elsewhere than Linux there is no /proc/self/mountinfo: nothing is found and the
// user is asked for --to.
std::vector<Volume> FindCards() {
  return RemovableMounts("/");
}

}  // namespace camtune::cli
