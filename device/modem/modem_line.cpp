#include "device/modem/modem_line.h"

#include "device/modem/glib_timer.h"
#include "device/phone/phone_back_end.h"
#include "platform/base/clock.h"
#include "platform/crt/utf8.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

namespace {

constexpr guint withheldAfterMs = 1000;
constexpr gint64 waitingRejectAfterUs = gint64{3} * G_USEC_PER_SEC;
constexpr gint operationTimeoutMs = 5000;

bool ringingState(MMCallState state) { return state == MM_CALL_STATE_RINGING_IN || state == MM_CALL_STATE_WAITING; }
bool inProgressState(MMCallState state) { return state == MM_CALL_STATE_ACTIVE || state == MM_CALL_STATE_HELD; }

CallProgress::Phase phaseOf(MMCallState state, bool incoming) {
  using Phase = CallProgress::Phase;
  if (incoming && ringingState(state)) return Phase::Ringing;
  if (inProgressState(state)) return Phase::InProgress;
  return state == MM_CALL_STATE_TERMINATED ? Phase::Ended : Phase::Other;
}

// An error's message for one event: without the D-Bus error's name, or the
// line end some services put after it.
std::string failureText(GError* error) {
  g_dbus_error_strip_remote_error(error);
  return g_strchomp(error->message);
}

}  // namespace

struct ModemLine::Call {
  Call(ModemLine& owner, MMCall* call)
      : line(owner),
        proxy(MM_CALL(g_object_ref(call))),
        path(mm_call_get_path(call)),
        state(mm_call_get_state(call)),
        incoming(mm_call_get_direction(call) == MM_CALL_DIRECTION_INCOMING),
        progress(std::make_shared<CallProgress>(phaseOf(state, incoming))) {
    if (const char* known = mm_call_get_number(call)) number = known;
    g_dbus_proxy_set_default_timeout(G_DBUS_PROXY(proxy), operationTimeoutMs);
    // The new state comes from the signal: the cached property may still hold the old one.
    stateHandler =
        g_signal_connect(proxy, "state-changed", G_CALLBACK(+[](MMCall*, gint, gint next, guint, gpointer c) {
                           auto* self = static_cast<Call*>(c);
                           self->line.stateChanged(*self, MMCallState(next));
                         }),
                         this);
    numberHandler = g_signal_connect(proxy, "notify::number", G_CALLBACK(+[](GObject*, GParamSpec*, gpointer c) {
                                       auto* self = static_cast<Call*>(c);
                                       self->line.numberChanged(*self);
                                     }),
                                     this);
  }
  ~Call() {
    stopTimer(withheldTimer);
    stopTimer(rejectTimer);
    g_signal_handler_disconnect(proxy, stateHandler);
    g_signal_handler_disconnect(proxy, numberHandler);
    g_object_unref(proxy);
  }
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;

  bool ringsIn() const { return incoming && ringingState(state); }

  ModemLine& line;
  MMCall* proxy;
  std::string path;
  MMCallState state;
  bool incoming;
  std::string number;  // as far as it is known
  // Shared with a hang-up in flight, whose reply may come after the call was deleted.
  std::shared_ptr<CallProgress> progress;
  gint64 knownSince = g_get_monotonic_time();
  GSource* withheldTimer = nullptr;
  GSource* rejectTimer = nullptr;
  gulong stateHandler;
  gulong numberHandler;
};

// What an answer or hang-up was asked for, when its reply comes: the line to
// tell, and for a rejection the call's progress, which the reply completes.
// The line cancels what is in flight when it goes, and a cancelled reply is not told.
struct ModemLine::Operation {
  enum Kind { Accept, HangupAndAccept, Reject, End };
  ModemLine* line;
  Kind kind;
  std::shared_ptr<CallProgress> progress;  // Reject
};

// What a call's proxy is being made for, when it is ready: its path, looked up
// again among those still being read, since a call deleted meanwhile leaves them.
struct ModemLine::Reading {
  ModemLine* line;
  std::string path;
};

ModemLine::ModemLine(MMObject* modem, PhoneEventSink events)
    : modem_(MM_OBJECT(g_object_ref(modem))),
      voice_(mm_object_get_modem_voice(modem)),
      cancellable_(g_cancellable_new()),
      events_(std::move(events)) {
  g_dbus_proxy_set_default_timeout(G_DBUS_PROXY(voice_), operationTimeoutMs);
  callAddedHandler_ = g_signal_connect(
      voice_, "call-added",
      G_CALLBACK(+[](MMModemVoice*, const gchar* path, gpointer line) { static_cast<ModemLine*>(line)->read(path); }),
      this);
  callDeletedHandler_ =
      g_signal_connect(voice_, "call-deleted", G_CALLBACK(+[](MMModemVoice*, const gchar* path, gpointer l) {
                         auto* line = static_cast<ModemLine*>(l);
                         std::erase(line->reading_, path);
                         std::erase_if(line->calls_, [path](const auto& call) { return call->path == path; });
                         line->publish();
                       }),
                       this);
  // The calls there already; the cached list, no round trip.
  if (const gchar* const* paths = mm_gdbus_modem_voice_get_calls(MM_GDBUS_MODEM_VOICE(voice_)))
    for (; *paths; ++paths) read(*paths);
}

ModemLine::~ModemLine() {
  g_cancellable_cancel(cancellable_);
  g_signal_handler_disconnect(voice_, callAddedHandler_);
  g_signal_handler_disconnect(voice_, callDeletedHandler_);
  calls_.clear();
  g_object_unref(cancellable_);
  g_object_unref(voice_);
  g_object_unref(modem_);
}

// A proxy for the call, bound to the name that owns the modem: no look-up of the
// owner first, so its properties are the one round trip between the call's
// signal and the phone's state.
void ModemLine::read(const std::string& path) {
  if (find(path) || std::find(reading_.begin(), reading_.end(), path) != reading_.end()) return;
  reading_.push_back(path);
  GDBusProxy* voice = G_DBUS_PROXY(voice_);
  g_async_initable_new_async(MM_TYPE_CALL, G_PRIORITY_DEFAULT, cancellable_, onCallRead, new Reading{this, path},
                             "g-flags", G_DBUS_PROXY_FLAGS_DO_NOT_AUTO_START, "g-name", g_dbus_proxy_get_name(voice),
                             "g-connection", g_dbus_proxy_get_connection(voice), "g-object-path", path.c_str(),
                             "g-interface-name", "org.freedesktop.ModemManager1.Call", nullptr);
}

void ModemLine::onCallRead(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Reading> reading(static_cast<Reading*>(data));
  GError* error = nullptr;
  GObject* proxy = g_async_initable_new_finish(G_ASYNC_INITABLE(source), result, &error);
  if (!proxy) {
    if (!g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED))
      reading->line->tell(PhoneEvent{PhoneEvent::Kind::ReadFailed, {}, failureText(error)});
    g_error_free(error);
    return;
  }
  ModemLine& line = *reading->line;
  // Deleted while it was read: nothing to follow.
  if (std::erase(line.reading_, reading->path)) {
    gchar** properties = g_dbus_proxy_get_cached_property_names(G_DBUS_PROXY(proxy));
    if (properties)
      line.follow(MM_CALL(proxy));
    else
      line.explainVanished(reading->path);
    g_strfreev(properties);
  }
  g_object_unref(proxy);
}

// A proxy whose properties did not load does not say why: the call went away
// between its signal and the read. Asked once more, the bus gives the message.
void ModemLine::explainVanished(const std::string& path) {
  GDBusProxy* voice = G_DBUS_PROXY(voice_);
  g_dbus_connection_call(
      g_dbus_proxy_get_connection(voice), g_dbus_proxy_get_name(voice), path.c_str(), "org.freedesktop.DBus.Properties",
      "GetAll", g_variant_new("(s)", "org.freedesktop.ModemManager1.Call"), nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START,
      operationTimeoutMs, cancellable_,
      +[](GObject* connection, GAsyncResult* result, gpointer line) {
        GError* error = nullptr;
        GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(connection), result, &error);
        if (reply) {
          g_variant_unref(reply);
          return;
        }
        if (!g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED))
          static_cast<ModemLine*>(line)->tell(PhoneEvent{PhoneEvent::Kind::ReadFailed, {}, failureText(error)});
        g_error_free(error);
      },
      this);
}

void ModemLine::follow(MMCall* proxy) {
  Call& call = *calls_.emplace_back(std::make_unique<Call>(*this, proxy));
  stateChanged(call, call.state);
}

ModemLine::Call* ModemLine::find(const std::string& path) {
  auto found = std::find_if(calls_.begin(), calls_.end(), [&](const auto& call) { return call->path == path; });
  return found == calls_.end() ? nullptr : found->get();
}

void ModemLine::stateChanged(Call& call, MMCallState state) {
  call.state = state;
  const std::optional<PhoneEvent::Kind> moved = call.progress->moveTo(phaseOf(state, call.incoming));
  if (!call.ringsIn()) {
    stopTimer(call.withheldTimer);
    if (state == MM_CALL_STATE_TERMINATED) stopTimer(call.rejectTimer);
  } else if (!call.progress->ringingNumber()) {
    if (!call.number.empty()) {
      ring(call);
    } else if (!call.withheldTimer) {
      call.withheldTimer = startTimer(
          withheldAfterMs,
          +[](gpointer c) {
            auto* self = static_cast<Call*>(c);
            stopTimer(self->withheldTimer);
            self->line.ring(*self);
            return gboolean(G_SOURCE_REMOVE);
          },
          &call);
    }
  }
  publish();
  if (moved) tell(PhoneEvent{*moved});
}

// A number that comes after the call appeared; one that goes away again (the
// proxy dropping its properties when ModemManager leaves) is not a new number.
void ModemLine::numberChanged(Call& call) {
  const char* number = mm_call_get_number(call.proxy);
  if (!number || !*number || call.number == number) return;
  call.number = number;
  if (call.ringsIn()) ring(call);
}

// The call rings for the program with the number known so far: the first time,
// or again with a number that came after it rang withheld.
void ModemLine::ring(Call& call) {
  stopTimer(call.withheldTimer);
  const std::optional<PhoneEvent> event = call.progress->ring(call.number);
  if (!event) return;
  shell_.callEvent();
  publish();
  tell(*event);
}

ModemLine::Call* ModemLine::untouchedRingingCall() const {
  for (const auto& call : calls_)
    if (call->progress->ringingNumber() && !call->progress->acted()) return call.get();
  return nullptr;
}

bool ModemLine::ringing() const { return untouchedRingingCall() != nullptr; }

bool ModemLine::inProgress() const {
  return std::any_of(calls_.begin(), calls_.end(), [](const auto& call) { return inProgressState(call->state); });
}

void ModemLine::answerRinging() {
  Call* call = untouchedRingingCall();
  if (!call) return;
  call->progress->act();
  // A waiting call takes the place of the one in progress: ModemManager refuses
  // Accept on it.
  if (call->state == MM_CALL_STATE_WAITING || inProgress()) {
    mm_modem_voice_hangup_and_accept(voice_, cancellable_, finish, new Operation{this, Operation::HangupAndAccept, {}});
  } else {
    mm_call_accept(call->proxy, cancellable_, finish, new Operation{this, Operation::Accept, {}});
  }
}

void ModemLine::rejectRinging() {
  Call* call = untouchedRingingCall();
  if (!call) return;
  call->progress->act();
  const gint64 known = g_get_monotonic_time() - call->knownSince;
  if (call->state == MM_CALL_STATE_WAITING && known < waitingRejectAfterUs) {
    const guint remainingMs = guint((waitingRejectAfterUs - known + 999) / 1000);
    call->rejectTimer = startTimer(
        remainingMs,
        +[](gpointer c) {
          auto* self = static_cast<Call*>(c);
          stopTimer(self->rejectTimer);
          if (self->ringsIn()) self->line.reject(*self);
          return gboolean(G_SOURCE_REMOVE);
        },
        call);
  } else {
    reject(*call);
  }
}

void ModemLine::endInProgress() {
  for (MMCallState state : {MM_CALL_STATE_ACTIVE, MM_CALL_STATE_HELD})
    for (const auto& call : calls_)
      if (call->state == state) {
        mm_call_hangup(call->proxy, cancellable_, finish, new Operation{this, Operation::End, {}});
        return;
      }
}

// Hangup on this call alone, never HangupAll: a waiting call goes, the one in
// progress stays.
void ModemLine::reject(Call& call) {
  call.progress->rejecting();
  mm_call_hangup(call.proxy, cancellable_, finish, new Operation{this, Operation::Reject, call.progress});
}

// A success says nothing of its own: the call's states tell what it did.
void ModemLine::finish(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Operation> operation(static_cast<Operation*>(data));
  GError* error = nullptr;
  switch (operation->kind) {
    case Operation::Accept: mm_call_accept_finish(MM_CALL(source), result, &error); break;
    case Operation::HangupAndAccept:
      mm_modem_voice_hangup_and_accept_finish(MM_MODEM_VOICE(source), result, &error);
      break;
    case Operation::Reject:
    case Operation::End: mm_call_hangup_finish(MM_CALL(source), result, &error); break;
  }
  // Cancelled: the line is gone, and with it the interest in the answer.
  if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
    g_error_free(error);
    return;
  }
  ModemLine& line = *operation->line;
  const bool succeeded = !error;
  if (error) {
    static constexpr PhoneEvent::Kind failed[] = {PhoneEvent::Kind::AnswerFailed, PhoneEvent::Kind::AnswerFailed,
                                                  PhoneEvent::Kind::RejectFailed, PhoneEvent::Kind::EndFailed};
    gchar* name = g_dbus_error_get_remote_error(error);
    const bool unauthorised = name && std::string_view(name) == "org.freedesktop.ModemManager1.Error.Core.Unauthorized";
    g_free(name);
    line.tell(PhoneEvent{failed[operation->kind], {}, failureText(error), 0, unauthorised});
    g_error_free(error);
  }
  if (operation->progress)
    if (auto outcome = operation->progress->rejectionReplied(succeeded)) line.tell(PhoneEvent{*outcome});
}

void ModemLine::publish() {
  const std::string* ringing = nullptr;
  for (const auto& call : calls_)
    if ((ringing = call->progress->ringingNumber())) break;
  publishPhoneState(ringing ? std::optional(crt::fromUtf8(*ringing)) : std::nullopt, inProgress());
}

void ModemLine::tell(const PhoneEvent& event) {
  if (events_) events_(timeGetTime(), event);
}
