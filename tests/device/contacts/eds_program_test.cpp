// The whole program over the real address book service: a contact of the
// book picked into a list, and a service that does not answer, its book
// factory stopped (SIGSTOP) or a CardDAV book whose server takes the
// connection and never replies. A listed caller is answered on time while the
// list dialog waits for the book, a close request ends the run at once, and
// the contacts show once the book answers again, or once the silent book is
// given up.

#include "device/contacts/eds_books_read.h"
#include "tests/support/eds_test_session.h"
#include "tests/support/headless_run.h"
#include "tests/support/temporary_data_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using namespace std::chrono_literals;

constexpr const char* bookFactory = "org.gnome.evolution.dataserver.AddressBook10";
constexpr long delayMs = 100;
// How late after its delay an answer may come on a loaded machine, by the
// transcript's times; a program held by the book would be seconds late.
constexpr long answerSlackMs = 200;
// A close request ends the run well within this, on a loaded machine; a
// program held by the book would wait out the bus's 25 s.
constexpr auto closeBound = 5s;
// Long enough for a loaded machine to bring the contacts once the book answers.
constexpr auto contactsBound = 30s + EdsBooksRead::bookWait;

const std::string listLine = "items \"501234567\"";
const std::string namedLine = "items \"501234567, Anna Nowak\"";

// A process held stopped until this goes.
class Stopped {
public:
  explicit Stopped(int pid) : pid_(pid) { EXPECT_EQ(kill(pid_, SIGSTOP), 0); }
  ~Stopped() { resume(); }
  Stopped(const Stopped&) = delete;
  Stopped& operator=(const Stopped&) = delete;
  void resume() {
    if (pid_ > 0) kill(pid_, SIGCONT);
    pid_ = 0;
  }

private:
  int pid_;
};

// A web server that takes connections and never says a word.
class SilentServer {
public:
  SilentServer() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(fd_, 16), 0);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { close(fd_); }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  std::string uri() const { return "http://127.0.0.1:" + std::to_string(port_) + "/contacts/"; }

private:
  int fd_;
  int port_ = 0;
};

class EdsProgramTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(session->failure().empty()) << session->failure();
    ESource* book = session->builtInBook();
    ASSERT_TRUE(session->clear(book)) << session->failure();
    ASSERT_TRUE(session->addContacts(
        book, {"BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna Nowak\r\nTEL;TYPE=CELL:501234567\r\nEND:VCARD\r\n"}))
        << session->failure();
    data.write("Documents and Settings/01Acceptdata.txt", "501234567\n");
    data.write("Documents and Settings/01Acceptdelay.txt", std::to_string(delayMs) + "\n");
  }

  std::unique_ptr<HeadlessRun> start() {
    auto program = std::make_unique<HeadlessRun>(data.path(), "", std::vector<std::string>{"--contacts", "eds"},
                                                 session->programEnvironment());
    program->send("tray\n");
    return program;
  }

  // Opens the accept list's dialog and gives its box as the screen shows it.
  static std::string openListDialog(HeadlessRun& program) {
    program.send("menu 32778\nscreen\n");
    std::size_t seen = program.events().size();
    for (;;) {
      for (; seen < program.events().size(); ++seen)
        if (program.events()[seen].find("LISTBOX #1000") != std::string::npos) return program.events()[seen];
      if (!program.readMore()) return "no list box on the screen";
    }
  }
  static void closeListDialog(HeadlessRun& program) { program.send("tap 318 366\n"); }

  // A listed caller ringing right after the dialog opened is answered after its delay.
  static void expectAnsweredOnTime(HeadlessRun& program) {
    program.send("ring 501234567\n");
    ASSERT_TRUE(program.waitForEvent("answered"));
    long late = program.timeOf("answered") - program.timeOf("ring 501234567");
    EXPECT_LE(late, delayMs + answerSlackMs);
    RecordProperty("answered_after_ms", std::to_string(late));
    program.send("hangup\n");
  }

  // Opens the dialog until its line names the contact, within `bound`.
  static bool openUntilNamed(HeadlessRun& program, std::chrono::milliseconds bound) {
    auto until = std::chrono::steady_clock::now() + bound;
    do {
      closeListDialog(program);
      if (openListDialog(program).find(namedLine) != std::string::npos) return true;
      program.readMore(500);
    } while (std::chrono::steady_clock::now() < until);
    return false;
  }

  // SIGTERM ends the run at once, its lists saved, also while a book hangs.
  void expectQuickEndOnClose(HeadlessRun& program) {
    auto sent = std::chrono::steady_clock::now();
    long lastTime = program.timeOf(program.events().back());
    program.signal(SIGTERM);
    ASSERT_TRUE(program.waitForEvent("end 0", 30s));
    long ended = program.timeOf("end 0") - lastTime;
    int status = -1;
    program.finish(status);
    auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent);
    EXPECT_EQ(status, 0) << testing::PrintToString(program.errors());
    EXPECT_LT(took, closeBound);
    RecordProperty("program_ended_after_ms", std::to_string(ended));
    RecordProperty("process_ended_after_ms", std::to_string(took.count()));
    EXPECT_EQ(data.read("Documents and Settings/01Acceptdelay.txt"), std::to_string(delayMs) + "\n");
  }

  TemporaryDataFolder data;
};

}  // namespace

// The list dialog fills the directory from the book, a contact is picked, and
// its number reaches the accept list's file.
TEST_F(EdsProgramTest, AContactOfTheBookIsPickedIntoTheList) {
  ASSERT_TRUE(session->addContacts(session->builtInBook(), {"BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Nowak, Zofia\r\n"
                                                            "TEL;TYPE=CELL:+48 601 000 001\r\nEND:VCARD\r\n"}));
  auto program = start();
  openListDialog(*program);
  ASSERT_TRUE(openUntilNamed(*program, contactsBound));
  program->send(
      "tap 318 273\n"  // Add
      "pick Nowak, Zof\n"
      "tap 197 337\n"  // OK
      "tap 318 366\n"  // OK: the list dialog closes
      "exit\n");
  int status = -1;
  program->finish(status);
  EXPECT_EQ(status, 0) << testing::PrintToString(program->errors());
  EXPECT_EQ(data.read("Documents and Settings/01Acceptdata.txt"), "501234567\n+48 601 000 001\n");
}

TEST_F(EdsProgramTest, AStoppedBookFactoryHoldsNothingUpAndItsContactsComeOnceItGoesOn) {
  int factory = session->pidOf(bookFactory);
  ASSERT_GT(factory, 0) << "the book factory runs: the session has added contacts";
  {
    Stopped stopped(factory);
    auto program = start();
    EXPECT_THAT(openListDialog(*program), testing::HasSubstr(listLine)) << "no names while the book can't be read";
    expectAnsweredOnTime(*program);
    stopped.resume();
    EXPECT_TRUE(openUntilNamed(*program, contactsBound));
    program->send("exit\n");
    int status = -1;
    program->finish(status);
    EXPECT_EQ(status, 0);
  }
  Stopped again(factory);
  auto program = start();
  openListDialog(*program);
  expectQuickEndOnClose(*program);
}

TEST_F(EdsProgramTest, ASilentCardDavBookHoldsNothingUpAndIsLeftOutAfterItsWait) {
  SilentServer server;
  ESource* remote = session->addCardDavBook("Remote", server.uri());
  ASSERT_NE(remote, nullptr) << session->failure();
  auto program = start();
  openListDialog(*program);
  expectAnsweredOnTime(*program);
  // The registry lists "Personal", the built-in book, before "Remote": its
  // contacts come once the silent book is given up, and keep showing while the
  // next read waits for it again.
  EXPECT_TRUE(openUntilNamed(*program, contactsBound));
  closeListDialog(*program);
  EXPECT_THAT(openListDialog(*program), testing::HasSubstr(namedLine));
  expectQuickEndOnClose(*program);
  EXPECT_TRUE(session->remove(remote)) << session->failure();
}
