#pragma once
// A phone on a real line: a back end whose line lives on a GLib main loop on a
// thread of its own ("tervalo-ROLE"), with a main context of its own. Keys are
// stamped when given, told, and handed to the line on that thread; a script's
// calls are refused, since the calls come from the line. GLib stays out of
// this header, so a Qt screen can include the back ends freely.

#include "device/phone/phone_back_end.h"

#include <functional>
#include <memory>

class LinePhone : public PhoneBackEnd {
public:
  // What follows the line, made and destroyed on the loop's thread, where it
  // lives; the thread's main context is the thread default meanwhile.
  class Line {
  public:
    virtual ~Line() = default;
    virtual void key(BYTE virtualKey, DWORD flags) = 0;
  };
  using MakeLine = std::function<std::unique_ptr<Line>()>;

  ~LinePhone() override;
  LinePhone(const LinePhone&) = delete;
  LinePhone& operator=(const LinePhone&) = delete;

  void takeKey(BYTE virtualKey, DWORD flags) override;
  void settle() override;
  void stop() override;
  CallSimulator& calls() override { return refused_; }

protected:
  // Idle until the line says otherwise.
  LinePhone(const char* role, PhoneEventSink events, MakeLine makeLine);

private:
  class Loop;
  RefusedCalls refused_;
  std::unique_ptr<Loop> loop_;
};
