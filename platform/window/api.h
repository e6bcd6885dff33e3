#pragma once
// The window system as the program sees it: include this one header.

#include "platform/window/capture.h"
#include "platform/window/messages.h"
#include "platform/window/metrics.h"
#include "platform/window/painting.h"
#include "platform/window/styles.h"
#include "platform/window/timers.h"
#include "platform/window/window_long.h"
#include "platform/window/window_management.h"
