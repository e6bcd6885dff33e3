#include "platform/controls/list_items.h"

#include "platform/controls/item_order.h"

#include <algorithm>

std::size_t sortedPlaceFor(const ListItems& items, std::u16string_view text) {
  auto place = std::upper_bound(items.begin(), items.end(), text, [](std::u16string_view wanted, const ListItem& item) {
    return compareItems(wanted, item.text) < 0;
  });
  return static_cast<std::size_t>(place - items.begin());
}
