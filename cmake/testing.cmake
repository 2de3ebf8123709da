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

# camtune_register_test(<name> <command> [args...] [TIMEOUT seconds]):
# add_test with the Wine fixture and environment in the Windows build, where the
# name gets a "win_" prefix so that one ctest run over both builds tells the
# twins apart.
#
# Under Wine the test also gets a watchdog in scripts/wine-run that ends it a
# little before ctest would and lists the Wine processes still alive, which is
# what one needs to know about a hang; ctest itself only says "Timeout".
function(camtune_register_test name)
  cmake_parse_arguments(arg "" "TIMEOUT" "" ${ARGN})
  if(WIN32)
    set(name win_${name})
  endif()
  add_test(NAME ${name} COMMAND ${arg_UNPARSED_ARGUMENTS})
  if(WIN32 AND CMAKE_CROSSCOMPILING)
    set(timeout ${CAMTUNE_WINE_TEST_TIMEOUT})
    if(arg_TIMEOUT)
      set(timeout ${arg_TIMEOUT})
    endif()
    math(EXPR watchdog "${timeout} - 10")
    set_tests_properties(${name} PROPERTIES
      FIXTURES_REQUIRED wine_session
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
