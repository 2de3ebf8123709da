// The settings store: the current choice of every camera setting for this run.
//
// Each choice is held exactly as it goes into the config file, as a value line
// (one digit and a line feed), so the writer only has to join texts. Nothing is
// loaded at start and nothing is saved at exit.
#pragma once

#include <string>

#include "settings/choices.h"

extern std::u16string strVideoRes;
extern std::u16string strLoopRecord;
extern std::u16string strPhotoSize;
extern std::u16string strAudio;
extern std::u16string strAutoPowerOff;
extern std::u16string strFrequency;
extern std::u16string strStatusLamp;
extern std::u16string strTimeUpdate;

// Drive letter of the camera's volume, 0 while none has arrived. A removal does
// not reset it.
extern char16_t chDriveLetter;

// "//:", 57 spaces, "###KVX": shown after the drive letter in the status box.
extern const std::u16string strDeviceMarker;

// The text of the last config file written.
extern std::u16string strConfigText;

namespace camtune {

// The store field that holds a setting's value line.
std::u16string& SettingField(Setting setting);

// Assigns the option's value line to its field: what a click on it does.
void ChooseOption(const OptionRow& option);

// Assigns every setting's default value line.
void AssignDefaults();

// The store's value lines as a set of choices, for the config text.
Choices StoreChoices();

}  // namespace camtune
