#pragma once
// Menus as data: items with ids, texts, check and grey states, and pop-ups. The shell
// builds them; the Qt layer shows them.

#include <string>
#include <vector>

namespace platform {

struct MenuItem {
  int id = 0;
  std::string text;          // "&Help...\tF1": '&' marks the mnemonic, '\t' the key column
  bool separator = false;
  bool checked = false;
  bool greyed = false;
  std::vector<MenuItem> popup;  // a pop-up item when not empty

  static MenuItem Separator(int id) { return {id, "", true, false, false, {}}; }
  static MenuItem Command(int id, std::string text) { return {id, std::move(text), false, false, false, {}}; }
  static MenuItem Popup(std::string text, std::vector<MenuItem> items) {
    return {0, std::move(text), false, false, false, std::move(items)};
  }
};

// The first item with the id (searching pop-ups too), or nullptr.
MenuItem* FindMenuItem(std::vector<MenuItem>& items, int id);
const MenuItem* FindMenuItem(const std::vector<MenuItem>& items, int id);

}  // namespace platform
