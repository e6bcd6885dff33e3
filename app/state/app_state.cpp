/*
 * Defines the record's pointer, null until set, and passes one request on to both lists.
 */
#include "app/state/app_state.h"

AppState* app = nullptr;

void leaveListFilesAlone() {
  app->acceptList.leaveFilesAlone();
  app->rejectList.leaveFilesAlone();
}
