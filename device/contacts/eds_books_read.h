#pragma once
// One read of the session's address books, step by step on the default main
// context of the thread that starts it, so that nothing of it ever blocks:
// every enabled book in the registry's order, and in each, in the order of
// their uids, the contacts with a mobile, business or home number; no more
// than a contacts file may hold (maxVcardCards, and maxVcardFileBytes of
// texts). Each book's client reads
// the book's own store directly where its backend allows; the contacts come
// by their uids, a few at a time, so that long notes and photos never pile up
// in memory. A book that does not answer a step within bookWait is left out,
// and the read is then not whole.

#include "platform/contacts/contact_source.h"

#include <libebook/libebook.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class EdsBooksRead {
public:
  static constexpr std::chrono::milliseconds bookWait{10000};
  // Told the contacts once, at the read's end; must not destroy the read.
  using Done = std::function<void(ContactsRead read)>;

  // Starts at once; a cancelled `stop` ends the read early.
  EdsBooksRead(ESourceRegistry* registry, GCancellable* stop, Done done);
  // Frees what a read that has not ended still holds; its steps then must not
  // come back, so the context must not run again.
  ~EdsBooksRead();
  EdsBooksRead(const EdsBooksRead&) = delete;
  EdsBooksRead& operator=(const EdsBooksRead&) = delete;

  // Whether the read has ended: none of its steps is under way.
  bool ended() const { return ended_; }

private:
  // The contacts taken so far, within the bounds.
  class Gathered {
  public:
    bool full() const { return full_; }
    // Keeps a contact with a number; the first one past the bounds ends the reading.
    void take(ContactRecord record);
    std::vector<ContactRecord> contacts() && { return std::move(contacts_); }

  private:
    std::vector<ContactRecord> contacts_;
    std::size_t bytes_ = 0;
    bool full_ = false;
  };

  static void onClient(GObject*, GAsyncResult* result, gpointer read);
  static void onUids(GObject*, GAsyncResult* result, gpointer read);
  static void onContacts(GObject*, GAsyncResult* result, gpointer read);
  static gboolean onDeadline(gpointer read);

  void nextBook();
  void connect(ESource* book);
  void askForContacts();
  void takeAsAsked(GSList* found);
  // Lets go of the book being read; one that did not answer leaves the read not whole.
  void endBook(bool answered);
  // The book's next step has bookWait from now.
  void armDeadline();
  void dropDeadline();

  ESourceRegistry* registry_;
  GCancellable* stop_;
  Done done_;
  GList* books_;
  GList* nextBook_;
  // The book being read: cancelled at its deadline, or with `stop_`.
  GCancellable* bookCancel_ = nullptr;
  gulong stopHandler_ = 0;
  GSource* deadline_ = nullptr;
  EBookClient* client_ = nullptr;
  GSList* uids_ = nullptr;
  GSList* nextUid_ = nullptr;
  std::vector<std::string> asked_;  // the uids of the contacts being read, in the book's order
  Gathered gathered_;
  bool whole_ = true;
  bool ended_ = false;
};
