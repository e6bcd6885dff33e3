#include "device/contacts/eds_contact_source.h"

#include "device/contacts/eds_books_read.h"
#include "device/contacts/read_hand_over.h"
#include "platform/base/thread_name.h"
#include "platform/instance/session_bus.h"

#include <libebook/libebook.h>

#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace {

constexpr const char* registryService = "org.gnome.evolution.dataserver.Sources5";

// The steps of reaching the registry, each started by the one before: the
// bus, the registry service on it (started if need be), the registry. A step
// may not end when cancelled (the bus library waits out its own time-outs), so
// an opening that takes too long is told as failed at its deadline, and what
// its last step brings is dropped. It frees itself after that step, and says so.
class Opening {
public:
  // `told` hears once: the bus and the registry, or nulls for a failure.
  using Told = std::function<void(GDBusConnection* bus, ESourceRegistry* registry)>;

  Opening(GCancellable* stop, std::chrono::milliseconds wait, Told told, std::function<void()> freed)
      : freed_(std::move(freed)),
        cancellable_(g_cancellable_new()),
        stop_(G_CANCELLABLE(g_object_ref(stop))),
        stopHandler_(g_cancellable_connect(stop_, G_CALLBACK(cancel), cancellable_, nullptr)),
        deadline_(g_timeout_source_new(static_cast<guint>(wait.count()))),
        told_(std::move(told)) {
    g_source_set_callback(deadline_, giveUp, this, nullptr);
    g_source_attach(deadline_, g_main_context_get_thread_default());
    g_bus_get(G_BUS_TYPE_SESSION, cancellable_, onBus, this);
  }
  ~Opening() {
    g_source_destroy(deadline_);
    g_source_unref(deadline_);
    g_cancellable_disconnect(stop_, stopHandler_);
    g_object_unref(stop_);
    if (bus_) g_object_unref(bus_);
    g_object_unref(cancellable_);
    freed_();
  }
  Opening(const Opening&) = delete;
  Opening& operator=(const Opening&) = delete;

private:
  static void cancel(GCancellable*, gpointer opening) { g_cancellable_cancel(G_CANCELLABLE(opening)); }

  static void onBus(GObject*, GAsyncResult* result, gpointer data) {
    auto* opening = static_cast<Opening*>(data);
    opening->bus_ = g_bus_get_finish(result, nullptr);
    if (!opening->bus_ || !opening->told_) return opening->finish(nullptr);
    // The program outlives its address book's bus; the library's default would end it.
    g_dbus_connection_set_exit_on_close(opening->bus_, FALSE);
    // Fails at once when the bus knows no such service.
    g_dbus_connection_call(opening->bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                           "StartServiceByName", g_variant_new("(su)", registryService, 0u), G_VARIANT_TYPE("(u)"),
                           G_DBUS_CALL_FLAGS_NONE, -1, opening->cancellable_, onServiceStarted, opening);
  }

  static void onServiceStarted(GObject* bus, GAsyncResult* result, gpointer data) {
    auto* opening = static_cast<Opening*>(data);
    GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, nullptr);
    if (reply) g_variant_unref(reply);
    if (!reply || !opening->told_) return opening->finish(nullptr);
    e_source_registry_new(opening->cancellable_, onRegistry, opening);
  }

  static void onRegistry(GObject*, GAsyncResult* result, gpointer data) {
    static_cast<Opening*>(data)->finish(e_source_registry_new_finish(result, nullptr));
  }

  static gboolean giveUp(gpointer data) {
    auto* opening = static_cast<Opening*>(data);
    g_cancellable_cancel(opening->cancellable_);
    opening->tell(nullptr, nullptr);
    return G_SOURCE_REMOVE;
  }

  void tell(GDBusConnection* bus, ESourceRegistry* registry) {
    if (told_) std::exchange(told_, nullptr)(bus, registry);
  }

  // The last step: the registry, or null. Hands the bus over with it.
  void finish(ESourceRegistry* registry) {
    if (registry && told_) {
      tell(std::exchange(bus_, nullptr), registry);
    } else {
      if (registry) g_object_unref(registry);
      tell(nullptr, nullptr);
    }
    delete this;
  }

  std::function<void()> freed_;
  GCancellable* cancellable_;
  GCancellable* stop_;
  gulong stopHandler_;
  GSource* deadline_;
  Told told_;  // empty once told
  // Held while the registry lives, so that the bus stays the one set up here.
  GDBusConnection* bus_ = nullptr;
};

}  // namespace

// Everything GLib of the source lives here, touched only by the loop's thread
// once it runs.
class EdsContactSource::Loop {
public:
  Loop()
      : context_(g_main_context_new()),
        loop_(g_main_loop_new(context_, FALSE)),
        stop_(g_cancellable_new()),
        handOver_([this] { post([this] { startRead(); }); }),
        thread_([this] { run(); }) {}

  ~Loop() {
    stop();
    g_object_unref(stop_);
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
  }
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  // Program's thread: waits for the opening, which gives up within registryWait.
  bool open() {
    auto opened = std::make_shared<std::promise<bool>>();
    std::future<bool> outcome = opened->get_future();
    post([this, opened] { beginOpening(opened); });
    return outcome.get();
  }

  std::optional<ContactsRead> read() { return handOver_.take(readWait); }

private:
  // Queued to the loop's thread, or run at once on it; dropped once it stops.
  void post(std::function<void()> task) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    g_main_context_invoke_full(
        context_, G_PRIORITY_DEFAULT,
        +[](gpointer data) {
          (*static_cast<std::function<void()>*>(data))();
          return gboolean(G_SOURCE_REMOVE);
        },
        new std::function<void()>(std::move(task)),
        +[](gpointer data) { delete static_cast<std::function<void()>*>(data); });
  }

  void run() {
    nameThisThread("contacts");
    g_main_context_push_thread_default(context_);
    g_main_loop_run(loop_);
    // A step that still hangs must never come back to what is freed here, so
    // then the context does not run again.
    bool settled = nothingUnderWay();
    read_.reset();
    if (registry_) g_object_unref(registry_);
    if (bus_) g_object_unref(bus_);
    // What the registry left queued on its context goes before the context does.
    while (settled && g_main_context_iteration(context_, FALSE)) {
    }
    g_main_context_pop_thread_default(context_);
  }

  void beginOpening(const std::shared_ptr<std::promise<bool>>& opened) {
    if (registry_) return opened->set_value(true);
    ++openings_;
    auto told = [this, opened](GDBusConnection* bus, ESourceRegistry* registry) {
      if (registry) {
        bus_ = bus;
        registry_ = registry;
        handOver_.startRead();
      }
      opened->set_value(registry != nullptr);
    };
    new Opening(stop_, registryWait, told, [this] {
      --openings_;
      quitOnceSettled();
    });
  }

  void startRead() {
    read_ = std::make_unique<EdsBooksRead>(registry_, stop_, [this](ContactsRead read) {
      handOver_.finished(std::move(read));
      quitOnceSettled();
    });
  }

  bool nothingUnderWay() const { return openings_ == 0 && (!read_ || read_->ended()); }

  // Cancels what is under way, and ends the loop once it has given up, or after stopWait.
  void stop() {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      stopping_ = true;
      g_main_context_invoke(
          context_,
          +[](gpointer data) {
            auto* loop = static_cast<Loop*>(data);
            loop->quitting_ = true;
            g_cancellable_cancel(loop->stop_);
            loop->quitOnceSettled();
            GSource* backstop = g_timeout_source_new(static_cast<guint>(stopWait.count()));
            g_source_set_callback(backstop, quit, loop->loop_, nullptr);
            g_source_attach(backstop, loop->context_);
            g_source_unref(backstop);
            return gboolean(G_SOURCE_REMOVE);
          },
          this);
    }
    thread_.join();
  }

  static gboolean quit(gpointer loop) {
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
    return G_SOURCE_REMOVE;
  }

  void quitOnceSettled() {
    if (quitting_ && nothingUnderWay()) g_main_loop_quit(loop_);
  }

  GMainContext* context_;
  GMainLoop* loop_;
  GCancellable* stop_;  // cancelled at the end: every step under way gives up
  GDBusConnection* bus_ = nullptr;
  ESourceRegistry* registry_ = nullptr;
  int openings_ = 0;  // not yet freed
  std::unique_ptr<EdsBooksRead> read_;
  bool quitting_ = false;
  ReadHandOver handOver_;
  std::mutex mutex_;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts once the rest is there
};

EdsContactSource::EdsContactSource() = default;

EdsContactSource::~EdsContactSource() = default;

bool EdsContactSource::open() {
  if (!sessionBusNamed(g_get_user_runtime_dir())) return false;
  if (!loop_) loop_ = std::make_unique<Loop>();
  return loop_->open();
}

std::optional<ContactsRead> EdsContactSource::read() { return loop_ ? loop_->read() : std::nullopt; }
