#pragma once
// Keeps the directory of top-level windows, and the windows shared with the
// user's other processes, in step with the window system. Internal.
//
// A window is shared when it is top-level, has no owner, and its class was
// registered with an instance handle (the program's classes; the platform's
// own, such as dialogs, are registered without one).

#include "platform/base/types.h"
#include "platform/instance/remote_request.h"
#include "platform/window/class_registry.h"
#include "platform/window/window.h"

void noteTopLevelCreated(const Window& window, const WindowClass& windowClass);
void noteTitleChanged(const Window& window);
void noteTopLevelGone(HWND window);

// On a listener's thread: hands the request to the program's thread as a posted message.
void carryOutRemoteRequest(HWND window, const RemoteRequest& request);
// For a handle that is no window of ours: FALSE unless it is a proxy taking the request.
BOOL postToRemote(HWND proxy, UINT message, WPARAM wParam, LPARAM lParam);
BOOL bringRemoteForward(HWND flaggedProxy);
