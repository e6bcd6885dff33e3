// The program end to end: the tervalo executable run headless on the simulated phone.

#include "tests/support/headless_run.h"
#include "tests/support/spawn_lists.h"
#include "tests/support/temporary_data_folder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t LONGEST_SCRIPT_LINE = std::size_t{64} * 1024;

// Sends `script` to the program. A line "?EVENT" is the test's, not the
// program's: the rest is sent once EVENT is in the transcript, so a step that
// must come within a call's delay doesn't race the program on a loaded machine.
void play(HeadlessRun& program, const std::string& script) {
  std::istringstream lines(script);
  std::string part;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("?")) {
      part += line + "\n";
      continue;
    }
    program.send(part);
    part.clear();
    EXPECT_TRUE(program.waitForEvent(line.substr(1))) << "no " << line.substr(1);
  }
  program.send(part);
}

class HeadlessRunTest : public ::testing::Test {
protected:
  void SetUp() override {
    data.write("Documents and Settings/01Acceptdata.txt", "501234567\n");
    data.write("Documents and Settings/02Rejectdata.txt", "600111222\n");
    // "0100" reads as 100 and is written back as "100": a changed file shows the lists were saved.
    data.write("Documents and Settings/01Acceptdelay.txt", "0100\n");
  }

  std::vector<std::string> run(const std::string& script, int& exitStatus) {
    HeadlessRun program(data.path());
    play(program, script);
    return program.finish(exitStatus);
  }

  // The run ends with its input still open (so not at the script's end), with
  // exit code 0 and the lists saved: the delay file's "0100" is written as "100".
  void expectEndSavingTheLists(HeadlessRun& program) {
    EXPECT_TRUE(program.waitForEvent("end 0")) << "the program ends with its input still open";
    int exitStatus = -1;
    program.finish(exitStatus);
    EXPECT_EQ(exitStatus, 0);
    EXPECT_EQ(data.read("Documents and Settings/01Acceptdelay.txt"), "100\n");
  }

  TemporaryDataFolder data;
};

const std::vector<std::string> answerKeys = {"key 0x70 down", "answered", "key 0x70 up", "key 0x72 down",
                                             "key 0x72 up"};
const std::vector<std::string> rejectKeys = {"key 0x71 down", "rejected", "key 0x71 up", "key 0x73 down",
                                             "key 0x73 up"};

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A call that no longer rings when the delay ends gets no keys: neither the
// one the user took by hand (in Silent the reject keys would end it) nor the
// one whose caller gave up. Those rows act as soon as the call rings, well
// within its delay, and wait past the delay's end.
TEST_F(HeadlessRunTest, CallsAreAnsweredRejectedOrLeftAlone) {
  struct Row {
    const char* name;
    const char* delay;
    std::string script;
    std::vector<std::string> events;
  };
  const Row rows[] = {
      {"accepted", "100", "ring 501234567\n?key 0x72 up\nhangup\nexit\n",
       joined({{"ring 501234567"}, answerKeys, {"ended", "end 0"}})},
      {"rejected", "100", "ring 600111222\n?key 0x73 up\nexit\n", joined({{"ring 600111222"}, rejectKeys, {"end 0"}})},
      {"ignored", "100", "ring 700333444\nwait 400\ngiveup\nexit\n", {"ring 700333444", "gave up", "end 0"}},
      {"withheld", "100", "ring\nwait 400\ngiveup\nclose\n", {"ring withheld", "gave up", "end 0"}},
      {"answered by hand in Silent",
       "2000",
       "tray\nmenu 32791\nring 501234567\n?ring 501234567\nanswer\n?answered\nwait 2500\nhangup\nexit\n",
       {"ring 501234567", "answered", "ended", "end 0"}},
      {"caller gave up during the wait",
       "2000",
       "ring 501234567\n?ring 501234567\ngiveup\n?gave up\nwait 2500\nexit\n",
       {"ring 501234567", "gave up", "end 0"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    data.write("Documents and Settings/01Acceptdelay.txt", std::string(row.delay) + "\n");
    int exitStatus = -1;
    EXPECT_EQ(run(row.script, exitStatus), row.events);
    EXPECT_EQ(exitStatus, 0);
  }
}

TEST_F(HeadlessRunTest, EveryWayOfEndingSavesTheLists) {
  for (const char* ending : {"exit\n", "close\n", ""}) {
    SCOPED_TRACE(ending);
    data.write("Documents and Settings/01Acceptdelay.txt", "0100\n");
    int exitStatus = -1;
    auto events = run(ending, exitStatus);
    EXPECT_EQ(exitStatus, 0);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "end 0");
    EXPECT_EQ(data.read("Documents and Settings/01Acceptdelay.txt"), "100\n");
  }
}

TEST_F(HeadlessRunTest, TerminationSignalsSaveTheLists) {
  for (int number : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(number);
    data.write("Documents and Settings/01Acceptdelay.txt", "0100\n");
    HeadlessRun program(data.path());
    program.send("ring 501234567\n");
    ASSERT_TRUE(program.waitForEvent("ring 501234567"));
    program.signal(number);
    expectEndSavingTheLists(program);
  }
}

// Without a script (as the systemd unit runs it, on /dev/null) the end of standard
// input ends nothing: the run goes on until a close request.
TEST_F(HeadlessRunTest, WithoutAScriptTheRunLastsUntilAClosingSignal) {
  HeadlessRun program(data.path(), "", {"--script", "none"});
  program.keepTrayEvents = true;
  program.closeInput();
  ASSERT_TRUE(program.waitForEvent("tray NIM_ADD icon 177"));
  EXPECT_FALSE(program.waitForEvent("end 0", std::chrono::milliseconds(300))) << "still running";
  program.signal(SIGTERM);
  expectEndSavingTheLists(program);
}

// The list is large enough that the signal comes while it loads, before the
// main window exists: the request is kept and taken once the window is there.
TEST_F(HeadlessRunTest, ATerminationSignalDuringStartUpIsKept) {
  std::string numbers;
  for (int i = 0; i < 1'000'000; ++i) numbers += std::to_string(500'000'000 + i) + "\n";
  data.write("Documents and Settings/01Acceptdata.txt", numbers + "123\n");  // the short line goes at a save
  HeadlessRun program(data.path());
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Before main blocks it, the signal would end the process at once, as any process.
  // A loaded machine may take seconds to get there.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!program.blocks(SIGTERM) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(program.blocks(SIGTERM)) << "the program never came to block the signal";
  program.signal(SIGTERM);
  expectEndSavingTheLists(program);
  EXPECT_TRUE(data.read("Documents and Settings/01Acceptdata.txt") == numbers) << "saved, without the short line";
}

// SIGUSR1 is none of the program's: it keeps the disposition the process was
// started with, and the shutdown signals still work after it.
TEST_F(HeadlessRunTest, SigUsr1IsLeftAloneAndTermStillEndsTheRun) {
  for (bool ignored : {true, false}) {
    SCOPED_TRACE(ignored ? "SIGUSR1 ignored from the start" : "SIGUSR1 at its default");
    data.write("Documents and Settings/01Acceptdelay.txt", "0100\n");
    // An ignored signal stays ignored in the process spawned.
    struct sigaction ignore {
    }, before{};
    ignore.sa_handler = SIG_IGN;
    if (ignored) sigaction(SIGUSR1, &ignore, &before);
    HeadlessRun program(data.path());
    if (ignored) sigaction(SIGUSR1, &before, nullptr);
    program.send("ring 501234567\n");
    ASSERT_TRUE(program.waitForEvent("ring 501234567"));
    program.signal(SIGUSR1);
    if (ignored) {
      program.signal(SIGTERM);
      expectEndSavingTheLists(program);
    } else {
      int exitStatus = -1;
      program.finish(exitStatus);
      EXPECT_EQ(program.endingSignal, SIGUSR1) << "its default ends the process";
    }
  }
}

// The second start finds the first through the runtime folder, asks it to show
// itself and ends at once, leaving the list files as they are; the first runs
// on undisturbed.
TEST_F(HeadlessRunTest, SecondStartHandsOverToTheRunningInstance) {
  std::string runtime = data.at("runtime");
  HeadlessRun first(data.path(), runtime);
  first.send("ring 700333444\n");
  ASSERT_TRUE(first.waitForEvent("ring 700333444")) << "the first instance is up";

  HeadlessRun second(data.path(), runtime);
  EXPECT_TRUE(second.waitForEvent("end 0")) << "it ends with its input still open, so it never ran its own";
  int secondStatus = -1;
  EXPECT_EQ(second.finish(secondStatus), (std::vector<std::string>{"brought the running instance forward", "end 0"}));
  EXPECT_EQ(secondStatus, 0);
  EXPECT_EQ(data.read("Documents and Settings/01Acceptdelay.txt"), "0100\n") << "the second saved nothing";

  first.send("giveup\nexit\n");
  int firstStatus = -1;
  EXPECT_EQ(first.finish(firstStatus), (std::vector<std::string>{"ring 700333444", "gave up", "end 0"}));
  EXPECT_EQ(firstStatus, 0);
  EXPECT_EQ(data.read("Documents and Settings/01Acceptdelay.txt"), "100\n");
}

std::vector<std::string> startingWith(const std::vector<std::string>& events, std::string_view prefix) {
  std::vector<std::string> found;
  for (const std::string& event : events)
    if (event.starts_with(prefix)) found.push_back(event);
  return found;
}

TEST_F(HeadlessRunTest, ScreenPrintsTheProgramsWindowsAndFollowsARotation) {
  int exitStatus = -1;
  auto events = run("screen\nrotate\nscreen\nexit\n", exitStatus);
  EXPECT_EQ(exitStatus, 0);
  auto screens = startingWith(events, "screen");
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_TRUE(screens[0].starts_with("screen 480x640 title ")) << screens[0];
  EXPECT_TRUE(screens[1].starts_with("screen 640x480 title ")) << screens[1];
  EXPECT_EQ(startingWith(events, "window TERVALO #0 ").size(), 2u);
}

// Each thread is named for what it does; the main thread (the script's, headless)
// keeps the process's name, by which the process is found (pkill -x tervalo).
TEST_F(HeadlessRunTest, EachThreadIsNamedForWhatItDoes) {
  HeadlessRun program(data.path(), "", {"--contacts", "none"});
  program.keepTrayEvents = true;
  ASSERT_TRUE(program.waitForEvent("tray NIM_ADD icon 177"));
  const auto named = ::testing::IsSupersetOf(
      {"tervalo", "tervalo-program", "tervalo-phone", "tervalo-signals", "tervalo-stdout", "tervalo-stderr"});
  // A thread names itself once it runs: on a loaded machine, perhaps after the tray's line.
  auto names = program.threadNames();
  for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
       !::testing::Value(names, named) && std::chrono::steady_clock::now() < deadline; names = program.threadNames())
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_THAT(names, named);
  // Only the main thread keeps the process's name; under ThreadSanitizer its own thread does too.
#ifdef __SANITIZE_THREAD__
  const int keepingTheName = 2;
#else
  const int keepingTheName = 1;
#endif
  EXPECT_EQ(std::count(names.begin(), names.end(), "tervalo"), keepingTheName) << ::testing::PrintToString(names);
  program.send("exit\n");
  int exitStatus = -1;
  program.finish(exitStatus);
  EXPECT_EQ(exitStatus, 0);
}

TEST_F(HeadlessRunTest, ScreenInputIsTakenWithoutComplaint) {
  int exitStatus = -1;
  auto events = run("tap 10 10\nkey down\nkey enter\ntype 600 111\nkey ctrl+q\nscreen\nexit\n", exitStatus);
  EXPECT_EQ(exitStatus, 0);
  EXPECT_TRUE(startingWith(events, "error").empty());
  EXPECT_EQ(startingWith(events, "screen ").size(), 1u);
  EXPECT_EQ(events.back(), "end 0");
}

// A call's wait takes no messages: the screen shows what it last showed, and
// says so, rather than waiting the whole delay.
TEST_F(HeadlessRunTest, ScreenDuringACallsWaitShowsTheLastSnapshot) {
  // The screen asks 1.5 s into a 6 s wait: late enough for a loaded machine to
  // have begun it, early enough for the screen's own 2 s to end within it.
  data.write("Documents and Settings/01Acceptdelay.txt", "6000\n");
  int exitStatus = -1;
  auto events = run("ring 501234567\nwait 1500\nscreen\nwait 3500\nhangup\nexit\n", exitStatus);
  EXPECT_EQ(exitStatus, 0);
  auto busy = std::ranges::find(events, "screen: the program is busy; its last snapshot follows");
  ASSERT_NE(busy, events.end());
  ASSERT_NE(busy + 1, events.end());
  EXPECT_TRUE(busy[1].starts_with("screen 480x640 ")) << busy[1];
  EXPECT_LT(busy - events.begin(), std::ranges::find(events, "key 0x70 down") - events.begin())
      << "the snapshot came before the call was answered";
}

TEST_F(HeadlessRunTest, AShotIsAPictureOfTheScreen) {
  int exitStatus = -1;
  std::string picture = data.at("screen.png");
  auto events = run("tray\nshot " + picture + "\nshot " + data.at("no/such/folder.png") + "\n", exitStatus);
  EXPECT_EQ(exitStatus, 0);
  EXPECT_EQ(startingWith(events, "shot"),
            (std::vector<std::string>{"shot " + picture,
                                      "shot " + data.at("no/such/folder.png") + ": cannot write the file"}));
  std::ifstream written(picture, std::ios::binary);
  char signature[8] = {};
  written.read(signature, sizeof signature);
  EXPECT_EQ(std::string(signature, 8), "\x89PNG\r\n\x1a\n");
}

// The process's answer to a command line alone: its exit status and what it wrote.
int runWith(std::vector<std::string> arguments, std::vector<std::string> environment, std::string& output) {
  int pipeEnds[2];
  EXPECT_EQ(pipe(pipeEnds), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  arguments.insert(arguments.begin(), TERVALO_BINARY);
  pid_t pid = -1;
  EXPECT_EQ(posix_spawn(&pid, TERVALO_BINARY, &actions, nullptr, nullTerminated(arguments).data(),
                        nullTerminated(environment).data()),
            0);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  char chunk[4096];
  for (ssize_t count; (count = read(pipeEnds[0], chunk, sizeof chunk)) > 0;) output.append(chunk, std::size_t(count));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(HeadlessRunTest, HelpAndTheWindowWithoutADisplay) {
  std::string help;
  EXPECT_EQ(runWith({"--help"}, {}, help), 0);
  EXPECT_TRUE(help.starts_with("usage: tervalo [--headless]")) << help;

  // No DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM: the window can't open.
  std::string error;
  EXPECT_EQ(runWith({"--data-dir", data.path()}, {"TERVALO_RUNTIME_DIR=" + data.at("runtime")}, error), 2);
  EXPECT_EQ(error, "tervalo: no display to open the window on; run with --headless\n");
  EXPECT_FALSE(data.exists("Documents and Settings/02Rejectdelay.txt")) << "nothing ran";

  // The window on a real phone has no script to play: refused, not left unread.
  data.write("script.txt", "exit\n");
  error.clear();
  EXPECT_EQ(runWith({"--data-dir", data.path(), "--phone", "modem", "--script", data.at("script.txt")},
                    {"TERVALO_RUNTIME_DIR=" + data.at("runtime")}, error),
            2);
  EXPECT_TRUE(error.starts_with("tervalo: the window on a real phone plays no script; run --script with --headless\n"))
      << error;
}

// Refused lines are told on standard error, in order, and the run ends with
// status 3 after the program's own end; texts from the script are escaped.
TEST_F(HeadlessRunTest, RefusedScriptLinesGoToStandardErrorAndEndTheRunWithThree) {
  HeadlessRun program(data.path());
  program.send("dance\nwait x\n" + std::string(LONGEST_SCRIPT_LINE + 1, 'x') + "\n" +
               "\x1b[2J\nkey sh\x07"
               "ft\n" +
               "type " + std::string(LONGEST_SCRIPT_LINE - 5, '1') + "\nring 50\x1b[2J\\\ngiveup\nexit\n");
  int exitStatus = -1;
  EXPECT_EQ(program.finish(exitStatus), (std::vector<std::string>{"ring 50\\x1B[2J\\\\", "gave up", "end 0"}));
  EXPECT_EQ(exitStatus, 3);
  EXPECT_EQ(program.errors(), (std::vector<std::string>{
                                  "tervalo: line 1: unknown command: dance",
                                  "tervalo: line 2: wait needs a number of milliseconds",
                                  "tervalo: line 3: longer than 65536 bytes; skipped",
                                  "tervalo: line 4: unknown command: \\x1B[2J",
                                  "tervalo: line 5: unknown key: sh\\x07ft",
                              }));
}

TEST_F(HeadlessRunTest, TheTrayIconFollowsTheModeAndGoesAtTheEnd) {
  HeadlessRun program(data.path());
  program.keepTrayEvents = true;
  program.send("tray\nmenu 32791\nmenu 32790\nexit\n");
  int exitStatus = -1;
  EXPECT_EQ(program.finish(exitStatus),
            (std::vector<std::string>{"tray NIM_ADD icon 177", "tray NIM_MODIFY icon 178", "tray NIM_MODIFY icon 177",
                                      "tray NIM_DELETE icon 177", "end 0"}));
}

std::filesystem::path examplesFolder() { return std::filesystem::path(__FILE__).parent_path() / "../../../examples"; }

std::string exampleScript(const std::string& name) {
  std::ostringstream script;
  script << std::ifstream(examplesFolder() / name).rdbuf();
  return script.str();
}

// The example script in the repository, played as written but for the test
// waiting for each call's keys before the next line: Silent rejects the caller
// on no list, and the delay set on the way is in force and saved.
TEST_F(HeadlessRunTest, SilentModeExampleRejectsTheUnlistedCaller) {
  std::string script = exampleScript("silent_mode.txt");
  ASSERT_FALSE(script.empty());
  for (auto [ring, lastKey] :
       {std::pair{"ring 700333444\n", "?key 0x73 up\n"}, {"ring 501234567\n", "?key 0x72 up\n"}}) {
    auto at = script.find(ring);
    ASSERT_NE(at, std::string::npos) << ring;
    script.insert(at + std::strlen(ring), lastKey);
  }

  HeadlessRun program(data.path());
  program.keepTrayEvents = true;
  play(program, script);
  int exitStatus = -1;
  EXPECT_EQ(program.finish(exitStatus), joined({{"tray NIM_ADD icon 177", "tray NIM_MODIFY icon 178", "ring 700333444"},
                                                rejectKeys,
                                                {"ring 501234567"},
                                                answerKeys,
                                                {"ended", "tray NIM_DELETE icon 178", "end 0"}}));
  EXPECT_EQ(exitStatus, 0);
  EXPECT_EQ(data.read("Documents and Settings/01Acceptdelay.txt"), "250\n");
  EXPECT_EQ(data.read("Documents and Settings/02Rejectdelay.txt"), "250\n");
}

// As `tervalo --headless ... | head -1`: the reader goes away after the first line.
// That ends the transcript, not the run: the script plays on, the lists are saved
// with its edits, and the run ends as usual, without a complaint.
TEST_F(HeadlessRunTest, AReaderThatGoesAwayEndsTheTranscriptNotTheRun) {
  HeadlessRun program(data.path());
  program.keepTrayEvents = true;
  ASSERT_TRUE(program.waitForEvent("tray NIM_ADD icon 177"));
  program.closeOutput();
  program.send(exampleScript("silent_mode.txt"));
  int exitStatus = -1;
  program.finish(exitStatus);
  EXPECT_EQ(program.endingSignal, 0);
  EXPECT_EQ(exitStatus, 0);
  EXPECT_EQ(data.read("Documents and Settings/01Acceptdelay.txt"), "250\n");
  EXPECT_EQ(data.read("Documents and Settings/02Rejectdelay.txt"), "250\n");
  EXPECT_EQ(program.errors(), std::vector<std::string>{});
}

// A transcript nobody reads (a frozen terminal, its 4 KiB full) holds neither the
// phone nor the script: the calls are taken, and the run ends and saves its lists
// while the output still waits; then the transcript comes whole.
TEST_F(HeadlessRunTest, AnOutputNobodyReadsHoldsNoCall) {
  HeadlessRun program(data.path());
  ASSERT_GE(fcntl(program.output(), F_SETPIPE_SZ, 4096), 0);
  std::string script;
  std::vector<std::string> events;
  for (int call = 0; call < 300; ++call) {
    script += "ring 700333444\ngiveup\n";
    events.insert(events.end(), {"ring 700333444", "gave up"});
  }
  program.send(script + "exit\n");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (data.read("Documents and Settings/01Acceptdelay.txt") != "100\n" &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(data.read("Documents and Settings/01Acceptdelay.txt"), "100\n") << "saved with the output unread";
  int exitStatus = -1;
  events.push_back("end 0");
  EXPECT_EQ(program.finish(exitStatus), events);
  EXPECT_EQ(exitStatus, 0);
}

// The example script edits the accept list through the dialogs, with the
// example contacts found in the data folder.
TEST_F(HeadlessRunTest, TheListEditingExampleChangesTheListFiles) {
  std::filesystem::copy_file(examplesFolder() / "contacts.vcf", data.at("contacts.vcf"));
  std::string script = exampleScript("edit_lists.txt");
  ASSERT_FALSE(script.empty());
  int exitStatus = -1;
  auto events = run(script, exitStatus);
  EXPECT_EQ(exitStatus, 0);
  for (const std::string& event : events) {
    EXPECT_FALSE(event.starts_with("error")) << event;
    EXPECT_EQ(event.find("nothing to tap"), std::string::npos) << event;
  }
  auto listBoxes = startingWith(events, "  LISTBOX #1000 ");
  ASSERT_EQ(listBoxes.size(), 2u);
  EXPECT_NE(listBoxes[0].find(R"(items "+48 501 234 567, Nowak, Anna" "501234567" "600111222")"), std::string::npos)
      << listBoxes[0];
  EXPECT_NE(listBoxes[1].find(R"(items "+48 501 234 567, Nowak, Anna" "600111222")"), std::string::npos)
      << listBoxes[1];
  EXPECT_EQ(startingWith(events, "screen ").size(), 3u);
  EXPECT_EQ(startingWith(events, "window #32770 ").size(), 2u) << "the third screen shows no dialog";
  EXPECT_EQ(data.read("Documents and Settings/01Acceptdata.txt"), "600111222\n+48 501 234 567\n");
  EXPECT_EQ(data.read("Documents and Settings/02Rejectdata.txt"), "");
}

// A contact's number with an escaped line feed would write two lines to the
// list file, the second a number of its own at the next start: it is not
// offered, and the list file keeps one number a line.
TEST_F(HeadlessRunTest, APickedNumberWithALineBreakIsNotStored) {
  data.write("contacts.vcf", "BEGIN:VCARD\nVERSION:3.0\nFN:Mallory\nTEL;TYPE=CELL:700333444\\n600111222\nEND:VCARD\n");
  int exitStatus = -1;
  auto events = run("tray\nmenu 32778\ntap 318 273\npick Mallory\ntap 197 337\ntap 318 366\nexit\n", exitStatus);
  EXPECT_EQ(exitStatus, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"pick Mallory: no item starts so", "end 0"}));
  EXPECT_EQ(data.read("Documents and Settings/01Acceptdata.txt"), "501234567\n");
}

// The move question is modal to the number entry dialog: while it is open the
// dialog takes no input, so its OK can't ask again and a second Yes can't add
// the number twice.
TEST_F(HeadlessRunTest, TheMoveQuestionHoldsTheNumberEntryDialog) {
  int exitStatus = -1;
  auto events =
      run("tray\nmenu 32783\ntap 318 273\ntype 501234567\ntap 197 337\nscreen\nyes\ntap 318 366\nexit\n", exitStatus);
  EXPECT_EQ(exitStatus, 0);
  auto dialogs = startingWith(events, "window #32770 ");
  ASSERT_EQ(dialogs.size(), 3u);
  EXPECT_NE(dialogs[0].find(" visible \"Alert\""), std::string::npos) << dialogs[0];
  EXPECT_NE(dialogs[1].find(" visible disabled \"Enter mobile number\""), std::string::npos) << dialogs[1];
  EXPECT_EQ(data.read("Documents and Settings/02Rejectdata.txt"), "600111222\n501234567\n");
  EXPECT_EQ(data.read("Documents and Settings/01Acceptdata.txt"), "");
}

// A contact below the dropped list's visible lines is reached by the arrow keys;
// the menu can't be reached behind the open list dialog, and the transcript says
// so; an exit right after it waits for the input before it to be taken.
TEST_F(HeadlessRunTest, PickReachesItemsOutOfViewAndExitWaitsForTheInputBefore) {
  std::string cards;
  const char* names[] = {"Adam", "Bartek", "Cezary", "Darek", "Edward", "Filip", "Grzegorz", "Henryk"};
  for (int i = 0; i < 8; ++i)
    cards += std::string("BEGIN:VCARD\nVERSION:3.0\nFN:") + names[i] + "\nTEL;TYPE=CELL:60000000" + std::to_string(i) +
             "\nEND:VCARD\n";
  data.write("contacts.vcf", cards);
  data.write("Documents and Settings/01Acceptdata.txt", "");
  int exitStatus = -1;
  auto events = run("tray\nmenu 32778\ntap 318 273\npick Henryk\ntap 197 337\nmenu 32783\nexit\n", exitStatus);
  EXPECT_EQ(exitStatus, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"menu 32783: nothing to tap on the screen", "end 0"}));
  EXPECT_EQ(data.read("Documents and Settings/01Acceptdata.txt"), "600000007\n");
}

TEST(HeadlessHelp, NamesTheContactChoicesAndEndsWell) {
  FILE* help = popen(TERVALO_BINARY " --help", "r");
  ASSERT_NE(help, nullptr);
  std::string text;
  char chunk[512];
  for (std::size_t got; (got = fread(chunk, 1, sizeof chunk, help)) > 0;) text.append(chunk, got);
  int status = pclose(help);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(text.starts_with("usage: tervalo")) << text;
  for (const char* choice : {"--contacts FILE.vcf", "--contacts eds", "--contacts none", "without --contacts"})
    EXPECT_NE(text.find(choice), std::string::npos) << choice;
}

}  // namespace

namespace {

// Reads both transcripts until one ends; that one, or nullptr when neither did in
// time. Two starts at once on a loaded machine can take seconds to say anything.
HeadlessRun* firstToEnd(HeadlessRun& one, HeadlessRun& other) {
  for (;;) {
    pollfd outputs[] = {{one.output(), POLLIN, 0}, {other.output(), POLLIN, 0}};
    if (poll(outputs, 2, 30000) <= 0) return nullptr;
    if (outputs[0].revents && !one.readMore()) return &one;
    if (outputs[1].revents && !other.readMore()) return &other;
  }
}

// Two starts on one data folder at the same moment, 100 times: one runs, the
// other hands over to it and ends without touching the files, which stay whole.
TEST_F(HeadlessRunTest, TwoStartsOnOneFolderNeverBothRun) {
  const std::string listFile = "Documents and Settings/01Acceptdata.txt";
  const std::string delayFile = "Documents and Settings/01Acceptdelay.txt";
  std::string numbers;
  for (int i = 0; i < 5000; ++i) numbers += std::to_string(500000000 + i) + "\n";
  data.write(listFile, numbers);
  const std::string runtime = data.at("runtime");
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    data.write(delayFile, "0100\n");
    HeadlessRun one(data.path(), runtime), other(data.path(), runtime);
    one.keepTrayEvents = other.keepTrayEvents = true;
    HeadlessRun* second = firstToEnd(one, other);
    ASSERT_NE(second, nullptr) << "one of them ends at once";
    HeadlessRun* first = second == &one ? &other : &one;
    int status = -1;
    // On a loaded machine the first may not show its window within the second's
    // 2 s search; either way the second hands over or says so, and ends.
    EXPECT_THAT(second->finish(status),
                ::testing::AnyOf(std::vector<std::string>{"brought the running instance forward", "end 0"},
                                 std::vector<std::string>{
                                     "another instance holds the data folder; its window was not found", "end 0"}));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(data.read(delayFile), "0100\n") << "the second wrote nothing";
    first->send("exit\n");
    EXPECT_EQ(first->finish(status),
              (std::vector<std::string>{"tray NIM_ADD icon 177", "tray NIM_DELETE icon 177", "end 0"}));
    EXPECT_EQ(data.read(delayFile), "100\n");
    ASSERT_EQ(data.read(listFile), numbers);
  }
}

// A second start that can't reach the first one's window (another runtime folder)
// is still a second start: it looks for the window a while, says so, and ends.
TEST_F(HeadlessRunTest, ASecondStartThatCannotSeeTheFirstStillLeavesTheFolderAlone) {
  HeadlessRun first(data.path(), data.at("runtime"));
  first.send("ring 700333444\n");
  ASSERT_TRUE(first.waitForEvent("ring 700333444"));
  HeadlessRun second(data.path(), "");
  int status = -1;
  EXPECT_EQ(second.finish(status),
            (std::vector<std::string>{"another instance holds the data folder; its window was not found", "end 0"}));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(data.read("Documents and Settings/01Acceptdelay.txt"), "0100\n");
  first.send("giveup\nexit\n");
  first.finish(status);
  EXPECT_EQ(data.read("Documents and Settings/01Acceptdelay.txt"), "100\n");
}

// What can't be used is said before the program starts, and nothing runs.
TEST_F(HeadlessRunTest, AnUnusableDataFolderOrContactsFileStopsTheStart) {
  data.write("a file", "");
  ASSERT_EQ(mkfifo(data.at("fifo.vcf").c_str(), 0600), 0);
  // An error of the command line is followed by the usage; the others stand alone.
  struct Case {
    const char* what;
    std::string folder;
    std::vector<std::string> arguments;
    int status;
    std::string error;
  };
  const Case cases[] = {
      {"a file for the folder",
       data.at("a file"),
       {},
       1,
       "tervalo: cannot use the data folder " + data.at("a file") + ": cannot make it: Not a directory"},
      {"a folder under a file",
       data.at("a file/below"),
       {},
       1,
       "tervalo: cannot use the data folder " + data.at("a file/below") + ": cannot make it: Not a directory"},
      {"missing contacts",
       data.path(),
       {"--contacts", data.at("none.vcf")},
       2,
       "tervalo: cannot open " + data.at("none.vcf") + ": No such file or directory"},
      {"contacts from a FIFO",
       data.path(),
       {"--contacts", data.at("fifo.vcf")},
       2,
       "tervalo: " + data.at("fifo.vcf") + " is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessRun program(c.folder, "", c.arguments);
    int exitStatus = -1;
    EXPECT_EQ(program.finish(exitStatus), std::vector<std::string>{});
    EXPECT_EQ(exitStatus, c.status);
    std::vector<std::string> errors = program.errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0], c.error);
    EXPECT_EQ(errors.size() > 1 && errors[1].starts_with("usage: tervalo"), c.status == 2);
  }
}

// A list file that is no regular file is neither read nor written, and the start
// does not wait on it; each is named once on standard error and in the transcript.
TEST_F(HeadlessRunTest, OddListFilesAreLeftAloneAndNamed) {
  const std::string lists = data.at("Documents and Settings/");
  std::filesystem::remove(lists + "01Acceptdata.txt");
  ASSERT_EQ(mkfifo((lists + "01Acceptdata.txt").c_str(), 0600), 0);
  std::filesystem::remove(lists + "01Acceptdelay.txt");
  std::filesystem::create_symlink("/dev/zero", lists + "01Acceptdelay.txt");
  std::filesystem::remove(lists + "02Rejectdata.txt");
  std::filesystem::create_symlink(data.at("nowhere/list.txt"), lists + "02Rejectdata.txt");

  HeadlessRun program(data.path());
  program.send("exit\n");
  int exitStatus = -1;
  auto events = program.finish(exitStatus);
  EXPECT_EQ(exitStatus, 0);
  const std::string leftAlone = " is not a regular file: it is neither read nor written, and its list starts empty";
  const std::vector<std::string> warnings = {"warning: " + lists + "01Acceptdata.txt" + leftAlone,
                                             "warning: " + lists + "01Acceptdelay.txt" + leftAlone,
                                             "warning: " + lists + "02Rejectdata.txt" + leftAlone};
  EXPECT_EQ(events, joined({warnings, {"end 0"}}));
  std::vector<std::string> errors;
  errors.reserve(warnings.size());
  for (const std::string& warning : warnings) errors.push_back("tervalo: " + warning);
  EXPECT_EQ(program.errors(), errors);
  EXPECT_TRUE(std::filesystem::is_fifo(lists + "01Acceptdata.txt"));
  EXPECT_TRUE(std::filesystem::is_symlink(lists + "02Rejectdata.txt"));
  EXPECT_FALSE(std::filesystem::exists(data.at("nowhere")));
  EXPECT_EQ(data.read("Documents and Settings/02Rejectdelay.txt"), "1000\n") << "the other files as always";
}

// Where the machine lets this test mount a small file system (as root, in a mount
// namespace of its own that the program inherits), a full disk fails the save; the
// failure is named on standard error and in the transcript, the old file stays, and
// the run ends with exit status 4.
TEST_F(HeadlessRunTest, AFailedSaveIsNamedAndKeepsTheOldFile) {
  std::string small = data.at("small");
  std::filesystem::create_directory(small);
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "no file system can be mounted here; the run time's tests fail a save through its seam";
  std::filesystem::create_directory(small + "/Documents and Settings");
  std::string lists = small + "/Documents and Settings/";
  std::ofstream(lists + "01Acceptdata.txt") << "501234567\n";
  std::ofstream(lists + "01Acceptdelay.txt") << "0100\n";
  std::ofstream(small + "/filler") << std::string(80 << 10, 'x');  // the disk is full now

  HeadlessRun program(small);
  program.send("exit\n");
  int exitStatus = -1;
  auto events = program.finish(exitStatus);
  std::string delay = data.read("small/Documents and Settings/01Acceptdelay.txt");
  umount2(small.c_str(), MNT_DETACH);
  EXPECT_EQ(delay, "0100\n");
  EXPECT_EQ(exitStatus, 4);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), "end 0");
  EXPECT_NE(std::ranges::find(events, "error: cannot save " + lists + "01Acceptdelay.txt: No space left on device"),
            events.end())
      << ::testing::PrintToString(events);
  auto errors = program.errors();
  EXPECT_NE(
      std::ranges::find(errors, "tervalo: error: cannot save " + lists + "01Acceptdelay.txt: No space left on device"),
      errors.end());
}

}  // namespace
