#pragma once
// Carries out a request another process made of one of our windows; called on a listener's thread.

#include "platform/base/types.h"
#include "platform/instance/remote_request.h"

#include <functional>

using RemoteRequestHandler = std::function<void(HWND window, const RemoteRequest& request)>;
