#include "device/phone/phone_line.h"

#include "platform/crt/utf8.h"
#include "platform/phone/keyboard.h"
#include "platform/phone/registry.h"

#include <cstdio>
#include <utility>

namespace {

std::string keyLine(BYTE virtualKey, bool up) {
  char line[24];
  std::snprintf(line, sizeof line, "key 0x%02x %s", unsigned{virtualKey}, up ? "up" : "down");
  return line;
}

}  // namespace

PhoneLine::PhoneLine(PhoneLogSink log) : log_(std::move(log)) { publish(); }

void PhoneLine::ringIn(DWORD time, const std::u16string& number) {
  endBelongsToRejection_ = false;
  if (ringing_) {
    log(time, "ring ignored");
    return;
  }
  ringing_ = number;
  publish();
  log(time, number.empty() ? "ring withheld" : "ring " + crt::toUtf8(number));
}

void PhoneLine::answerByHand(DWORD time) {
  endBelongsToRejection_ = false;
  if (ringing_) {
    answer(time);
  } else {
    log(time, "answer ignored");
  }
}

void PhoneLine::giveUp(DWORD time) {
  endBelongsToRejection_ = false;
  if (!ringing_) {
    log(time, "give up ignored");
    return;
  }
  ringing_.reset();
  publish();
  log(time, "gave up");
}

void PhoneLine::endCall(DWORD time) {
  endBelongsToRejection_ = false;
  if (inProgress_) {
    end(time);
  } else {
    log(time, "end ignored");
  }
}

void PhoneLine::key(DWORD time, BYTE virtualKey, DWORD flags) {
  const bool up = flags & KEYEVENTF_KEYUP;
  log(time, keyLine(virtualKey, up));
  if (!up) keyDown(time, virtualKey);
}

void PhoneLine::keyDown(DWORD time, BYTE virtualKey) {
  const bool completesRejection = virtualKey == VK_TEND && endBelongsToRejection_;
  endBelongsToRejection_ = false;
  if (completesRejection) return;
  switch (virtualKey) {
    case VK_TSOFT1:
    case VK_TTALK:
      if (ringing_) answer(time);
      break;
    case VK_TSOFT2:
      if (ringing_) {
        reject(time);
        endBelongsToRejection_ = true;
      }
      break;
    case VK_TEND:
      if (ringing_) {
        reject(time);
      } else if (inProgress_) {
        end(time);
      }
      break;
    default:
      break;
  }
}

void PhoneLine::answer(DWORD time) {
  if (inProgress_) end(time);
  ringing_.reset();
  inProgress_ = true;
  publish();
  log(time, "answered");
}

void PhoneLine::reject(DWORD time) {
  ringing_.reset();
  publish();
  log(time, "rejected");
}

void PhoneLine::end(DWORD time) {
  inProgress_ = false;
  publish();
  log(time, "ended");
}

// The number goes up before the ringing bit and comes down after it, so whoever
// the bit's notification wakes reads the number of the call that rings.
void PhoneLine::publish() {
  const DWORD status = (ringing_ ? PHONE_STATUS_INCOMING_CALL : 0) | (inProgress_ ? PHONE_STATUS_CALL_TALKING : 0);
  if (ringing_) {
    RegistrySetString(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_CALLER_NUMBER_VALUE, ringing_->c_str());
    RegistrySetDWORD(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE, status);
  } else {
    RegistrySetDWORD(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE, status);
    RegistrySetString(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_CALLER_NUMBER_VALUE, u"");
  }
}

void PhoneLine::log(DWORD time, const std::string& line) {
  if (log_) log_(time, line);
}
