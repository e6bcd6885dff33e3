/*
 * Brings up a private D-Bus session with Evolution Data Server and edits its address books for
 * tests. The constructor makes a temporary folder, points HOME and the XDG variables into it,
 * starts dbus-daemon and, when services are wanted, connects to the bus and opens the source
 * registry. The order matters, because the bus and the services it starts take their environment
 * from this process. Books handed out are held by the session until it stops, and errors are
 * gathered in one failure text that callers check. At the end the clients are released first, then
 * the services are ended, then the bus, and the folder goes last.
 */
#include "tests/support/eds_session.h"

#include "tests/support/spawn_lists.h"

#include <fcntl.h>
#include <libebook/libebook.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// How long a start may take: dbus-daemon printing its address, or the registry listing a new book.
constexpr auto startBound = 30s;
// How long a process gets to end after SIGTERM, and how long the bus may take to say who owns a
// name.
constexpr auto stopBound = 5s;
// The services looked up and ended by stop(), as they don't end with their last client.
constexpr const char* serviceNames[] = {"org.gnome.evolution.dataserver.AddressBook10",
                                        "org.gnome.evolution.dataserver.Sources5"};

// A session bus that activates nothing: the services can't be found on it.
constexpr const char* bareBusConfig =
    R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Takes over the error and frees it; null gives a stock message, so it can be called whenever a
// step failed.
std::string takeError(GError* error) {
  std::string message = error ? error->message : "no reason given";
  if (error) g_error_free(error);
  return message;
}

// Lines written to `fd` until `count` have come or `bound` has passed.
std::vector<std::string> readLines(int fd, std::size_t count, std::chrono::milliseconds bound) {
  std::vector<std::string> lines;
  std::string partial;
  auto end = std::chrono::steady_clock::now() + bound;
  while (lines.size() < count) {
    // Worked out anew each round, so output that trickles in can't stretch the wait beyond
    // `bound`.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd ready{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
    char chunk[512];
    ssize_t got = read(fd, chunk, sizeof chunk);
    // The writer closed its end or the read failed: what has come so far is returned.
    if (got <= 0) break;
    partial.append(chunk, static_cast<std::size_t>(got));
    // Each round takes one line off the front together with its newline: "a\nb\npa" yields "a" and
    // "b" and keeps "pa" for the next read. One read may bring more lines than asked for, and an
    // unfinished last line is not returned.
    for (std::size_t at; (at = partial.find('\n')) != std::string::npos; partial.erase(0, at + 1))
      lines.push_back(partial.substr(0, at));
  }
  return lines;
}

// Ended, whether or not its parent has collected it yet.
bool gone(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  // No entry in /proc means the process has ended and been collected.
  if (!std::getline(stat, line)) return true;
  // The program's name stands in parentheses and may hold a ")" itself, so the state is looked for
  // after the last one: "123 (dbus-daemon) Z 1" is a process that ended but is not yet collected.
  std::size_t state = line.rfind(')');
  return state == std::string::npos || line.compare(state, 3, ") Z") == 0;
}

// Ends `pid`, forcibly when it does not end within stopBound.
void end(pid_t pid) {
  // To kill(), 0 and negative numbers mean whole groups of processes, so they must not get
  // through. A signal that can't be sent leaves nothing to wait for.
  if (pid <= 0 || kill(pid, SIGTERM) != 0) return;
  auto until = std::chrono::steady_clock::now() + stopBound;
  while (!gone(pid) && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(10ms);
  // The processes ended here are not this one's children, so waitpid can't tell when they are
  // done; /proc is watched instead.
  if (!gone(pid)) kill(pid, SIGKILL);
}

// Waits for the registry to know the source `uid`; null when it doesn't within startBound.
ESource* registered(ESourceRegistry* registry, const char* uid) {
  auto until = std::chrono::steady_clock::now() + startBound;
  for (;;) {
    // The caller gets a reference of its own and has to release it.
    if (ESource* source = e_source_registry_ref_source(registry, uid)) return source;
    if (std::chrono::steady_clock::now() > until) return nullptr;
    // No main loop runs during this wait, so pending events of the default context are handled
    // here, without blocking, between two looks.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    std::this_thread::sleep_for(5ms);
  }
}

// The process that owns the bus name `name`, or 0.
guint32 processOwning(GDBusConnection* bus, const char* name) {
  // Asking for the owner does not start a service. An error, such as a name without owner, is
  // dropped and shows as 0.
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetConnectionUnixProcessID",
      g_variant_new("(s)", name), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE,
      static_cast<int>(std::chrono::milliseconds(stopBound).count()), nullptr, nullptr);
  if (!reply) return 0;
  guint32 pid = 0;
  g_variant_get(reply, "(u)", &pid);
  g_variant_unref(reply);
  return pid;
}

// A connection to one book for the length of a scope. When connecting fails, `client` is null and
// the reason is in `failure`, so users check `client` before anything else.
struct Client {
  explicit Client(ESource* book, std::string& failure) {
    GError* error = nullptr;
    client = E_BOOK_CLIENT(e_book_client_connect_sync(book, static_cast<guint32>(-1), nullptr, &error));
    if (!client) failure = takeError(error);
  }
  ~Client() {
    if (client) g_object_unref(client);
  }
  EBookClient* client;
};

}  // namespace

EdsSession::EdsSession(bool services) {
  char pattern[] = "/tmp/tervalo-eds-XXXXXX";
  // On failure folder_ stays empty, which tells the destructor that there is nothing to delete.
  if (!mkdtemp(pattern)) {
    fail("can't make a temporary folder");
    return;
  }
  folder_ = pattern;
  const std::pair<const char*, const char*> folders[] = {{"HOME", "/home"},
                                                         {"XDG_CONFIG_HOME", "/config"},
                                                         {"XDG_DATA_HOME", "/data"},
                                                         {"XDG_CACHE_HOME", "/cache"},
                                                         {"XDG_RUNTIME_DIR", "/runtime"}};
  for (auto [variable, name] : folders) {
    std::filesystem::create_directories(folder_ + name);
    // Set in this process itself, so that the libraries used here and every process started from
    // here see the same folders.
    setenv(variable, (folder_ + name).c_str(), 1);
  }
  std::filesystem::permissions(folder_ + "/runtime", std::filesystem::perms::owner_all);
  startBus(services);
  // Without services there is no connection and no registry, and the methods that make books
  // return null.
  if (!failure_.empty() || !services) return;

  GError* error = nullptr;
  // This is the connection the whole process shares; it finds the private bus through the address
  // startBus put into the environment.
  bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus_) {
    fail(takeError(error));
    return;
  }
  // The process outlives the bus by a little at its end.
  g_dbus_connection_set_exit_on_close(bus_, FALSE);
  registry_ = e_source_registry_new_sync(nullptr, &error);
  if (!registry_) fail(takeError(error));
}

EdsSession::~EdsSession() {
  // Before the folder is deleted, so that no service is still writing into it.
  stop();
  if (!folder_.empty()) {
    // With an error code given, a file that can't be removed does not make the destructor throw.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
}

void EdsSession::startBus(bool services) {
  // With --fork the started process ends once the real daemon is in the background, so the
  // daemon's own pid has to be read from its output.
  std::vector<std::string> arguments{"dbus-daemon", "--fork", "--print-address=1", "--print-pid=1"};
  if (services) {
    arguments.push_back("--session");
  } else {
    std::ofstream(folder_ + "/bus.conf") << bareBusConfig;
    arguments.push_back("--config-file=" + folder_ + "/bus.conf");
  }
  int output[2];
  if (pipe(output) != 0) {
    fail("can't make a pipe");
    return;
  }
  // Errors go to a file rather than the pipe, which carries only the address and the pid.
  std::string errors = folder_ + "/bus.err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  pid_t launcher = -1;
  int spawned = posix_spawnp(&launcher, "dbus-daemon", &actions, nullptr, nullTerminated(arguments).data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Only the child may hold the writing end now; otherwise a dbus-daemon that fails would not show
  // as end of file, and reading would last the whole startBound.
  close(output[1]);
  if (spawned != 0) {
    close(output[0]);
    // posix_spawnp returns the error number itself rather than leaving it in errno.
    fail("can't start dbus-daemon: " + std::string(strerror(spawned)));
    return;
  }
  std::vector<std::string> lines = readLines(output[0], 2, startBound);
  close(output[0]);
  // Collects the process that was started, which is not the daemon left running.
  waitpid(launcher, nullptr, 0);
  // Address and pid are both needed; with either missing, what dbus-daemon wrote to its error file
  // becomes the failure.
  if (lines.size() < 2) {
    std::ifstream in(errors);
    std::string message((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fail("dbus-daemon did not start: " + message);
    return;
  }
  busAddress_ = lines[0];
  // From here on, session bus connections of this process and its children lead to the private
  // bus.
  setenv("DBUS_SESSION_BUS_ADDRESS", busAddress_.c_str(), 1);
  busPid_ = std::atoi(lines[1].c_str());
}

void EdsSession::stop() {
  // These are the references that builtInBook and commitBook kept.
  for (ESource* book : books_) g_object_unref(book);
  books_.clear();
  if (registry_) g_object_unref(registry_);
  registry_ = nullptr;
  // Set only once the bus is up, and bus_ is made only after that, so there is nothing more to
  // release. It also makes a second call harmless.
  if (busPid_ <= 0) return;
  // The services stay after their last client; ask the bus who they are, on a
  // connection of our own, whatever the process's session bus has become.
  if (GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
          busAddress_.c_str(),
          static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                            G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
          nullptr, nullptr, nullptr)) {
    // A service that was never started has no owner, gives 0 and is skipped.
    for (const char* name : serviceNames)
      if (guint32 pid = processOwning(bus, name)) end(static_cast<pid_t>(pid));
    g_dbus_connection_close_sync(bus, nullptr, nullptr);
    g_object_unref(bus);
  }
  // The bus goes after the services, since it is what tells their pids.
  end(busPid_);
  busPid_ = -1;
  if (bus_) g_object_unref(bus_);
  bus_ = nullptr;
}

// Keeps the first reason, as later failures often follow from it, and returns false so that a
// caller can fail and return in one statement.
bool EdsSession::fail(const std::string& what) {
  if (failure_.empty()) failure_ = what;
  return false;
}

ESource* EdsSession::builtInBook() {
  if (!registry_) return nullptr;
  ESource* book = e_source_registry_ref_builtin_address_book(registry_);
  // The session owns the reference; callers use the pointer until the session ends and don't
  // release it.
  books_.push_back(book);
  return book;
}

// A new book of `backend` under the registry's `parent`, made ready by `setUp`.
ESource* EdsSession::commitBook(const std::string& name, const char* parent, const char* backend, bool enabled,
                                const std::function<bool(ESource*)>& setUp) {
  if (!registry_) return nullptr;
  GError* error = nullptr;
  // A source that exists only in this process until it is committed to the registry.
  ESource* scratch = e_source_new(nullptr, nullptr, &error);
  e_source_set_display_name(scratch, name.c_str());
  e_source_set_parent(scratch, parent);
  e_source_set_enabled(scratch, enabled);
  // Asking for the extension also creates it, which makes the source an address book.
  auto* extension = static_cast<ESourceBackend*>(e_source_get_extension(scratch, E_SOURCE_EXTENSION_ADDRESS_BOOK));
  e_source_backend_set_backend_name(extension, backend);
  ESource* book = nullptr;
  // The steps run in turn and the first to fail ends the chain with `book` still null. After the
  // commit the book is looked up by the same uid, because the registry lists an object of its own,
  // and it may do so a little later.
  if (!setUp(scratch))
    fail("can't set up the address book " + name);
  else if (!e_source_registry_commit_source_sync(registry_, scratch, nullptr, &error))
    fail("can't add the address book " + name + ": " + takeError(error));
  else if (!(book = registered(registry_, e_source_get_uid(scratch))))
    fail("the registry did not list the new address book " + name);
  // The scratch source has done its work on either path; only the registry's object is handed out.
  g_object_unref(scratch);
  if (book) books_.push_back(book);
  return book;
}

ESource* EdsSession::addBook(const std::string& name, bool enabled) {
  // A local book needs nothing beyond the common settings, so its setup step just succeeds.
  return commitBook(name, "local-stub", "local", enabled, [](ESource*) { return true; });
}

ESource* EdsSession::addCardDavBook(const std::string& name, const std::string& uri) {
  // The setup runs before commitBook returns, so holding `uri` by reference is enough.
  return commitBook(name, "webdav-stub", "carddav", true, [&uri](ESource* book) {
    GUri* address = g_uri_parse(uri.c_str(), G_URI_FLAGS_NONE, nullptr);
    // An address that doesn't parse makes commitBook report that the book can't be set up.
    if (!address) return false;
    e_source_webdav_set_uri(
        static_cast<ESourceWebdav*>(e_source_get_extension(book, E_SOURCE_EXTENSION_WEBDAV_BACKEND)), address);
    g_uri_unref(address);
    return true;
  });
}

bool EdsSession::remove(ESource* book) {
  GError* error = nullptr;
  // The session's reference stays in books_ after a removal, so the pointer remains valid until
  // the end. A null book fails with the stock message.
  if (!book || !e_source_remove_sync(book, nullptr, &error))
    return fail("can't remove an address book: " + takeError(error));
  return true;
}

int EdsSession::pidOf(const std::string& service) {
  // Without services there is no connection, and the answer is 0.
  return bus_ ? static_cast<int>(processOwning(bus_, service.c_str())) : 0;
}

bool EdsSession::addContacts(ESource* book, const std::vector<std::string>& vcards) {
  if (!book) return fail("no address book");
  Client bookClient(book, failure_);
  // The client has already put its reason into failure_.
  if (!bookClient.client) return false;
  GSList* contacts = nullptr;
  // Prepending and reversing once keeps the order of `vcards` without walking the list for each
  // addition.
  for (const std::string& vcard : vcards) contacts = g_slist_prepend(contacts, e_contact_new_from_vcard(vcard.c_str()));
  contacts = g_slist_reverse(contacts);
  GError* error = nullptr;
  GSList* uids = nullptr;
  // All contacts go in with a single request. The uids that come back are not used, but they
  // belong to the caller and have to be freed.
  bool added =
      e_book_client_add_contacts_sync(bookClient.client, contacts, E_BOOK_OPERATION_FLAG_NONE, &uids, nullptr, &error);
  g_slist_free_full(contacts, g_object_unref);
  g_slist_free_full(uids, g_free);
  return added || fail("can't add contacts: " + takeError(error));
}

bool EdsSession::clear(ESource* book) {
  if (!book) return fail("no address book");
  Client bookClient(book, failure_);
  if (!bookClient.client) return false;
  GError* error = nullptr;
  GSList* uids = nullptr;
  const char* everyContact = "(contains \"x-evolution-any-field\" \"\")";
  // A book without contacts gives an empty list; the removal is then skipped and the book counts
  // as cleared.
  bool cleared = e_book_client_get_contacts_uids_sync(bookClient.client, everyContact, &uids, nullptr, &error) &&
                 (!uids || e_book_client_remove_contacts_sync(bookClient.client, uids, E_BOOK_OPERATION_FLAG_NONE,
                                                              nullptr, &error));
  g_slist_free_full(uids, g_free);
  return cleared || fail("can't empty an address book: " + takeError(error));
}

// The service's client libraries keep what their own threads made past the
// end (one whose connection was given up leaves its registry's objects behind);
// leaks through our code are still reported. The libraries keep no frame
// pointers, so telling them apart takes the slow unwinder.
constexpr const char* leakCheckOptions = "fast_unwind_on_malloc=0";
// One pattern a line; a leak is left out of the report when a frame of its stack lies in a library
// that matches.
constexpr const char* libraryLeaks =
    "leak:libedataserver-1.2.so\n"
    "leak:libebook-1.2.so\n"
    "leak:libedata-book-1.2.so\n";

// The sanitizer runtime looks these two functions up by name, hence the C linkage. They apply to
// the program they are linked into.
extern "C" const char* __asan_default_options() { return leakCheckOptions; }
extern "C" const char* __lsan_default_suppressions() { return libraryLeaks; }

// A program started by a test may lack the two functions above, so the same settings reach it
// through its environment. LSAN_OPTIONS takes the patterns as a file, which is written anew on
// each call and lasts as long as the session's folder.
std::vector<std::string> EdsSession::programEnvironment() const {
  std::string suppressions = folder_ + "/library_leaks.txt";
  std::ofstream(suppressions) << libraryLeaks;
  return {std::string("ASAN_OPTIONS=") + leakCheckOptions, "LSAN_OPTIONS=suppressions=" + suppressions};
}
