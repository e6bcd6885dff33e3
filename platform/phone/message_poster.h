#pragma once
// How state notifications reach a window: start-up points this at the window
// system's PostMessageW, tests at a recorder. Until then posts are dropped.

#include "platform/base/types.h"

#include <functional>

using MessagePoster = std::function<BOOL(HWND window, UINT message, WPARAM wParam, LPARAM lParam)>;

// Returns the poster it replaces. Once it returns, the old poster is no longer called.
MessagePoster setMessagePoster(MessagePoster poster);

// FALSE when no poster is installed or the poster failed. The poster must not call
// back into setMessagePoster or the notification functions.
BOOL postNotificationMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
