// The settings core as plain C functions: what the browser page calls in the
// WebAssembly module. Texts come back as UTF-8 that stays valid until the next
// call returning text.
#pragma once

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define CAMTUNE_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define CAMTUNE_EXPORT
#endif

extern "C" {

// Frames in page order; language 1 is the Japanese page, 0 the English-text one.
CAMTUNE_EXPORT int camtune_frame_count();
CAMTUNE_EXPORT const char* camtune_frame_label(int frame, int japanese);

// Options in the order of the option table. An option whose label is empty
// does not exist on that page.
CAMTUNE_EXPORT int camtune_option_count();
CAMTUNE_EXPORT int camtune_option_frame(int option);
CAMTUNE_EXPORT int camtune_option_control(int option);
CAMTUNE_EXPORT int camtune_option_is_default(int option);
CAMTUNE_EXPORT const char* camtune_option_label(int option, int japanese);

// The page's choices: every setting to its default, and what a click on an
// option does.
// camtune_choose answers 0 for a number that is no option.
CAMTUNE_EXPORT void camtune_assign_defaults();
CAMTUNE_EXPORT int camtune_choose(int control);

// The config file's name, and its text for the page's choices with this local
// time on the clock line.
CAMTUNE_EXPORT const char* camtune_file_name();
CAMTUNE_EXPORT const char* camtune_config_text(int year, int month, int day, int hour,
                                               int minute, int second);
}
