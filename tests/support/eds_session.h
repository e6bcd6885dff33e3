#pragma once
// The real address book service (Evolution Data Server) in a private session:
// a session bus of its own, with HOME and the XDG folders in a temporary
// folder, so nothing of the machine's own data is read or touched. The bus
// starts the services as they are first asked for; the session stops them and
// the bus when it ends. Make one before anything in the process reads its
// home or XDG folders, and keep it for the process: the libraries remember
// both the folders and the bus.

#include <functional>
#include <string>
#include <vector>

typedef struct _ESource ESource;
typedef struct _ESourceRegistry ESourceRegistry;
typedef struct _GDBusConnection GDBusConnection;

class EdsSession {
public:
  // With `services` false, the bus offers no services at all.
  explicit EdsSession(bool services = true);
  ~EdsSession();
  EdsSession(const EdsSession&) = delete;
  EdsSession& operator=(const EdsSession&) = delete;

  // Empty when the session is up; otherwise why not, in the words of the bus or
  // the service that failed.
  const std::string& failure() const { return failure_; }
  const std::string& folder() const { return folder_; }

  // The built-in address book every fresh registry has.
  ESource* builtInBook();
  // A new local address book, enabled or not, sorted by `name` in the registry.
  ESource* addBook(const std::string& name, bool enabled = true);
  // A new enabled CardDAV address book whose server is at `uri`.
  ESource* addCardDavBook(const std::string& name, const std::string& uri);
  // What a program a test starts over the session adds to its environment, so
  // that under the leak checker it reads the books as this process does.
  std::vector<std::string> programEnvironment() const;
  // Takes `book` out of the registry.
  bool remove(ESource* book);
  // The process that owns the bus name `service` (the address book factory is
  // org.gnome.evolution.dataserver.AddressBook10), or 0 when none does.
  int pidOf(const std::string& service);
  // Puts each vCard into `book`, in order; false, with failure() set, when one can't go in.
  bool addContacts(ESource* book, const std::vector<std::string>& vcards);
  // Removes every contact from `book`.
  bool clear(ESource* book);

private:
  ESource* commitBook(const std::string& name, const char* parent, const char* backend, bool enabled,
                      const std::function<bool(ESource*)>& setUp);
  void startBus(bool services);
  void stop();
  bool fail(const std::string& what);

  std::string folder_;
  std::string failure_;
  std::string busAddress_;
  // Held to the end, so that the process's bus stays the one that outlives its close.
  GDBusConnection* bus_ = nullptr;
  int busPid_ = -1;
  ESourceRegistry* registry_ = nullptr;
  std::vector<ESource*> books_;
};
