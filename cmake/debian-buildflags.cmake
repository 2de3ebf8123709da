# Debian's build flags, as dpkg-buildflags gives them to every package it
# builds, with all of its hardening: fortified libc calls (_FORTIFY_SOURCE),
# the strong stack protector, a read-only relocation table bound at start-up
# (RELRO + BINDNOW) and a position-independent executable (the compiler's
# default on Debian). Used for the camtune-cli of the Debian package.
#
# Run in the source folder, dpkg-buildflags maps that folder's path away
# (-ffile-prefix-map=...=.), so two checkouts still give the same bytes.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

function(camtune_debian_buildflag name out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

camtune_debian_buildflag(CPPFLAGS debian_cppflags)
camtune_debian_buildflag(CXXFLAGS debian_cxxflags)
camtune_debian_buildflag(LDFLAGS debian_ldflags)
# CMake has no preprocessor-only flags for C++: they join the compiler's.
string(APPEND CMAKE_CXX_FLAGS " ${debian_cppflags} ${debian_cxxflags}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${debian_ldflags}")
message(STATUS "Debian build flags: ${debian_cppflags} ${debian_cxxflags} / ${debian_ldflags}")
