# camtune_add_fuzz_test(<name> SOURCE <file> LIBS <static targets...> ARGS <args...>)
#
# A libFuzzer program built with clang beside the g++ build: the harness and
# the listed libraries' sources are compiled by clang with the fuzzer, address
# and undefined-behaviour sanitizers, and the program runs as a CTest test with
# the given bounds. Nothing happens where clang or its fuzzer
# runtime is missing, so the build stays configurable without them.

function(camtune_clang_can_fuzz result)
  if(DEFINED CACHE{CAMTUNE_CLANG_FUZZ_OK})
    set(${result} ${CAMTUNE_CLANG_FUZZ_OK} PARENT_SCOPE)
    return()
  endif()
  find_program(CAMTUNE_CLANGXX NAMES clang++ clang++-14)
  set(ok OFF)
  if(CAMTUNE_CLANGXX)
    set(dir ${CMAKE_BINARY_DIR}/fuzz-probe)
    file(WRITE ${dir}/probe.cpp
      "#include <cstddef>\n#include <cstdint>\n"
      "extern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }\n")
    execute_process(
      COMMAND ${CAMTUNE_CLANGXX} -std=c++20 -fsanitize=fuzzer,address,undefined
              ${dir}/probe.cpp -o ${dir}/probe
      RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(status EQUAL 0)
      set(ok ON)
    endif()
  endif()
  set(CAMTUNE_CLANG_FUZZ_OK ${ok} CACHE INTERNAL "clang++ links libFuzzer programs")
  if(NOT ok)
    message(STATUS "clang++ with libFuzzer not found: fuzz tests are left out")
  endif()
  set(${result} ${ok} PARENT_SCOPE)
endfunction()

# The C++ sources of a static library target, as absolute paths.
function(camtune_target_cxx_sources target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(result)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.cpp$")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir})
      list(APPEND result ${source})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Compiles one source with clang and the fuzzing flags, and the definitions
# given after objects (as NAME or NAME=VALUE); appends the object to the list
# named by objects.
function(camtune_fuzz_object source objects)
  set(defines)
  foreach(definition IN LISTS ARGN)
    list(APPEND defines -D${definition})
  endforeach()
  cmake_path(GET source STEM stem)
  string(MD5 tag ${source})
  string(SUBSTRING ${tag} 0 8 tag)
  set(object ${CMAKE_CURRENT_BINARY_DIR}/fuzz-objects/${stem}-${tag}.o)
  add_custom_command(
    OUTPUT ${object}
    COMMAND ${CAMTUNE_CLANGXX} ${CAMTUNE_FUZZ_FLAGS} ${defines} -I${PROJECT_SOURCE_DIR} -c
            ${source} -o ${object}
    DEPENDS ${source}
    IMPLICIT_DEPENDS CXX ${source}
    VERBATIM)
  set(${objects} ${${objects}} ${object} PARENT_SCOPE)
endfunction()

function(camtune_add_fuzz_test name)
  cmake_parse_arguments(arg "" "SOURCE" "LIBS;ARGS" ${ARGN})
  camtune_clang_can_fuzz(can_fuzz)
  if(WIN32 OR NOT can_fuzz)
    return()
  endif()
  set(CAMTUNE_FUZZ_FLAGS -std=c++20 -g -O1 -Wall -Wextra -fsanitize=fuzzer,address,undefined
                         -fno-sanitize-recover=undefined)
  # The libraries' objects go into one archive, so that the program takes only
  # the objects it needs, as a normal link against the libraries would.
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/fuzz-objects)
  set(lib_objects)
  foreach(lib IN LISTS arg_LIBS)
    camtune_target_cxx_sources(${lib} lib_sources)
    # A library's own definitions (such as a version string) go with its sources.
    get_target_property(lib_defines ${lib} COMPILE_DEFINITIONS)
    if(NOT lib_defines)
      set(lib_defines)
    endif()
    foreach(source IN LISTS lib_sources)
      camtune_fuzz_object(${source} lib_objects ${lib_defines})
    endforeach()
  endforeach()
  set(archive ${CMAKE_CURRENT_BINARY_DIR}/fuzz-objects/${name}-libs.a)
  add_custom_command(
    OUTPUT ${archive}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${archive}
    COMMAND ${CMAKE_AR} qc ${archive} ${lib_objects}
    DEPENDS ${lib_objects}
    VERBATIM)
  set(harness)
  camtune_fuzz_object(${CMAKE_CURRENT_SOURCE_DIR}/${arg_SOURCE} harness)
  set(program ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_custom_command(
    OUTPUT ${program}
    COMMAND ${CAMTUNE_CLANGXX} ${CAMTUNE_FUZZ_FLAGS} ${harness} ${archive} -o ${program}
    DEPENDS ${harness} ${archive}
    COMMENT "Linking fuzz program ${name} with clang"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${program})
  # Crash inputs land in the build folder, never in the sources.
  camtune_register_test(${name} ${program} -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/
                        ${arg_ARGS})
endfunction()
