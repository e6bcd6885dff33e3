#pragma once
// The posted messages, the raw input and the quit request of the program's
// thread. Posting is safe from any thread and wakes a waiting GetMessageW.

#include "platform/base/types.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

// Which messages GetMessageW and PeekMessageW were asked for.
struct MessageFilter {
  HWND window = nullptr;  // null: any; (HWND)-1: thread messages only
  UINT first = 0;
  UINT last = 0;

  bool matchesWindow(HWND target) const {
    if (!window) return true;
    if (window == reinterpret_cast<HWND>(-1)) return target == nullptr;
    return target == window;
  }
  bool matchesMessage(UINT message) const { return (first == 0 && last == 0) || (message >= first && message <= last); }
  bool matches(HWND target, UINT message) const { return matchesWindow(target) && matchesMessage(message); }
};

class MessageQueue {
public:
  void post(const MSG& message);
  void postQuit(int exitCode);
  // The first posted message the filter matches; removed when `remove`.
  std::optional<MSG> takePosted(const MessageFilter& filter, bool remove);
  std::optional<int> takeQuit(bool remove);
  void postInput(const InputEvent& event);
  // The oldest raw event; only the program's thread takes events out.
  std::optional<InputEvent> firstInput();
  void dropFirstInput();
  // Forgets the messages posted to a window that is going away.
  void dropFor(HWND window);

  // Changes with every post; read it before looking, then wait for a change.
  unsigned generation();
  // Returns once the generation differs from `seen`, or when `timeoutMs` has
  // passed on the platform clock (no timeout: only a post wakes it).
  void waitForChange(unsigned seen, std::optional<DWORD> timeoutMs);
  // The same until the platform clock reads `due`; gives the generation then,
  // which is still `seen` when the time ran out first.
  unsigned waitForChangeUntil(unsigned seen, DWORD due);
  void clear();

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<MSG> posted_;
  std::deque<InputEvent> input_;
  std::optional<int> quitCode_;
  unsigned generation_ = 0;
};

// Hooks the message loop calls whenever it runs out of work: the screen
// publishes its snapshot there, after a batch of input and painting; a test
// drives the program from one.
using IdleHook = std::function<void(unsigned queueGeneration)>;

// Called on the program's thread when GetMessageW finds nothing and is about to
// wait, or when PeekMessageW finds nothing, in the order added. `queueGeneration`
// is the queue's generation read before the loop looked: every message and raw
// event posted before it had been taken. No hook is called again while the
// hooks run. Add and remove them on the program's thread (or before it starts).
// Returns an id for removal.
int addIdleHook(IdleHook hook);
void removeIdleHook(int id);
// For the message loop.
void runIdleHooks(unsigned queueGeneration);
