/*
 * Notes when a call's announcement reaches a plain D-Bus connection, and calls methods on that
 * call. A thread of its own runs the main loop and, through it, announced(), which stores the time
 * and the path under the mutex and wakes waitForCall() on the caller's thread. The caller should
 * reset() before the peer rings, or an earlier announcement is taken for the new one.
 */
#include "bench/line/bare_client.h"

#include <gio/gio.h>

#include <stdexcept>
#include <utility>

BareClient::BareClient(const std::string& address, Announcement announcement, std::string service,
                       std::string callInterface)
    : service_(std::move(service)),
      callInterface_(std::move(callInterface)),
      context_(g_main_context_new()),
      loop_(g_main_loop_new(context_, FALSE)) {
  connection_ =
      g_dbus_connection_new_for_address_sync(address.c_str(),
                                             GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                                  G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                             nullptr, nullptr, nullptr);
  if (!connection_) throw std::runtime_error("the bare client cannot reach the bus");
  // GDBus delivers a signal in the context that was the thread's default when it was subscribed
  // to. Pushing the private one here makes the callback run on thread_, not on the constructing
  // thread.
  g_main_context_push_thread_default(context_);
  subscription_ = g_dbus_connection_signal_subscribe(
      connection_, nullptr, announcement.interface, announcement.member, nullptr, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
      +[](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* parameters,
          gpointer client) { static_cast<BareClient*>(client)->announced(parameters); },
      this, nullptr);
  g_main_context_pop_thread_default(context_);
  thread_ = std::thread([this] {
    g_main_context_push_thread_default(context_);
    g_main_loop_run(loop_);
    g_main_context_pop_thread_default(context_);
  });
}

BareClient::~BareClient() {
  // The quit is run as a source of the loop's context, so it holds even if the thread has not
  // entered the loop yet; a direct quit would then be undone when the loop starts.
  g_main_context_invoke(
      context_,
      +[](gpointer loop) {
        g_main_loop_quit(static_cast<GMainLoop*>(loop));
        return gboolean(G_SOURCE_REMOVE);
      },
      loop_);
  // Once the thread has ended no callback can be using this object, and the rest can be released.
  thread_.join();
  g_dbus_connection_signal_unsubscribe(connection_, subscription_);
  g_object_unref(connection_);
  g_main_loop_unref(loop_);
  g_main_context_unref(context_);
}

void BareClient::reset() {
  std::lock_guard lock(mutex_);
  announcedAt_.reset();
}

std::optional<Clock::time_point> BareClient::waitForCall(std::chrono::milliseconds limit, std::string* path) {
  std::unique_lock lock(mutex_);
  // An announcement that came before the wait counts too. On a time-out the result is empty, while
  // `path` still gets the last path known, since reset() does not clear it.
  came_.wait_for(lock, limit, [this] { return announcedAt_.has_value(); });
  if (path) *path = path_;
  return announcedAt_;
}

bool BareClient::callMethod(const std::string& path, const char* method) {
  // Null on an error reply or after 3000 ms without one, so true means that the service carried
  // the method out.
  GVariant* reply =
      g_dbus_connection_call_sync(connection_, service_.c_str(), path.c_str(), callInterface_.c_str(), method, nullptr,
                                  nullptr, G_DBUS_CALL_FLAGS_NONE, 3000, nullptr, nullptr);
  if (reply) g_variant_unref(reply);
  return reply != nullptr;
}

void BareClient::announced(GVariant* parameters) {
  {
    std::lock_guard lock(mutex_);
    announcedAt_ = Clock::now();
    const gchar* path = nullptr;
    // "&o" borrows the string from `parameters`, so it is copied into path_ while they are still
    // alive.
    g_variant_get_child(parameters, 0, "&o", &path);
    path_ = path;
  }
  came_.notify_all();
}
