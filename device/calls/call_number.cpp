#include "device/calls/call_number.h"

#include <algorithm>
#include <cctype>

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char wanted, char given) { return std::tolower(static_cast<unsigned char>(given)) == wanted; });
}

// The user of a SIP URI: without its scheme, host, password or parameters. An
// address without a user (sip:host) has none.
std::string sipUser(std::string_view uri) {
  for (std::string_view scheme : {"sips:", "sip:"})
    if (startsWithNoCase(uri, scheme)) {
      uri.remove_prefix(scheme.size());
      break;
    }
  const auto at = uri.find('@');
  if (at == std::string_view::npos) return {};
  std::string_view user = uri.substr(0, at);
  user = user.substr(0, user.find_first_of(";:"));
  return std::string(user);
}

}  // namespace

std::string callNumber(std::string_view protocol, std::string_view id) {
  if (protocol == "sip" || startsWithNoCase(id, "sip:") || startsWithNoCase(id, "sips:")) return sipUser(id);
  return std::string(id);
}
