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
# and environment in the Windows builds, the name with the build's prefix.
function(camtune_register_test name)
  set(name ${CAMTUNE_TEST_PREFIX}${name})
  add_test(NAME ${name} COMMAND ${ARGN})
  if(WIN32 AND CMAKE_CROSSCOMPILING)
    set_tests_properties(${name} PROPERTIES
      FIXTURES_REQUIRED ${CAMTUNE_WINE_FIXTURE}
      ENVIRONMENT "CAMTUNE_BUILD_DIR=${CMAKE_BINARY_DIR}"
      TIMEOUT 600)
  else()
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
  endif()
endfunction()
