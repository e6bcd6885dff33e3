// The program end to end: the tervalo executable run headless on the simulated phone.

#include "tests/support/temporary_data_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// Starts the executable as a child process, feeds it script lines through a pipe and checks the
// events it prints, its exit status and the list files it leaves behind. HeadlessRun owns the
// child's pipes; waitForEvent and finish both read through readMore into one shared list of
// events. finish comes last, since it closes the input, which itself ends a script, and then
// collects the exit status. Each test has its own temporary data folder, so nothing saved by one
// test reaches another.
extern char** environ;

namespace {

// The environment with the folder through which instances find each other
// replaced; an empty folder keeps the run from meeting any other.
std::vector<std::string> environmentWith(const std::string& runtimeFolder) {
  std::vector<std::string> variables;
  // environ ends in a null pointer. An inherited TERVALO_RUNTIME_DIR is dropped rather than
  // followed by a second one, since with two entries of one name it is unclear which the program
  // would see.
  for (char** variable = environ; *variable; ++variable)
    if (std::string(*variable).rfind("TERVALO_RUNTIME_DIR=", 0) != 0) variables.emplace_back(*variable);
  variables.push_back("TERVALO_RUNTIME_DIR=" + runtimeFolder);
  return variables;
}

// The texts as posix_spawn takes them, ending in a null.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  // The pointers lead into the strings' own buffers, so `texts` must stay alive and unchanged
  // until the spawn call returns.
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The tervalo process with its standard input and output on pipes.
class HeadlessRun {
public:
  explicit HeadlessRun(const std::string& dataFolder, const std::string& runtimeFolder = "") {
    int input[2], output[2];
    EXPECT_EQ(pipe(input), 0);
    EXPECT_EQ(pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these actions out in order: it first copies its pipe ends onto standard
    // input and output, then closes the test's ends. If it kept input[1], it would itself be a
    // writer of its input and would never see that input end.
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::string binary = TERVALO_BINARY;
    std::vector<char*> argv{binary.data(), const_cast<char*>("--headless"), const_cast<char*>("--data-dir"),
                            const_cast<char*>(dataFolder.c_str()), nullptr};
    std::vector<std::string> variables = environmentWith(runtimeFolder);
    EXPECT_EQ(posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), pointersTo(variables).data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The test gives up the child's ends. If it kept output[1], reading would never come to an end
    // after the child is gone, and finish would hang.
    close(input[0]);
    close(output[1]);
    input_ = input[1];
    output_ = output[0];
  }

  ~HeadlessRun() {
    // finish leaves input_ at -1, so a descriptor it has closed isn't closed again here.
    if (input_ >= 0) close(input_);
    close(output_);
  }

  void send(const std::string& lines) { EXPECT_EQ(write(input_, lines.data(), lines.size()), ssize_t(lines.size())); }

  void signal(int number) { kill(pid_, number); }

  // Reads the transcript until `event` has come; false when the program ended first.
  bool waitForEvent(const std::string& event) {
    // parsed_ moves past each event looked at, the match included, so a later call finds only what
    // comes after it. There is no time limit: the wait lasts until the event or the end of the
    // output.
    for (;;) {
      while (parsed_ < events_.size())
        if (events_[parsed_++] == event) return true;
      if (!readMore()) return false;
    }
  }

  // Waits for the end; gives the exit status and the transcript's events without their times.
  std::vector<std::string> finish(int& exitStatus) {
    // For the program this is the end of the script, so a run that was sent no "exit" ends here.
    close(input_);
    input_ = -1;
    // The output is drained before waitpid. Waiting first could hang both sides, with the child
    // blocked on a full pipe that nobody reads.
    while (readMore()) {
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    // A child ended by a signal has no exit status and gives -1, which no test takes for success.
    exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return events_;
  }

  // The tray's changes come with every run; most tests look past them.
  bool keepTrayEvents = false;

private:
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string partial_;
  std::vector<std::string> events_;
  std::size_t parsed_ = 0;

  bool readMore() {
    char chunk[4096];
    ssize_t count = read(output_, chunk, sizeof chunk);
    // Both the end of the output (0) and a failed read (-1) count as the end.
    if (count <= 0) return false;
    partial_.append(chunk, std::size_t(count));
    // A chunk can stop in the middle of a line; the rest stays in partial_ until its line feed
    // arrives. Each finished line is erased in the loop's step, after it has been used.
    for (std::size_t end; (end = partial_.find('\n')) != std::string::npos; partial_.erase(0, end + 1)) {
      std::string line = partial_.substr(0, end);
      // Cuts the time and one space: with T for the time, "T answered" gives "answered". An
      // indented line keeps its own indent, which the list box test relies on. Without a space,
      // find gives npos, npos + 1 is 0 and the whole line stays.
      std::string event = line.substr(line.find(' ') + 1);
      // The choice is made as lines are read, so keepTrayEvents must be set before the first wait
      // or finish.
      if (keepTrayEvents || !event.starts_with("tray ")) events_.push_back(event);
    }
    return true;
  }
};

class HeadlessRunTest : public ::testing::Test {
protected:
  void SetUp() override {
    // One number on each list; the tests use 700333444 as the caller on neither.
    data.write("Documents and Settings/01Acceptdata.txt", "501234567\n");
    data.write("Documents and Settings/02Rejectdata.txt", "600111222\n");
    // "0100" reads as 100 and is written back as "100": a changed file shows the lists were saved.
    data.write("Documents and Settings/01Acceptdelay.txt", "0100\n");
  }

  std::vector<std::string> run(const std::string& script, int& exitStatus) {
    HeadlessRun program(data.path());
    // The whole script goes in at once, so the steps are paced only by its own "wait" lines and by
    // the program.
    program.send(script);
    return program.finish(exitStatus);
  }

  TemporaryDataFolder data;
};

// "answered" stands between the first key's down and up because the call is taken while that key
// is still held. The tests compare this order exactly.
const std::vector<std::string> answerKeys = {"key 0x70 down", "answered", "key 0x70 up", "key 0x72 down",
                                             "key 0x72 up"};
const std::vector<std::string> rejectKeys = {"key 0x71 down", "rejected", "key 0x71 up", "key 0x73 down",
                                             "key 0x73 up"};

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST_F(HeadlessRunTest, CallsAreAnsweredRejectedOrLeftAlone) {
  struct Row {
    const char* name;
    std::string script;
    std::vector<std::string> events;
  };
  // The accepted call waits 400 ms, past the accept delay of 100, so that its keys have come
  // before the hang-up.
  const Row rows[] = {
      {"accepted", "ring 501234567\nwait 400\nhangup\nexit\n",
       joined({{"ring 501234567"}, answerKeys, {"ended", "end 0"}})},
      {"rejected", "ring 600111222\nwait 400\nexit\n", joined({{"ring 600111222"}, rejectKeys, {"end 0"}})},
      {"ignored", "ring 700333444\nwait 400\ngiveup\nexit\n", {"ring 700333444", "gave up", "end 0"}},
      {"withheld", "ring\nwait 400\ngiveup\nclose\n", {"ring withheld", "gave up", "end 0"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int exitStatus = -1;
    EXPECT_EQ(run(row.script, exitStatus), row.events);
    EXPECT_EQ(exitStatus, 0);
  }
}

TEST_F(HeadlessRunTest, EveryWayOfEndingSavesTheLists) {
  for (const char* ending : {"exit\n", "close\n", ""}) {
    SCOPED_TRACE(ending);
    // Written anew for each pass: the pass before saved "100", which would hide a save that didn't
    // happen.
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
    // The ring shows that the program is up and playing its script. A signal sent sooner could
    // arrive before the program is ready for it and simply kill the process.
    ASSERT_TRUE(program.waitForEvent("ring 501234567"));
    program.signal(number);
    // This has to come before finish, whose closing of the input would end the run too and hide a
    // signal that did nothing.
    EXPECT_TRUE(program.waitForEvent("end 0")) << "the program ends with its input still open";
    int exitStatus = -1;
    program.finish(exitStatus);
    EXPECT_EQ(exitStatus, 0);
    EXPECT_EQ(data.read("Documents and Settings/01Acceptdelay.txt"), "100\n");
  }
}

// The second start finds the first through the runtime folder, asks it to show
// itself and ends at once; the first runs on undisturbed.
TEST_F(HeadlessRunTest, SecondStartHandsOverToTheRunningInstance) {
  // Both runs are given this folder, unlike the other tests' runs, whose empty setting keeps them
  // apart.
  std::string runtime = data.at("runtime");
  HeadlessRun first(data.path(), runtime);
  first.send("ring 700333444\n");
  // Without this wait the second process might be up first, and the roles would be swapped.
  ASSERT_TRUE(first.waitForEvent("ring 700333444")) << "the first instance is up";

  HeadlessRun second(data.path(), runtime);
  EXPECT_TRUE(second.waitForEvent("end 0")) << "it ends with its input still open, so it never ran its own";
  int secondStatus = -1;
  EXPECT_EQ(second.finish(secondStatus), std::vector<std::string>{"end 0"});
  EXPECT_EQ(secondStatus, 0);

  first.send("giveup\nexit\n");
  int firstStatus = -1;
  EXPECT_EQ(first.finish(firstStatus), (std::vector<std::string>{"ring 700333444", "gave up", "end 0"}));
  EXPECT_EQ(firstStatus, 0);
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
  // The prefix has no space after it, so a "screen:" message would be counted too and break the
  // expected two.
  auto screens = startingWith(events, "screen");
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_TRUE(screens[0].starts_with("screen 480x640 title ")) << screens[0];
  EXPECT_TRUE(screens[1].starts_with("screen 640x480 title ")) << screens[1];
  EXPECT_EQ(startingWith(events, "window TERVALO #0 ").size(), 2u);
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
  // With a delay of 4000 ms the call is still waiting when the screen is asked for, 200 ms after
  // the ring.
  data.write("Documents and Settings/01Acceptdelay.txt", "4000\n");
  int exitStatus = -1;
  auto events = run("ring 501234567\nwait 200\nscreen\nwait 2500\nhangup\nexit\n", exitStatus);
  EXPECT_EQ(exitStatus, 0);
  auto busy = std::ranges::find(events, "screen: the program is busy; its last snapshot follows");
  ASSERT_NE(busy, events.end());
  // The snapshot's first line is read through busy[1], so there must be an event after the
  // message.
  ASSERT_NE(busy + 1, events.end());
  EXPECT_TRUE(busy[1].starts_with("screen 480x640 ")) << busy[1];
  EXPECT_LT(busy - events.begin(), std::ranges::find(events, "key 0x70 down") - events.begin())
      << "the snapshot came before the call was answered";
}

TEST_F(HeadlessRunTest, AShotIsAPictureOfTheScreen) {
  int exitStatus = -1;
  std::string picture = data.at("screen.png");
  // The script has no "exit"; the end of the input closes the run. A picture that can't be written
  // is told on its own "shot" line and leaves the exit status at 0.
  auto events = run("tray\nshot " + picture + "\nshot " + data.at("no/such/folder.png") + "\n", exitStatus);
  EXPECT_EQ(exitStatus, 0);
  EXPECT_EQ(startingWith(events, "shot"),
            (std::vector<std::string>{"shot " + picture, "shot " + data.at("no/such/folder.png") + ": cannot write the file"}));
  std::ifstream written(picture, std::ios::binary);
  char signature[8] = {};
  written.read(signature, sizeof signature);
  // The length is given because the array has no terminating zero. If the picture is missing, the
  // array stays all zeros and the comparison fails.
  EXPECT_EQ(std::string(signature, 8), "\x89PNG\r\n\x1a\n");
}

// The process's answer to a command line alone: its exit status and what it wrote.
int runWith(std::vector<std::string> arguments, std::vector<std::string> environment, std::string& output) {
  int pipeEnds[2];
  EXPECT_EQ(pipe(pipeEnds), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard output and standard error share one pipe, so `output` holds both in the order they
  // were written.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  // argv[0] is by convention the program itself; the callers pass only what follows it.
  arguments.insert(arguments.begin(), TERVALO_BINARY);
  pid_t pid = -1;
  EXPECT_EQ(posix_spawn(&pid, TERVALO_BINARY, &actions, nullptr, pointersTo(arguments).data(),
                        pointersTo(environment).data()),
            0);
  posix_spawn_file_actions_destroy(&actions);
  // The loop below ends only when no writer is left, so the test's own writing end has to go
  // first.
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
  // The environment passed is the child's whole environment, so a display set where the tests run
  // doesn't reach it.
  EXPECT_EQ(runWith({"--data-dir", data.path()}, {"TERVALO_RUNTIME_DIR=" + data.at("runtime")}, error), 2);
  EXPECT_EQ(error, "tervalo: no display to open the window on; run with --headless\n");
  // SetUp doesn't write this file, so finding it would mean that the program had run and saved.
  EXPECT_FALSE(data.exists("Documents and Settings/02Rejectdelay.txt")) << "nothing ran";
}

TEST_F(HeadlessRunTest, UnknownScriptLinesAreReportedAndSkipped) {
  int exitStatus = -1;
  auto events = run("dance\nwait x\nexit\n", exitStatus);
  EXPECT_EQ(events, (std::vector<std::string>{"error: line 1: unknown command: dance",
                                              "error: line 2: wait needs a number of milliseconds", "end 0"}));
}

TEST_F(HeadlessRunTest, TheTrayIconFollowsTheModeAndGoesAtTheEnd) {
  HeadlessRun program(data.path());
  program.keepTrayEvents = true;
  program.send("tray\nmenu 32791\nmenu 32790\nexit\n");
  int exitStatus = -1;
  // 32791 brings icon 178 and 32790 brings back 177. The delete names the icon shown last, here
  // 177.
  EXPECT_EQ(program.finish(exitStatus),
            (std::vector<std::string>{"tray NIM_ADD icon 177", "tray NIM_MODIFY icon 178", "tray NIM_MODIFY icon 177",
                                      "tray NIM_DELETE icon 177", "end 0"}));
}

std::filesystem::path examplesFolder() {
  // The path starts from this source file, so the tests need the source tree, and moving this file
  // to another depth means changing the "..".
  return std::filesystem::path(__FILE__).parent_path() / "../../examples";
}

std::string exampleScript(const std::string& name) {
  std::ostringstream script;
  // A script that can't be opened gives an empty string. The callers check for that, because an
  // empty script would still make a run that ends normally.
  script << std::ifstream(examplesFolder() / name).rdbuf();
  return script.str();
}

// The example script in the repository, played as written: Silent rejects the
// caller on no list, and the delay set on the way is in force and saved.
TEST_F(HeadlessRunTest, SilentModeExampleRejectsTheUnlistedCaller) {
  std::string script = exampleScript("silent_mode.txt");
  ASSERT_FALSE(script.empty());

  HeadlessRun program(data.path());
  program.keepTrayEvents = true;
  program.send(script);
  int exitStatus = -1;
  EXPECT_EQ(program.finish(exitStatus),
            joined({{"tray NIM_ADD icon 177", "tray NIM_MODIFY icon 178", "ring 700333444"}, rejectKeys,
                    {"ring 501234567"}, answerKeys, {"ended", "tray NIM_DELETE icon 178", "end 0"}}));
  EXPECT_EQ(exitStatus, 0);
  // The accept delay started as "0100" and the reject delay had no file, so 250 in both comes from
  // the script.
  EXPECT_EQ(data.read("Documents and Settings/01Acceptdelay.txt"), "250\n");
  EXPECT_EQ(data.read("Documents and Settings/02Rejectdelay.txt"), "250\n");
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
  // Three screens are printed but only two hold a list box, as the dialog is closed before the
  // last.
  ASSERT_EQ(listBoxes.size(), 2u);
  EXPECT_NE(listBoxes[0].find(R"(items "+48 501 234 567, Nowak, Anna" "501234567" "600111222")"), std::string::npos)
      << listBoxes[0];
  EXPECT_NE(listBoxes[1].find(R"(items "+48 501 234 567, Nowak, Anna" "600111222")"), std::string::npos)
      << listBoxes[1];
  EXPECT_EQ(startingWith(events, "screen ").size(), 3u);
  EXPECT_EQ(startingWith(events, "window #32770 ").size(), 2u) << "the third screen shows no dialog";
  // 600111222 began on the reject list and is now here, which is why that file ends up empty. The
  // box shows the picked contact first while the file has it last, so the two orders differ.
  EXPECT_EQ(data.read("Documents and Settings/01Acceptdata.txt"), "600111222\n+48 501 234 567\n");
  EXPECT_EQ(data.read("Documents and Settings/02Rejectdata.txt"), "");
}

// A contact below the dropped list's visible lines is reached by the arrow keys;
// the menu can't be reached behind the open list dialog, and the transcript says
// so; an exit right after it waits for the input before it to be taken.
TEST_F(HeadlessRunTest, PickReachesItemsOutOfViewAndExitWaitsForTheInputBefore) {
  std::string cards;
  const char* names[] = {"Adam", "Bartek", "Cezary", "Darek", "Edward", "Filip", "Grzegorz", "Henryk"};
  // Adam gets 600000000 and so on up to Henryk with 600000007, the number expected in the file at
  // the end.
  for (int i = 0; i < 8; ++i)
    cards += std::string("BEGIN:VCARD\nVERSION:3.0\nFN:") + names[i] + "\nTEL;TYPE=CELL:60000000" +
             std::to_string(i) + "\nEND:VCARD\n";
  data.write("contacts.vcf", cards);
  data.write("Documents and Settings/01Acceptdata.txt", "");
  int exitStatus = -1;
  // The taps are positions on the upright 480x640 screen, so moving a control in the dialogs means
  // changing them here.
  auto events = run("tray\nmenu 32778\ntap 318 273\npick Henryk\ntap 197 337\nmenu 32783\nexit\n", exitStatus);
  EXPECT_EQ(exitStatus, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"menu 32783: nothing to tap on the screen", "end 0"}));
  EXPECT_EQ(data.read("Documents and Settings/01Acceptdata.txt"), "600000007\n");
}

}  // namespace
