#include "search/search_table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace search {
namespace {

// The chart's own spellings "Flourine", "Clorine", "Yitrium" and "Barkelium" stay accepted for
// those who learnt them; the usual spellings of the same four elements follow them on the next
// line.
// clang-format off
constexpr std::array kTable = std::to_array<SearchEntry>({
    // Main block, row by row.
    {"h", 1}, {"H", 1}, {"Hydrogen", 1}, {"hydrogen", 1},
    {"He", 2}, {"he", 2}, {"Helium", 2}, {"helium", 2},
    {"li", 3}, {"Li", 3}, {"lithium", 3}, {"Lithium", 3},
    {"be", 4}, {"Be", 4}, {"beryllium", 4}, {"Beryllium", 4},
    {"B", 5}, {"b", 5}, {"Boron", 5}, {"boron", 5},
    {"c", 6}, {"C", 6}, {"carbon", 6}, {"Carbon", 6},
    {"N", 7}, {"n", 7}, {"Nitrogen", 7}, {"nitrogen", 7},
    {"o", 8}, {"O", 8}, {"oxygen", 8}, {"Oxygen", 8},
    {"F", 9}, {"f", 9}, {"Flourine", 9}, {"flourine", 9},
    {"Fluorine", 9}, {"fluorine", 9},
    {"ne", 10}, {"Ne", 10}, {"neon", 10}, {"Neon", 10},
    {"na", 11}, {"Na", 11}, {"Sodium", 11}, {"sodium", 11},
    {"mg", 12}, {"Mg", 12}, {"magnesium", 12}, {"Magnesium", 12},
    {"al", 13}, {"Al", 13}, {"aluminium", 13}, {"Aluminium", 13},
    {"si", 14}, {"Si", 14}, {"silicon", 14}, {"Silicon", 14},
    {"P", 15}, {"p", 15}, {"Phosphorus", 15}, {"phosphorus", 15},
    {"s", 16}, {"S", 16}, {"sulphur", 16}, {"Sulphur", 16},
    {"Cl", 17}, {"cl", 17}, {"Clorine", 17}, {"clorine", 17},
    {"Chlorine", 17}, {"chlorine", 17},
    {"ar", 18}, {"Ar", 18}, {"argon", 18}, {"Argon", 18},
    {"K", 19}, {"k", 19}, {"potassium", 19}, {"Potassium", 19},
    {"ca", 20}, {"Ca", 20}, {"calcium", 20}, {"Calcium", 20},
    {"Sc", 21}, {"sc", 21}, {"Scandium", 21}, {"scandium", 21},
    {"ti", 22}, {"Ti", 22}, {"titanium", 22}, {"Titanium", 22},
    {"v", 23}, {"V", 23}, {"vanadium", 23}, {"Vanadium", 23},
    {"Cr", 24}, {"cr", 24}, {"Chromium", 24}, {"chromium", 24},
    {"Mn", 25}, {"mn", 25}, {"Manganese", 25}, {"manganese", 25},
    {"Fe", 26}, {"fe", 26}, {"Iron", 26}, {"iron", 26},
    {"co", 27}, {"Co", 27}, {"cobalt", 27}, {"Cobalt", 27},
    {"ni", 28}, {"Ni", 28}, {"nickel", 28}, {"Nickel", 28},
    {"cu", 29}, {"Cu", 29}, {"copper", 29}, {"Copper", 29},
    {"Zn", 30}, {"zn", 30}, {"Zinc", 30}, {"zinc", 30},
    {"ga", 31}, {"Ga", 31}, {"gallium", 31}, {"Gallium", 31},
    {"ge", 32}, {"Ge", 32}, {"germanium", 32}, {"Germanium", 32},
    {"As", 33}, {"as", 33}, {"Arsenic", 33}, {"arsenic", 33},
    {"Se", 34}, {"se", 34}, {"Selenium", 34}, {"selenium", 34},
    {"Br", 35}, {"br", 35}, {"Bromine", 35}, {"bromine", 35},
    {"kr", 36}, {"Kr", 36}, {"krypton", 36}, {"Krypton", 36},
    {"Rb", 37}, {"rb", 37}, {"Rubidium", 37}, {"rubidium", 37},
    {"Sr", 38}, {"sr", 38}, {"Strontium", 38}, {"strontium", 38},
    {"y", 39}, {"Y", 39}, {"yitrium", 39}, {"Yitrium", 39},
    {"Yttrium", 39}, {"yttrium", 39},
    {"Zr", 40}, {"zr", 40}, {"Zirconium", 40}, {"zirconium", 40},
    {"nb", 41}, {"Nb", 41}, {"niobium", 41}, {"Niobium", 41},
    {"mo", 42}, {"Mo", 42}, {"molybdenum", 42}, {"Molybdenum", 42},
    {"tc", 43}, {"Tc", 43}, {"technetium", 43}, {"Technetium", 43},
    {"ru", 44}, {"Ru", 44}, {"ruthenium", 44}, {"Ruthenium", 44},
    {"rh", 45}, {"Rh", 45}, {"rhodium", 45}, {"Rhodium", 45},
    {"pd", 46}, {"Pd", 46}, {"palladium", 46}, {"Palladium", 46},
    {"ag", 47}, {"Ag", 47}, {"silver", 47}, {"Silver", 47},
    {"cd", 48}, {"Cd", 48}, {"cadmium", 48}, {"Cadmium", 48},
    {"in", 49}, {"In", 49}, {"indium", 49}, {"Indium", 49},
    {"Sn", 50}, {"sn", 50}, {"Tin", 50}, {"tin", 50},
    {"sb", 51}, {"Sb", 51}, {"antimony", 51}, {"Antimony", 51},
    {"te", 52}, {"Te", 52}, {"tellurium", 52}, {"Tellurium", 52},
    {"i", 53}, {"I", 53}, {"iodine", 53}, {"Iodine", 53},
    {"xe", 54}, {"Xe", 54}, {"xenon", 54}, {"Xenon", 54},
    {"cs", 55}, {"Cs", 55}, {"caesium", 55}, {"Caesium", 55},
    {"ba", 56}, {"Ba", 56}, {"barium", 56}, {"Barium", 56},
    {"Hf", 72}, {"hf", 72}, {"Hafnium", 72}, {"hafnium", 72},
    {"ta", 73}, {"Ta", 73}, {"tantalum", 73}, {"Tantalum", 73},
    {"w", 74}, {"W", 74}, {"tungsten", 74}, {"Tungsten", 74},
    {"re", 75}, {"Re", 75}, {"rhenium", 75}, {"Rhenium", 75},
    {"os", 76}, {"Os", 76}, {"osmium", 76}, {"Osmium", 76},
    {"ir", 77}, {"Ir", 77}, {"iridium", 77}, {"Iridium", 77},
    {"pt", 78}, {"Pt", 78}, {"platinum", 78}, {"Platinum", 78},
    {"au", 79}, {"Au", 79}, {"Gold", 79}, {"gold", 79},
    {"hg", 80}, {"Hg", 80}, {"mercury", 80}, {"Mercury", 80},
    {"tl", 81}, {"Tl", 81}, {"thallium", 81}, {"Thallium", 81},
    {"pb", 82}, {"Pb", 82}, {"lead", 82}, {"Lead", 82},
    {"bi", 83}, {"Bi", 83}, {"bismuth", 83}, {"Bismuth", 83},
    {"po", 84}, {"Po", 84}, {"polonium", 84}, {"Polonium", 84},
    {"at", 85}, {"At", 85}, {"astatine", 85}, {"Astatine", 85},
    {"rn", 86}, {"Rn", 86}, {"radon", 86}, {"Radon", 86},
    {"fr", 87}, {"Fr", 87}, {"francium", 87}, {"Francium", 87},
    {"ra", 88}, {"Ra", 88}, {"radium", 88}, {"Radium", 88},
    {"rf", 104}, {"Rf", 104}, {"rutherfordium", 104}, {"Rutherfordium", 104},
    {"db", 105}, {"Db", 105}, {"dubnium", 105}, {"Dubnium", 105},
    {"sg", 106}, {"Sg", 106}, {"seaborgium", 106}, {"Seaborgium", 106},
    {"Bh", 107}, {"bh", 107}, {"Bohrium", 107}, {"bohrium", 107},
    {"Hs", 108}, {"hs", 108}, {"Hassium", 108}, {"hassium", 108},
    {"mt", 109}, {"Mt", 109}, {"meitnerium", 109}, {"Meitnerium", 109},
    // Lanthanide row.
    {"La", 57}, {"la", 57}, {"Lanthanum", 57}, {"lanthanum", 57},
    {"ce", 58}, {"Ce", 58}, {"cerium", 58}, {"Cerium", 58},
    {"pr", 59}, {"Pr", 59}, {"praseodymium", 59}, {"Praseodymium", 59},
    {"nd", 60}, {"Nd", 60}, {"neodymium", 60}, {"Neodymium", 60},
    {"pm", 61}, {"Pm", 61}, {"promethium", 61}, {"Promethium", 61},
    {"sm", 62}, {"Sm", 62}, {"samarium", 62}, {"Samarium", 62},
    {"eu", 63}, {"Eu", 63}, {"europium", 63}, {"Europium", 63},
    {"gd", 64}, {"Gd", 64}, {"gadolinium", 64}, {"Gadolinium", 64},
    {"tb", 65}, {"Tb", 65}, {"terbium", 65}, {"Terbium", 65},
    {"dy", 66}, {"Dy", 66}, {"dysprosium", 66}, {"Dysprosium", 66},
    {"ho", 67}, {"Ho", 67}, {"holmium", 67}, {"Holmium", 67},
    {"er", 68}, {"Er", 68}, {"erbium", 68}, {"Erbium", 68},
    {"tm", 69}, {"Tm", 69}, {"thulium", 69}, {"Thulium", 69},
    {"yb", 70}, {"Yb", 70}, {"ytterbium", 70}, {"Ytterbium", 70},
    {"lu", 71}, {"Lu", 71}, {"lutetium", 71}, {"Lutetium", 71},
    // Actinide row.
    {"ac", 89}, {"Ac", 89}, {"actinium", 89}, {"Actinium", 89},
    {"th", 90}, {"Th", 90}, {"thorium", 90}, {"Thorium", 90},
    {"pa", 91}, {"Pa", 91}, {"protactinium", 91}, {"Protactinium", 91},
    {"u", 92}, {"U", 92}, {"uranium", 92}, {"Uranium", 92},
    {"np", 93}, {"Np", 93}, {"neptunium", 93}, {"Neptunium", 93},
    {"pu", 94}, {"Pu", 94}, {"plutonium", 94}, {"Plutonium", 94},
    {"am", 95}, {"Am", 95}, {"americium", 95}, {"Americium", 95},
    {"cm", 96}, {"Cm", 96}, {"curium", 96}, {"Curium", 96},
    {"bk", 97}, {"Bk", 97}, {"barkelium", 97}, {"Barkelium", 97},
    {"Berkelium", 97}, {"berkelium", 97},
    {"cf", 98}, {"Cf", 98}, {"californium", 98}, {"Californium", 98},
    {"es", 99}, {"Es", 99}, {"einsteinium", 99}, {"Einsteinium", 99},
    {"fm", 100}, {"Fm", 100}, {"fermium", 100}, {"Fermium", 100},
    {"md", 101}, {"Md", 101}, {"mendelevium", 101}, {"Mendelevium", 101},
    {"no", 102}, {"No", 102}, {"nobelium", 102}, {"Nobelium", 102},
    {"lr", 103}, {"Lr", 103}, {"lawrencium", 103}, {"Lawrencium", 103},
});
// clang-format on

// Shorter texts first, so that most comparisons during the lookup end on the length alone.
constexpr bool sortsBefore(std::string_view a, std::string_view b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// The table in lookup order, built by the compiler. Every text belongs to one element only,
// so finding it here gives the same element as trying the table in its own order.
constexpr auto kSorted = [] {
    auto sorted = kTable;
    std::ranges::sort(sorted, sortsBefore, &SearchEntry::text);
    return sorted;
}();

constexpr std::size_t kLongest =
    std::ranges::max(kTable, {}, [](const SearchEntry& e) { return e.text.size(); }).text.size();

static_assert(kTable.size() == 444);
static_assert(std::ranges::adjacent_find(kSorted, {}, &SearchEntry::text) == kSorted.end(),
              "a text may belong to one element only");
static_assert(std::ranges::all_of(kTable, [](const SearchEntry& e) {
    return !e.text.empty() && e.element > 0;
}));

}  // namespace

std::span<const SearchEntry> searchTable() {
    return kTable;
}

int findElement(std::u16string_view text) {
    // Longer than every accepted text: its length alone rules it out, before it is read.
    if (text.size() > kLongest) {
        return 0;
    }
    std::array<char, kLongest> narrow{};
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Every accepted text is plain ASCII; anything beyond it cannot match.
        if (text[i] > 0x7F) {
            return 0;
        }
        narrow.at(i) = static_cast<char>(text[i]);
    }
    return findElement(std::string_view(narrow.data(), text.size()));
}

// The comparisons look at the lengths first, so a pasted novel costs no more than a name.
int findElement(std::string_view text) {
    const auto found = std::ranges::lower_bound(kSorted, text, sortsBefore, &SearchEntry::text);
    return found != kSorted.end() && found->text == text ? found->element : 0;
}

}  // namespace search
