#include "device/contacts/eds_contact_source.h"

#include "device/contacts/e_contact_record.h"
#include "device/contacts/vcard_contacts.h"

#include <libebook/libebook.h>
#include <sys/stat.h>

#include <string>

namespace {

constexpr const char* registryService = "org.gnome.evolution.dataserver.Sources5";
// A book's stored contacts can be read before it is online: waiting for that
// would cost a second or more a book.
constexpr guint32 noWaitForConnected = static_cast<guint32>(-1);
// Every contact: the service answers a query on telephone numbers by reading
// each stored card, slower than handing them all over to be looked at here.
constexpr const char* everyContact = "(contains \"x-evolution-any-field\" \"\")";

// Whether the session names a bus: its address, or a bus socket in the user's
// runtime folder. Anything else would have the bus library try to launch one.
bool sessionBusNamed() {
  const char* address = g_getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return true;
  std::string socket = std::string(g_get_user_runtime_dir()) + "/bus";
  struct stat status {};
  return stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

// Makes `context` the thread's default while it lives, so that what the
// service's library starts belongs to it.
class ThreadDefault {
public:
  explicit ThreadDefault(GMainContext* context) : context_(context) { g_main_context_push_thread_default(context_); }
  ~ThreadDefault() { g_main_context_pop_thread_default(context_); }
  ThreadDefault(const ThreadDefault&) = delete;
  ThreadDefault& operator=(const ThreadDefault&) = delete;

private:
  GMainContext* context_;
};

// The steps of reaching the registry, each started by the one before: the
// bus, the registry service on it (started if need be), the registry. A step
// may not end when cancelled (the bus library waits out its own time-outs), so
// an opening that took too long is abandoned, and its last step frees it.
struct Opening {
  Opening() : cancellable(g_cancellable_new()) {}
  ~Opening() {
    if (registry) g_object_unref(registry);
    if (bus) g_object_unref(bus);
    g_object_unref(cancellable);
  }
  Opening(const Opening&) = delete;
  Opening& operator=(const Opening&) = delete;

  GCancellable* cancellable;
  // Held while the registry lives, so that the bus stays the one set up here.
  GDBusConnection* bus = nullptr;
  ESourceRegistry* registry = nullptr;
  bool finished = false;
  bool timedOut = false;
  // Set once open() has returned without it.
  bool abandoned = false;
};

void finish(Opening* opening, ESourceRegistry* registry) {
  opening->registry = registry;
  opening->finished = true;
  if (opening->abandoned) delete opening;
}

void onRegistry(GObject*, GAsyncResult* result, gpointer data) {
  finish(static_cast<Opening*>(data), e_source_registry_new_finish(result, nullptr));
}

void onServiceStarted(GObject* bus, GAsyncResult* result, gpointer data) {
  auto* opening = static_cast<Opening*>(data);
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, nullptr);
  if (!reply || opening->timedOut) {
    if (reply) g_variant_unref(reply);
    finish(opening, nullptr);
    return;
  }
  g_variant_unref(reply);
  e_source_registry_new(opening->cancellable, onRegistry, opening);
}

void onBus(GObject*, GAsyncResult* result, gpointer data) {
  auto* opening = static_cast<Opening*>(data);
  GDBusConnection* bus = g_bus_get_finish(result, nullptr);
  if (!bus || opening->timedOut) {
    if (bus) g_object_unref(bus);
    finish(opening, nullptr);
    return;
  }
  // The program outlives its address book's bus; the library's default would end it.
  g_dbus_connection_set_exit_on_close(bus, FALSE);
  // Fails at once when the bus knows no such service.
  g_dbus_connection_call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                         "StartServiceByName", g_variant_new("(su)", registryService, 0u), G_VARIANT_TYPE("(u)"),
                         G_DBUS_CALL_FLAGS_NONE, -1, opening->cancellable, onServiceStarted, opening);
  opening->bus = bus;
}

gboolean giveUp(gpointer data) {
  auto* opening = static_cast<Opening*>(data);
  opening->timedOut = true;
  g_cancellable_cancel(opening->cancellable);
  return G_SOURCE_REMOVE;
}

// The contacts taken from the books so far, within what a contacts file may
// hold: as many as its cards, and texts as large as the file in all.
class Gathered {
public:
  bool full() const { return full_; }

  // Keeps a contact with a number; the first one past the bounds ends the reading.
  void take(ContactRecord record) {
    if (record.mobile.empty() && record.business.empty() && record.home.empty()) return;
    std::size_t size = sizeof(char16_t) * (record.mobile.size() + record.business.size() + record.home.size() +
                                           record.fileAs.size());
    if (contacts_.size() == maxVcardCards || bytes_ + size > maxVcardFileBytes) {
      full_ = true;
      return;
    }
    bytes_ += size;
    contacts_.push_back(std::move(record));
  }

  std::vector<ContactRecord> contacts() && { return std::move(contacts_); }

private:
  std::vector<ContactRecord> contacts_;
  std::size_t bytes_ = 0;
  bool full_ = false;
};

// Reads the book's own store directly where its backend allows, which a large
// book fills far faster than through the service.
void readBook(ESourceRegistry* registry, ESource* book, Gathered& gathered) {
  EClient* client = e_book_client_connect_direct_sync(registry, book, noWaitForConnected, nullptr, nullptr);
  if (!client) return;
  GSList* found = nullptr;
  if (e_book_client_get_contacts_sync(E_BOOK_CLIENT(client), everyContact, &found, nullptr, nullptr)) {
    for (GSList* contact = found; contact && !gathered.full(); contact = contact->next)
      gathered.take(recordOfContact(E_CONTACT(contact->data)));
    g_slist_free_full(found, g_object_unref);
  }
  g_object_unref(client);
}

}  // namespace

EdsContactSource::EdsContactSource() : context_(g_main_context_new()) {}

EdsContactSource::~EdsContactSource() {
  if (registry_) g_object_unref(registry_);
  if (bus_) g_object_unref(bus_);
  // What the registry left queued on its context goes before the context does.
  while (g_main_context_iteration(context_, FALSE)) {
  }
  g_main_context_unref(context_);
}

bool EdsContactSource::open() {
  if (registry_) return true;
  if (!sessionBusNamed()) return false;
  ThreadDefault running(context_);
  auto* opening = new Opening;
  GSource* deadline = g_timeout_source_new(static_cast<guint>(registryWait.count()));
  g_source_set_callback(deadline, giveUp, opening, nullptr);
  g_source_attach(deadline, context_);
  g_bus_get(G_BUS_TYPE_SESSION, opening->cancellable, onBus, opening);
  while (!opening->finished && !opening->timedOut) g_main_context_iteration(context_, TRUE);
  g_source_destroy(deadline);
  g_source_unref(deadline);
  if (!opening->finished) {
    opening->abandoned = true;
    return false;
  }
  std::swap(registry_, opening->registry);
  std::swap(bus_, opening->bus);
  delete opening;
  return registry_ != nullptr;
}

std::optional<std::vector<ContactRecord>> EdsContactSource::read() {
  if (!registry_) return std::nullopt;
  ThreadDefault running(context_);
  Gathered gathered;
  GList* books = e_source_registry_list_enabled(registry_, E_SOURCE_EXTENSION_ADDRESS_BOOK);
  for (GList* book = books; book && !gathered.full(); book = book->next)
    readBook(registry_, E_SOURCE(book->data), gathered);
  g_list_free_full(books, g_object_unref);
  return std::move(gathered).contacts();
}
