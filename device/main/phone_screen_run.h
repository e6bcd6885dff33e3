#pragma once
// The process with the window of a real phone: Qt on the main thread, the
// program on its host's, the phone (already set up) on its own.

// The program's screen alone in a window that follows its main window (PhoneScreenWindow).
// Ends with the program: its exit code.
int runOnPhone();
