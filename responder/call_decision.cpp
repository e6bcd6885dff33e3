#include "platform/base/clock.h"
#include "platform/phone/keyboard.h"
#include "responder/call_responder.h"
#include "app/state/app_state.h"

#include <algorithm>

namespace {

// The delay dialog keeps the delay within this range; a hand-edited file may
// not, and the wait must still end within ten seconds.
constexpr std::int32_t LONGEST_DELAY_MS = 9999;

void pressKey(BYTE virtualKey) {
  keybd_event(virtualKey, 0, KEYEVENTF_SILENT, 0);
  keybd_event(virtualKey, 0, KEYEVENTF_SILENT | KEYEVENTF_KEYUP, 0);
}

void sendAnswerKeys() {
  pressKey(VK_TSOFT1);
  pressKey(VK_TTALK);
}

void sendRejectKeys() {
  pressKey(VK_TSOFT2);
  pressKey(VK_TEND);
}

DWORD responderDelay() {
  return static_cast<DWORD>(std::clamp(app->acceptList.delayMs, 0, LONGEST_DELAY_MS));
}

bool isListed(const NumberList& list) { return list.find(app->incomingNumber) != -1; }

// Whether the call's delay is over. Unsigned 32-bit difference: correct across
// a wrap of the clock.
bool delayHasPassed(std::uint64_t start) {
  DWORD elapsed = timeGetTime() - static_cast<DWORD>(start);
  return elapsed >= responderDelay();
}

// The phone's state once more, as the delay ends: the talking bit brought up
// to date, and false when the captured call rings no more (taken by hand, or
// the caller gave up, perhaps with another caller ringing since), as the keys
// would then act on whatever else the phone is doing. A new caller's own ring
// message comes after the wait. What the phone does not say leaves the call
// to be decided as it was captured.
bool capturedCallStillRings() {
  DWORD status = 0;
  if (!readPhoneStatus(status)) return true;
  app->isTalking = isTalkingStatus(status);
  if (!isRinging(status)) return false;
  std::u16string number;
  return !readCallerNumber(number) || number == app->incomingNumber;
}

}  // namespace

std::uint64_t decideCall(std::uint64_t start) {
  if (start == 0) return 0;
  if (!delayHasPassed(start)) return start;
  if (!capturedCallStillRings()) return 0;

  if (!app->isTalking && isListed(app->acceptList))
    sendAnswerKeys();
  else if ((!app->isTalking && isListed(app->rejectList)) || app->responseMode == ResponseMode::Silent)
    sendRejectKeys();
  return 0;
}

// One sleep to the moment the delay ends, another only if the clock wakes
// early; the decision reads the phone's state as it is then.
void runPendingCall() {
  while (app->pendingCallStart != 0) {
    if (!delayHasPassed(app->pendingCallStart))
      currentClock().sleepUntil(static_cast<DWORD>(app->pendingCallStart) + responderDelay());
    app->pendingCallStart = decideCall(app->pendingCallStart);
  }
}
