#pragma once
// A store probe for tests: counts every call on the contact store and makes
// chosen calls fail. Installed for its lifetime.

#include "platform/contacts/com.h"
#include "platform/contacts/store_probe.h"

#include <map>
#include <utility>

class StoreRecorder : public StoreProbe {
public:
  // The contact to fail a call for, when any contact will do.
  static constexpr int anyContact = -1;

  StoreRecorder() : previous_(installStoreProbe(this)) {}
  ~StoreRecorder() override { installStoreProbe(previous_); }
  StoreRecorder(const StoreRecorder&) = delete;
  StoreRecorder& operator=(const StoreRecorder&) = delete;

  void fail(StoreCall call, HRESULT code = E_FAIL, int contact = anyContact) { failures_[{call, contact}] = code; }

  int calls(StoreCall call) const {
    auto found = counts_.find(call);
    return found == counts_.end() ? 0 : found->second;
  }

  // Calls of any kind but the reference counting.
  int storeCalls() const {
    int total = 0;
    for (const auto& [call, count] : counts_)
      if (call != StoreCall::AddRef && call != StoreCall::Release) total += count;
    return total;
  }

  HRESULT onCall(StoreCall call, int contact) override {
    ++counts_[call];
    for (int key : {contact, anyContact}) {
      auto found = failures_.find({call, key});
      if (found != failures_.end()) return found->second;
    }
    return S_OK;
  }

private:
  StoreProbe* previous_;
  std::map<StoreCall, int> counts_;
  std::map<std::pair<StoreCall, int>, HRESULT> failures_;
};
