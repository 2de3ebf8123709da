// The application: starts the program, runs the main window and ends when it
// closes.
#pragma once

#include <windows.h>

class CcamtuneApp {
 public:
  // Runs the whole life of the program. Always FALSE: there is no message loop
  // to run after the main window has closed.
  BOOL InitInstance();
};

extern CcamtuneApp theApp;
