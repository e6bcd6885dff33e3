#include "platform/base/clock.h"
#include "platform/phone/keyboard.h"
#include "responder/call_responder.h"
#include "state/app_state.h"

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

}  // namespace

std::uint64_t decideCall(std::uint64_t start) {
  if (start == 0) return 0;
  // Unsigned 32-bit difference: correct across a wrap of the clock.
  DWORD elapsed = timeGetTime() - static_cast<DWORD>(start);
  if (elapsed < responderDelay()) return start;

  if (!app->isTalking && isListed(app->acceptList))
    sendAnswerKeys();
  else if (!app->isTalking && isListed(app->rejectList))
    sendRejectKeys();
  else if (app->responseMode == ResponseMode::Silent)
    sendRejectKeys();
  return 0;
}

void runPendingCall() {
  while (app->pendingCallStart != 0) {
    app->pendingCallStart = decideCall(app->pendingCallStart);
    refreshTalkingFlag();
    // Give the processor back between polls; a millisecond keeps the decision
    // on time without burning a core on the phone.
    if (app->pendingCallStart != 0) Sleep(1);
  }
}
