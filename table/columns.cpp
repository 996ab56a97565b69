#include "table/columns.hpp"

#include <vector>

namespace satsteam::table {

const std::array<GroupText, 8> kGroups = {{
    {Needs::Nothing,
     "The boiling temperature and the saturation pressure, and the fifteen properties of "
     "the saturated liquid (f) and vapour (g): specific volume and density, enthalpy and the "
     "latent heat of vaporisation, specific heat, viscosity, thermal conductivity and Prandtl "
     "number."},
    {Needs::Nothing,
     "Entropy, internal energy, isochoric heat capacity and speed of sound of the liquid and "
     "vapour, and the surface tension."},
    {Needs::Quality,
     "The dryness fraction and the wet mixture's specific volume, density and enthalpy."},
    {Needs::Quality, "The wet mixture's entropy and internal energy."},
    {Needs::Nothing,
     "The state of each pair of values: its temperature and pressure, its IF97 region (4 for a "
     "two-phase mixture) and phase (liquid, vapour, supercritical or two-phase), the dryness "
     "fraction, specific volume and density, enthalpy, entropy and internal energy, isobaric "
     "and isochoric heat capacity, speed of sound, viscosity, thermal conductivity and Prandtl "
     "number. A cell is empty where the state has no such quantity: x off the saturation "
     "dome (it is given on and under it only), cp, cv, w, mu, k and Pr of a two-phase "
     "mixture, and mu, k and Pr above 1173.15 K, where the transport equations end."},
    {Needs::CompareFromPressures, "The correlation's boiling point less the standard's, in K."},
    {Needs::CompareFromTemperatures,
     "The correlation's saturation pressure against the standard's, in %."},
    {Needs::Compare,
     "The correlation's deviation from the standard in each of its properties, in %."},
}};

namespace {

// The keys of the line are the engine's, each given once; the table's own are new to them.
// A state's make a table of their own, each key once in it.
constexpr bool KeysOnce() {
    constexpr Group kState[] = {Group::State};
    for (std::size_t a = 0; a < kColumns.size(); ++a) {
        const bool state = kColumns[a].group == Group::State;
        if (kColumns[a].key.empty() ||
            (state ? IndexOf(kColumns[a].key, kState) : IndexOf(kColumns[a].key)) != a) {
            return false;
        }
    }
    return true;
}
static_assert(KeysOnce());

// A table's columns come in the order of its groups, and each deviation compares a quantity
// that the correlations give.
constexpr bool InGroupOrder() {
    for (std::size_t c = 1; c < kColumns.size(); ++c) {
        if (kColumns[c].group < kColumns[c - 1].group) {
            return false;
        }
    }
    for (const Column& column : kColumns) {
        if (IsDeviation(column.group) && kColumns[column.line].group != Group::Line) {
            return false;
        }
    }
    return true;
}
static_assert(InGroupOrder());

const GroupText& TextOf(Group group) { return kGroups[static_cast<std::size_t>(group)]; }

// Joins `parts` as a list: "a, b, and c"; "a, and b".
std::string Listed(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            text += i + 1 == parts.size() ? ", and " : ", ";
        }
        text += parts[i];
    }
    return text;
}

// The keys of those of `groups` that need `needs`, blank-separated.
std::string KeysNeeding(std::span<const Group> groups, Needs needs) {
    std::string keys;
    for (const Group group : groups) {
        if (TextOf(group).needs == needs) {
            if (!keys.empty()) {
                keys += ' ';
            }
            keys += KeyList(group);
        }
    }
    return keys;
}

} // namespace

bool Holds(const TableKind& kind, Group group) { return WhyNot(kind, group).empty(); }

std::string WhyNot(const TableKind& kind, Group group) {
    switch (TextOf(group).needs) {
    case Needs::Nothing:
        return "";
    case Needs::Quality:
        return kind.quality ? "" : "a column of --quality";
    case Needs::Compare:
        return kind.compare ? "" : "a column of --compare";
    case Needs::CompareFromTemperatures:
        return !kind.compare   ? "a column of --compare"
               : kind.pressure ? "a column of --compare without --pressure"
                               : "";
    case Needs::CompareFromPressures:
        return !kind.compare    ? "a column of --compare"
               : !kind.pressure ? "a column of --compare with --pressure"
                                : "";
    }
    return "";
}

std::string KeyList(Group group) {
    std::string keys;
    for (const Column& column : kColumns) {
        if (column.group == group) {
            if (!keys.empty()) {
                keys += ' ';
            }
            keys += column.key;
        }
    }
    return keys;
}

std::string KeyClauses(std::span<const Group> groups) {
    std::vector<std::string> clauses;
    if (std::string keys = KeysNeeding(groups, Needs::Nothing); !keys.empty()) {
        clauses.push_back(std::move(keys));
    }
    if (const std::string keys = KeysNeeding(groups, Needs::Quality); !keys.empty()) {
        clauses.push_back("with --quality " + keys);
    }
    // "dP (dT with --pressure) dvf ...".
    std::vector<std::string> compared;
    if (std::string keys = KeysNeeding(groups, Needs::CompareFromTemperatures); !keys.empty()) {
        compared.push_back(std::move(keys));
    }
    if (const std::string keys = KeysNeeding(groups, Needs::CompareFromPressures); !keys.empty()) {
        compared.push_back("(" + keys + " with --pressure)");
    }
    if (std::string keys = KeysNeeding(groups, Needs::Compare); !keys.empty()) {
        compared.push_back(std::move(keys));
    }
    if (!compared.empty()) {
        std::string clause = "with --compare";
        for (const std::string& part : compared) {
            clause += ' ';
            clause += part;
        }
        clauses.push_back(std::move(clause));
    }
    return Listed(clauses);
}

std::string_view NeedsText(Group group) {
    switch (TextOf(group).needs) {
    case Needs::Nothing:
        break;
    case Needs::Quality:
        return "--quality";
    case Needs::Compare:
        return "--compare";
    case Needs::CompareFromTemperatures:
        return "--compare without --pressure";
    case Needs::CompareFromPressures:
        return "--compare with --pressure";
    }
    return "";
}

std::string_view UnitText(const Column& column, steam::UnitSystem system) {
    return steam::UnitText(column.quantity, system, steam::Spelling::Table);
}

} // namespace satsteam::table
