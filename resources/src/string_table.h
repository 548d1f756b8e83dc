#pragma once
// The generated table (string_table_data.cpp, made by embed_strings at build time).

namespace resources::detail {

// Offsets rather than pointers: a table of pointers would be relocated page by page at start-up.
struct Entry {
  int id;
  unsigned offset;  // into kText
  unsigned length;
};

extern const char kText[];      // every text, one after another
extern const Entry kEntries[];  // sorted by id
extern const int kEntryCount;

}  // namespace resources::detail
