// The script's lines: split at line feeds, bounded in length, and a wait for more
// that ends at once when the run does.

#include "device/script/line_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

using Result = LineReader::Result;

// One answer of next() with its text. The text stays empty for a refused line, so comparisons do
// not depend on what next() leaves in its string.
struct Read {
  Result result;
  std::string line;
  bool operator==(const Read&) const = default;
};

// GoogleTest finds this overload by its name and shows a failed comparison as the result's number
// and the text.
void PrintTo(const Read& read, std::ostream* out) { *out << static_cast<int>(read.result) << " " << read.line; }

// Writes from a second thread, since a pipe holds a limited amount and a long input could block
// write() before the reader starts.
std::vector<Read> readAll(const std::string& input) {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  std::thread writer([&] {
    // write() may take only part of the input, so the loop goes on from what is done.
    for (std::size_t done = 0; done < input.size();) {
      ssize_t put = write(ends[1], input.data() + done, input.size() - done);
      if (put <= 0) break;
      done += static_cast<std::size_t>(put);
    }
    // Closing the write end gives the reader its end of input, which the loop below needs to
    // finish.
    close(ends[1]);
  });
  LineReader reader(ends[0]);
  std::vector<Read> reads;
  std::string line;
  for (Result result; (result = reader.next(line)) != Result::end;)
    reads.push_back({result, result == Result::line ? line : ""});
  writer.join();
  close(ends[0]);
  return reads;
}

TEST(LineReader, SplitsLinesAndRefusesThoseTooLong) {
  const std::string longest(LineReader::maxLineBytes, 'a');
  const std::string tooLong(LineReader::maxLineBytes + 1, 'b');
  struct Case {
    const char* what;
    std::string input;
    std::vector<Read> reads;
  };
  const Case cases[] = {
      {"lines, an empty one, a last without a line feed",
       "one\n\ntwo",
       {{Result::line, "one"}, {Result::line, ""}, {Result::line, "two"}}},
      {"the longest line is taken", longest + "\nnext\n", {{Result::line, longest}, {Result::line, "next"}}},
      {"a longer one is skipped whole",
       tooLong + tooLong + "\nnext\n",
       {{Result::tooLong, ""}, {Result::line, "next"}}},
      {"also as the last line", "first\n" + tooLong, {{Result::line, "first"}, {Result::tooLong, ""}}},
  };
  for (const Case& c : cases) EXPECT_EQ(readAll(c.input), c.reads) << c.what;
}

// An idle pipe keeps the reader waiting until stop() comes from another thread.
TEST(LineReader, StopEndsAWaitOnAnIdlePipe) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  LineReader reader(ends[0]);
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    reader.stop();
  });
  std::string line;
  // The write end is still open and nothing was written, so only stop() can bring this end.
  EXPECT_EQ(reader.next(line), Result::end);
  stopper.join();
  EXPECT_EQ(reader.next(line), Result::end) << "and stays ended";
  close(ends[0]);
  close(ends[1]);
}

}  // namespace
