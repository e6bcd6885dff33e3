// The address book source against the real service in a private session:
// opening the store at start, and filling the directory from a large book.

#include "contacts/contact_directory.h"
#include "device/contacts/eds_contact_source.h"
#include "platform/contacts/com.h"
#include "tests/support/eds_session.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>

namespace {

constexpr int bookSize = 5000;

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

void BM_FillDirectoryFromTheBook(benchmark::State& state) {
  EdsContactSource source;
  ContactSource* previous = installContactSource(&source);
  {
    ContactDirectory directory;
    for (auto _ : state) {
      directory.refresh();
      if (directory.count() != bookSize) state.SkipWithError("the directory missed contacts");
    }
  }
  CoUninitialize();
  installContactSource(previous);
}

BENCHMARK(BM_OpenStoreAtStart)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FillDirectoryFromTheBook)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  // The session comes first: the libraries remember the folders they first see.
  EdsSession eds;
  std::vector<std::string> cards;
  cards.reserve(bookSize);
  for (int i = 0; i < bookSize; ++i) cards.push_back(numberedCard(i));
  if (!eds.failure().empty() || !eds.addContacts(eds.builtInBook(), cards)) {
    std::cerr << "the address book service did not start: " << eds.failure() << '\n';
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
