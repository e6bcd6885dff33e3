// The transcript and standard error written by their own threads, on real
// pipes: an output nobody reads holds no writer, the lines that found the queue
// full are counted where they are missing, and a reader gone ends the writing,
// not the writers.

#include "device/session/transcript.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr DWORD START = 1000;
constexpr std::size_t CAPACITY = 1000;
constexpr int LINES = 3000;  // 300 KB: far more than the pipe and the queue hold

// One of the two outputs on a descriptor, with a small queue.
class Output {
public:
  Output(bool transcript, int fd) : isTranscript_(transcript) {
    if (transcript)
      transcript_.emplace(fd, START, CAPACITY);
    else
      errors_.emplace(fd, CAPACITY);
  }
  // Each line of the transcript stamped 5 ms into the run.
  void say(const std::string& text) {
    if (isTranscript_)
      transcript_->write(START + 5, text);
    else
      writeError(text);
  }
  // What a line of ours comes out as.
  std::string lineOf(const std::string& text) const { return (isTranscript_ ? "5 " : "tervalo: ") + text; }
  // Whether `line` is the note of dropped lines, and how many.
  std::optional<int> dropped(const std::string& line) const {
    std::string text = line.substr(isTranscript_ ? line.find(' ') + 1 : std::string("tervalo: ").size());
    const std::string start = "warning: ";
    if (!text.starts_with(start) || text.size() <= start.size() || text[start.size()] < '0' || text[start.size()] > '9')
      return std::nullopt;
    std::size_t digits = 0;
    int count = std::stoi(text.substr(start.size()), &digits);
    std::string rest = text.substr(start.size() + digits);
    if (rest != (count == 1 ? " line" : " lines") + std::string(" dropped: the output was not read in time"))
      return std::nullopt;
    return count;
  }
  // Written to the end.
  void close() {
    transcript_.reset();
    errors_.reset();
  }

private:
  bool isTranscript_;
  std::optional<Transcript> transcript_;
  std::optional<ErrorOutput> errors_;
};

// Line `number` of the test, 100 bytes with its line feed.
std::string numbered(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "line %05d ", number);
  return text + std::string(100 - 11 - 10, 'x');
}

class TranscriptTest : public ::testing::TestWithParam<bool> {
protected:
  void SetUp() override {
    ASSERT_EQ(pipe(ends_), 0);
    ASSERT_GE(fcntl(ends_[1], F_SETPIPE_SZ, 4096), 0);
    previous_ = std::signal(SIGPIPE, SIG_IGN);  // as the program does: a reader gone is EPIPE
  }
  void TearDown() override {
    for (int end : ends_)
      if (end >= 0) close(end);
    std::signal(SIGPIPE, previous_);
  }

  // Reads the pipe to its end on a thread of its own.
  void startReading() {
    reader_ = std::thread([this] {
      char chunk[4096];
      for (ssize_t count; (count = read(ends_[0], chunk, sizeof chunk)) > 0;) {
        std::lock_guard lock(mutex_);
        read_.append(chunk, std::size_t(count));
        arrived_.notify_all();
      }
    });
  }
  // Waits at most `limit` until `text` has been read.
  bool waitFor(const std::string& text, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, limit, [&] { return read_.find(text) != std::string::npos; });
  }
  // Once the output has gone: the lines read.
  std::vector<std::string> linesRead() {
    close(ends_[1]);
    ends_[1] = -1;
    reader_.join();
    std::vector<std::string> lines;
    std::istringstream stream(read_);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
  }

  int ends_[2] = {-1, -1};
  void (*previous_)(int) = nullptr;
  std::thread reader_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::string read_;
};

// Nobody reads while 300 KB go in, so most lines find the queue full. Once the
// output moves, the next line that fits comes after a note of how many are
// missing before it; every line that comes is whole, and in order.
TEST_P(TranscriptTest, AnOutputNobodyReadsHoldsNoWriterAndTheLinesDroppedAreCounted) {
  Output output(GetParam(), ends_[1]);
  for (int number = 0; number < LINES; ++number) output.say(numbered(number));
  startReading();
  // The queue has room again once the reader has taken what waited.
  int number = LINES;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!waitFor(output.lineOf(numbered(LINES)), std::chrono::milliseconds(10)) &&
         std::chrono::steady_clock::now() < deadline)
    output.say(numbered(number++));
  output.close();
  std::vector<std::string> lines = linesRead();

  int expected = 0;
  bool notedBeforeTheFirstLater = false;
  for (std::size_t at = 0; at < lines.size(); ++at) {
    if (std::optional<int> dropped = output.dropped(lines[at])) {
      EXPECT_GT(*dropped, 0);
      if (at + 1 < lines.size() && lines[at + 1] == output.lineOf(numbered(LINES))) notedBeforeTheFirstLater = true;
      expected += *dropped;
      continue;
    }
    ASSERT_EQ(lines[at], output.lineOf(numbered(expected))) << "line " << at;
    ++expected;
  }
  EXPECT_EQ(expected, number) << "every line came or was counted";
  EXPECT_TRUE(notedBeforeTheFirstLater);
}

// The reader goes before a line is written: every line is let go at once, and
// the output goes without waiting on anything.
TEST_P(TranscriptTest, AReaderGoneEndsTheWritingNotTheWriters) {
  close(ends_[0]);
  ends_[0] = -1;
  Output output(GetParam(), ends_[1]);
  for (int number = 0; number < LINES; ++number) output.say(numbered(number));
  output.close();
}

INSTANTIATE_TEST_SUITE_P(BothOutputs, TranscriptTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "transcript" : "standardError"; });

}  // namespace
