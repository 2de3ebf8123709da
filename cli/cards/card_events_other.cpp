// Systems other than Linux and Windows: no way to follow their mounts yet, so
// watch says so rather than waiting for nothing.
#include "cli/cards/card_events.h"

namespace camtune::cli {

std::unique_ptr<CardEvents> WatchSystemCards(std::string& error) {
  error = "watch follows mounted cards on Linux and Windows only; use write --to DIR";
  return nullptr;
}

}  // namespace camtune::cli
