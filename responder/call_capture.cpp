#include "platform/base/clock.h"
#include "platform/phone/registry.h"
#include "platform/window/api.h"
#include "resources/resource_ids.h"
#include "responder/call_responder.h"
#include "state/app_state.h"

bool readPhoneStatus(DWORD& status) {
  return RegistryGetDWORD(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE, &status) == S_OK;
}

void refreshTalkingFlag() {
  DWORD status = 0;
  if (readPhoneStatus(status)) app->isTalking = ((status >> 16) & (PHONE_STATUS_CALL_TALKING >> 16)) != 0;
}

namespace {

void captureRingingCall() {
  WCHAR number[CALLER_NUMBER_CHARS] = {};
  if (RegistryGetString(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_CALLER_NUMBER_VALUE, number, CALLER_NUMBER_CHARS) !=
      S_OK)
    number[0] = 0;
  number[CALLER_NUMBER_CHARS - 1] = 0;
  app->incomingNumber = number;
  SetDlgItemTextW(app->mainWindow, IDC_CALLER_NUMBER, number);
  // 0 means "no call pending", so a ring that starts at clock reading 0 is
  // timed from 1: the call waits one millisecond longer instead of being lost.
  DWORD now = timeGetTime();
  app->pendingCallStart = now == 0 ? 1 : now;
}

void forgetRingingCall() {
  SetDlgItemTextW(app->mainWindow, IDC_CALLER_NUMBER, u"");
  app->pendingCallStart = 0;
}

}  // namespace

void onIncomingCallChanged() {
  DWORD status = 0;
  if (!readPhoneStatus(status)) return;
  if ((status >> 16) & (PHONE_STATUS_INCOMING_CALL >> 16))
    captureRingingCall();
  else
    forgetRingingCall();
}
