// Drives a real Windows program from a separate test program, only through
// Win32 messages, as a user's clicks and keys would.
//
//   LaunchedApp app({.exe = exePath, .workDir = folder});   // ends it on destruction
//   HWND main = app.WaitForMainWindow();                     // nullptr on timeout
//   PostClick(main, IDOK);                                   // opens a modal dialog
//   HWND confirm = WaitForOwnedDialog(main);
//   Click(confirm, IDOK);
//   ASSERT_TRUE(WaitForGone(confirm));
//   Sync(main);                                              // its handler has finished
//
// Waits are bounded polls (WaitUntil); nothing sleeps for a fixed time.
#pragma once

#include "host_path.h"
#include "launched_app.h"
#include "settings/unique_handle.h"
#include "user_input.h"
#include "wait.h"
#include "window_find.h"
