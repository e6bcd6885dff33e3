// The modem back end against the real ModemManager and a fake AT modem: how soon a
// ring reaches the phone's state, how soon the program's keys reach the modem, and
// how often our thread wakes while nothing rings. ModemManager's own share is
// measured beside them by a bare D-Bus client: from the ring to its CallAdded,
// and from an Accept to the modem's ATA. Each leg repeats over 200 calls, for
// its median and p99.

#include "bench/line/line_timing.h"
#include "device/modem/modem_phone.h"
#include "platform/phone/keyboard.h"
#include "tests/support/modem/modem_manager_rig.h"

#include <benchmark/benchmark.h>
#include <gio/gio.h>

#include <dirent.h>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A bare client of ModemManager on a thread of its own: when CallAdded reaches it,
// and Accept or Hangup called on a call directly.
class BareClient {
public:
  explicit BareClient(const std::string& address)
      : context_(g_main_context_new()), loop_(g_main_loop_new(context_, FALSE)) {
    connection_ =
        g_dbus_connection_new_for_address_sync(address.c_str(),
                                               GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                                    G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                               nullptr, nullptr, nullptr);
    if (!connection_) throw std::runtime_error("the bare client cannot reach the bus");
    g_main_context_push_thread_default(context_);
    subscription_ = g_dbus_connection_signal_subscribe(
        connection_, nullptr, "org.freedesktop.ModemManager1.Modem.Voice", "CallAdded", nullptr, nullptr,
        G_DBUS_SIGNAL_FLAGS_NONE,
        +[](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* parameters,
            gpointer client) { static_cast<BareClient*>(client)->added(parameters); },
        this, nullptr);
    g_main_context_pop_thread_default(context_);
    thread_ = std::thread([this] {
      g_main_context_push_thread_default(context_);
      g_main_loop_run(loop_);
      g_main_context_pop_thread_default(context_);
    });
  }
  ~BareClient() {
    g_main_context_invoke(
        context_,
        +[](gpointer loop) {
          g_main_loop_quit(static_cast<GMainLoop*>(loop));
          return gboolean(G_SOURCE_REMOVE);
        },
        loop_);
    thread_.join();
    g_dbus_connection_signal_unsubscribe(connection_, subscription_);
    g_object_unref(connection_);
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
  }
  void reset() {
    std::lock_guard lock(mutex_);
    addedAt_.reset();
  }
  // When the last CallAdded came, and for which call.
  std::optional<Clock::time_point> waitForCallAdded(std::chrono::milliseconds limit, std::string* path) {
    std::unique_lock lock(mutex_);
    came_.wait_for(lock, limit, [this] { return addedAt_.has_value(); });
    if (path) *path = path_;
    return addedAt_;
  }
  bool callMethod(const std::string& path, const char* method) {
    GVariant* reply = g_dbus_connection_call_sync(connection_, "org.freedesktop.ModemManager1", path.c_str(),
                                                  "org.freedesktop.ModemManager1.Call", method, nullptr, nullptr,
                                                  G_DBUS_CALL_FLAGS_NONE, 3000, nullptr, nullptr);
    if (reply) g_variant_unref(reply);
    return reply != nullptr;
  }

private:
  void added(GVariant* parameters) {
    {
      std::lock_guard lock(mutex_);
      addedAt_ = Clock::now();
      const gchar* path = nullptr;
      g_variant_get(parameters, "(&o)", &path);
      path_ = path;
    }
    came_.notify_all();
  }

  GMainContext* context_;
  GMainLoop* loop_;
  GDBusConnection* connection_;
  guint subscription_ = 0;
  std::mutex mutex_;
  std::condition_variable came_;
  std::optional<Clock::time_point> addedAt_;
  std::string path_;
  std::thread thread_;
};

struct Line {
  ModemManagerRig rig{ModemManagerRig::Log::Quiet};
  ModemPhone phone{ModemSettings{rig.busAddress(), ""}, {}};
  RingingBit ringing;
  BareClient bare{rig.busAddress()};
};

Line& line() {
  static Line instance;
  return instance;
}

// One call: ring, answer with the program's keys, the caller hangs up. Gives
// the time from the ring to the ringing bit and from the keys to ATA.
bool oneCall(double& ringSeconds, double& keySeconds) {
  Line& l = line();
  l.ringing.reset();
  l.rig.modem().clearCommands();
  const auto rang = Clock::now();
  l.rig.modem().ring("+15551234567");
  auto raised = l.ringing.wait(3s);
  if (!raised) return false;
  ringSeconds = std::chrono::duration<double>(*raised - rang).count();

  const auto pressed = Clock::now();
  press(VK_TSOFT1);
  press(VK_TTALK);
  FakeAtModem::Time answered;
  if (!l.rig.modem().waitForCommand("ATA", 3s, &answered)) return false;
  keySeconds = std::chrono::duration<double>(answered - pressed).count();
  // Ended once answered, with End as the user would.
  if (!waitForStatus(PHONE_STATUS_CALL_TALKING)) return false;
  press(VK_TEND);
  if (!waitForStatus(0)) return false;
  l.rig.deleteEndedCalls();
  return true;
}

// One call answered by the bare client alone: ModemManager's share of each leg.
bool oneBareCall(double& ringSeconds, double& acceptSeconds) {
  Line& l = line();
  l.bare.reset();
  l.rig.modem().clearCommands();
  const auto rang = Clock::now();
  l.rig.modem().ring("+15551234567");
  std::string call;
  auto added = l.bare.waitForCallAdded(3s, &call);
  if (!added) return false;
  ringSeconds = std::chrono::duration<double>(*added - rang).count();
  // Our line publishes the ring meanwhile; let it, so that both do not race for ModemManager.
  if (!waitForStatus(PHONE_STATUS_INCOMING_CALL)) return false;

  const auto accepting = Clock::now();
  if (!l.bare.callMethod(call, "Accept")) return false;
  FakeAtModem::Time answered;
  if (!l.rig.modem().waitForCommand("ATA", 3s, &answered)) return false;
  acceptSeconds = std::chrono::duration<double>(answered - accepting).count();
  if (!l.bare.callMethod(call, "Hangup") || !waitForStatus(0)) return false;
  l.rig.deleteEndedCalls();
  return true;
}

// Each repetition is one call; the time is that of one of its two legs, through
// our line or through the bare client.
enum class Leg { RingToRingingBit, KeysToModemCommand, RingToCallAdded, AcceptToModemCommand };

void BM_Call(benchmark::State& state, Leg leg) {
  for (auto _ : state) {
    const bool bare = leg == Leg::RingToCallAdded || leg == Leg::AcceptToModemCommand;
    double ring = 0, keys = 0;
    if (!(bare ? oneBareCall(ring, keys) : oneCall(ring, keys))) {
      state.SkipWithError("a call did not go through");
      return;
    }
    state.SetIterationTime(leg == Leg::RingToRingingBit || leg == Leg::RingToCallAdded ? ring : keys);
  }
}
BENCHMARK_CAPTURE(BM_Call, RingToRingingBit, Leg::RingToRingingBit)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(200)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("p99", p99);
BENCHMARK_CAPTURE(BM_Call, KeysToModemCommand, Leg::KeysToModemCommand)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(200)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("p99", p99);
BENCHMARK_CAPTURE(BM_Call, RingToCallAdded, Leg::RingToCallAdded)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(200)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("p99", p99);
BENCHMARK_CAPTURE(BM_Call, AcceptToModemCommand, Leg::AcceptToModemCommand)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(200)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("p99", p99);

// Context switches of the modem thread (by its name) so far.
long modemThreadSwitches() {
  long total = 0;
  if (DIR* tasks = opendir("/proc/self/task")) {
    while (dirent* task = readdir(tasks)) {
      std::string folder = std::string("/proc/self/task/") + task->d_name;
      std::string name;
      std::getline(std::ifstream(folder + "/comm"), name);
      if (name != "tervalo-modem") continue;
      std::ifstream status(folder + "/status");
      for (std::string field; std::getline(status, field);)
        if (field.starts_with("voluntary_ctxt_switches:") || field.starts_with("nonvoluntary_ctxt_switches:"))
          total += std::atol(field.substr(field.find(':') + 1).c_str());
    }
    closedir(tasks);
  }
  return total;
}

void BM_IdleWakeUps(benchmark::State& state) {
  // Past the start-up and the last call's aftermath first.
  line().phone.settle();
  waitForStatus(0);
  std::this_thread::sleep_for(2s);
  for (auto _ : state) {
    const long before = modemThreadSwitches();
    std::this_thread::sleep_for(10s);
    state.counters["wakeups_per_10s"] = double(modemThreadSwitches() - before);
  }
}
BENCHMARK(BM_IdleWakeUps)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
