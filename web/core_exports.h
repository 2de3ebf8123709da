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

// Reading a config file back, with the reader "camtune-cli show" uses. The
// page copies at most camtune_read_limit() bytes of the file into
// camtune_read_buffer() and calls camtune_read with their number: 1 when they
// are a config file, 0 when not, and camtune_read_problem() then names the
// line at fault and what is wrong with it.
CAMTUNE_EXPORT int camtune_read_limit();
CAMTUNE_EXPORT char* camtune_read_buffer();
CAMTUNE_EXPORT int camtune_read(int size);
CAMTUNE_EXPORT const char* camtune_read_problem();

// What the file last read holds, frame by frame in page order: the control of
// its value (Update Date/Time: YES when the clock line holds a time, NO for the
// fixed line), and that value's label on the English-text page.
CAMTUNE_EXPORT int camtune_read_control(int frame);
CAMTUNE_EXPORT const char* camtune_read_value_label(int frame);

// The file's clock line as "2026-12-14 07:20:17"; empty for the fixed line,
// which leaves the camera's clock as it is.
CAMTUNE_EXPORT const char* camtune_read_clock();
}
