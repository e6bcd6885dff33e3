/*
 * Removes windows, either one at a time with notice to their procedures or all of a program's at
 * once without it. DestroyWindow first destroys owned windows, then marks the subtree, moves focus
 * and activation away, sends WM_DESTROY and finally drops the records. forgetProgram shares only
 * the last step, forget, and so calls no window procedure through it.
 */
#include "platform/window/messages.h"
#include "platform/window/program_thread.h"
#include "platform/window/styles.h"
#include "platform/window/window_management.h"
#include "platform/window/window_system.h"
#include "platform/window/window_tree.h"

#include <algorithm>

namespace {

void markDestroying(Window& window) {
  window.destroying = true;
  for (HWND child : window.children)
    if (Window* record = findWindow(child)) markDestroying(*record);
}

// Parents first, as the phone does.
void sendDestroy(HWND window) {
  SendMessageW(window, WM_DESTROY, 0, 0);
  if (Window* record = findWindow(window)) {
    // A copy, because a WM_DESTROY handler may change the child list during the loop.
    std::vector<HWND> children = record->children;
    for (HWND child : children) sendDestroy(child);
  }
}

void forget(HWND window) {
  WindowSystem& system = windowSystem();
  ProgramThreadState& program = system.program();
  Window* record = findWindow(window);
  if (!record) return;
  // Copied because each forget(child) erases that child from this record's list.
  std::vector<HWND> children = record->children;
  for (HWND child : children) forget(child);
  if (WindowClass* windowClass = program.classes.findAtom(record->classAtom)) --windowClass->windowCount;
  program.timers.killAllOf(window);
  system.queue.dropFor(window);
  if (Window* parent = findWindow(record->parent)) std::erase(parent->children, window);
  program.windows.remove(window);
}

void destroyOwnedBy(HWND owner) {
  for (HWND handle : windowSystem().program().windows.all()) {
    // Destroying an earlier window in this loop may have removed this one too.
    Window* record = findWindow(handle);
    if (record && record->owner == owner) DestroyWindow(handle);
  }
}

}  // namespace

BOOL DestroyWindow(HWND window) {
  ASSERT_PROGRAM_THREAD("DestroyWindow");
  Window* record = findWindow(window);
  if (!record || record->destroying) return FALSE;
  destroyOwnedBy(window);
  // Handlers of the owned windows have run and may have destroyed this window, so it is looked up
  // afresh.
  if (!(record = findWindow(window)) || record->destroying) return FALSE;
  // From here a nested DestroyWindow on this window or its descendants returns FALSE, which keeps
  // a handler from starting the destruction again.
  markDestroying(*record);
  noteTopLevelGone(window);
  record->style &= ~WS_VISIBLE;
  ProgramThreadState& program = windowSystem().program();
  if (isWithin(window, program.focus)) SetFocus(nullptr);
  activateAnotherThan(window);
  sendDestroy(window);
  forget(window);
  // Checked after removal, since handlers could have set either handle during WM_DESTROY.
  if (!findWindow(program.focus)) program.focus = nullptr;
  if (!findWindow(program.foreground)) program.foreground = nullptr;
  return TRUE;
}

void forgetProgram(HINSTANCE instance) {
  if (!instance) return;  // the shell's own windows and classes have none
  WindowSystem& system = windowSystem();
  ProgramThreadState& program = system.program();
  // Its windows, and those they own: a message box of the program has no instance of its own.
  std::vector<HWND> gone;
  auto isGone = [&](HWND handle) { return std::ranges::find(gone, handle) != gone.end(); };
  // Repeats until a pass adds nothing, because an owned window may be listed before its owner.
  // With C owned by B, B owned by A, and only A having the instance, the order C, B, A takes three
  // passes to collect them and a fourth to stop.
  for (bool found = true; found;) {
    found = false;
    for (HWND handle : program.windows.topLevel()) {
      Window* record = findWindow(handle);
      if (isGone(handle) || (record->instance != instance && !isGone(record->owner))) continue;
      gone.push_back(handle);
      found = true;
    }
  }
  for (HWND handle : gone) {
    noteTopLevelGone(handle);
    forget(handle);
  }
  // Classes go after the windows, as forget looks up each window's class to lower its count.
  program.classes.removeAllOf(instance);
  program.timers.killAllOf(nullptr);
  system.queue.clear();
  for (HWND* kept : {&program.focus, &program.foreground, &program.capture})
    if (!findWindow(*kept)) *kept = nullptr;
  program.keysDown.clear();
}
