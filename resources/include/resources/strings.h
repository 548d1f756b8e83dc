#pragma once
// The program's string table: UTF-8 texts by id, compiled in from resources/strings/*.txt
// (fixed-date day texts 1-365, "On this day" 366-3293, the city table 3294-8749, the
// windows' messages 9000-9099, ...).

#include <string_view>

namespace resources {

// The text of a string id, or an empty view when the table has no such id.
std::string_view String(int id);

// Whether the table holds the id at all (an entry may be an empty text).
bool HasString(int id);

}  // namespace resources
