#include "device/calls/calls_line.h"

#include "device/phone/phone_back_end.h"
#include "platform/base/clock.h"
#include "platform/crt/utf8.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

constexpr const char* callInterface = "org.gnome.Calls.Call";
constexpr gint operationTimeoutMs = 5000;
constexpr guint confirmWithinMs = 5000;

// A call's State on GNOME Calls' bus.
constexpr guint stateActive = 1;
constexpr guint stateHeld = 2;
constexpr guint stateIncoming = 5;
constexpr guint stateDisconnected = 7;

using Phase = CallProgress::Phase;
using Kind = PhoneEvent::Kind;

Phase phaseOf(guint state, bool inbound) {
  if (inbound && state == stateIncoming) return Phase::Ringing;
  if (state == stateActive || state == stateHeld) return Phase::InProgress;
  return state == stateDisconnected ? Phase::Ended : Phase::Other;
}

std::string stringProperty(GDBusProxy* proxy, const char* name) {
  GVariant* value = g_dbus_proxy_get_cached_property(proxy, name);
  if (!value) return {};
  std::string text = g_variant_is_of_type(value, G_VARIANT_TYPE_STRING) ? g_variant_get_string(value, nullptr) : "";
  g_variant_unref(value);
  return text;
}

guint stateOf(GDBusProxy* proxy) {
  GVariant* value = g_dbus_proxy_get_cached_property(proxy, "State");
  if (!value) return 0;
  const guint state = g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32) ? g_variant_get_uint32(value) : 0;
  g_variant_unref(value);
  return state;
}

bool inboundOf(GDBusProxy* proxy) {
  GVariant* value = g_dbus_proxy_get_cached_property(proxy, "Inbound");
  if (!value) return false;
  const bool inbound = g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN) && g_variant_get_boolean(value);
  g_variant_unref(value);
  return inbound;
}

// An error's message for one event, without the D-Bus error's name.
std::string failureText(GError* error) {
  g_dbus_error_strip_remote_error(error);
  return g_strchomp(error->message);
}

const char* phaseWords(Phase phase) { return phase == Phase::Ringing ? "ringing" : "in progress"; }

// What a call did instead of what was asked of it.
const char* outcomeWords(Phase phase) {
  switch (phase) {
    case Phase::Ended: return "the call ended";
    case Phase::InProgress: return "the call was answered";
    case Phase::Ringing: return "the call rang again";
    case Phase::Other: break;
  }
  return "the call left its state";
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char wanted, char given) { return std::tolower(static_cast<unsigned char>(given)) == wanted; });
}

// The user of a SIP URI: without its scheme, host, password or parameters. An
// address without a user (sip:host) has none.
std::string sipUser(std::string_view uri) {
  for (std::string_view scheme : {"sips:", "sip:"})
    if (startsWithNoCase(uri, scheme)) {
      uri.remove_prefix(scheme.size());
      break;
    }
  const auto at = uri.find('@');
  if (at == std::string_view::npos) return {};
  std::string_view user = uri.substr(0, at);
  user = user.substr(0, user.find_first_of(";:"));
  return std::string(user);
}

}  // namespace

std::string callNumber(std::string_view protocol, std::string_view id) {
  if (protocol == "sip" || startsWithNoCase(id, "sip:") || startsWithNoCase(id, "sips:")) return sipUser(id);
  return std::string(id);
}

struct CallsLine::Call {
  Call(CallsLine& callsLine, GDBusProxy* callProxy)
      : line(callsLine),
        proxy(G_DBUS_PROXY(g_object_ref(callProxy))),
        inbound(inboundOf(proxy)),
        number(callNumber(stringProperty(proxy, "Protocol"), stringProperty(proxy, "Id"))),
        progress(phaseOf(stateOf(proxy), inbound)) {}
  ~Call() {
    stopConfirming();
    g_object_unref(proxy);
  }
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;

  void stopConfirming() {
    if (!confirmTimer) return;
    g_source_destroy(confirmTimer);
    g_source_unref(confirmTimer);
    confirmTimer = nullptr;
  }

  CallsLine& line;  // for its confirmation timer
  GDBusProxy* proxy;
  bool inbound;
  std::string number;  // empty: withheld
  CallProgress progress;
  // The operation asked of it, until a State confirms it: what its failure is
  // told as, and the phase it was asked in.
  GSource* confirmTimer = nullptr;
  Kind failure = Kind::AnswerFailed;
  Phase askedIn = Phase::Other;
  unsigned asked = 0;  // counts the operations, so an old reply is told from the current one
};

// The reply of an operation: the call, if it is still there, and which of its
// operations it answers. The line cancels what is in flight when it goes.
struct CallsLine::Operation {
  CallsLine* line;
  GDBusProxy* proxy;
  unsigned asked;
};

CallsLine::CallsLine(GDBusObjectManager* manager, PhoneEventSink events)
    : manager_(G_DBUS_OBJECT_MANAGER(g_object_ref(manager))),
      cancellable_(g_cancellable_new()),
      events_(std::move(events)) {
  handlers_.push_back(g_signal_connect(manager_, "object-added",
                                       G_CALLBACK(+[](GDBusObjectManager*, GDBusObject* object, gpointer line) {
                                         static_cast<CallsLine*>(line)->add(object);
                                       }),
                                       this));
  handlers_.push_back(g_signal_connect(manager_, "object-removed",
                                       G_CALLBACK(+[](GDBusObjectManager*, GDBusObject* object, gpointer line) {
                                         static_cast<CallsLine*>(line)->remove(object);
                                       }),
                                       this));
  handlers_.push_back(
      g_signal_connect(manager_, "interface-proxy-properties-changed",
                       G_CALLBACK(+[](GDBusObjectManagerClient*, GDBusObjectProxy*, GDBusProxy* proxy, GVariant*, GStrv,
                                      gpointer line) { static_cast<CallsLine*>(line)->changed(proxy); }),
                       this));
  GList* objects = g_dbus_object_manager_get_objects(manager_);
  for (GList* item = objects; item; item = item->next) add(G_DBUS_OBJECT(item->data));
  g_list_free_full(objects, g_object_unref);
}

CallsLine::~CallsLine() {
  g_cancellable_cancel(cancellable_);
  for (gulong handler : handlers_) g_signal_handler_disconnect(manager_, handler);
  calls_.clear();
  g_object_unref(cancellable_);
  g_object_unref(manager_);
}

void CallsLine::endAll() {
  for (const auto& call : calls_) moveTo(*call, stateDisconnected);
  calls_.clear();
}

void CallsLine::add(GDBusObject* object) {
  GDBusInterface* interface = g_dbus_object_get_interface(object, callInterface);
  if (!interface) return;
  GDBusProxy* proxy = G_DBUS_PROXY(interface);
  if (!find(proxy)) {
    g_dbus_proxy_set_default_timeout(proxy, operationTimeoutMs);
    Call& call = *calls_.emplace_back(std::make_unique<Call>(*this, proxy));
    moveTo(call, stateOf(proxy));
  }
  g_object_unref(interface);
}

// Gone from the bus (3 s after it ended): ended, if it was not already.
void CallsLine::remove(GDBusObject* object) {
  GDBusInterface* interface = g_dbus_object_get_interface(object, callInterface);
  if (!interface) return;
  if (Call* call = find(G_DBUS_PROXY(interface))) {
    moveTo(*call, stateDisconnected);
    std::erase_if(calls_, [call](const auto& held) { return held.get() == call; });
    publish();
  }
  g_object_unref(interface);
}

void CallsLine::changed(GDBusProxy* proxy) {
  if (Call* call = find(proxy)) moveTo(*call, stateOf(proxy));
}

CallsLine::Call* CallsLine::find(GDBusProxy* proxy) {
  auto found = std::find_if(calls_.begin(), calls_.end(), [&](const auto& call) { return call->proxy == proxy; });
  return found == calls_.end() ? nullptr : found->get();
}

// The state after an operation confirms it: in progress after an answer,
// ended after a hang-up; anything else is its failure. A rejection is done
// when its call ends. A call that rings when it is first seen rings for the
// program then.
void CallsLine::moveTo(Call& call, guint state) {
  const Phase phase = phaseOf(state, call.inbound);
  std::optional<PhoneEvent> failed;
  std::optional<Kind> moved = call.progress.moveTo(phase);
  if (call.confirmTimer && phase != call.askedIn) {
    call.stopConfirming();
    const Phase wanted = call.failure == Kind::AnswerFailed ? Phase::InProgress : Phase::Ended;
    if (phase != wanted) failed = PhoneEvent{call.failure, {}, outcomeWords(phase)};
    if (call.failure == Kind::RejectFailed) {
      const std::optional<Kind> outcome = call.progress.rejectionReplied(!failed);
      if (phase == Phase::Ended) moved = outcome;
    }
  }
  std::optional<PhoneEvent> rang = call.progress.ring(call.number);
  if (rang || moved) shell_.callEvent();
  publish();
  if (rang) tell(*rang);
  if (failed) tell(*failed);
  if (moved) tell(PhoneEvent{*moved});
}

CallsLine::Call* CallsLine::untouchedRingingCall() const {
  for (const auto& call : calls_)
    if (call->progress.ringingNumber() && !call->progress.acted()) return call.get();
  return nullptr;
}

bool CallsLine::ringing() const { return untouchedRingingCall() != nullptr; }

bool CallsLine::inProgress() const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [](const auto& call) { return call->progress.phase() == Phase::InProgress; });
}

// No calls are held: the one in progress goes first.
void CallsLine::answerRinging() {
  Call* call = untouchedRingingCall();
  if (!call) return;
  call->progress.act();
  endInProgress();
  ask(*call, Kind::AnswerFailed);
}

void CallsLine::rejectRinging() {
  Call* call = untouchedRingingCall();
  if (!call) return;
  call->progress.act();
  call->progress.rejecting();
  ask(*call, Kind::RejectFailed);
}

void CallsLine::endInProgress() {
  for (const auto& call : calls_)
    if (call->progress.phase() == Phase::InProgress) ask(*call, Kind::EndFailed);
}

// Accept for an answer, Hangup otherwise; confirmed by the call's next State.
void CallsLine::ask(Call& call, Kind failure) {
  call.stopConfirming();
  call.failure = failure;
  call.askedIn = call.progress.phase();
  ++call.asked;
  call.confirmTimer = g_timeout_source_new(confirmWithinMs);
  g_source_set_callback(
      call.confirmTimer,
      +[](gpointer data) {
        Call& call = *static_cast<Call*>(data);
        call.line.unconfirmed(call, std::string("the call was still ") + phaseWords(call.askedIn) + " " +
                                        std::to_string(confirmWithinMs / 1000) + " s later");
        return gboolean(G_SOURCE_REMOVE);
      },
      &call, nullptr);
  g_source_attach(call.confirmTimer, g_main_context_get_thread_default());
  g_dbus_proxy_call(call.proxy, failure == Kind::AnswerFailed ? "Accept" : "Hangup", nullptr,
                    G_DBUS_CALL_FLAGS_NO_AUTO_START, -1, cancellable_, replied,
                    new Operation{this, G_DBUS_PROXY(g_object_ref(call.proxy)), call.asked});
}

// A success says nothing: the State that follows tells what it did.
void CallsLine::replied(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Operation> operation(static_cast<Operation*>(data));
  GError* error = nullptr;
  GVariant* reply = g_dbus_proxy_call_finish(G_DBUS_PROXY(source), result, &error);
  g_object_unref(operation->proxy);
  if (reply) {
    g_variant_unref(reply);
    return;
  }
  // Cancelled: the line is gone, and with it the interest in the answer.
  if (!g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
    CallsLine& line = *operation->line;
    Call* call = line.find(operation->proxy);
    if (call && call->confirmTimer && call->asked == operation->asked) line.unconfirmed(*call, failureText(error));
  }
  g_error_free(error);
}

// The operation asked of `call` failed without a State to show for it.
void CallsLine::unconfirmed(Call& call, std::string detail) {
  call.stopConfirming();
  tell(PhoneEvent{call.failure, {}, std::move(detail)});
  if (call.failure == Kind::RejectFailed) call.progress.rejectionReplied(false);
}

void CallsLine::publish() {
  const std::string* ringing = nullptr;
  for (const auto& call : calls_)
    if ((ringing = call->progress.ringingNumber())) break;
  publishPhoneState(ringing ? std::optional(crt::fromUtf8(*ringing)) : std::nullopt, inProgress());
}

void CallsLine::tell(const PhoneEvent& event) {
  if (events_) events_(timeGetTime(), event);
}
