// How satsteam-table's messages quote a value back.
#pragma once

#include <string>
#include <string_view>

namespace satsteam::table {

/// `text` as a message quotes it: trimmed, in double quotes, cut after 40 characters
/// (never inside one), and every control character (C0, DEL, C1), bidirectional control
/// and byte that is not UTF-8 shown as '?', so that a message cannot be made to lie.
std::string Quoted(std::string_view text);

} // namespace satsteam::table
