#include "cli/cards/card_arrivals.h"

#include <algorithm>

namespace camtune::cli {
namespace {

bool Lists(const std::vector<Volume>& volumes, const std::string& mounting) {
  return std::ranges::any_of(volumes,
                             [&mounting](const Volume& v) { return v.mounting == mounting; });
}

}  // namespace

bool MountMemory::IsNew(const Volume& card, const CardListing& now) const {
  const auto met = mounts_.find(card.mounting);
  // Where the kernel numbers mounts uniquely, a mounting that reads the same
  // but carries another number was unmounted and mounted again in between.
  const bool sameMount = met != mounts_.end() &&
                         (met->second.uniqueMountId.empty() || card.uniqueMountId.empty() ||
                          met->second.uniqueMountId == card.uniqueMountId);
  if (sameMount) return met->second.readOnly && !card.readOnly;
  return !StayedMounted(card, now);
}

// Another mount of the same volume, met before and listed still.
bool MountMemory::StayedMounted(const Volume& card, const CardListing& now) const {
  if (card.volume.empty()) return false;
  const auto [first, last] = mountingsOfVolume_.equal_range(card.volume);
  return std::any_of(first, last, [&](const auto& entry) {
    return entry.second != card.mounting && Lists(now.mounts, entry.second);
  });
}

void MountMemory::Remember(const CardListing& now) {
  mounts_.clear();
  mountingsOfVolume_.clear();
  for (const std::vector<Volume>* volumes : {&now.mounts, &now.cards}) {
    for (const Volume& volume : *volumes) {
      Met& met = mounts_[volume.mounting];
      met = {volume.readOnly, volume.uniqueMountId.empty() ? met.uniqueMountId
                                                           : volume.uniqueMountId};
    }
  }
  for (const Volume& volume : now.mounts) {
    if (!volume.volume.empty()) mountingsOfVolume_.emplace(volume.volume, volume.mounting);
  }
}

}  // namespace camtune::cli
