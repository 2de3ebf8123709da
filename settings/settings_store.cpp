#include "settings/settings_store.h"

std::u16string strVideoRes;
std::u16string strLoopRecord;
std::u16string strPhotoSize;
std::u16string strAudio;
std::u16string strAutoPowerOff;
std::u16string strFrequency;
std::u16string strStatusLamp;
std::u16string strTimeUpdate;

char16_t chDriveLetter = 0;

const std::u16string strDeviceMarker = u"//:" + std::u16string(57, u' ') + u"###KVX";

std::u16string strConfigText;
