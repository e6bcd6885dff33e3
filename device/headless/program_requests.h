#pragma once
// What the world outside asks of the running program, from any thread: each
// request is a message posted to its main window.

#include <chrono>

// Waits until the main window exists; false when it did not come within `limit`.
bool waitForMainWindow(std::chrono::milliseconds limit);
// The user chooses Exit and confirms it.
void requestExit();
// A close request from outside, as when the phone shuts down; false when no
// main window of this process was there to take it.
bool requestClose();
