/*
 * Stamps each device event with the time it is queued, not the time it is taken, and puts it in
 * the program's shared queue; routing waits until the message loop reaches it.
 */
#include "platform/base/clock.h"
#include "platform/window/input.h"
#include "platform/window/window_system.h"

namespace {

void queue(InputEvent::Kind kind, POINT position, UINT virtualKey, WCHAR character) {
  windowSystem().queue.postInput(InputEvent{kind, position, virtualKey, character, timeGetTime()});
}

}  // namespace

void queuePointerDown(int screenX, int screenY) { queue(InputEvent::Kind::PointerDown, POINT{screenX, screenY}, 0, 0); }
void queuePointerUp(int screenX, int screenY) { queue(InputEvent::Kind::PointerUp, POINT{screenX, screenY}, 0, 0); }
void queueKeyDown(UINT virtualKey, WCHAR character) { queue(InputEvent::Kind::KeyDown, POINT{}, virtualKey, character); }
void queueKeyUp(UINT virtualKey) { queue(InputEvent::Kind::KeyUp, POINT{}, virtualKey, 0); }
