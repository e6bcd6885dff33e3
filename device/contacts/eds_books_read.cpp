#include "device/contacts/eds_books_read.h"

#include "device/contacts/e_contact_record.h"
#include "device/contacts/vcard_contacts.h"

#include <cstring>

namespace {

// A book's stored contacts can be read before it is online: waiting for that
// would cost a second or more a book.
constexpr guint32 noWaitForConnected = static_cast<guint32>(-1);
// Every contact: the service answers a query on telephone numbers by reading
// each stored card, slower than handing them all over to be looked at here.
constexpr const char* everyContact = "(contains \"x-evolution-any-field\" \"\")";
// A few at a time bounds what whole cards with long notes take in memory,
// many enough that a large book costs few round trips.
constexpr std::size_t contactsAtATime = 32;

void cancel(GCancellable*, gpointer book) { g_cancellable_cancel(G_CANCELLABLE(book)); }

}  // namespace

void EdsBooksRead::Gathered::take(ContactRecord record) {
  if (record.mobile.empty() && record.business.empty() && record.home.empty()) return;
  std::size_t size =
      sizeof(char16_t) * (record.mobile.size() + record.business.size() + record.home.size() + record.fileAs.size());
  if (contacts_.size() == maxVcardCards || bytes_ + size > maxVcardFileBytes) {
    full_ = true;
    return;
  }
  bytes_ += size;
  contacts_.push_back(std::move(record));
}

EdsBooksRead::EdsBooksRead(ESourceRegistry* registry, GCancellable* stop, Done done)
    : registry_(E_SOURCE_REGISTRY(g_object_ref(registry))),
      stop_(G_CANCELLABLE(g_object_ref(stop))),
      done_(std::move(done)),
      books_(e_source_registry_list_enabled(registry, E_SOURCE_EXTENSION_ADDRESS_BOOK)),
      nextBook_(books_) {
  nextBook();
}

EdsBooksRead::~EdsBooksRead() {
  ended_ = true;  // nothing more starts
  endBook(false);
  g_list_free_full(books_, g_object_unref);
  g_object_unref(stop_);
  g_object_unref(registry_);
}

void EdsBooksRead::nextBook() {
  if (!nextBook_ || gathered_.full() || g_cancellable_is_cancelled(stop_)) {
    ended_ = true;
    done_(ContactsRead{std::move(gathered_).contacts(), whole_});
    return;
  }
  auto* book = E_SOURCE(nextBook_->data);
  nextBook_ = nextBook_->next;
  bookCancel_ = g_cancellable_new();
  stopHandler_ = g_cancellable_connect(stop_, G_CALLBACK(cancel), bookCancel_, nullptr);
  armDeadline();
  connect(book);
}

// Only the blocking connect takes the registry; without it the library makes
// a registry of its own for each book, and keeps it. So it runs on a worker.
void EdsBooksRead::connect(ESource* book) {
  GTask* task = g_task_new(nullptr, bookCancel_, onClient, this);
  g_task_set_task_data(task, g_object_ref(book), g_object_unref);
  g_object_set_data_full(G_OBJECT(task), "registry", g_object_ref(registry_), g_object_unref);
  g_task_run_in_thread(
      task, +[](GTask* task, gpointer, gpointer book, GCancellable* cancellable) {
        auto* registry = static_cast<ESourceRegistry*>(g_object_get_data(G_OBJECT(task), "registry"));
        GError* error = nullptr;
        if (EClient* client =
                e_book_client_connect_direct_sync(registry, E_SOURCE(book), noWaitForConnected, cancellable, &error))
          g_task_return_pointer(task, client, g_object_unref);
        else
          g_task_return_error(task, error);
      });
  g_object_unref(task);
}

void EdsBooksRead::onClient(GObject*, GAsyncResult* result, gpointer data) {
  auto* read = static_cast<EdsBooksRead*>(data);
  auto* client = static_cast<EClient*>(g_task_propagate_pointer(G_TASK(result), nullptr));
  if (!client) return read->endBook(false);
  read->client_ = E_BOOK_CLIENT(client);
  read->armDeadline();
  e_book_client_get_contacts_uids(read->client_, everyContact, read->bookCancel_, onUids, read);
}

void EdsBooksRead::onUids(GObject*, GAsyncResult* result, gpointer data) {
  auto* read = static_cast<EdsBooksRead*>(data);
  if (!e_book_client_get_contacts_uids_finish(read->client_, result, &read->uids_, nullptr))
    return read->endBook(false);
  // The book's order is its uids': the service hands them out in an order of its own.
  read->uids_ = g_slist_sort(
      read->uids_, +[](gconstpointer a, gconstpointer b) {
        return std::strcmp(static_cast<const char*>(a), static_cast<const char*>(b));
      });
  read->nextUid_ = read->uids_;
  read->askForContacts();
}

void EdsBooksRead::askForContacts() {
  if (!nextUid_ || gathered_.full()) return endBook(true);
  asked_.clear();
  std::vector<EBookQuery*> tests;
  for (; nextUid_ && asked_.size() < contactsAtATime; nextUid_ = nextUid_->next) {
    asked_.emplace_back(static_cast<const char*>(nextUid_->data));
    tests.push_back(e_book_query_field_test(E_CONTACT_UID, E_BOOK_QUERY_IS, asked_.back().c_str()));
  }
  EBookQuery* query = e_book_query_or(static_cast<gint>(tests.size()), tests.data(), TRUE);
  gchar* sexp = e_book_query_to_string(query);
  e_book_query_unref(query);
  armDeadline();
  e_book_client_get_contacts(client_, sexp, bookCancel_, onContacts, this);
  g_free(sexp);
}

void EdsBooksRead::onContacts(GObject*, GAsyncResult* result, gpointer data) {
  auto* read = static_cast<EdsBooksRead*>(data);
  GSList* found = nullptr;
  if (!e_book_client_get_contacts_finish(read->client_, result, &found, nullptr)) return read->endBook(false);
  read->takeAsAsked(found);
  g_slist_free_full(found, g_object_unref);
  read->askForContacts();
}

// The service answers in an order of its own.
void EdsBooksRead::takeAsAsked(GSList* found) {
  for (const std::string& uid : asked_) {
    for (GSList* contact = found; contact && !gathered_.full(); contact = contact->next) {
      const char* its = static_cast<const char*>(e_contact_get_const(E_CONTACT(contact->data), E_CONTACT_UID));
      if (its && uid == its) {
        gathered_.take(recordOfContact(E_CONTACT(contact->data)));
        break;
      }
    }
  }
}

void EdsBooksRead::endBook(bool answered) {
  if (!answered) whole_ = false;
  dropDeadline();
  if (bookCancel_) {
    g_cancellable_disconnect(stop_, stopHandler_);
    g_object_unref(bookCancel_);
    bookCancel_ = nullptr;
  }
  if (client_) g_object_unref(client_);
  client_ = nullptr;
  g_slist_free_full(uids_, g_free);
  uids_ = nextUid_ = nullptr;
  if (!ended_) nextBook();
}

void EdsBooksRead::armDeadline() {
  dropDeadline();
  deadline_ = g_timeout_source_new(static_cast<guint>(bookWait.count()));
  g_source_set_callback(deadline_, onDeadline, this, nullptr);
  g_source_attach(deadline_, g_main_context_get_thread_default());
}

void EdsBooksRead::dropDeadline() {
  if (!deadline_) return;
  g_source_destroy(deadline_);
  g_source_unref(deadline_);
  deadline_ = nullptr;
}

gboolean EdsBooksRead::onDeadline(gpointer data) {
  g_cancellable_cancel(static_cast<EdsBooksRead*>(data)->bookCancel_);
  return G_SOURCE_REMOVE;
}
