// How satsteam-table writes its rows: aligned text for a person, CSV or TSV for a
// spreadsheet, JSON for a script. Every number is written by WriteSingleText, as the
// window shows it, in every format.
#pragma once

#include "table/rows.hpp"

#include <cstdio>
#include <string>

namespace satsteam::table {

enum class Format { Text, CSV, TSV, JSON };

/// Writes one table to `out`: Begin, then Add for each row, then End. Rows are kept in a
/// buffer until Flush, which callers run whenever the rows made so far should be seen.
class TableWriter {
public:
    TableWriter(Format format, Units units, std::size_t columns, std::FILE* out);

    void Begin();
    void Add(const Row& row);
    void End();

    /// Writes what is buffered; false when this or an earlier write failed.
    bool Flush();

    /// Flush once this much is buffered, so that a long table needs little memory.
    static constexpr std::size_t kFlushAt = 1 << 16;

private:
    void AppendHeaderField(std::string_view key, std::string_view unit);

    Format format_;
    Units units_;
    std::size_t columns_;
    std::FILE* out_;
    std::string buffer_;
    bool firstRow_ = true;
    bool failed_ = false;
};

} // namespace satsteam::table
