// The list dialog and the number entry dialog with big lists, on the platform
// without a screen but with snapshots published as a screen would take them:
// opening the list dialog, a select, a delete and a redraw in its box, and
// opening the number entry dialog (Add) over a big directory. Each figure runs
// until the snapshot that shows it is published.

#include "app/state/app_state.h"
#include "bench/eds_bench_main.h"
#include "device/contacts/eds_contact_source.h"
#include "device/contacts/vcard_file_source.h"
#include "dialogs/program_dialogs.h"
#include "platform/base/virtual_keys.h"
#include "platform/contacts/com.h"
#include "platform/controls/controls.h"
#include "platform/resources/resource_module.h"
#include "platform/screen/snapshot_publisher.h"
#include "platform/window/api.h"
#include "platform/window/window_system.h"
#include "resources/resource_ids.h"
#include "tests/support/failing_file_system.h"
#include "tests/support/list_contact_source.h"
#include "tests/support/temporary_data_folder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int listSize = 100000;
constexpr int contactCount = 10000;
constexpr int vcardCount = 100000;
constexpr int bookContactCount = 50000;

// The machine's files without the disk's flush: a delete saves the list, and
// the figure is the program's, not the disk's.
class UnflushedFiles : public crt::FailingFileSystem {
public:
  bool sync(int) override { return true; }
};

// Distinct nine-digit numbers in random order, the same every run.
std::vector<std::string> randomNumbers(int count) {
  std::mt19937 random(19);
  std::uniform_int_distribution<int> digits(100000000, 999999999);
  std::set<int> drawn;
  std::vector<std::string> numbers;
  while (numbers.size() < static_cast<std::size_t>(count))
    if (int number = digits(random); drawn.insert(number).second) numbers.push_back(std::to_string(number));
  return numbers;
}

std::u16string wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// Takes everything queued, then the idle pass publishes the snapshot.
void pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// The program's record over an accept list of `numbers` and the contact store
// `source` gives, with snapshots published.
class Program {
public:
  Program(const std::vector<std::string>& numbers, ContactSource& source)
      : previousFiles_(crt::installFileSystem(&files_)), previousSource_(installContactSource(&source)) {
    std::string file;
    for (const std::string& number : numbers) file += number + "\n";
    data_.write("Documents and Settings/01Acceptdata.txt", file);
    resetWindowSystem();
    record_ = std::make_unique<AppState>();
    app = record_.get();
    app->instance = loadEmbeddedResources();
    startPublishingSnapshots();
  }
  ~Program() {
    stopPublishingSnapshots();
    resetWindowSystem();
    record_.reset();
    app = nullptr;
    CoUninitialize();
    installContactSource(previousSource_);
    crt::installFileSystem(previousFiles_);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  const TemporaryDataFolder& data() const { return data_; }

  static HWND openListDialog() {
    HWND dialog = createPanel(IDD_LIST, nullptr, ListDialogProc, 1);
    ShowWindow(dialog, SW_SHOWNORMAL);
    pump();
    return dialog;
  }
  static HWND openNumberEntry() {
    HWND dialog = createPanel(IDD_NUMBER_ENTRY, app->listDialog, NumberEntryDialogProc, 0);
    ShowWindow(dialog, SW_SHOWNORMAL);
    pump();
    return dialog;
  }
  static void close(HWND dialog) {
    DestroyWindow(dialog);
    pump();
  }

private:
  UnflushedFiles files_;
  crt::FileSystem* previousFiles_;
  ContactSource* previousSource_;
  TemporaryDataFolder data_;
  std::unique_ptr<AppState> record_;
};

// Every tenth listed number is a contact's.
std::vector<ContactRecord> contactsOf(const std::vector<std::string>& numbers, int count) {
  std::vector<ContactRecord> contacts;
  contacts.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    contacts.push_back(
        {wide(numbers[static_cast<std::size_t>(i) * 10]), u"", u"", u"Contact " + wide(std::to_string(i))});
  return contacts;
}

void BM_ListDialogOpens(benchmark::State& state) {
  std::vector<std::string> numbers = randomNumbers(listSize);
  ListContactSource source(contactsOf(numbers, contactCount));
  Program program(numbers, source);
  // The first opening fills the directory; the figure is an opening's own.
  Program::close(Program::openListDialog());
  for (auto _ : state) {
    HWND dialog = Program::openListDialog();
    state.PauseTiming();
    LRESULT lines = SendDlgItemMessageW(dialog, IDC_LIST_BOX, LB_GETCOUNT, 0, 0);
    Program::close(dialog);
    if (lines != listSize) {
      state.SkipWithError(("the box shows " + std::to_string(lines) + " lines").c_str());
      break;
    }
    state.ResumeTiming();
  }
}

// What a user does in a box of a hundred thousand lines, each until its
// snapshot is out: a select (a key), a redraw, the Delete button on the selected
// line (which also saves the list) and, for comparison, the box's own delete
// of a line alone.
enum class BoxStep { select, redraw, deleteButton, deleteLine };

void BM_ListBoxAtAHundredThousand(benchmark::State& state) {
  std::vector<std::string> numbers = randomNumbers(listSize);
  ListContactSource source(contactsOf(numbers, contactCount));
  Program program(numbers, source);
  HWND dialog = Program::openListDialog();
  HWND box = GetDlgItem(dialog, IDC_LIST_BOX);
  SetFocus(box);
  SendMessageW(box, LB_SETCURSEL, listSize / 2, 0);
  pump();
  auto step = static_cast<BoxStep>(state.range(0));
  for (auto _ : state) {
    switch (step) {
      case BoxStep::select: SendMessageW(box, WM_KEYDOWN, VK_DOWN, 0); break;
      case BoxStep::redraw: InvalidateRect(box, nullptr, TRUE); break;
      case BoxStep::deleteButton:
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_LIST_DELETE, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_LIST_DELETE)));
        break;
      case BoxStep::deleteLine: SendMessageW(box, LB_DELETESTRING, listSize / 4, 0); break;
    }
    pump();
    state.PauseTiming();
    if (SendMessageW(box, LB_GETCURSEL, 0, 0) == LB_ERR) SendMessageW(box, LB_SETCURSEL, listSize / 4, 0);
    pump();
    state.ResumeTiming();
  }
  Program::close(dialog);
}

// Cards named in random order, as the picker sorts them.
std::string vcards(int count) {
  std::string cards;
  for (const std::string& n : randomNumbers(count)) {
    cards += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Contact " + n + "\r\nTEL;TYPE=CELL:+48 601 " + n + "\r\nEND:VCARD\r\n";
  }
  return cards;
}

// Opening the number entry dialog, with the picker filled from a directory of
// `contacts`; the list dialog's openings that fill the directory are not
// counted (a large address book takes longer to read than an opening waits).
void timeAdd(benchmark::State& state, std::uint32_t contacts) {
  HWND list = Program::openListDialog();
  for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
       app->contactDirectory.count() != contacts && std::chrono::steady_clock::now() < until;) {
    Program::close(list);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    list = Program::openListDialog();
  }
  if (app->contactDirectory.count() != contacts) {
    state.SkipWithError(("the directory holds " + std::to_string(app->contactDirectory.count())).c_str());
    return;
  }
  for (auto _ : state) {
    HWND dialog = Program::openNumberEntry();
    state.PauseTiming();
    Program::close(dialog);
    state.ResumeTiming();
  }
  Program::close(list);
}

void BM_AddOpensOverAHundredThousandCards(benchmark::State& state) {
  TemporaryDataFolder cards;
  cards.write("contacts.vcf", vcards(vcardCount));
  VcardFileSource source(cards.at("contacts.vcf"));
  Program program({"501234567"}, source);
  timeAdd(state, vcardCount);
}

void BM_AddOpensOverFiftyThousandBookContacts(benchmark::State& state) {
  EdsContactSource source;
  Program program({"501234567"}, source);
  timeAdd(state, bookContactCount);
}

BENCHMARK(BM_ListDialogOpens)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ListBoxAtAHundredThousand)
    ->ArgName("select_redraw_delete_deleteline")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_AddOpensOverAHundredThousandCards)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AddOpensOverFiftyThousandBookContacts)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> cards;
  for (const std::string& n : randomNumbers(bookContactCount))
    cards.push_back("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Contact " + n + "\r\nTEL;TYPE=CELL:+48 601 " + n +
                    "\r\nEND:VCARD\r\n");
  return runBenchmarksOverABook(argc, argv, cards);
}
