# Cross build for 32-bit Windows: runs on 32-bit Windows and can load a 32-bit
# NvUSB.dll, which a 64-bit process cannot.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(triple i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
