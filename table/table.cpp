#include "table/table.hpp"

#include "table/output.hpp"
#include "table/rows.hpp"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace satsteam::table {
namespace {

constexpr const char* kProgram = "satsteam-table";

// More rows than this are a typing error rather than a table.
constexpr double kMostRows = 100'000'000;

constexpr const char* kDescription =
    "Properties of saturated water and steam as a table: for each boiling temperature (or,\n"
    "with --pressure, saturation pressure) the row of the satsteam window's CALCULATE:\n"
    "T, P and fifteen properties of the saturated liquid and vapour, with the window's\n"
    "numbers digit for digit in fps and mks, and exact SI conversions in si.\n";

constexpr const char* kFooter =
    "Columns: T P vf rhof vg rhog hf hg hfg cpf cpg muf mug kf kg Prf Prg, and with\n"
    "--quality x v rho h. Values are read strictly: the whole text must be a decimal number.\n"
    "A value outside 32 to 440.3 degF (0.092 to 396.6058 psia) is refused on standard error\n"
    "and the other values still get their rows. Exit status: 0 every value gave a row,\n"
    "1 some value was refused, 2 usage error.\n";

// One of a few fixed words; the help shows the choices by the option's type name alone.
CLI::Validator Choice(std::vector<std::string> words) {
    return CLI::IsMember(std::move(words)).description("");
}

int UsageError(std::FILE* err, const std::string& what) {
    std::fprintf(err, "%s: %s\nTry '%s --help' for more information.\n", kProgram, what.c_str(),
                 kProgram);
    return 2;
}

// A value as a message names it: without the blanks around it, cut short when long, and
// with control characters made visible.
std::string Shown(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    constexpr std::size_t kLongest = 40;
    std::string shown;
    for (const char c : text.substr(0, kLongest)) {
        shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    }
    if (text.size() > kLongest) {
        shown += "...";
    }
    return '"' + shown + '"';
}

std::string DoubleText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The values of --range FROM:TO:STEP: FROM + i * STEP for i = 0, 1, ... while that does not
// pass TO by more than a millionth of STEP.
struct Range {
    double from = 0.0, step = 0.0;
    long long count = 0;
};

std::optional<Range> ReadRange(const std::string& text, std::string& why) {
    std::vector<double> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = text.find(':', start);
        const StrictNumber number = ReadStrict(std::string_view(text).substr(
            start, colon == std::string::npos ? colon : colon - start));
        if (number.kind != StrictNumber::Kind::Number) {
            why = "--range: " + Shown(text) + ": FROM, TO and STEP must be decimal numbers";
            return std::nullopt;
        }
        parts.push_back(number.value);
        if (colon == std::string::npos) {
            break;
        }
        start = colon + 1;
    }
    if (parts.size() != 3) {
        why = "--range: " + Shown(text) + ": give FROM:TO:STEP";
        return std::nullopt;
    }
    const double from = parts[0], to = parts[1], step = parts[2];
    if (!(step > 0.0)) {
        why = "--range: STEP must be above 0";
        return std::nullopt;
    }
    if (to < from) {
        why = "--range: TO must not be below FROM";
        return std::nullopt;
    }
    const double last = std::floor((to - from) / step + 1e-6);
    if (!(last + 1.0 <= kMostRows)) {
        why = "--range: more than 100000000 rows";
        return std::nullopt;
    }
    return Range{from, step, static_cast<long long>(last) + 1};
}

// One table being written: every value goes through Take.
class Run {
public:
    Run(const Request& request, Format format, std::FILE* out, std::FILE* err)
        : request_(request), writer_(format, request.units, ColumnCount(request), out), err_(err) {}

    void Begin() { writer_.Begin(); }

    // A value's text, from the command line or from line `line` of standard input.
    void TakeText(std::string_view text, long long line = 0) {
        const StrictNumber number = ReadStrict(text);
        if (number.kind == StrictNumber::Kind::NotANumber) {
            Refuse(Shown(text), "not a decimal number", line);
        } else if (number.kind == StrictNumber::Kind::Beyond) {
            Refuse(Shown(text), "outside the range " + RangeText(request_), line);
        } else {
            TakeNumber(
                number.value, [&] { return Shown(text); }, line);
        }
    }

    void TakeNumber(double value) {
        TakeNumber(
            value, [&] { return '"' + DoubleText(value) + '"'; }, 0);
    }

    bool Flush() { return writer_.Flush(); }

    // Ends the table; the exit status.
    int End() {
        writer_.End();
        if (!writer_.Flush()) {
            std::fprintf(err_, "%s: cannot write the table: %s\n", kProgram, std::strerror(errno));
            return 1;
        }
        return refused_ ? 1 : 0;
    }

private:
    template <typename Name> void TakeNumber(double value, Name name, long long line) {
        if (const std::optional<Row> row = MakeRow(request_, value)) {
            writer_.Add(*row);
        } else {
            Refuse(name(), "outside the range " + RangeText(request_), line);
        }
    }

    void Refuse(const std::string& value, const std::string& why, long long line) {
        refused_ = true;
        // The rows before it come first, so that a person sees the message in its place.
        writer_.Flush();
        if (line > 0) {
            std::fprintf(err_, "%s: line %lld: %s: %s\n", kProgram, line, value.c_str(),
                         why.c_str());
        } else {
            std::fprintf(err_, "%s: %s: %s\n", kProgram, value.c_str(), why.c_str());
        }
    }

    Request request_;
    TableWriter writer_;
    std::FILE* err_;
    bool refused_ = false;
};

// Standard input: one value per line, LF or CR LF; blank lines and lines starting with #
// skipped. Rows are written as the lines arrive: whatever was made is flushed before each
// wait for more input.
bool ReadLines(Run& run, int input, std::FILE* err) {
    std::string pending;
    std::vector<char> chunk(1 << 16);
    long long line = 0;
    const auto take = [&](std::string_view text) {
        ++line;
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
        }
        const std::size_t first = text.find_first_not_of(" \t");
        if (first == std::string_view::npos || text[first] == '#') {
            return;
        }
        run.TakeText(text, line);
    };
    for (;;) {
        run.Flush();
        const ssize_t got = ::read(input, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            std::fprintf(err, "%s: cannot read standard input: %s\n", kProgram,
                         std::strerror(errno));
            return false;
        }
        if (got == 0) {
            break;
        }
        pending.append(chunk.data(), static_cast<std::size_t>(got));
        std::size_t start = 0;
        for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos;
             start = end + 1) {
            take(std::string_view(pending).substr(start, end - start));
        }
        pending.erase(0, start);
    }
    if (!pending.empty()) {
        take(pending);
    }
    return true;
}

} // namespace

int RunTable(int argc, const char* const argv[], int input, std::FILE* out, std::FILE* err) {
    CLI::App app{kDescription, kProgram};
    app.footer(kFooter);
    app.set_version_flag("--version", std::string(kProgram) + " " SATSTEAM_VERSION,
                         "Print the version and exit");
    app.set_help_flag("-h,--help", "Print this help and exit");

    bool pressure = false;
    std::string scale = "F", units = "fps", format = "text", quality, range;
    std::vector<std::string> values;
    app.add_flag("-p,--pressure", pressure,
                 "Values are pressures: psia, kgf/cm2 or kPa by --units");
    app.add_option("-s,--scale", scale,
                   "Scale of temperatures: F (default), C, K = C+273, R = F+460")
        ->check(Choice({"F", "C", "K", "R"}))
        ->type_name("F|C|K|R");
    app.add_option("-u,--units", units, "Units: fps (default) or mks as in the window, or si")
        ->check(Choice({"fps", "mks", "si"}))
        ->type_name("fps|mks|si");
    app.add_option("-f,--format", format, "Output: text (default, aligned), csv, tsv or json")
        ->check(Choice({"text", "csv", "tsv", "json"}))
        ->type_name("text|csv|tsv|json");
    app.add_option("-q,--quality", quality,
                   "Dryness fraction 0 to 1: adds x v rho h of the wet mixture")
        ->type_name("X");
    app.add_option("-r,--range", range, "Values FROM, FROM+STEP, ... up to TO inclusive")
        ->type_name("FROM:TO:STEP");
    app.add_option("VALUE", values,
                   "Values; without them and --range, one a line from standard input")
        ->type_name("");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), out);
        return 0;
    } catch (const CLI::CallForVersion& version) {
        std::fprintf(out, "%s\n", version.what());
        return 0;
    } catch (const CLI::ParseError& error) {
        return UsageError(err, error.what());
    }

    Request request;
    request.pressure = pressure;
    const std::map<std::string, steam::TempScale> scales = {{"F", steam::TempScale::DegF},
                                                            {"C", steam::TempScale::DegC},
                                                            {"K", steam::TempScale::DegK},
                                                            {"R", steam::TempScale::DegR}};
    request.scale = scales.at(scale);
    const std::map<std::string, Units> unitSystems = {
        {"fps", Units::FPS}, {"mks", Units::MKS}, {"si", Units::SI}};
    request.units = unitSystems.at(units);
    const std::map<std::string, Format> formats = {
        {"text", Format::Text}, {"csv", Format::CSV}, {"tsv", Format::TSV}, {"json", Format::JSON}};

    if (app.count("--quality") != 0) {
        const StrictNumber x = ReadStrict(quality);
        if (x.kind != StrictNumber::Kind::Number || !(x.value >= 0.0 && x.value <= 1.0)) {
            return UsageError(err, "--quality: " + Shown(quality) +
                                       ": the dryness fraction must be a number from 0 to 1");
        }
        request.quality = static_cast<float>(x.value);
    }
    std::optional<Range> steps;
    if (app.count("--range") != 0) {
        if (!values.empty()) {
            return UsageError(err, "give either values or --range, not both");
        }
        std::string why;
        steps = ReadRange(range, why);
        if (!steps) {
            return UsageError(err, why);
        }
    }

    Run run(request, formats.at(format), out, err);
    run.Begin();
    bool readAll = true;
    if (steps) {
        for (long long i = 0; i < steps->count; ++i) {
            run.TakeNumber(steps->from + static_cast<double>(i) * steps->step);
        }
    } else if (!values.empty()) {
        for (const std::string& value : values) {
            run.TakeText(value);
        }
    } else {
        readAll = ReadLines(run, input, err);
    }
    const int status = run.End();
    return readAll ? status : 1;
}

} // namespace satsteam::table
