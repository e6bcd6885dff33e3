/*
 * Turns phone events, tray changes, file problems and other moments of a run into the words of one
 * line each. The functions keep no state and return the line without a time stamp or a line break,
 * which the writing side adds. Phone events and file problems are each worded by a switch over
 * their kind, with a shared ending for the kinds that have the same consequence.
 */
#include "device/session/transcript_lines.h"

#include "platform/screen/quoted_text.h"

#include <cstdio>

namespace {

std::string keyLine(BYTE key, const char* direction) {
  char line[24];
  // The key is widened because %x takes an unsigned int; key 0x70 going down gives "key 0x70
  // down", 13 characters, well within the buffer.
  std::snprintf(line, sizeof line, "key 0x%02x %s", unsigned{key}, direction);
  return line;
}

}  // namespace

std::string phoneEventLine(const PhoneEvent& event) {
  using Kind = PhoneEvent::Kind;
  // Escaped once here, so that each case below can join it to its words as it is; the number is
  // escaped in the one case that uses it.
  const std::string detail = escapedUtf8(event.detail);
  // Ends the lines for a bus that can't be reached and for ModemManager that can't be followed.
  // The failures to start or follow GNOME Calls don't carry it.
  const std::string retried = "; trying again every 5 s";
  switch (event.kind) {
    // An empty number gets words of its own, so that the line never ends in a bare "ring ".
    case Kind::Ring: return event.number.empty() ? "ring withheld" : "ring " + escapedUtf8(event.number);
    case Kind::RingIgnored: return "ring ignored";
    case Kind::Answered: return "answered";
    case Kind::Rejected: return "rejected";
    case Kind::GaveUp: return "gave up";
    case Kind::Ended: return "ended";
    case Kind::AnswerIgnored: return "answer ignored";
    case Kind::GiveUpIgnored: return "give up ignored";
    case Kind::EndIgnored: return "end ignored";
    case Kind::KeyDown: return keyLine(event.key, "down");
    case Kind::KeyUp: return keyLine(event.key, "up");
    case Kind::CallRefused: return detail + ": only the simulated phone takes calls from a script";
    case Kind::ReadFailed: return "reading a call failed: " + detail;
    case Kind::AnswerFailed: return "answer failed: " + detail;
    case Kind::RejectFailed: return "reject failed: " + detail;
    case Kind::EndFailed: return "end failed: " + detail;
    case Kind::ModemUsed: return "modem: using " + detail;
    case Kind::NoVoiceModem: return "modem: no voice modem";
    case Kind::NoModemManager: return "modem: ModemManager is not running";
    case Kind::NoSystemBus: return "modem: no system bus: " + detail + retried;
    case Kind::BusUnreachable: return "modem: cannot connect to the bus: " + detail + retried;
    case Kind::ModemManagerUnfollowed: return "modem: cannot follow ModemManager: " + detail + retried;
    case Kind::NoSessionBus: return "calls: no session bus: " + detail + retried;
    case Kind::SessionBusUnreachable: return "calls: cannot connect to the bus: " + detail + retried;
    case Kind::CallsFollowed: return "calls: following GNOME Calls at " + detail;
    case Kind::NoCalls: return "calls: GNOME Calls is not running";
    case Kind::CallsStartFailed: return "calls: cannot start GNOME Calls: " + detail;
    case Kind::CallsUnfollowed: return "calls: cannot follow GNOME Calls: " + detail;
  }
  // Reached only by a value outside the enumeration. The switch has no default, which lets a
  // compiler warn when a new kind is left without words.
  return "phone: " + detail;
}

std::string trayChangeLine(const TrayChange& change) {
  static constexpr const char* operations[] = {"NIM_ADD", "NIM_MODIFY", "NIM_DELETE"};
  // The names stand in the order of their values from 0, and the remainder keeps the index inside
  // the table: 1 gives NIM_MODIFY, and so would 4.
  return std::string("tray ") + operations[change.operation % 3] + " icon " + std::to_string(change.iconResourceId);
}

std::string fileProblemLine(const crt::FileProblem& problem) {
  using Kind = crt::FileProblem::Kind;
  std::string path = escapedUtf8(problem.path);
  // Shared by the kinds where the file is left unused; a failed save and a partly read file end
  // with their reason instead.
  const std::string leftAlone = ": it is neither read nor written, and its list starts empty";
  switch (problem.kind) {
    case Kind::notRegular: return "warning: " + path + " is " + crt::notRegularFile + leftAlone;
    case Kind::tooLarge:
      // The shift turns bytes into whole MiB, rounding down: 16777216 would be shown as 16.
      return "warning: " + path + " is larger than " + std::to_string(crt::largestReadableFile >> 20) + " MiB" +
             leftAlone;
    case Kind::cannotOpen:
      return "warning: " + path + " cannot be opened (" + escapedUtf8(problem.reason) + ")" + leftAlone;
    case Kind::untrustedLink:
      return "warning: " + path + " is " + crt::reachedThroughLink + escapedUtf8(problem.reason) + leftAlone;
    case Kind::notSaved: return "error: cannot save " + path + ": " + escapedUtf8(problem.reason);
    case Kind::partlyRead: return "warning: " + path + ": " + escapedUtf8(problem.reason);
  }
  return "warning: " + path;
}

std::string shotLine(const std::string& file, const std::string& error) {
  std::string line = "shot " + escapedUtf8(file);
  return error.empty() ? line : line + ": " + escapedUtf8(error);
}

std::string dataFolderLine(const std::string& folder, const std::string& reason) {
  return "cannot use the data folder " + escapedUtf8(folder) + ": " + reason;
}

// Both outputs use these words: Transcript puts a time before them, ErrorOutput its error prefix.
// A count of 1 gives "1 line", 0 or 2 "lines".
std::string droppedLinesLine(std::uint64_t count) {
  return "warning: " + std::to_string(count) + (count == 1 ? " line" : " lines") +
         " dropped: the output was not read in time";
}

std::string endLine(int exitCode) { return "end " + std::to_string(exitCode); }
