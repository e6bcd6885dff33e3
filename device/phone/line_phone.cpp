/*
 * Runs a line on a GLib main loop in its own thread and lets other threads reach it by queued
 * tasks. takeKey() stamps a key and posts it; the loop's thread then tells it and passes it to the
 * line. settle() queues a marker and waits for it, and stop() queues the quit and joins the
 * thread. One mutex guards the stopping flag together with the queueing, so no task is queued
 * behind the quit.
 */
#include "device/phone/line_phone.h"

#include "platform/base/clock.h"
#include "platform/base/thread_name.h"
#include "platform/phone/keyboard.h"

#include <glib.h>

#include <future>
#include <mutex>
#include <thread>

// Everything GLib lives here, touched only by the loop's thread once it runs.
class LinePhone::Loop {
public:
  Loop(const char* role, PhoneEventSink events, MakeLine makeLine)
      : role_(role),
        events_(std::move(events)),
        makeLine_(std::move(makeLine)),
        context_(g_main_context_new()),
        loop_(g_main_loop_new(context_, FALSE)),
        thread_([this] { run(); }) {}

  ~Loop() {
    stop();
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
  }

  void key(DWORD time, BYTE virtualKey, DWORD flags) {
    post([this, time, virtualKey, flags] {
      using Kind = PhoneEvent::Kind;
      if (events_) events_(time, PhoneEvent{flags & KEYEVENTF_KEYUP ? Kind::KeyUp : Kind::KeyDown, {}, {}, virtualKey});
      // The factory may have given no line; the key is still told.
      if (line_) line_->key(virtualKey, flags);
    });
  }

  // Must not be called on the loop's own thread, which would wait for a task only it can run. Once
  // stopping it returns at once.
  void settle() {
    auto done = std::make_shared<std::promise<void>>();
    auto settled = done->get_future();
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      attach([done] { done->set_value(); });
    }
    // Waits with the mutex released, so that tasks and other threads can go on posting meanwhile.
    settled.wait();
  }

  // What was posted before runs first; nothing posted after it does.
  void stop() {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      // Quitting from a task also works if stop() comes before the loop runs; a direct quit would
      // be lost when g_main_loop_run() starts.
      attach([this] { g_main_loop_quit(loop_); });
      stopping_ = true;
    }
    thread_.join();
  }

private:
  // Queued to the loop's thread; dropped once it stops.
  void post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    if (!stopping_) attach(std::move(task));
  }

  void attach(std::function<void()> task) {
    GSource* source = g_idle_source_new();
    // Idle sources have a lower priority by default; this one puts tasks level with ordinary
    // sources, so a busy line can't hold them back.
    g_source_set_priority(source, G_PRIORITY_DEFAULT);
    g_source_set_callback(
        source,
        +[](gpointer data) {
          (*static_cast<std::function<void()>*>(data))();
          return gboolean(G_SOURCE_REMOVE);
        },
        new std::function<void()>(std::move(task)),
        +[](gpointer data) { delete static_cast<std::function<void()>*>(data); });
    g_source_attach(source, context_);
    g_source_unref(source);
  }

  void run() {
    nameThisThread(role_);
    g_main_context_push_thread_default(context_);
    // Made after the context is pushed and destroyed before it is popped, so that what the line
    // attaches to the thread's default context lands on this loop.
    line_ = makeLine_();
    g_main_loop_run(loop_);
    line_.reset();
    g_main_context_pop_thread_default(context_);
  }

  const char* role_;
  PhoneEventSink events_;
  MakeLine makeLine_;
  GMainContext* context_;
  GMainLoop* loop_;
  std::unique_ptr<Line> line_;
  std::mutex mutex_;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts once the rest is there
};

LinePhone::LinePhone(const char* role, PhoneEventSink events, MakeLine makeLine) : refused_(events) {
  // Published before the thread starts, so it can't overwrite what the line publishes. The key
  // sink comes last, as takeKey() needs loop_.
  publishPhoneState(std::nullopt, false);
  loop_ = std::make_unique<Loop>(role, std::move(events), std::move(makeLine));
  setKeySink([this](BYTE virtualKey, DWORD flags) { takeKey(virtualKey, flags); });
}

LinePhone::~LinePhone() { LinePhone::stop(); }

// Stamped when given, like the simulated phone's keys.
void LinePhone::takeKey(BYTE virtualKey, DWORD flags) { loop_->key(timeGetTime(), virtualKey, flags); }

void LinePhone::settle() { loop_->settle(); }

void LinePhone::stop() {
  // No new keys are sent here before the loop is told to end.
  setKeySink({});
  loop_->stop();
}
