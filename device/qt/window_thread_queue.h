#pragma once
// Work handed to the window's thread by the program's, the phone's and the
// script's threads: kept under a lock and announced through an eventfd that
// the window's event loop watches, so the window wakes only when there is
// work and nothing crosses threads but the queue itself.

#include <QObject>
#include <QSocketNotifier>

#include <deque>
#include <functional>
#include <mutex>

class WindowThreadQueue : public QObject {
public:
  // On the window's thread.
  WindowThreadQueue();
  ~WindowThreadQueue() override;
  WindowThreadQueue(const WindowThreadQueue&) = delete;
  WindowThreadQueue& operator=(const WindowThreadQueue&) = delete;

  // Any thread: `work` runs on the window's thread, in the order posted.
  void post(std::function<void()> work);
  // Any thread but the window's: runs `work` there and waits for it.
  void run(std::function<void()> work);

private:
  void runPosted();

  int wakeUp_;
  QSocketNotifier* notifier_;
  std::mutex mutex_;
  std::deque<std::function<void()>> waiting_;
};
