#include "device/contacts/vcard_contacts.h"

#include "device/contacts/e_contact_record.h"

#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr const char* parserLogDomain = "libebook-contacts";

// The parser warns about every odd line on standard error. A card is read as
// well as it can be or skipped, and there is no one to tell, so it reads quietly.
class QuietParser {
public:
  QuietParser()
      : handler_(g_log_set_handler(
            parserLogDomain, static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE), ignore, nullptr)) {
  }
  ~QuietParser() { g_log_remove_handler(parserLogDomain, handler_); }
  QuietParser(const QuietParser&) = delete;
  QuietParser& operator=(const QuietParser&) = delete;

private:
  static void ignore(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}
  guint handler_;
};

struct Unref {
  void operator()(EContact* contact) const { g_object_unref(contact); }
};

void appendSplitAtCommas(std::string_view value, std::vector<std::string>& types) {
  while (true) {
    std::size_t comma = value.find(',');
    std::string_view type = value.substr(0, comma);
    if (!type.empty()) types.emplace_back(type);
    if (comma == std::string_view::npos) return;
    value.remove_prefix(comma + 1);
  }
}

// Version 4.0 may quote a list of types (TEL;TYPE="cell,voice"), which the
// parser keeps as one value that matches no type; split such values.
void splitQuotedTypeLists(EVCard* card) {
  for (GList* a = e_vcard_get_attributes(card); a; a = a->next) {
    auto* attribute = static_cast<EVCardAttribute*>(a->data);
    if (g_ascii_strcasecmp(e_vcard_attribute_get_name(attribute), EVC_TEL) != 0) continue;
    for (GList* p = e_vcard_attribute_get_params(attribute); p; p = p->next) {
      auto* param = static_cast<EVCardAttributeParam*>(p->data);
      if (g_ascii_strcasecmp(e_vcard_attribute_param_get_name(param), EVC_TYPE) != 0) continue;
      std::vector<std::string> types;
      for (GList* v = e_vcard_attribute_param_get_values(param); v; v = v->next)
        appendSplitAtCommas(static_cast<const char*>(v->data), types);
      e_vcard_attribute_param_remove_values(param);
      for (const std::string& type : types) e_vcard_attribute_param_add_value(param, type.c_str());
    }
  }
}

}  // namespace

std::optional<ContactRecord> contactFromVcard(const std::string& card) {
  // The parser reads up to the first zero byte; a card holding one is damaged.
  if (card.find('\0') != std::string::npos) return std::nullopt;
  QuietParser quiet;
  std::unique_ptr<EContact, Unref> contact(e_contact_new_from_vcard(card.c_str()));
  if (!contact) return std::nullopt;
  splitQuotedTypeLists(E_VCARD(contact.get()));
  return recordOfContact(contact.get());
}
