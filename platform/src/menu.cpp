#include "platform/menu.h"

namespace platform {

MenuItem* FindMenuItem(std::vector<MenuItem>& items, int id) {
  for (MenuItem& item : items) {
    if (!item.popup.empty()) {
      if (MenuItem* inner = FindMenuItem(item.popup, id)) return inner;
      continue;
    }
    if (!item.separator && item.id == id) return &item;
  }
  return nullptr;
}

const MenuItem* FindMenuItem(const std::vector<MenuItem>& items, int id) {
  return FindMenuItem(const_cast<std::vector<MenuItem>&>(items), id);  // the search changes nothing
}

}  // namespace platform
