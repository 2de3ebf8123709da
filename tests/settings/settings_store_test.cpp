/*
 * Pins the device marker's exact text, 3 + 57 + 6 = 66 characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/settings_store.h"

TEST(SettingsStore, DeviceMarkerIsFixed) {
  EXPECT_EQ(strDeviceMarker, u"//:" + std::u16string(57, u' ') + u"###KVX");
  EXPECT_EQ(strDeviceMarker.size(), 66u);
}
