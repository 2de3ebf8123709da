// What watch needs from the system: the cards there are now, a wait for the
// next change of the volumes, and the user's request to stop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cli/cards/card_arrivals.h"
#include "cli/cards/volumes.h"

namespace camtune::cli {

class CardEvents {
 public:
  virtual ~CardEvents() = default;

  // The cards mounted now, by the same rule as FindCards, each with a mounting
  // that differs when the card is mounted again, and every mount of them.
  virtual CardListing Cards() = 0;

  // Blocks until the volumes may have changed (true) or a stop is asked
  // (false). A stop asked while the caller writes waits here for it.
  virtual bool WaitForChange() = 0;

  // Whether a stop has been asked, without waiting.
  virtual bool StopAsked() = 0;
};

// This system's volume notices; on failure nullptr and a cause in error.
// Built per platform: card_events_linux.cpp, card_events_win32.cpp, card_events_other.cpp.
std::unique_ptr<CardEvents> WatchSystemCards(std::string& error);

}  // namespace camtune::cli
