#pragma once
// What the world outside asks of the running program, from any thread: each
// request is a message posted to its main window.

#include <chrono>
#include <functional>

// Waits until the main window exists; false when it did not come within `limit`.
bool waitForMainWindow(std::chrono::milliseconds limit);
// The user chooses Exit and confirms it.
void requestExit();
// The user chooses Minimize.
void requestMinimize();
// The main window shown and brought forward, as a second start or a tap on the
// tray icon shows it.
void requestShow();
// The same once the program has started (at its first idle moment, after its
// start-up minimised it): asked before its host starts it.
void requestShowAtStart();
// A close request from outside, as when the phone shuts down; false when no
// main window of this process was there to take it.
bool requestClose();
// Told (on the requesting thread) of each close request before it is posted,
// so a screen can end with the program; an empty function stops telling.
void setCloseListener(std::function<void()> listener);
// The screen turns between portrait and landscape (the shell's doing, not a message to the main window).
void requestRotation();
