# Toolchain for the browser page: emscripten, wherever its em++ is installed
# (Debian links /usr/bin/em++ into the emscripten tree, emsdk puts it on PATH).
find_program(CAMTUNE_EMXX em++ REQUIRED)
get_filename_component(camtune_emxx_real "${CAMTUNE_EMXX}" REALPATH)
get_filename_component(camtune_emscripten_root "${camtune_emxx_real}" DIRECTORY)
include("${camtune_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
