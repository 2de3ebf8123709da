// Puts the settings store into the state the general page leaves it in.
#pragma once

#include "settings/option_table.h"
#include "settings/settings_store.h"

namespace camtune::testutil {

inline void ResetStoreToDefaults() {
  AssignDefaults();
  chDriveLetter = 0;
  strConfigText.clear();
}

}  // namespace camtune::testutil
