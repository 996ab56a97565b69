#include "table/table.hpp"

#include "engine/strict_number.hpp"
#include "table/command_line.hpp"
#include "table/input_lines.hpp"
#include "table/model.hpp"
#include "table/options.hpp"
#include "table/output.hpp"
#include "table/quoted_value.hpp"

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

using steam::ReadStrict;
using steam::StrictNumber;
using steam::Trimmed;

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
        const std::size_t index = IndexOf(key, model.groups);
        if (index == kColumns.size()) {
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
    /// The values of --range: one range, or of a model of pairs two, the grid of the first
    /// pair's values (the outer loop) and the second's.
    std::vector<Steps> steps;
};

// The names of a pair's quantities, from its word: "p" and "T" of "p,T".
std::array<std::string_view, 2> PairNames(Given given) {
    const std::string_view word = GivenWord(given);
    const std::size_t comma = word.find(',');
    return {word.substr(0, comma), word.substr(comma + 1)};
}

// The ranges of --range, each checked: the last one, or of a model of pairs the last two.
bool ReadRanges(const CommandLine& line, Settings& settings, std::string& why) {
    const Request& request = settings.request;
    const std::vector<std::string>& texts = line.Texts(OptionId::Range);
    const std::size_t count = request.model->Pairs() ? 2 : 1;
    if (texts.size() < count) {
        const std::array<std::string_view, 2> names = PairNames(request.given);
        why = "--range: with --given " + std::string(GivenWord(request.given)) + ", give one for " +
              std::string(names[0]) + " and then one for " + std::string(names[1]);
        return false;
    }
    double rows = 1.0;
    for (std::size_t axis = 0; axis < count; ++axis) {
        const std::optional<Steps> steps =
            ReadRange(texts[texts.size() - count + axis], settings.decimalMark, why);
        if (!steps) {
            return false;
        }
        // Values closer than the model's input can tell apart would repeat rows.
        if (steps->count > 1) {
            Request input = request;
            input.axis = axis;
            const std::optional<double> smallest =
                SmallestStep(input, steps->from, steps->At(steps->count - 1));
            if (smallest && steps->step < *smallest) {
                why = "--range: STEP " + DoubleText(steps->step, settings.decimalMark) +
                      " reads values as the same number; the smallest STEP that works here is " +
                      DoubleText(*smallest, settings.decimalMark);
                return false;
            }
        }
        rows *= static_cast<double>(steps->count);
        settings.steps.push_back(*steps);
    }
    if (!(rows <= kMostRows)) {
        why = "--range: more than 100000000 rows";
        return false;
    }
    return true;
}

// The options of `line` read, each checked in turn; nothing, with `why`, at the first that is
// wrong.
std::optional<Settings> ReadSettings(const CommandLine& line, std::string& why) {
    Settings settings;
    Request& request = settings.request;
    Layout& layout = settings.layout;
    const auto given = [&](OptionId id) { return line.Has(id); };
    const auto text = [&](OptionId id) -> const std::string& { return line.Text(id); };
    // --given implies the first model that takes it, and makes its model of pairs of it.
    const Model* named = Models().front();
    if (given(OptionId::Model)) {
        named = FindModel(text(OptionId::Model));
    } else if (given(OptionId::Given)) {
        named = *std::find_if(Models().begin(), Models().end(),
                              [](const Model* model) { return model->given != nullptr; });
    }
    request.model = given(OptionId::Given) && named->given != nullptr ? named->given : named;
    if (given(OptionId::Given)) {
        request.given = *FindWord(kGivenWords, text(OptionId::Given));
    }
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
        if (!request.pressure && !request.model->Pairs()) {
            why = "--pressure-unit: the values are pressures only with --pressure";
            return std::nullopt;
        }
        request.pressureUnit = *FindPressureUnit(text(OptionId::PressureUnit));
    }
    if (request.model->pressureInValuesUnit) {
        layout.pressureUnit = request.pressureUnit;
    }
    for (const Option& option : Options()) {
        if (!option.modelOption || !given(option.id)) {
            continue;
        }
        if (!named->Takes(*option.modelOption)) {
            why = LongName(option);
            why += ": ";
            why += option.onlyWith.empty() ? "taken only with" : option.onlyWith;
            why += ' ';
            why += ModelsTaking(option);
            return std::nullopt;
        }
        if (!request.model->Takes(*option.modelOption)) {
            why = std::string(LongName(option)) + ": not with --given";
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
        if (!ReadRanges(line, settings, why)) {
            return std::nullopt;
        }
    }
    if (request.model->Pairs() && line.Values().size() % 2 != 0) {
        const std::array<std::string_view, 2> names = PairNames(request.given);
        why = "--given " + std::string(GivenWord(request.given)) + ": " +
              std::to_string(line.Values().size()) + " values; give them in pairs, " +
              std::string(names[0]) + " then " + std::string(names[1]);
        return std::nullopt;
    }
    return settings;
}

// One table being written: every value goes through one of the Take functions.
class Run {
public:
    Run(const Settings& settings, std::FILE* out, std::FILE* err)
        : request_(settings.request),
          range_(request_.model->range ? request_.model->range(request_) : RangeTexts{}),
          rangeText_(WithMark(range_.Text(), settings.decimalMark)), writer_(settings.layout, out),
          err_(err), decimalMark_(settings.decimalMark) {}

    void Begin() { writer_.Begin(); }

    // A value's text, from the command line or from line `line` of standard input.
    void TakeText(std::string_view text, long long line = 0) {
        const std::optional<double> number = Number(text, line);
        if (!number) {
            return;
        }
        if (const std::optional<Row> row = request_.model->makeRow(request_, *number)) {
            writer_.Add(*row);
        } else {
            Refuse(Quoted(text) + ": outside the range " + rangeText_, line);
        }
    }

    // A pair's texts, from the command line or from line `line` of standard input; `shown` is
    // how a message quotes the pair.
    void TakePairTexts(std::string_view first, std::string_view second, std::string_view shown,
                       long long line = 0) {
        const std::optional<double> a = Number(first, line);
        const std::optional<double> b = a ? Number(second, line) : std::nullopt;
        if (!b) {
            return;
        }
        std::string why;
        if (const std::optional<Row> row = request_.model->makePairRow(request_, *a, *b, why)) {
            writer_.Add(*row);
        } else {
            Refuse(Quoted(shown) + ": " + why, line);
        }
    }

    void TakeNotAPair(std::string_view text, long long line) {
        Refuse(Quoted(text) + ": not two numbers parted by blanks, a tab or " +
                   (decimalMark_ == ',' ? "a semicolon" : "a comma"),
               line);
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
        CountRefused({value, 0.0});
    }

    // A pair of the grid of --range; as TakeStep, the run told with the reason of its first.
    void TakeGridPair(double first, double second) {
        if (const std::optional<Row> row =
                request_.model->makePairRow(request_, first, second, why_)) {
            EndRefusedRun();
            writer_.Add(*row);
            return;
        }
        if (refusedRun_ == 0) {
            runWhy_ = why_;
        }
        CountRefused({first, second});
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
    // The number of `text`, or nothing once it is refused.
    std::optional<double> Number(std::string_view text, long long line) {
        const StrictNumber number = ReadStrict(text, decimalMark_);
        if (number.kind == StrictNumber::Kind::NotANumber) {
            Refuse(Quoted(text) + ": not a decimal number", line);
        } else if (number.kind == StrictNumber::Kind::TooLarge) {
            Refuse(Quoted(text) + ": too large", line);
        } else {
            return number.value;
        }
        return std::nullopt;
    }

    using Value = std::array<double, 2>; // a value, or a pair

    void CountRefused(const Value& value) {
        if (refusedRun_ == 0) {
            runFirst_ = value;
        }
        runLast_ = value;
        ++refusedRun_;
    }

    std::string ValueText(const Value& value) const {
        return request_.model->Pairs()
                   ? DoubleText(value[0], decimalMark_) + " " + DoubleText(value[1], decimalMark_)
                   : DoubleText(value[0], decimalMark_);
    }

    void EndRefusedRun() {
        if (refusedRun_ == 0) {
            return;
        }
        const std::string values = refusedRun_ == 1
                                       ? ValueText(runFirst_)
                                       : ValueText(runFirst_) + " to " + ValueText(runLast_);
        if (request_.model->Pairs()) {
            Refuse("--range: " + values + ": " + std::to_string(refusedRun_) +
                       (refusedRun_ == 1 ? " pair" : " pairs") + " refused: " + runWhy_,
                   0);
        } else {
            Refuse("--range: " + values + " " + range_.unit + ": " + std::to_string(refusedRun_) +
                       (refusedRun_ == 1 ? " value" : " values") + " outside " + rangeText_,
                   0);
        }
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
    Value runFirst_{}, runLast_{};
    std::string why_;    ///< the reason of the pair last refused
    std::string runWhy_; ///< of the first pair of the run refused
};

// The two numbers of a line of pairs: parted by a comma (a semicolon under --decimal-comma),
// or by blanks or a tab; nothing where the line is not two such parts.
std::optional<std::array<std::string_view, 2>> PairOfLine(std::string_view text, char decimalMark) {
    const char separator = decimalMark == ',' ? ';' : ',';
    std::size_t end = text.find(separator);
    std::size_t start = end + 1;
    if (end == std::string_view::npos) {
        end = text.find_first_of(" \t");
        start = text.find_first_not_of(" \t", end);
    }
    if (end == std::string_view::npos || start == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view first = Trimmed(text.substr(0, end));
    const std::string_view second = Trimmed(text.substr(start));
    const std::string parts = std::string(" \t") + separator;
    if (first.empty() || second.empty() || second.find_first_of(parts) != std::string_view::npos) {
        return std::nullopt;
    }
    return std::array<std::string_view, 2>{first, second};
}

// Standard input: one value (or pair) per line; blank lines and lines starting with #
// skipped. Rows are written as the lines arrive: whatever was made is flushed before each
// wait for more.
bool ReadValueLines(Run& run, bool pairs, char decimalMark, int input, std::FILE* err) {
    const int error = ReadLines(
        input,
        [&](const Line& line) {
            const std::string_view text = Trimmed(line.text);
            if (line.tooLong) {
                run.TakeTooLong(text, line.number);
            } else if (text.empty() || text.front() == '#') {
                return;
            } else if (!pairs) {
                run.TakeText(text, line.number);
            } else if (const auto pair = PairOfLine(text, decimalMark)) {
                run.TakePairTexts((*pair)[0], (*pair)[1], text, line.number);
            } else {
                run.TakeNotAPair(text, line.number);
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
    const bool pairs = settings.request.model->Pairs();
    if (settings.steps.size() == 1) {
        for (long long i = 0; i < settings.steps[0].count; ++i) {
            run.TakeStep(settings.steps[0].At(i));
        }
        return true;
    }
    if (settings.steps.size() == 2) {
        const Steps& outer = settings.steps[0];
        const Steps& inner = settings.steps[1];
        for (long long i = 0; i < outer.count; ++i) {
            for (long long j = 0; j < inner.count; ++j) {
                run.TakeGridPair(outer.At(i), inner.At(j));
            }
        }
        return true;
    }
    if (line.Has(OptionId::Values)) {
        const std::vector<std::string>& values = line.Values();
        if (pairs) {
            for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
                run.TakePairTexts(values[i], values[i + 1], values[i] + " " + values[i + 1]);
            }
            return true;
        }
        for (const std::string& value : values) {
            run.TakeText(value);
        }
        return true;
    }
    return ReadValueLines(run, pairs, settings.decimalMark, input, err);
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
