// satsteam._engine: the engine for Python, behind the fronts satsteam.if97 and
// satsteam.correlation, which give it their signatures and docstrings.
//
// Each function takes Python numbers or arrays. Numbers give one result of Python floats and
// ints, computed at once; arrays are broadcast against each other, cast to float64, and every
// element is computed here in one pass with the GIL released, each quantity written into an
// array of the broadcast shape allocated beforehand. A result is a struct sequence (as
// os.stat_result): named, read-only fields, picklable, cheap to make for a single state.
#include "engine/calculate.hpp"
#include "engine/if97.hpp"
#include "engine/if97_state.hpp"
#include "engine/line_quantities.hpp"
#include "engine/state_quantities.hpp"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace py = pybind11;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// What an element the engine refuses gets with errors="nan", besides NaN in every float.
constexpr std::uint8_t kRefusedRegion = 0;
constexpr std::uint8_t kRefusedPhase = 255;

// What becomes of an element the engine refuses by throwing EngineError: Raise turns it into a
// ValueError and gives no result at all, while Nan fills that element with the model's refused
// values and goes on. Other exceptions pass through under either setting.
enum class Errors { Raise, Nan };

// The type is checked before the cast because pybind11 would also turn bytes into a std::string. A
// value that is not a str is a TypeError, an unknown word a ValueError.
Errors ReadErrors(py::handle errors) {
    if (!PyUnicode_Check(errors.ptr())) {
        throw py::type_error("errors must be \"raise\" or \"nan\"");
    }
    const auto text = errors.cast<std::string>();
    if (text == "raise") {
        return Errors::Raise;
    }
    if (text == "nan") {
        return Errors::Nan;
    }
    throw py::value_error("errors must be \"raise\" or \"nan\", not \"" + text + "\"");
}

// Python spells the pressure p, as IAPWS does; the table's key is P.
const char* PythonName(std::string_view key) { return key == "P" ? "p" : key.data(); }

// ---------------------------------------------------------------------------------------
// The models: what one function computes at an element, and its result's fields with their
// types and the values a refused element gets. Field<q> is a template so that the loop over
// the fields unrolls, each field written straight into its array.

template <class Model, std::size_t q> using FieldType = typename Model::template Type<q>;

// Both positions are found by key at compile time, so the special cases for region and phase
// follow the quantity table if its order changes.
constexpr std::size_t kRegion = steam::StateQuantityIndex("region");
constexpr std::size_t kPhase = steam::StateQuantityIndex("phase");

// One pair of inputs and its solver. The order matters: solve takes the value of `first` as its
// first argument and that of `second` as its second, whatever order the keywords come in.
struct StatePair {
    const char* first;
    const char* second;
    steam::if97::State (*solve)(double, double);
};

// This table drives both the matching of keywords in state() and the exported STATE_PAIRS. A new
// pair needs its names among kStateKeywords, or it can never match; the text of state()'s
// TypeError lists the pairs separately.
constexpr StatePair kStatePairs[] = {
    {"p", "T", steam::if97::StateAtPressureTemperature},
    {"p", "h", steam::if97::StateAtPressureEnthalpy},
    {"p", "s", steam::if97::StateAtPressureEntropy},
    {"h", "s", steam::if97::StateAtEnthalpyEntropy},
    {"T", "x", steam::if97::StateAtTemperatureQuality},
    {"p", "x", steam::if97::StateAtPressureQuality},
};

// The keywords of if97.state, in the order the front passes them.
constexpr std::array<const char*, 5> kStateKeywords = {"p", "T", "h", "s", "x"};

// Region and phase are bytes, the other fields doubles. Type<q> fixes the array's dtype, the kind
// of Python number and the type of the refused value together, so the scalar and the array path
// agree.
struct StateModel {
    static constexpr std::size_t kInputs = 2;
    static constexpr std::size_t kFields = steam::kStateQuantities.size();
    using Result = steam::if97::State;
    template <std::size_t q> using Type =
        std::conditional_t<q == kRegion || q == kPhase, std::uint8_t, double>;

    // The table's accessor reads the quantity from the solved state, and the cast brings region
    // and phase down to their byte.
    template <std::size_t q> static Type<q> Field(const Result& state) {
        return static_cast<Type<q>>(steam::kStateQuantities[q].of(state));
    }
    template <std::size_t q> static Type<q> Refused() {
        if constexpr (q == kRegion) {
            return kRefusedRegion;
        } else if constexpr (q == kPhase) {
            return kRefusedPhase;
        } else {
            return kNaN;
        }
    }

    // The inputs arrive in the pair's own order, as state() sorted them. A state outside the
    // solver's domain is reported by an EngineError, which the driver turns into an exception or
    // refused values.
    Result operator()(const double* in) const { return pair->solve(in[0], in[1]); }
    // Points into kStatePairs, which lives as long as the process, so the model may be copied
    // freely.
    const StatePair* pair;
};

// The saturation line needs one input, and `solve` decides whether that is a temperature or a
// pressure. The driver does not know which; it is told the name only for its error messages.
struct LineModel {
    static constexpr std::size_t kInputs = 1;
    static constexpr std::size_t kFields = steam::kLineQuantities.size();
    using Result = steam::if97::SaturatedState;
    template <std::size_t> using Type = double;

    template <std::size_t q> static double Field(const Result& state) {
        return steam::StandardValue(state, nullptr, steam::kLineQuantities[q].standard);
    }
    template <std::size_t> static double Refused() { return kNaN; }

    Result operator()(const double* in) const { return solve(in[0]); }
    Result (*solve)(double);
};

// The correlations' fields: the line's T and P, the fifteen properties, then in_range.
constexpr std::size_t kCalculationFields = steam::kFirstStandardOnly + 1;
// in_range takes the index just after the last quantity the correlations share with the line
// table. Fields 0 to kInRange - 1 therefore have the same index here as in kLineQuantities, which
// Field and MakeCalculationType rely on.
constexpr std::size_t kInRange = steam::kFirstStandardOnly;

std::string ShortestText(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return {text, end};
}

// Unlike the other two models, this one carries settings: `kind`, `scale` and `system` are fixed
// for a whole call, and the input array supplies the entries. Field is therefore not static, since
// the shown temperature depends on the system.
struct CalculationModel {
    static constexpr std::size_t kInputs = 1;
    static constexpr std::size_t kFields = kCalculationFields;
    using Result = steam::Calculation;
    template <std::size_t q> using Type = std::conditional_t<q == kInRange, bool, double>;

    template <std::size_t q> Type<q> Field(const Result& c) const {
        // For in_range the index falls back to 0 merely to give the reference something to bind
        // to; the first branch below returns without using it.
        constexpr const steam::LineQuantity& line = steam::kLineQuantities[q < kInRange ? q : 0];
        if constexpr (q == kInRange) {
            return c.inRange;
        } else if constexpr (line.correlation != nullptr) {
            // A quantity with a correlation member is read through that pointer. The two without
            // one are the line's temperature and pressure, told apart by their quantity in the
            // branches that follow.
            return c.props.*line.correlation;
        } else if constexpr (line.quantity == steam::Quantity::Temperature) {
            return steam::ShownTemperature(c.tempF, system);
        } else {
            return c.pressure;
        }
    }
    template <std::size_t q> static Type<q> Refused() {
        if constexpr (q == kInRange) {
            return false;
        } else {
            return kNaN;
        }
    }

    // Calculate reports an entry out of range by a flag, not by throwing. Throwing here puts it on
    // the same path as a refusal by IF97, so in_range is true in a computed result and false in an
    // element filled in with errors="nan".
    Result operator()(const double* in) const {
        const steam::Calculation c = steam::Calculate(EntryOf(in[0]), system);
        if (!c.inRange) {
            throw steam::EngineError(OutOfRange(in[0]));
        }
        return c;
    }

    // The value as satsteam-table reads it: a temperature in deg K or deg R as the window
    // reads it (C + 273, F + 460) in FPS and MKS, exactly in SI; a pressure in the system's
    // own unit, psia / 14.7 in MKS, kPa in SI (converted exactly to psia).
    steam::Entry EntryOf(double value) const {
        using Kind = steam::Entry::Kind;
        using steam::TempScale;
        using steam::UnitSystem;
        if (kind == Kind::Temperature) {
            // The window's rounded offsets would shift an SI result, so deg K and deg R are
            // converted here and handed over as deg F. For 300 K the exact way gives 26.85 deg C
            // or 80.33 deg F; the window's way gives 27 deg C or 80.6 deg F.
            if (system == UnitSystem::SI &&
                (scale == TempScale::DegK || scale == TempScale::DegR)) {
                return {kind, steam::DegFOf(value, scale), TempScale::DegF, UnitSystem::FPS};
            }
            // The scale is passed on and the conversion left to the engine. This serves deg F and
            // deg C in every system, and deg K and deg R in FPS and MKS.
            return {kind, value, scale, UnitSystem::FPS};
        }
        // The correlations have no SI of their own, so kPa goes in as psia: 101.325 kPa becomes
        // about 14.696 psia. The result is still shown in SI, because Calculate gets `system`
        // separately.
        if (system == UnitSystem::SI) {
            return {kind, steam::PsiaOf(value, steam::PressureUnit::Kpa), TempScale::DegF,
                    UnitSystem::FPS};
        }
        // Here the system is FPS or MKS, and the entry keeps it so that the engine reads the
        // number in that system's own pressure unit.
        return {kind, value, TempScale::DegF, system};
    }

    // The message repeats the value in the unit it was entered in, but the limits have units of
    // their own: deg F for any temperature scale, and psia for a pressure in kPa as well as in
    // psia. MKS has its own pair of limits.
    std::string OutOfRange(double value) const {
        const std::string read = ShortestText(value);
        if (kind == steam::Entry::Kind::Temperature) {
            return "T = " + read + " " + steam::ScaleText(scale) +
                   " lies outside the correlations' range, " + ShortestText(steam::kMinTempF) +
                   " to " + ShortestText(steam::kMaxTempF) + " degF";
        }
        const bool mks = system == steam::UnitSystem::MKS;
        return "p = " + read + " " + steam::UnitText(steam::Quantity::Pressure, system) +
               " lies outside the correlations' range, " +
               ShortestText(mks ? steam::kMinMks : steam::kMinPsia) + " to " +
               ShortestText(mks ? steam::kMaxMks : steam::kMaxPsia) +
               (mks ? " kgf/cm2 (psia / 14.7)" : " psia");
    }

    steam::Entry::Kind kind;
    // Read for temperature entries alone; a pressure entry ignores it.
    steam::TempScale scale;
    steam::UnitSystem system;
};

// ---------------------------------------------------------------------------------------
// Result types.

struct FieldText {
    const char* name;
    std::string doc;
};

// A struct sequence type named `name` ("satsteam.if97.State": its module and name) with the
// fields given. Its names and docs are kept for as long as the process runs, as the type is.
py::object MakeResultType(const char* name, const char* doc, std::vector<FieldText> fields) {
    // The field descriptions point into the strings of `fields`, so the two vectors are kept
    // together and share one lifetime.
    struct Kept {
        std::vector<FieldText> fields;
        std::vector<PyStructSequence_Field> described;
    };
    auto* kept = new Kept{std::move(fields), {}}; // lives as long as the type: to the end
    // c_str() points into the kept strings, so kept->fields must not grow or change once this loop
    // has run.
    for (const FieldText& field : kept->fields) {
        kept->described.push_back({field.name, field.doc.c_str()});
    }
    // The C API finds the end of the field list by an entry with a null name; without it the list
    // would be read past its end.
    kept->described.push_back({nullptr, nullptr});
    // The last member is the number of fields visible when the result is used as a tuple. Giving
    // the full count makes every field reachable both by index and by name.
    PyStructSequence_Desc desc{name, doc, kept->described.data(),
                               static_cast<int>(kept->fields.size())};
    PyTypeObject* type = PyStructSequence_NewType(&desc);
    if (type == nullptr) {
        throw py::error_already_set();
    }
    return py::reinterpret_steal<py::object>(reinterpret_cast<PyObject*>(type));
}

// Gives for instance "p [MPa]" for the key P, with the unit taken from the same table that defines
// the standard's units.
std::string InStandardUnit(std::string_view key, steam::Quantity quantity) {
    return std::string(PythonName(key)) + " [" + steam::StandardUnitText(quantity) + "]";
}

py::object MakeStateType() {
    std::vector<FieldText> fields;
    for (std::size_t q = 0; q < steam::kStateQuantities.size(); ++q) {
        const steam::StateQuantity& quantity = steam::kStateQuantities[q];
        std::string doc = InStandardUnit(quantity.key, quantity.quantity);
        // Region and phase are codes without a unit, so their text replaces the one built above.
        // It includes the refused value, taken from the constants so that the docs cannot drift
        // from what is written.
        if (q == kRegion) {
            doc = "IF97 region 1 ... 5, 4 for a two-phase mixture; " +
                  std::to_string(kRefusedRegion) + " where refused";
        } else if (q == kPhase) {
            doc = "phase, an index into satsteam.PHASES; " + std::to_string(kRefusedPhase) +
                  " where refused";
        }
        fields.push_back({PythonName(quantity.key), std::move(doc)});
    }
    // pickle looks a type up by the module and name given here, so satsteam.if97 has to expose
    // this type as State for results to be unpickled. The same holds for the other two types under
    // their own names.
    return MakeResultType("satsteam.if97.State",
                          "A state of IAPWS-IF97's domain; NaN where a quantity is not given.",
                          std::move(fields));
}

py::object MakeLineType() {
    std::vector<FieldText> fields;
    for (const steam::LineQuantity& quantity : steam::kLineQuantities) {
        fields.push_back(
            {PythonName(quantity.key), InStandardUnit(quantity.key, quantity.quantity)});
    }
    return MakeResultType("satsteam.if97.SaturatedState",
                          "A state on IAPWS-IF97's saturation line: f the liquid, g the vapour.",
                          std::move(fields));
}

py::object MakeCalculationType() {
    using steam::UnitSystem;
    std::vector<FieldText> fields;
    for (std::size_t q = 0; q < kInRange; ++q) {
        const steam::LineQuantity& line = steam::kLineQuantities[q];
        std::string units;
        for (const UnitSystem system : {UnitSystem::FPS, UnitSystem::MKS, UnitSystem::SI}) {
            // Puts a separator before each unit but the first. A temperature gives "degF | degC |
            // degC", since SI results are shown in deg C as well.
            units += units.empty() ? "" : " | ";
            units += line.quantity == steam::Quantity::Temperature
                         ? steam::ScaleText(steam::ShownScale(system))
                         : steam::UnitText(line.quantity, system);
        }
        fields.push_back({PythonName(line.key),
                          std::string(PythonName(line.key)) + " [" + units + "] (FPS | MKS | SI)"});
    }
    fields.push_back({"in_range", "whether the entry lies in the correlations' range"});
    return MakeResultType("satsteam.correlation.Calculation",
                          "The main window's results of one entry, each the single it shows.",
                          std::move(fields));
}

// ---------------------------------------------------------------------------------------
// The driver, one for every model.

py::object ToPython(double value) { return py::float_(value); }
// The overload is chosen by the model's Type<q>: a byte becomes a Python int and a bool a Python
// bool, where a single conversion from double would make floats of both.
py::object ToPython(std::uint8_t value) { return py::int_(value); }
py::object ToPython(bool value) { return py::bool_(value); }

// A Python float or int (not a bool): read at once, without an array.
bool IsPlainNumber(py::handle value) {
    // bool is a subclass of int in Python, hence the explicit exclusion. numpy.float64 is a
    // subclass of float and so takes this quick way; other NumPy scalars go through RealArray.
    return PyFloat_Check(value.ptr()) || (PyLong_Check(value.ptr()) && !PyBool_Check(value.ptr()));
}

// Turns an input into a float64 array, or throws a TypeError that names the argument. Evaluate
// calls it for every input as soon as one of them is not a plain number, so a plain number beside
// an array becomes a 0-d array and is broadcast.
py::array RealArray(py::handle value, const char* name) {
    if (PyBool_Check(value.ptr())) {
        throw py::type_error(std::string(name) + " must be a real number or array, not bool");
    }
    // ensure() returns an empty handle and clears Python's error when the conversion fails, so the
    // test below has to raise an error of its own.
    py::array converted = py::array::ensure(value);
    if (!converted) {
        throw py::type_error(std::string(name) + " must be a real number or array");
    }
    const char kind = converted.dtype().kind();
    // Only floats and signed or unsigned integers pass. The check must come before the forced
    // cast, which would otherwise take a complex array and drop its imaginary part, or parse
    // strings as numbers.
    if (kind != 'f' && kind != 'i' && kind != 'u') {
        throw py::type_error(std::string(name) + " must be a real number or array, not " +
                             py::str(converted.dtype()).cast<std::string>());
    }
    return py::array_t<double, py::array::forcecast>::ensure(converted);
}

template <class Model, std::size_t... q>
py::object ScalarResult(const Model& model, py::handle type, const double* in, Errors errors,
                        std::index_sequence<q...>) {
    // The new struct sequence has empty slots. PyStructSequence_SetItem takes over the reference
    // it is given, which is why each value is released into it.
    py::object result = py::reinterpret_steal<py::object>(
        PyStructSequence_New(reinterpret_cast<PyTypeObject*>(type.ptr())));
    if (!result) {
        throw py::error_already_set();
    }
    try {
        // The model refuses before any field is set, so the handler below fills slots that are
        // still empty and no reference is lost.
        const typename Model::Result computed = model(in);
        (PyStructSequence_SetItem(result.ptr(), q,
                                  ToPython(model.template Field<q>(computed)).release().ptr()),
         ...);
    } catch (const steam::EngineError& refused) {
        if (errors == Errors::Raise) {
            throw py::value_error(refused.what());
        }
        (PyStructSequence_SetItem(result.ptr(), q,
                                  ToPython(Model::template Refused<q>()).release().ptr()),
         ...);
    }
    return result;
}

// The index of the flat element `flat` in an array of `shape`, as Python writes it: (2, 0).
std::string IndexText(std::size_t flat, const std::vector<py::ssize_t>& shape) {
    py::tuple index(shape.size());
    // Peels off the last dimension first, as the elements are counted in C order. Flat 5 in shape
    // (2, 3) gives 5 % 3 = 2, then 5 / 3 = 1 and 1 % 2 = 1, so (1, 2). A 0-d array gives "()".
    for (std::size_t d = shape.size(); d-- > 0;) {
        index[d] = py::int_(static_cast<py::ssize_t>(flat) % shape[d]);
        flat /= static_cast<std::size_t>(shape[d]);
    }
    return py::repr(index).cast<std::string>();
}

template <class Model, std::size_t... q>
py::object ArrayResult(const Model& model, py::handle type,
                       const std::array<py::array, Model::kInputs>& inputs, Errors errors,
                       std::index_sequence<q...>) {
    constexpr std::size_t kInputs = Model::kInputs;
    // Views of the broadcast shape, a zero stride where an input is repeated.
    py::tuple arrays(kInputs);
    for (std::size_t k = 0; k < kInputs; ++k) {
        arrays[k] = inputs[k];
    }
    // NumPy does the broadcasting and raises its own error where shapes do not fit. Shapes (3, 1)
    // and (4,) both become (3, 4), the first with a stride of 0 along the last dimension, so
    // nothing is copied.
    py::sequence broadcast = py::module_::import("numpy").attr("broadcast_arrays")(*arrays);
    std::array<py::array, kInputs> views;
    for (std::size_t k = 0; k < kInputs; ++k) {
        views[k] = broadcast[k].cast<py::array>();
    }
    // Any view would do, as they all have the broadcast shape by now.
    const std::vector<py::ssize_t> shape(views[0].shape(), views[0].shape() + views[0].ndim());
    const std::size_t dims = shape.size();
    const auto size = static_cast<std::size_t>(views[0].size());

    // One fresh array per field, each with the dtype of its Type<q>. They are contiguous in C
    // order, so the flat index i below addresses the same element in every one of them.
    std::tuple<py::array_t<FieldType<Model, q>>...> outputs{
        py::array_t<FieldType<Model, q>>(shape)...};
    // Raw pointers are taken while the GIL is still held, because the loop below must not touch
    // Python objects.
    std::tuple<FieldType<Model, q>*...> out{std::get<q>(outputs).mutable_data()...};
    std::array<const char*, kInputs> base;
    std::array<std::vector<py::ssize_t>, kInputs> strides;
    for (std::size_t k = 0; k < kInputs; ++k) {
        // NumPy's strides count bytes, not elements, so the addresses are worked out on char
        // pointers and cast to double just before reading.
        base[k] = static_cast<const char*>(views[k].data());
        strides[k].assign(views[k].strides(), views[k].strides() + dims);
    }

    // `size` stands for "nothing refused", being one past the last flat index. For an empty result
    // both are 0: the loop does not run and no error is thrown.
    std::size_t refusedAt = size;
    std::string refusal;
    {
        // The GIL is taken back when this scope ends, also when an exception leaves it. Within it
        // a refusal is kept as plain C++ data, an index and a text, and the Python error is raised
        // afterwards.
        py::gil_scoped_release unlocked;
        // The last dimension is walked by its strides, the outer ones by a counter.
        const std::size_t inner = dims == 0 ? 1 : static_cast<std::size_t>(shape[dims - 1]);
        std::vector<py::ssize_t> counter(dims, 0);
        // Each turn computes one run along the last dimension. A last dimension of 0 makes `inner`
        // 0, but then `size` is 0 too, so the loop cannot spin in place.
        for (std::size_t start = 0; start < size && refusedAt == size; start += inner) {
            std::array<const char*, kInputs> at;
            for (std::size_t k = 0; k < kInputs; ++k) {
                at[k] = base[k];
                for (std::size_t d = 0; d + 1 < dims; ++d) {
                    // Moves to the start of this run by the outer dimensions; the last one is left
                    // to the loop over j.
                    at[k] += counter[d] * strides[k][d];
                }
            }
            for (std::size_t j = 0; j < inner; ++j) {
                const std::size_t i = start + j;
                double in[kInputs];
                for (std::size_t k = 0; k < kInputs; ++k) {
                    // A 0-d array has no strides to look up, hence the test of dims; its single
                    // element sits at offset 0.
                    in[k] = *reinterpret_cast<const double*>(
                        at[k] + static_cast<py::ssize_t>(j) * (dims ? strides[k][dims - 1] : 0));
                }
                try {
                    const typename Model::Result computed = model(in);
                    ((std::get<q>(out)[i] = model.template Field<q>(computed)), ...);
                } catch (const steam::EngineError& refused) {
                    if (errors == Errors::Raise) {
                        // The break leaves the inner loop and the changed refusedAt ends the outer
                        // one. Elements are visited in C order, so the index reported is that of
                        // the first one refused.
                        refusedAt = i;
                        refusal = refused.what();
                        break;
                    }
                    ((std::get<q>(out)[i] = Model::template Refused<q>()), ...);
                }
            }
            // Advances the outer dimensions like an odometer, the last of them fastest. In shape
            // (2, 3, 4) the counter runs over the first two: after (0, 2) the second reaches 3,
            // goes back to 0 and carries, giving (1, 0).
            for (std::size_t d = dims >= 1 ? dims - 1 : 0; d-- > 0;) {
                if (++counter[d] < shape[d]) {
                    break;
                }
                counter[d] = 0;
            }
        }
    }
    if (refusedAt != size) {
        // The index is written in the broadcast shape, which may differ from the shape of each
        // input.
        throw py::value_error("at index " + IndexText(refusedAt, shape) + ": " + refusal);
    }

    py::object result = py::reinterpret_steal<py::object>(
        PyStructSequence_New(reinterpret_cast<PyTypeObject*>(type.ptr())));
    if (!result) {
        throw py::error_already_set();
    }
    (PyStructSequence_SetItem(result.ptr(), q, std::get<q>(outputs).release().ptr()), ...);
    return result;
}

// Numbers give numbers; where any input is an ndarray (a 0-d one too) or a sequence, arrays.
template <class Model> py::object Evaluate(const Model& model, py::handle type,
                                           const std::array<py::handle, Model::kInputs>& values,
                                           const std::array<const char*, Model::kInputs>& names,
                                           Errors errors) {
    // Passed as a tag, so that the functions called can deduce the indices q... of the fields from
    // its type.
    constexpr auto kFields = std::make_index_sequence<Model::kFields>();
    double in[Model::kInputs];
    bool plain = true;
    // Stops at the first input that is not a plain number. `in` may then be partly filled, but it
    // is written afresh before it is used again.
    for (std::size_t k = 0; k < Model::kInputs && plain; ++k) {
        plain = IsPlainNumber(values[k]);
        if (plain) {
            in[k] = PyFloat_AsDouble(values[k].ptr()); // an int too large for a double fails
            // -1.0 is both a legitimate value and PyFloat_AsDouble's sign of failure, so the error
            // indicator decides.
            if (in[k] == -1.0 && PyErr_Occurred()) {
                throw py::error_already_set();
            }
        }
    }
    if (plain) {
        return ScalarResult(model, type, in, errors, kFields);
    }
    std::array<py::array, Model::kInputs> arrays;
    bool anyArray = false;
    for (std::size_t k = 0; k < Model::kInputs; ++k) {
        arrays[k] = RealArray(values[k], names[k]);
        // A list is recognised by its dimensions after conversion. A 0-d ndarray has none, so the
        // original object is tested as well; otherwise it would be taken for a NumPy scalar and
        // give plain numbers.
        anyArray = anyArray || py::isinstance<py::array>(values[k]) || arrays[k].ndim() > 0;
    }
    if (!anyArray) {
        // NumPy scalars, which are numbers too.
        for (std::size_t k = 0; k < Model::kInputs; ++k) {
            // RealArray has already cast the data to float64, so a 0-d array holds exactly one
            // double to read.
            in[k] = *static_cast<const double*>(arrays[k].data());
        }
        return ScalarResult(model, type, in, errors, kFields);
    }
    return ArrayResult(model, type, arrays, errors, kFields);
}

} // namespace

PYBIND11_MODULE(_engine, module) {
    module.doc() = "The satsteam engine, as satsteam.if97 and satsteam.correlation call it.";

    py::object stateType = MakeStateType();
    py::object lineType = MakeLineType();
    py::object calculationType = MakeCalculationType();
    module.attr("State") = stateType;
    module.attr("SaturatedState") = lineType;
    module.attr("Calculation") = calculationType;

    py::list phases;
    // The words are appended in index order, so a state's phase number picks its own word from
    // PHASES.
    for (std::size_t phase = 0; phase < steam::kStatePhases; ++phase) {
        phases.append(py::str(std::string(steam::StatePhaseWord(phase))));
    }
    module.attr("PHASES") = py::tuple(phases);
    module.attr("REFUSED_PHASE") = kRefusedPhase;

    py::list pairs;
    for (const StatePair& pair : kStatePairs) {
        pairs.append(py::make_tuple(pair.first, pair.second));
    }
    module.attr("STATE_PAIRS") = py::tuple(pairs);

    module.def(
        "state",
        [stateType](py::handle p, py::handle T, py::handle h, py::handle s, py::handle x,
                    py::handle errors) {
            // The order must be that of kStateKeywords, since the loop below pairs the two arrays
            // by index.
            const std::array<py::handle, 5> given = {p, T, h, s, x};
            for (const StatePair& pair : kStatePairs) {
                std::array<py::handle, 2> values;
                std::size_t matched = 0, count = 0;
                for (std::size_t k = 0; k < given.size(); ++k) {
                    if (given[k].is_none()) {
                        continue;
                    }
                    // `count` takes in every keyword given, `matched` those belonging to this
                    // pair. Both must be 2: with p, T and x given, the pair (p, T) matches twice
                    // but the count is 3, so the call is rejected instead of ignoring x.
                    ++count;
                    const std::string_view name = kStateKeywords[k];
                    if (name == pair.first) {
                        values[0] = given[k];
                        ++matched;
                    } else if (name == pair.second) {
                        values[1] = given[k];
                        ++matched;
                    }
                }
                if (matched == 2 && count == 2) {
                    // `errors` is read only once a pair has matched, so a wrong set of keywords is
                    // reported ahead of a wrong `errors`.
                    return Evaluate(StateModel{&pair}, stateType, values, {pair.first, pair.second},
                                    ReadErrors(errors));
                }
            }
            throw py::type_error("state() takes one of the pairs (p, T), (p, h), (p, s), "
                                 "(h, s), (T, x) or (p, x) by keyword");
        },
        "The state at one of the pairs of STATE_PAIRS; a keyword not given is None.");

    module.def(
        "saturated",
        [lineType](py::handle T, py::handle p, py::handle errors) {
            // The two are equal when both or neither of T and p are given, and either case is an
            // error.
            if (T.is_none() == p.is_none()) {
                throw py::type_error("saturated() takes either T or p by keyword");
            }
            const bool byTemperature = !T.is_none();
            const LineModel model{byTemperature ? steam::if97::SaturatedAtTemperature
                                                : steam::if97::SaturatedAtPressure};
            return Evaluate(model, lineType, {byTemperature ? T : p}, {byTemperature ? "T" : "p"},
                            ReadErrors(errors));
        },
        "IAPWS-IF97's saturated state at T [K] or p [MPa].");

    module.def(
        "calculate",
        [calculationType](py::handle T, py::handle p, py::handle units, py::handle scale,
                          py::handle errors) {
            if (T.is_none() == p.is_none()) {
                throw py::type_error("saturated() takes either T or p by keyword");
            }
            if (!PyUnicode_Check(units.ptr()) || !PyUnicode_Check(scale.ptr())) {
                throw py::type_error("units and scale must be str");
            }
            const auto unitsText = units.cast<std::string>();
            const auto scaleText = scale.cast<std::string>();
            using steam::TempScale;
            using steam::UnitSystem;
            // `kind` starts zeroed and is set further down, once the units and the scale have been
            // read.
            CalculationModel model{};
            if (unitsText == "FPS") {
                model.system = UnitSystem::FPS;
            } else if (unitsText == "MKS") {
                model.system = UnitSystem::MKS;
            } else if (unitsText == "SI") {
                model.system = UnitSystem::SI;
            } else {
                throw py::value_error("units must be \"FPS\", \"MKS\" or \"SI\", not \"" +
                                      unitsText + "\"");
            }
            // The scale is checked for a pressure entry too, although it has no effect there, so
            // an unknown letter is an error in either case.
            if (scaleText == "F") {
                model.scale = TempScale::DegF;
            } else if (scaleText == "C") {
                model.scale = TempScale::DegC;
            } else if (scaleText == "K") {
                model.scale = TempScale::DegK;
            } else if (scaleText == "R") {
                model.scale = TempScale::DegR;
            } else {
                throw py::value_error("scale must be \"F\", \"C\", \"K\" or \"R\", not \"" +
                                      scaleText + "\"");
            }
            const bool byTemperature = !T.is_none();
            model.kind =
                byTemperature ? steam::Entry::Kind::Temperature : steam::Entry::Kind::Pressure;
            return Evaluate(model, calculationType, {byTemperature ? T : p},
                            {byTemperature ? "T" : "p"}, ReadErrors(errors));
        },
        "The main window's results at T in `scale` or p in the pressure unit of `units`.");
}
