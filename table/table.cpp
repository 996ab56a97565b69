#include "table/table.hpp"

#include "table/command_line.hpp"
#include "table/input_lines.hpp"
#include "table/model.hpp"
#include "table/options.hpp"
#include "table/output.hpp"
#include "table/quoted_value.hpp"
#include "table/strict_number.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace satsteam::table {
namespace {

// More rows than this are a typing error rather than a table.
constexpr double kMostRows = 100'000'000;

int UsageError(std::FILE* err, const std::string& what) {
    std::fprintf(err, "%s: %s\nTry '%s --help' for more information.\n", kProgram, what.c_str(),
                 kProgram);
    return kUsageError;
}

// Numbers in messages are written with the decimal mark that the values are read with, so
// that one can be typed back as it is shown.
std::string WithMark(std::string text, char decimalMark) {
    std::replace(text.begin(), text.end(), '.', decimalMark);
    return text;
}

std::string DoubleText(double value, char decimalMark) {
    return WithMark(ShortestText(value), decimalMark);
}

// The values of --range FROM:TO:STEP: FROM + i * STEP for i = 0, 1, ... while that does not
// pass TO by more than a millionth of STEP.
struct Steps {
    double from = 0.0, step = 0.0;
    long long count = 0;
    double At(long long i) const { return from + static_cast<double>(i) * step; }
};

std::optional<Steps> ReadRange(const std::string& text, char decimalMark, std::string& why) {
    constexpr std::array<const char*, 3> kParts = {"FROM", "TO", "STEP"};
    std::vector<double> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = text.find(':', start);
        const StrictNumber number =
            ReadStrict(std::string_view(text).substr(
                           start, colon == std::string::npos ? colon : colon - start),
                       decimalMark);
        if (number.kind == StrictNumber::Kind::TooLarge && parts.size() < kParts.size()) {
            why = "--range: " + Quoted(text) + ": " + kParts[parts.size()] + " is too large";
            return std::nullopt;
        }
        if (number.kind != StrictNumber::Kind::Number) {
            why = "--range: " + Quoted(text) + ": FROM, TO and STEP must be decimal numbers";
            return std::nullopt;
        }
        parts.push_back(number.value);
        if (colon == std::string::npos) {
            break;
        }
        start = colon + 1;
    }
    if (parts.size() != 3) {
        why = "--range: " + Quoted(text) + ": give FROM:TO:STEP";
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
    return Steps{from, step, static_cast<long long>(last) + 1};
}

// The columns of --columns LIST, or without it every column of the model that the table
// holds.
std::optional<std::vector<std::size_t>> ReadColumns(const CommandLine& line, const Request& request,
                                                    std::string& why) {
    const Model& model = *request.model;
    const TableKind kind = request.Kind();
    std::vector<std::size_t> columns;
    if (!line.Has(OptionId::Columns)) {
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            if (model.Offers(kColumns[c].group) && Holds(kind, kColumns[c].group)) {
                columns.push_back(c);
            }
        }
        return columns;
    }
    const std::string& list = line.Text(OptionId::Columns);
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        const std::string_view key = Trimmed(std::string_view(list).substr(
            start, comma == std::string::npos ? comma : comma - start));
        const std::size_t index = IndexOf(key);
        if (!(index < kColumns.size() && model.Offers(kColumns[index].group))) {
            why = "--columns: " + Quoted(key) + ": no such column; the columns are " +
                  KeyClauses(model.groups);
            return std::nullopt;
        }
        if (const std::string reason = WhyNot(kind, kColumns[index].group); !reason.empty()) {
            why = "--columns: " + Quoted(key) + ": " + reason;
            return std::nullopt;
        }
        // A JSON row cannot hold a key twice.
        if (std::find(columns.begin(), columns.end(), index) != columns.end()) {
            why = "--columns: " + Quoted(key) + ": given twice";
            return std::nullopt;
        }
        columns.push_back(index);
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return columns;
}

// The digits of --digits N: a whole number from 1 to kMostDigits.
std::optional<int> ReadDigits(std::string_view text) {
    text = Trimmed(text);
    int digits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), digits);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !(digits >= 1 && digits <= kMostDigits)) {
        return std::nullopt;
    }
    return digits;
}

// What the options ask for: the rows, the table, and where the values come from.
struct Settings {
    Request request;
    Layout layout;
    char decimalMark = '.';
    std::optional<Steps> steps; ///< the values of --range
};

// The options of `line` read, each checked in turn; nothing, with `why`, at the first that is
// wrong.
std::optional<Settings> ReadSettings(const CommandLine& line, std::string& why) {
    Settings settings;
    Request& request = settings.request;
    Layout& layout = settings.layout;
    const auto given = [&](OptionId id) { return line.Has(id); };
    const auto text = [&](OptionId id) -> const std::string& { return line.Text(id); };
    request.model = given(OptionId::Model) ? FindModel(text(OptionId::Model)) : Models().front();
    request.pressure = given(OptionId::Pressure);
    request.scale = FindWord(kScaleWords, text(OptionId::Scale)).value_or(request.scale);
    request.units = FindWord(kUnitWords, text(OptionId::Units)).value_or(request.units);
    request.compare = given(OptionId::Compare);
    layout.format = FindWord(kFormatWords, text(OptionId::Format)).value_or(layout.format);
    layout.units = request.units;
    layout.numbers = request.model->numbers;
    layout.decimalComma = given(OptionId::DecimalComma);
    settings.decimalMark = layout.decimalComma ? ',' : '.';

    if (layout.decimalComma && (layout.format == Format::JSON || layout.format == Format::JSONL)) {
        why = "--decimal-comma: JSON numbers take a decimal point";
        return std::nullopt;
    }
    request.pressureUnit = steam::PressureUnitOf(request.units);
    if (given(OptionId::PressureUnit)) {
        if (!request.pressure) {
            why = "--pressure-unit: the values are pressures only with --pressure";
            return std::nullopt;
        }
        request.pressureUnit = *FindPressureUnit(text(OptionId::PressureUnit));
    }
    for (const Option& option : Options()) {
        if (option.modelOption && given(option.id) && !request.model->Takes(*option.modelOption)) {
            why = LongName(option);
            why += ": ";
            why += option.onlyWith.empty() ? "taken only with" : option.onlyWith;
            why += ' ';
            why += ModelsTaking(option);
            return std::nullopt;
        }
    }
    if (given(OptionId::Digits)) {
        const std::optional<int> digits = ReadDigits(text(OptionId::Digits));
        if (!digits) {
            why = "--digits: " + Quoted(text(OptionId::Digits)) +
                  ": the digits must be a whole number from 1 to " + std::to_string(kMostDigits);
            return std::nullopt;
        }
        layout.digits = *digits;
    }
    if (given(OptionId::Quality)) {
        const StrictNumber x = ReadStrict(text(OptionId::Quality), settings.decimalMark);
        if (x.kind != StrictNumber::Kind::Number || !(x.value >= 0.0 && x.value <= 1.0)) {
            why = "--quality: " + Quoted(text(OptionId::Quality)) +
                  ": the dryness fraction must be a number from 0 to 1";
            return std::nullopt;
        }
        // -0 is the dry end as 0 is, and is shown so.
        request.quality = x.value + 0.0;
    }
    std::optional<std::vector<std::size_t>> columns = ReadColumns(line, request, why);
    if (!columns) {
        return std::nullopt;
    }
    layout.columns = std::move(*columns);
    if (given(OptionId::Range)) {
        if (given(OptionId::Values)) {
            why = "give either values or --range, not both";
            return std::nullopt;
        }
        settings.steps = ReadRange(text(OptionId::Range), settings.decimalMark, why);
        if (!settings.steps) {
            return std::nullopt;
        }
        // Values closer than the model's input can tell apart would repeat rows.
        const Steps& steps = *settings.steps;
        if (steps.count > 1) {
            const std::optional<double> smallest =
                SmallestStep(request, steps.from, steps.At(steps.count - 1));
            if (smallest && steps.step < *smallest) {
                why = "--range: STEP " + DoubleText(steps.step, settings.decimalMark) +
                      " reads values as the same number; the smallest STEP that works here is " +
                      DoubleText(*smallest, settings.decimalMark);
                return std::nullopt;
            }
        }
    }
    return settings;
}

// One table being written: every value goes through one of the Take functions.
class Run {
public:
    Run(const Settings& settings, std::FILE* out, std::FILE* err)
        : request_(settings.request), range_(request_.model->range(request_)),
          rangeText_(WithMark(range_.Text(), settings.decimalMark)), writer_(settings.layout, out),
          err_(err), decimalMark_(settings.decimalMark) {}

    void Begin() { writer_.Begin(); }

    // A value's text, from the command line or from line `line` of standard input.
    void TakeText(std::string_view text, long long line = 0) {
        const StrictNumber number = ReadStrict(text, decimalMark_);
        if (number.kind == StrictNumber::Kind::NotANumber) {
            Refuse(Quoted(text) + ": not a decimal number", line);
        } else if (number.kind == StrictNumber::Kind::TooLarge) {
            Refuse(Quoted(text) + ": too large", line);
        } else if (const std::optional<Row> row = request_.model->makeRow(request_, number.value)) {
            writer_.Add(*row);
        } else {
            Refuse(Quoted(text) + ": outside the range " + rangeText_, line);
        }
    }

    void TakeTooLong(std::string_view start, long long line) {
        Refuse(Quoted(start) + ": longer than " + std::to_string(kLongestLine) + " bytes", line);
    }

    // A value of --range. Refused values are told by the run, not one by one.
    void TakeStep(double value) {
        if (const std::optional<Row> row = request_.model->makeRow(request_, value)) {
            EndRefusedRun();
            writer_.Add(*row);
            return;
        }
        if (refusedRun_ == 0) {
            runFirst_ = value;
        }
        runLast_ = value;
        ++refusedRun_;
    }

    void Flush() { writer_.Flush(); }

    // Ends the table; the exit status.
    int End() {
        EndRefusedRun();
        writer_.End();
        writer_.Flush();
        return refused_ ? kSomeRefused : kEveryRow;
    }

private:
    void EndRefusedRun() {
        if (refusedRun_ == 0) {
            return;
        }
        const std::string values = refusedRun_ == 1 ? DoubleText(runFirst_, decimalMark_)
                                                    : DoubleText(runFirst_, decimalMark_) + " to " +
                                                          DoubleText(runLast_, decimalMark_);
        Refuse("--range: " + values + " " + range_.unit + ": " + std::to_string(refusedRun_) +
                   (refusedRun_ == 1 ? " value" : " values") + " outside " + rangeText_,
               0);
        refusedRun_ = 0;
    }

    void Refuse(const std::string& message, long long line) {
        refused_ = true;
        // The rows before it come first, so that a person sees the message in its place.
        writer_.Flush();
        if (line > 0) {
            std::fprintf(err_, "%s: line %lld: %s\n", kProgram, line, message.c_str());
        } else {
            std::fprintf(err_, "%s: %s\n", kProgram, message.c_str());
        }
    }

    Request request_;
    RangeTexts range_;
    std::string rangeText_; ///< "32 to 440.3 degF", with the values' decimal mark
    TableWriter writer_;
    std::FILE* err_;
    char decimalMark_;
    bool refused_ = false;
    long long refusedRun_ = 0;
    double runFirst_ = 0.0, runLast_ = 0.0;
};

// Standard input: one value per line; blank lines and lines starting with # skipped. Rows
// are written as the lines arrive: whatever was made is flushed before each wait for more.
bool ReadValueLines(Run& run, int input, std::FILE* err) {
    const int error = ReadLines(
        input,
        [&](const Line& line) {
            const std::string_view text = Trimmed(line.text);
            if (line.tooLong) {
                run.TakeTooLong(text, line.number);
            } else if (!text.empty() && text.front() != '#') {
                run.TakeText(text, line.number);
            }
        },
        [&] { run.Flush(); });
    if (error != 0) {
        std::fprintf(err, "%s: cannot read standard input: %s\n", kProgram, std::strerror(error));
        return false;
    }
    return true;
}

// The values into the run: those of --range, of the command line, or of standard input.
// False when standard input could not be read.
bool TakeValues(Run& run, const Settings& settings, const CommandLine& line, int input,
                std::FILE* err) {
    if (settings.steps) {
        for (long long i = 0; i < settings.steps->count; ++i) {
            run.TakeStep(settings.steps->At(i));
        }
        return true;
    }
    if (line.Has(OptionId::Values)) {
        for (const std::string& value : line.Values()) {
            run.TakeText(value);
        }
        return true;
    }
    return ReadValueLines(run, input, err);
}

// Read the command line, read the options, make a row of each value, write the table.
int Table(int argc, const char* const argv[], int input, std::FILE* out, std::FILE* err) {
    const ParsedCommandLine parsed = ParsedCommandLine::Of(argc, argv);
    switch (parsed.outcome) {
    case ParsedCommandLine::Outcome::Help:
        WriteOut(out, HelpText());
        return kEveryRow;
    case ParsedCommandLine::Outcome::Version:
        WriteOut(out, parsed.text + "\n");
        return kEveryRow;
    case ParsedCommandLine::Outcome::UsageError:
        return UsageError(err, parsed.text);
    case ParsedCommandLine::Outcome::Table:
        break;
    }
    std::string why;
    const std::optional<Settings> settings = ReadSettings(parsed.line, why);
    if (!settings) {
        return UsageError(err, why);
    }
    Run run(*settings, out, err);
    run.Begin();
    const bool readAll = TakeValues(run, *settings, parsed.line, input, err);
    const int status = run.End();
    return readAll ? status : kSomeRefused;
}

} // namespace

int RunTable(int argc, const char* const argv[], int input, std::FILE* out, std::FILE* err) {
    try {
        return Table(argc, argv, input, out, err);
    } catch (const WriteError& failure) {
        // The first failed write ends the run, as grep and coreutils end.
        std::fprintf(err, "%s: write error: %s\n", kProgram, std::strerror(failure.error));
        return kUsageError;
    }
}

} // namespace satsteam::table
