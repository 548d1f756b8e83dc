#include "resources/strings.h"

#include <algorithm>

#include "string_table.h"

namespace resources {
namespace {

const detail::Entry* Find(int id) {
  const detail::Entry* end = detail::kEntries + detail::kEntryCount;
  const detail::Entry* it =
      std::lower_bound(detail::kEntries, end, id, [](const detail::Entry& e, int key) { return e.id < key; });
  return it != end && it->id == id ? it : nullptr;
}

}  // namespace

std::string_view String(int id) {
  const detail::Entry* e = Find(id);
  return e ? std::string_view(detail::kText + e->offset, e->length) : std::string_view();
}

bool HasString(int id) { return Find(id) != nullptr; }

}  // namespace resources
