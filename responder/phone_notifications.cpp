#include "app/state/app_state.h"
#include "platform/phone/registry.h"
#include "responder/call_responder.h"

namespace {

void registerOne(HREGNOTIFY& handle, UINT message, DWORD mask) {
  RegistryCloseNotification(handle);
  NOTIFICATIONCONDITION condition{};
  condition.ctComparisonType = REG_CT_ANYCHANGE;
  condition.dwMask = mask;
  condition.TargetValue.dw = 0;
  RegistryNotifyWindow(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE, app->mainWindow, message, 0, &condition,
                       &handle);
}

}  // namespace

void registerPhoneNotifications() {
  registerOne(app->incomingCallNotification, WM_INCOMING_CALL_CHANGED, PHONE_STATUS_INCOMING_CALL);
  registerOne(app->talkingNotification, WM_TALKING_CHANGED, PHONE_STATUS_CALL_TALKING);
}

void unregisterPhoneNotifications() {
  RegistryCloseNotification(app->incomingCallNotification);
  RegistryCloseNotification(app->talkingNotification);
}
