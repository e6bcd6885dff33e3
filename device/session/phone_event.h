#pragma once
// What happens on the phone, as a back end reports it: a small record, worded
// for the transcript and the panel by one formatter (transcript_lines.h). The
// number and the detail come from outside (a script, the panel, the bus) and
// are kept as they came; the formatter escapes them.

#include "platform/base/types.h"

#include <functional>
#include <string>

struct PhoneEvent {
  enum class Kind {
    Ring,           // a call rings in from `number`; an empty one is withheld
    RingIgnored,    // a second ring while one rings
    Answered,       // the ringing call was taken, by hand or by the keys
    Rejected,       // the ringing call was refused by the keys
    GaveUp,         // the ringing caller hung up
    Ended,          // the call in progress ended
    AnswerIgnored,  // asked for with nothing ringing
    GiveUpIgnored,
    EndIgnored,  // asked for with no call in progress
    KeyDown,     // a key the program injected: `key`
    KeyUp,
    CallRefused,   // this phone takes no calls from a script: `detail` is the script's word for it
    ReadFailed,    // a call went away before it could be read: `detail` is the bus's message
    AnswerFailed,  // the modem refused or failed: `detail` is the bus's message
    RejectFailed,
    EndFailed,
    ModemUsed,  // `detail` is the modem's object path
    NoVoiceModem,
    NoModemManager,
    NoSystemBus,  // `detail` says why, as the bus library does
    BusUnreachable,
    ModemManagerUnfollowed,
    NoSessionBus,  // GNOME Calls' bus; `detail` says why
    SessionBusUnreachable,
    CallsFollowed,  // `detail` is GNOME Calls' unique name on the bus
    NoCalls,        // GNOME Calls is not running
    CallsStartFailed,
    CallsUnfollowed,
  };
  Kind kind = Kind::Ring;
  std::string number{};  // Ring: the caller's number, UTF-8
  std::string detail{};
  BYTE key = 0;               // KeyDown, KeyUp
  bool unauthorised = false;  // AnswerFailed, RejectFailed, EndFailed: the system's authorisation refused it
  bool operator==(const PhoneEvent&) const = default;
};

// Where a back end reports its events, stamped with timeGetTime() of the moment
// the event was given to the phone; called on the back end's thread.
using PhoneEventSink = std::function<void(DWORD time, const PhoneEvent& event)>;
