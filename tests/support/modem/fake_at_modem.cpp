/*
 * Plays a modem on a Unix socket: a thread of its own reads AT commands, logs them and answers
 * from a fixed table or from the list of calls, while the test's thread changes that list and
 * sends unsolicited lines. mutex_ guards the state both threads use, and writeMutex_ keeps their
 * output to the client apart. Where both are needed, writeMutex_ is taken first. Each logged
 * command wakes waitForCommand(), which lets a test wait for what the client does.
 */
#include "tests/support/modem/fake_at_modem.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>

namespace {

// What ModemManager asks at set-up and enabling, with the fixed answers that let
// it get through quickly; everything unknown gets ERROR.
const std::map<std::string, std::string>& fixedAnswers() {
  static const std::map<std::string, std::string> answers{
      {"ATE0", ""},
      {"ATV1", ""},
      {"AT+CMEE=1", ""},
      {"ATX4", ""},
      {"AT&C1", ""},
      {"AT+GCAP", "+GCAP: +CGSM +DS +ES"},
      {"AT+CPIN?", "+CPIN: READY"},
      {"AT+CFUN?", "+CFUN: 1"},
      {"AT+CIMI", "001010123456789"},
      {"AT+CRSM=176,12258,0,0,10", "+CRSM: 144,0,\"98940000000000000020\""},
      {"AT+CREG=2", ""},
      {"AT+CGREG=2", ""},
      {"AT+CREG?", "+CREG: 2,1,\"1234\",\"001122BB\""},
      {"AT+CGREG?", "+CGREG: 2,1,\"1234\",\"001122BB\""},
      {"AT+CSQ", "+CSQ: 17,99"},
      {"AT+CLCC=?", ""},
      {"AT+CLIP=1", ""},
      {"AT+CRC=1", ""},
      {"AT+CCWA=1", ""},
      {"AT+CLIP=0", ""},
      {"AT+CRC=0", ""},
      {"AT+CCWA=0", ""},
      {"AT+CREG=0", ""},
      {"AT+CGREG=0", ""},
  };
  return answers;
}

std::string reply(const std::string& body, bool ok = true) {
  // An empty body gives the result code alone; "+CSQ: 17,99" gives that line framed by CR LF, then
  // OK framed likewise.
  std::string text;
  if (!body.empty()) text += "\r\n" + body + "\r\n";
  return text + (ok ? "\r\nOK\r\n" : "\r\nERROR\r\n");
}

std::string clip(const std::string& number) {
  // An empty number stands for a caller who withholds it: type 128 instead of 145, and 1 in the
  // last field.
  return number.empty() ? "+CLIP: \"\",128,,,,1" : "+CLIP: \"" + number + "\",145,,,,0";
}

void writeAll(int fd, const std::string& text) {
  // One write may take only part of the text, so the loop goes on from `done`; an error drops the
  // rest.
  for (std::size_t done = 0; done < text.size();) {
    ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written <= 0) return;
    done += std::size_t(written);
  }
}

}  // namespace

FakeAtModem::FakeAtModem(std::string socketPath) : socketPath_(std::move(socketPath)) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path must leave room for a final zero. `address` starts zeroed, so copying the characters
  // alone leaves the path terminated.
  if (socketPath_.size() >= sizeof address.sun_path) throw std::runtime_error("socket path too long: " + socketPath_);
  socketPath_.copy(address.sun_path, socketPath_.size());
  listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 4) != 0)
    throw std::runtime_error("cannot listen on " + socketPath_ + ": " + std::strerror(errno));
  int wake[2];
  if (pipe2(wake, O_CLOEXEC) != 0) throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
  wakeRead_ = wake[0];
  wakeWrite_ = wake[1];
  // Started last, when the listener and the wake pipe that serve() polls exist. The socket already
  // listens, so a client can connect as soon as the constructor returns.
  thread_ = std::thread([this] { serve(); });
}

FakeAtModem::~FakeAtModem() {
  // serve() polls without a timeout, and this byte is what wakes it to return. The descriptors are
  // closed only after the join, when the thread no longer uses them.
  writeAll(wakeWrite_, "x");
  thread_.join();
  for (int fd : {listener_, wakeRead_, wakeWrite_, client_})
    if (fd >= 0) close(fd);
  unlink(socketPath_.c_str());
}

// One client at a time: a new connection replaces the old one, as ModemManager
// reconnects on enabling and after a restart.
void FakeAtModem::serve() {
  std::string pending;
  for (;;) {
    int client;
    {
      // The copy stays valid after the lock is released, because client_ is changed only by
      // take(), which only this thread calls.
      std::lock_guard lock(mutex_);
      client = client_;
    }
    pollfd watched[3] = {{wakeRead_, POLLIN, 0}, {listener_, POLLIN, 0}, {client, POLLIN, 0}};
    if (poll(watched, client >= 0 ? 3 : 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (watched[0].revents) return;
    if (watched[1].revents & POLLIN) {
      int accepted = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (accepted >= 0) {
        take(accepted);
        pending.clear();
      }
      // take() has just closed the old client, so its poll result must not be used; the next round
      // polls the new one.
      continue;
    }
    if (client >= 0 && watched[2].revents) {
      char chunk[512];
      ssize_t count = ::read(client, chunk, sizeof chunk);
      if (count <= 0) {
        take(-1);
        // Half a command from the old connection must not be joined to the first one of the next.
        pending.clear();
        continue;
      }
      pending.append(chunk, std::size_t(count));
      // A read may bring several commands or part of one: "AT+CLCC\rAT" handles AT+CLCC and keeps
      // "AT" until its CR arrives.
      for (std::size_t end; (end = pending.find('\r')) != std::string::npos; pending.erase(0, end + 1)) {
        std::string command = pending.substr(0, end);
        std::erase(command, '\n');
        if (!command.empty()) handle(command);
      }
    }
  }
}

void FakeAtModem::take(int client) {
  // The same order as in handle() and sendUnsolicited(); the reverse in one place could deadlock.
  // Holding both means nobody is writing to the descriptor being closed.
  std::lock_guard writeLock(writeMutex_);
  std::lock_guard lock(mutex_);
  if (client_ >= 0) close(client_);
  client_ = client;
}

void FakeAtModem::handle(const std::string& command) {
  std::string text;
  {
    // Logging and answering under one lock means that whoever sees the command in the log also
    // sees its effect on the calls. The lock is let go before writeMutex_ is taken, to keep the
    // lock order.
    std::lock_guard lock(mutex_);
    commands_.push_back({std::chrono::steady_clock::now(), command});
    text = answer(command);
  }
  // Waiters are woken before the answer is written, so a test may go on before the client has its
  // reply.
  commandCame_.notify_all();
  std::lock_guard writeLock(writeMutex_);
  std::lock_guard lock(mutex_);
  if (client_ >= 0) writeAll(client_, text);
}

// Called with mutex_ held, since it reads and changes calls_. The fixed answers come first; a
// command that nothing here matches gets ERROR.
std::string FakeAtModem::answer(const std::string& command) {
  if (auto fixed = fixedAnswers().find(command); fixed != fixedAnswers().end()) return reply(fixed->second);
  if (command == "AT+CLCC") return reply(callList());
  if (command == "ATH") {
    calls_.clear();
    return reply("");
  }
  if (command == "ATA") {
    auto ringing = std::find_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.stat == Incoming; });
    // A refused ATA leaves the call ringing, so it still shows in the call list.
    if (refuseAnswer_ || ringing == calls_.end()) return reply("", false);
    ringing->stat = Active;
    return reply("");
  }
  // A real modem's AT+CHUP drops the call in progress; with none, the ringing one.
  if (command == "AT+CHUP") {
    auto active = std::find_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.stat == Active; });
    // With no calls at all, begin() equals end(): nothing is erased and the reply is still OK.
    if (active == calls_.end()) active = calls_.begin();
    if (active != calls_.end()) calls_.erase(active);
    return reply("");
  }
  if (command == "AT+CHLD=1") {  // ends the active call, takes the waiting one
    // The active call has to go first; after the loop below, the call just taken would be erased
    // as well.
    std::erase_if(calls_, [](const Call& c) { return c.stat == Active; });
    for (Call& call : calls_)
      if (call.stat == Waiting) call.stat = Active;
    return reply("");
  }
  if (command.starts_with("AT+CHLD=1") && command.size() > 9) {
    // The digits after "AT+CHLD=1" are the call's index: AT+CHLD=11 ends call 1, AT+CHLD=12 call
    // 2. An index not in the list gets ERROR.
    int index = std::atoi(command.c_str() + 9);
    auto found = std::find_if(calls_.begin(), calls_.end(), [index](const Call& c) { return c.index == index; });
    if (found == calls_.end()) return reply("", false);
    calls_.erase(found);
    return reply("");
  }
  return reply("", false);
}

std::string FakeAtModem::callList() const {
  std::string lines;
  for (const Call& call : calls_) {
    // Separators go only between lines, as reply() frames the whole body. Without calls the body
    // is empty and the client gets a bare OK.
    if (!lines.empty()) lines += "\r\n";
    lines += "+CLCC: " + std::to_string(call.index) + ",1," + std::to_string(call.stat) + ",0,0,\"" + call.number +
             "\"," + (call.number.empty() ? "128" : "145");
  }
  return lines;
}

void FakeAtModem::sendUnsolicited(const std::string& lines) {
  std::lock_guard writeLock(writeMutex_);
  std::lock_guard lock(mutex_);
  if (client_ >= 0) writeAll(client_, lines);
}

int FakeAtModem::nextIndex() const {
  // Gives the lowest free index: with calls 1 and 3 the next is 2. The caller holds mutex_ until
  // the new call is in the list, or two calls could get the same index.
  int index = 1;
  while (std::any_of(calls_.begin(), calls_.end(), [index](const Call& c) { return c.index == index; })) ++index;
  return index;
}

void FakeAtModem::ring(const std::string& number, bool numberLater) {
  {
    std::lock_guard lock(mutex_);
    // The call is listed before RING goes out, so a client that reacts with AT+CLCC finds it. That
    // list shows the number even when `numberLater` keeps it out of the ring.
    calls_.push_back({nextIndex(), Incoming, number});
    heldBackNumber_ = numberLater ? number : "";
  }
  sendUnsolicited(numberLater ? "\r\nRING\r\n" : "\r\nRING\r\n\r\n" + clip(number) + "\r\n");
}

void FakeAtModem::sendNumber() {
  std::string number;
  {
    std::lock_guard lock(mutex_);
    number = heldBackNumber_;
  }
  // Repeats the ring of the existing call, now with its number; no call is added. If the last
  // ring() held nothing back, this reports a withheld number.
  sendUnsolicited("\r\nRING\r\n\r\n" + clip(number) + "\r\n");
}

void FakeAtModem::waitingCall(const std::string& number) {
  {
    std::lock_guard lock(mutex_);
    calls_.push_back({nextIndex(), Waiting, number});
  }
  sendUnsolicited("\r\n+CCWA: \"" + number + "\",145,1\r\n");
}

void FakeAtModem::callerGivesUp() {
  {
    std::lock_guard lock(mutex_);
    // Ringing calls go if there are any, otherwise the active ones; waiting calls stay. The count
    // erase_if returns decides between the two.
    if (!std::erase_if(calls_, [](const Call& c) { return c.stat == Incoming; }))
      std::erase_if(calls_, [](const Call& c) { return c.stat == Active; });
  }
  sendUnsolicited("\r\nNO CARRIER\r\n");
}

void FakeAtModem::refuseAnswer() {
  std::lock_guard lock(mutex_);
  refuseAnswer_ = true;
}

std::vector<FakeAtModem::Call> FakeAtModem::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<FakeAtModem::Command> FakeAtModem::commands() const {
  std::lock_guard lock(mutex_);
  return commands_;
}

std::vector<std::string> FakeAtModem::callCommands() const {
  std::vector<std::string> result;
  // commands() returns a copy, so the lock is not held while the list is filtered.
  for (const Command& command : commands()) {
    const std::string& text = command.text;
    if (text == "ATA" || text == "ATH" || text == "AT+CHUP" || text.starts_with("AT+CHLD=")) result.push_back(text);
  }
  return result;
}

void FakeAtModem::clearCommands() {
  std::lock_guard lock(mutex_);
  commands_.clear();
}

bool FakeAtModem::waitForCommand(const std::function<bool(const std::string&)>& accepts,
                                 std::chrono::milliseconds limit, Time* when) {
  // `accepts` runs with this lock held, so it must not call methods of this modem that take
  // mutex_.
  std::unique_lock lock(mutex_);
  // `seen` lasts across wake-ups, so each command is tested once. Counting from 0 lets commands
  // logged before the call match too; clearCommands() beforehand leaves only later ones. When the
  // limit passes, `when` is left as it was.
  std::size_t seen = 0;
  auto found = [&] {
    for (; seen < commands_.size(); ++seen)
      if (accepts(commands_[seen].text)) {
        if (when) *when = commands_[seen].time;
        return true;
      }
    return false;
  };
  return commandCame_.wait_for(lock, limit, found);
}

bool FakeAtModem::waitForCommand(const std::string& text, std::chrono::milliseconds limit, Time* when) {
  return waitForCommand([&text](const std::string& command) { return command == text; }, limit, when);
}
