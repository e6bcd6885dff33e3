/*
 * Defines the shared record pointer, null until a record is built.
 */
#include "state/app_state.h"

AppState* app = nullptr;
