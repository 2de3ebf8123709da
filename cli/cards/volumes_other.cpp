// Systems other than Linux and Windows: no way to tell a card from any other
// volume yet, so none is found and the user is asked for --to.
#include "cli/cards/volumes.h"

namespace camtune::cli {

std::vector<Volume> FindCards() {
  return {};
}

}  // namespace camtune::cli
