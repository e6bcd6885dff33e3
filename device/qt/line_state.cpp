#include "device/qt/line_state.h"

namespace {

std::string caller(const std::string& number) { return number.empty() ? "a withheld number" : number; }

}  // namespace

void LineState::take(const std::string& event) {
  if (event == "ring withheld")
    ringing_ = "";
  else if (event.starts_with("ring ") && event != "ring ignored")
    ringing_ = event.substr(5);
  else if (event == "answered") {
    inCall_ = ringing_.value_or("");
    ringing_.reset();
  } else if (event == "rejected" || event == "gave up")
    ringing_.reset();
  else if (event == "ended")
    inCall_.reset();
}

std::string LineState::words() const {
  if (inCall_ && ringing_) return "In a call with " + caller(*inCall_) + "; a second call waiting from " + caller(*ringing_);
  if (inCall_) return "In a call with " + caller(*inCall_);
  if (ringing_) return "Ringing from " + caller(*ringing_);
  return "Idle";
}
