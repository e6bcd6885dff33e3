/*
 * Drives a baresip process as the calling side of a test. The constructor writes its
 * configuration, account and a silent sound file into a scratch folder, starts it and waits until
 * its log says it is ready. Commands go out as single UDP datagrams to its console and bring no
 * answer back; what came of them is learned by waiting for text in the log. The position in that
 * log is shared by all waits, so they have to be made in the order the texts are expected.
 */
#include "tests/support/calls/sip_caller.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace {

constexpr auto startLimit = std::chrono::seconds(30);

// One second of silence, for baresip's audio source.
void writeSilence(const std::string& path) {
  // 8000 samples of two bytes each make 16000 bytes for the second.
  constexpr unsigned rate = 8000, bytes = rate * 2;
  // Puts the lowest byte first, as WAV wants it: 16036 in four bytes becomes A4 3E 00 00.
  auto le = [](std::ofstream& out, unsigned value, int size) {
    for (int i = 0; i < size; ++i) out.put(char((value >> (8 * i)) & 0xff));
  };
  std::ofstream out(path, std::ios::binary);
  out << "RIFF";
  // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
  // data header, then the samples.
  le(out, 36 + bytes, 4);
  out << "WAVEfmt ";
  // A 16-byte format chunk: PCM, one channel, the sample rate, bytes per second, 2 bytes per
  // frame, 16 bits per sample.
  le(out, 16, 4), le(out, 1, 2), le(out, 1, 2), le(out, rate, 4), le(out, rate * 2, 4), le(out, 2, 2), le(out, 16, 2);
  out << "data";
  le(out, bytes, 4);
  out << std::string(bytes, '\0');
}

}  // namespace

int freeUdpPort(const std::string& host) {
  const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  inet_pton(AF_INET, host.c_str(), &address.sin_addr);
  socklen_t size = sizeof address;
  // The port in the zeroed address is 0, which lets the system pick a free one; getsockname then
  // tells which it was.
  if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    throw std::runtime_error("no free UDP port");
  // Closed so that the daemon can bind the port itself; from here on nothing reserves it.
  close(socket);
  return ntohs(address.sin_port);
}

SipCaller::SipCaller(const std::string& host, const std::string& user) {
  const int sipPort = freeUdpPort(host);
  // The console listens on loopback only, whatever `host` the SIP side uses.
  consolePort_ = freeUdpPort("127.0.0.1");
  writeSilence(folder_.at("silence.wav"));
  std::ofstream(folder_.at("config")) << "sip_listen " << host << ':' << sipPort
                                      << "\naudio_player aubridge,nul\naudio_source aufile,"
                                      << folder_.at("silence.wav")
                                      << "\nmodule_path /usr/lib/baresip/modules\nmodule g711.so\nmodule aufile.so\n"
                                         "module aubridge.so\nmodule cons.so\nmodule account.so\nmodule menu.so\n"
                                         "cons_listen 127.0.0.1:"
                                      << consolePort_ << "\n";
  // With a registration interval of 0 baresip registers nowhere and calls its peer directly.
  std::ofstream(folder_.at("accounts")) << "<sip:" << user << '@' << host << ':' << sipPort << ">;regint=0\n";
  baresip_ = std::make_unique<DaemonProcess>(std::vector<std::string>{"baresip", "-f", folder_.path()},
                                             std::vector<std::string>{}, folder_.at("baresip.log"));
  // This also moves the log position past the start-up messages, so later waits see only what
  // comes after them.
  if (!waitFor("baresip is ready", startLimit))
    throw std::runtime_error("baresip did not start\n--- baresip said:\n" + output());
}

void SipCaller::command(const std::string& line) {
  const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(consolePort_));
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  const std::string text = line + "\n";
  // One datagram carries one whole command, ended by a newline.
  sendto(socket, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&address), sizeof address);
  close(socket);
}

void SipCaller::dial(const std::string& uri) { command("/dial " + uri); }

void SipCaller::hangUp() { command("/hangup"); }

// Polled often: a benchmark times what it sees.
bool SipCaller::waitFor(const std::string& text, std::chrono::milliseconds limit, Time* when) {
  // The deadline is set once, and the log is read before it is checked, so even a limit of zero
  // gets one look.
  for (const auto deadline = std::chrono::steady_clock::now() + limit;;) {
    std::ifstream log(folder_.at("baresip.log"));
    // Reading restarts from the same place until a match is found, so a text the log received in
    // two pieces is still found whole.
    log.seekg(std::streamoff(seen_));
    const std::string unread{std::istreambuf_iterator<char>(log), {}};
    if (const std::size_t at = unread.find(text); at != std::string::npos) {
      if (when) *when = std::chrono::steady_clock::now();
      // Goes past the match and everything before it: from 100, "Call established" found 40 bytes
      // on gives 100 + 40 + 16 = 156. A text that came earlier than the match can't be waited for
      // any more.
      seen_ += at + text.size();
      return true;
    }
    if (!baresip_->running() || std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}
