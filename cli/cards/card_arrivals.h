// Which of the cards listed now are mounts that watch has not met yet: a card
// is written once per mount, however many ways the mount table shows it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "cli/cards/volumes.h"

namespace camtune::cli {

// One look at the system's volumes.
struct CardListing {
  std::vector<Volume> cards;   // by FindCards' rule: what can be written now
  std::vector<Volume> mounts;  // every mount of a removable volume, hidden and bound ones too
};

class MountMemory {
 public:
  // What is mounted when watch starts belongs to someone already.
  explicit MountMemory(const CardListing& start) { Remember(start); }

  // Whether card, listed in now, arrived since the last listing remembered:
  // a mount never seen, or one remounted writable after it was read-only. A
  // new mount of a volume that stayed mounted all along (a bind, the same
  // file system mounted again) is no new card.
  bool IsNew(const Volume& card, const CardListing& now) const;

  // From now on, the mounts of now are the ones met.
  void Remember(const CardListing& now);

 private:
  struct Met {
    bool readOnly;
    std::string uniqueMountId;
  };
  bool StayedMounted(const Volume& card, const CardListing& now) const;

  std::map<std::string, Met> mounts_;                         // by mounting
  std::multimap<std::string, std::string> mountingsOfVolume_;  // volume -> mounting
};

}  // namespace camtune::cli
