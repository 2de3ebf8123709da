# Test names carry their build: "win_" for the 64-bit Windows build, "x86_" for
# the 32-bit one, so that one ctest run over every build tells the twins apart.
# CTest fixtures are global to a run, so each Windows build has its own Wine
# session fixture too.
if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(CAMTUNE_TEST_PREFIX x86_)
  set(CAMTUNE_WINE_FIXTURE x86_wine_session)
elseif(WIN32)
  set(CAMTUNE_TEST_PREFIX win_)
  set(CAMTUNE_WINE_FIXTURE wine_session)
else()
  set(CAMTUNE_TEST_PREFIX "")
endif()

# A 32-bit build's test skips where the host cannot run 32-bit programs; the
# Wine scripts say so (scripts/wine/wine-env) and exit with 77.
function(camtune_skip_without_wine32 test)
  if(CAMTUNE_TEST_PREFIX STREQUAL x86_)
    set_tests_properties(${test} PROPERTIES SKIP_RETURN_CODE 77
      SKIP_REGULAR_EXPRESSION "SKIP: this host cannot run 32-bit programs")
  endif()
endfunction()

# camtune_add_gtest(<target> SOURCES ... [LIBS ...] [TIMEOUT seconds])
#
# Builds a GoogleTest program and registers it as one CTest test. In the Windows
# build the test runs under Wine (the toolchain's emulator) and depends on the
# wine_session fixture, which brings up the virtual display and the Wine prefix.
function(camtune_add_gtest target)
  cmake_parse_arguments(arg "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBS} GTest::gtest_main GTest::gmock)
  if(arg_TIMEOUT)
    set(timeout TIMEOUT ${arg_TIMEOUT})
  endif()
  camtune_register_test(${target} ${target} ${timeout})
endfunction()

# Seconds a test may run before it counts as hung. Every one of our tests ends
# in well under a minute; these leave room for a slow, loaded machine while a
# hang still fails within about two minutes.
set(CAMTUNE_NATIVE_TEST_TIMEOUT 120)
set(CAMTUNE_WINE_TEST_TIMEOUT 120)

# camtune_uses_desktop(<test>): the test opens windows on its Wine session's
# desktop, so it takes turns at it with the others that do. A window another
# test opens meanwhile takes the foreground and the keyboard focus away, as it
# would from a user, and a test that types or reads the focus then fails.
function(camtune_uses_desktop test)
  if(CAMTUNE_WINE_FIXTURE)
    set_property(TEST ${CAMTUNE_TEST_PREFIX}${test} APPEND PROPERTY
      RESOURCE_LOCK ${CAMTUNE_WINE_FIXTURE}_desktop)
  endif()
endfunction()

# camtune_register_test(<name> <command> [args...] [TIMEOUT seconds]):
# add_test with the Wine fixture and environment in the Windows builds, the name
# with the build's prefix.
#
# Under Wine the test also gets a watchdog in scripts/wine/wine-run that ends it a
# little before ctest would and lists the Wine processes still alive, which is
# what one needs to know about a hang; ctest itself only says "Timeout".
function(camtune_register_test name)
  cmake_parse_arguments(arg "" "TIMEOUT" "" ${ARGN})
  set(name ${CAMTUNE_TEST_PREFIX}${name})
  add_test(NAME ${name} COMMAND ${arg_UNPARSED_ARGUMENTS})
  if(WIN32 AND CMAKE_CROSSCOMPILING)
    set(timeout ${CAMTUNE_WINE_TEST_TIMEOUT})
    if(arg_TIMEOUT)
      set(timeout ${arg_TIMEOUT})
    endif()
    math(EXPR watchdog "${timeout} - 10")
    camtune_skip_without_wine32(${name})
    set_tests_properties(${name} PROPERTIES
      FIXTURES_REQUIRED ${CAMTUNE_WINE_FIXTURE}
      ENVIRONMENT "CAMTUNE_BUILD_DIR=${CMAKE_BINARY_DIR};CAMTUNE_WINE_WATCHDOG=${watchdog}"
      TIMEOUT ${timeout})
  else()
    set(timeout ${CAMTUNE_NATIVE_TEST_TIMEOUT})
    if(arg_TIMEOUT)
      set(timeout ${arg_TIMEOUT})
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout})
  endif()
endfunction()
