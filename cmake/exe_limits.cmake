# Checks that camtune.exe stays small and needs nothing beyond what every
# Windows has: at most 256 KiB, and imports from these DLLs only.
#   cmake -DEXE=<camtune.exe> -DOBJDUMP=<the toolchain's objdump> -P exe_limits.cmake
# Used by a test of each Windows build and by scripts/release.
cmake_policy(VERSION 3.25)
set(max_bytes 262144)
set(allowed_dlls comctl32.dll kernel32.dll msvcrt.dll user32.dll)

file(SIZE "${EXE}" bytes)
if(bytes GREATER max_bytes)
  message(FATAL_ERROR "${EXE} has ${bytes} bytes, more than ${max_bytes}")
endif()

execute_process(COMMAND "${OBJDUMP}" -p "${EXE}" OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${EXE} failed")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(NOT imports)
  message(FATAL_ERROR "no imports found in ${EXE}: is it a Windows program?")
endif()
set(dlls "")
foreach(line IN LISTS imports)
  string(REGEX REPLACE "DLL Name: " "" dll "${line}")
  string(STRIP "${dll}" dll)
  list(APPEND dlls "${dll}")
  string(TOLOWER "${dll}" lower)
  if(NOT lower IN_LIST allowed_dlls)
    message(FATAL_ERROR "${EXE} imports ${dll}; allowed: ${allowed_dlls}")
  endif()
endforeach()
message(STATUS "${EXE}: ${bytes} bytes; imports ${dlls}")
