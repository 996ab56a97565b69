#include "table/output.hpp"

#include "engine/single_text.hpp"

#include <algorithm>

namespace satsteam::table {
namespace {

// Text columns are as wide as the longest number, key or unit that they hold.
std::size_t TextWidth(std::string_view key, std::string_view unit) {
    return std::max({kSingleTextMax, key.size(), unit.size()});
}
constexpr std::string_view kTextGap = "  ";

void AppendRight(std::string& out, std::string_view text, std::size_t width) {
    out.append(width > text.size() ? width - text.size() : 0, ' ');
    out.append(text);
}

// A field as RFC 4180 has it: quoted, with its quotes doubled, when it holds the separator,
// a quote or a line break.
void AppendDelimited(std::string& out, std::string_view field, char separator) {
    if (field.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos) {
        out.append(field);
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

// JSON strings of the fixed keys and units, which hold no character that needs escaping.
void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    out.append(text);
    out += '"';
}

char Separator(Format format) { return format == Format::TSV ? '\t' : ','; }

// One line's cells, appendCell(c) for each column, with the separator between them.
template <class AppendCell> void AppendCells(std::string& out, std::size_t columns,
                                             std::string_view separator, AppendCell appendCell) {
    for (std::size_t c = 0; c < columns; ++c) {
        if (c != 0) {
            out.append(separator);
        }
        appendCell(c);
    }
}

} // namespace

TableWriter::TableWriter(Format format, Units units, std::size_t columns, std::FILE* out)
    : format_(format), units_(units), columns_(columns), out_(out) {
    buffer_.reserve(kFlushAt + 1024);
}

void TableWriter::Begin() {
    const auto& unitTexts = ColumnUnits(units_);
    const char separator = Separator(format_);
    switch (format_) {
    case Format::Text:
        AppendCells(buffer_, columns_, kTextGap, [&](std::size_t c) {
            AppendRight(buffer_, kColumnKeys[c], TextWidth(kColumnKeys[c], unitTexts[c]));
        });
        buffer_ += '\n';
        AppendCells(buffer_, columns_, kTextGap, [&](std::size_t c) {
            AppendRight(buffer_, unitTexts[c], TextWidth(kColumnKeys[c], unitTexts[c]));
        });
        buffer_ += '\n';
        break;
    case Format::CSV:
    case Format::TSV:
        AppendCells(buffer_, columns_, {&separator, 1}, [&](std::size_t c) {
            AppendDelimited(buffer_,
                            std::string(kColumnKeys[c]) + " [" + std::string(unitTexts[c]) + "]",
                            separator);
        });
        buffer_ += '\n';
        break;
    case Format::JSON:
        buffer_ += "{\"units\": {";
        AppendCells(buffer_, columns_, ", ", [&](std::size_t c) {
            AppendJsonString(buffer_, kColumnKeys[c]);
            buffer_ += ": ";
            AppendJsonString(buffer_, unitTexts[c]);
        });
        buffer_ += "},\n \"rows\": [";
        break;
    }
}

void TableWriter::Add(const Row& row) {
    char number[kSingleTextMax];
    const auto text = [&](std::size_t c) {
        return std::string_view(number, WriteSingleText(number, row[c]) - number);
    };
    const char separator = Separator(format_);
    switch (format_) {
    case Format::Text: {
        const auto& unitTexts = ColumnUnits(units_);
        AppendCells(buffer_, columns_, kTextGap, [&](std::size_t c) {
            AppendRight(buffer_, text(c), TextWidth(kColumnKeys[c], unitTexts[c]));
        });
        buffer_ += '\n';
        break;
    }
    case Format::CSV:
    case Format::TSV:
        // Numbers never need quoting.
        AppendCells(buffer_, columns_, {&separator, 1},
                    [&](std::size_t c) { buffer_.append(text(c)); });
        buffer_ += '\n';
        break;
    case Format::JSON:
        // The shown form is a JSON number as it stands: an optional minus, no leading zero,
        // an optional fraction and an exponent "E-05".
        buffer_.append(firstRow_ ? "\n  {" : ",\n  {");
        AppendCells(buffer_, columns_, ", ", [&](std::size_t c) {
            AppendJsonString(buffer_, kColumnKeys[c]);
            buffer_ += ": ";
            buffer_.append(text(c));
        });
        buffer_ += '}';
        break;
    }
    firstRow_ = false;
    if (buffer_.size() >= kFlushAt) {
        Flush();
    }
}

void TableWriter::End() {
    if (format_ == Format::JSON) {
        buffer_ += "\n]}\n";
    }
}

bool TableWriter::Flush() {
    const bool whole = std::fwrite(buffer_.data(), 1, buffer_.size(), out_) == buffer_.size();
    buffer_.clear();
    failed_ = failed_ || !whole || std::fflush(out_) != 0;
    return !failed_;
}

} // namespace satsteam::table
