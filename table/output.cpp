#include "table/output.hpp"

#include "engine/single_text.hpp"

#include <algorithm>
#include <cerrno>

namespace satsteam::table {
namespace {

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

} // namespace

TableWriter::TableWriter(Layout layout, std::FILE* out) : layout_(std::move(layout)), out_(out) {
    buffer_.reserve(kFlushAt + 1024);
}

// One line's cells, appendCell(column) for each column written, with the separator between.
template <class AppendCell>
void TableWriter::AppendLine(std::string_view separator, AppendCell appendCell) {
    bool first = true;
    for (const std::size_t c : layout_.columns) {
        if (!first) {
            buffer_.append(separator);
        }
        first = false;
        appendCell(c);
    }
}

// CSV parts its fields by ';' where the comma is the decimal mark, as spreadsheets in such
// locales read it.
char TableWriter::Separator() const {
    return layout_.format == Format::TSV ? '\t' : layout_.decimalComma ? ';' : ',';
}

// Text columns are as wide as the longest number, key or unit that they hold.
std::size_t TableWriter::Width(std::size_t column) const {
    return std::max({kSingleTextMax, kColumns[column].key.size(),
                     UnitText(kColumns[column].quantity, layout_.units).size()});
}

void TableWriter::Begin() {
    const auto unit = [&](std::size_t c) { return UnitText(kColumns[c].quantity, layout_.units); };
    const char separator = Separator();
    switch (layout_.format) {
    case Format::Text:
        AppendLine(kTextGap,
                   [&](std::size_t c) { AppendRight(buffer_, kColumns[c].key, Width(c)); });
        buffer_ += '\n';
        AppendLine(kTextGap, [&](std::size_t c) { AppendRight(buffer_, unit(c), Width(c)); });
        buffer_ += '\n';
        break;
    case Format::CSV:
    case Format::TSV:
        AppendLine({&separator, 1}, [&](std::size_t c) {
            AppendDelimited(buffer_,
                            std::string(kColumns[c].key) + " [" + std::string(unit(c)) + "]",
                            separator);
        });
        buffer_ += '\n';
        break;
    case Format::JSON:
        buffer_ += "{\"units\": {";
        AppendLine(", ", [&](std::size_t c) {
            AppendJsonString(buffer_, kColumns[c].key);
            buffer_ += ": ";
            AppendJsonString(buffer_, unit(c));
        });
        buffer_ += "},\n \"rows\": [";
        break;
    case Format::JSONL:
        break; // rows only, each a document of its own
    }
}

void TableWriter::Add(const Row& row) {
    char number[kSingleTextMax];
    const auto text = [&](std::size_t c) {
        char* const end = WriteSingleText(number, row[c]);
        if (layout_.decimalComma) {
            std::replace(number, end, '.', ',');
        }
        return std::string_view(number, static_cast<std::size_t>(end - number));
    };
    const char separator = Separator();
    switch (layout_.format) {
    case Format::Text:
        AppendLine(kTextGap, [&](std::size_t c) { AppendRight(buffer_, text(c), Width(c)); });
        buffer_ += '\n';
        break;
    case Format::CSV:
    case Format::TSV:
        // Numbers never need quoting.
        AppendLine({&separator, 1}, [&](std::size_t c) { buffer_.append(text(c)); });
        buffer_ += '\n';
        break;
    case Format::JSON:
    case Format::JSONL:
        // The shown form is a JSON number as it stands: an optional minus, no leading zero,
        // an optional fraction and an exponent "E-05".
        if (layout_.format == Format::JSON) {
            buffer_.append(firstRow_ ? "\n  " : ",\n  ");
        }
        buffer_ += '{';
        AppendLine(", ", [&](std::size_t c) {
            AppendJsonString(buffer_, kColumns[c].key);
            buffer_ += ": ";
            buffer_.append(text(c));
        });
        buffer_ += layout_.format == Format::JSON ? "}" : "}\n";
        break;
    }
    firstRow_ = false;
    if (buffer_.size() >= kFlushAt) {
        Flush();
    }
}

void TableWriter::End() {
    if (layout_.format == Format::JSON) {
        buffer_ += "\n]}\n";
    }
}

void TableWriter::Flush() {
    if (buffer_.empty()) {
        return;
    }
    WriteOut(out_, buffer_);
    buffer_.clear();
}

void WriteOut(std::FILE* out, std::string_view text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0) {
        throw WriteError{errno != 0 ? errno : EIO};
    }
}

} // namespace satsteam::table
