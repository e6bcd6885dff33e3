#pragma once
// Dialogs and message boxes as the program sees them: include this one header.

#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/message_box.h"
