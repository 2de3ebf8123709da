# camtune_add_gtest(<target> SOURCES ... [LIBS ...])
#
# Builds a GoogleTest program and registers it as one CTest test. In the Windows
# build the test runs under Wine (the toolchain's emulator) and depends on the
# wine_session fixture, which brings up the virtual display and the Wine prefix.
function(camtune_add_gtest target)
  cmake_parse_arguments(arg "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBS} GTest::gtest_main GTest::gmock)
  camtune_register_test(${target} ${target})
endfunction()

# camtune_register_test(<name> <command> [args...]): add_test with the Wine fixture
# and environment in the Windows build, where the name gets a "win_" prefix so
# that one ctest run over both builds tells the twins apart.
function(camtune_register_test name)
  if(WIN32)
    set(name win_${name})
  endif()
  add_test(NAME ${name} COMMAND ${ARGN})
  if(WIN32 AND CMAKE_CROSSCOMPILING)
    set_tests_properties(${name} PROPERTIES
      FIXTURES_REQUIRED wine_session
      ENVIRONMENT "CAMTUNE_BUILD_DIR=${CMAKE_BINARY_DIR}"
      TIMEOUT 600)
  else()
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
  endif()
endfunction()
