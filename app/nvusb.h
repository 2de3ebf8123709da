// The camera's USB library, NvUSB.dll: loaded at start and its entry points
// looked up. Nothing calls them, so their signatures are never needed and the
// pointers stay plain FARPROC.
#pragma once

#include <windows.h>

extern HMODULE g_hNvUSB;
extern FARPROC g_pfnEnumAvailableDevice;
extern FARPROC g_pfnGetFirstAvailableDevice;
extern FARPROC g_pfnConnectToDevice;
extern FARPROC g_pfnVenderCmd_GetData;
extern FARPROC g_pfnVenderCmd_SetData;
extern FARPROC g_pfnMemoryWrite;
extern FARPROC g_pfnMemoryRead;

// Loads NvUSB.dll from the folder that holds the program and looks up its
// entry points. FALSE, with "Cannot find NvUSB.dll" on standard output, when
// the library cannot be loaded. The library stays loaded until the process
// ends.
BOOL LoadNvUSB();
