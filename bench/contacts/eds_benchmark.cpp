// The address book source against the real service in a private session:
// opening the store at start, one read of a large book, and the memory a fill
// of the directory takes from a book of contacts with long notes.

#include "bench/eds_bench_main.h"
#include "contacts/contact_directory.h"
#include "device/contacts/eds_books_read.h"
#include "device/contacts/eds_contact_source.h"
#include "platform/contacts/com.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int bookSize = 5000;
constexpr int notedContacts = 2000;
constexpr std::size_t noteBytes = std::size_t{256} * 1024;

// The session of this process (see main).
EdsSession* session = nullptr;

std::string numberedCard(int i) {
  std::string n = std::to_string(100000 + i);
  return "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Contact " + n + "\r\nN:" + n + ";Contact;;;\r\nTEL;TYPE=CELL:+48 601 " + n +
         "\r\nTEL;TYPE=WORK,VOICE:22 555 " + n + "\r\nEMAIL:c" + n + "@example.org\r\nEND:VCARD\r\n";
}

// Each opening on a new source, so that each reaches the registry afresh.
void BM_OpenStoreAtStart(benchmark::State& state) {
  for (auto _ : state) {
    EdsContactSource source;
    ContactSource* previous = installContactSource(&source);
    {
      ContactDirectory directory;
      if (directory.openResult != S_OK) state.SkipWithError("the store did not open");
    }
    CoUninitialize();
    installContactSource(previous);
  }
}

// One read of the book on this thread, as the source's own thread reads it.
void BM_ReadTheBook(benchmark::State& state) {
  GMainContext* context = g_main_context_new();
  g_main_context_push_thread_default(context);
  ESourceRegistry* registry = e_source_registry_new_sync(nullptr, nullptr);
  GCancellable* stop = g_cancellable_new();
  for (auto _ : state) {
    std::size_t count = 0;
    EdsBooksRead read(registry, stop,
                      [&count](const ContactsRead& got) { count = got.whole ? got.contacts.size() : 0; });
    while (!read.ended()) g_main_context_iteration(context, TRUE);
    if (count != bookSize) state.SkipWithError("the read missed contacts");
  }
  g_object_unref(stop);
  g_object_unref(registry);
  while (g_main_context_iteration(context, FALSE)) {
  }
  g_main_context_pop_thread_default(context);
  g_main_context_unref(context);
}

// The figure of /proc/self/status named `field` (VmRSS, VmHWM), in MiB.
double statusMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field + ":")) return std::atof(line.c_str() + field.size() + 1) / 1024.0;
  return 0;
}

// The process's peak resident memory while the directory fills from a book
// whose contacts each carry a 256 KiB note; runs last, as it replaces the book.
void BM_PeakResidentFillingFromLongNotes(benchmark::State& state) {
  ESource* book = session->builtInBook();
  session->clear(book);
  const std::string note(noteBytes, 'n');
  for (int first = 0; first < notedContacts; first += 100) {
    std::vector<std::string> cards;
    for (int i = first; i < first + 100; ++i) {
      std::string n = std::to_string(100000 + i);
      cards.push_back("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Noted " + n + "\r\nTEL;TYPE=CELL:+48 602 " + n +
                      "\r\nNOTE:" + note + "\r\nEND:VCARD\r\n");
    }
    if (!session->addContacts(book, cards)) state.SkipWithError("the book did not take the contacts");
  }
  EdsContactSource source;
  ContactSource* previous = installContactSource(&source);
  {
    ContactDirectory directory;
    double before = statusMiB("VmRSS");
    // The peak from here on: writing 5 to clear_refs resets it.
    std::ofstream("/proc/self/clear_refs") << "5";
    for (auto _ : state) {
      // As the list dialog does at each opening until the read has come.
      auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
      do directory.refresh();
      while (!directory.isFilled() && std::chrono::steady_clock::now() < until);
      if (directory.count() != notedContacts) state.SkipWithError("the directory missed contacts");
    }
    state.counters["rss_before_MiB"] = before;
    state.counters["rss_peak_MiB"] = statusMiB("VmHWM");
  }
  CoUninitialize();
  installContactSource(previous);
}

BENCHMARK(BM_OpenStoreAtStart)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ReadTheBook)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PeakResidentFillingFromLongNotes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> cards;
  cards.reserve(bookSize);
  for (int i = 0; i < bookSize; ++i) cards.push_back(numberedCard(i));
  return runBenchmarksOverABook(argc, argv, cards, &session);
}
