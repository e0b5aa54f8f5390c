#include "elements/element_catalogue.h"

#include <array>
#include <cassert>
#include <cstddef>

#include "elements/number_texts.h"

namespace elements {
namespace {

constexpr std::size_t kCount = ElementCatalogue::kCount;

struct Row {
    int number;
    std::string_view name;
    std::string_view symbol;
    std::string_view massText;
    std::string_view stateText;
};

// The state words, each marked once for the translators.
constexpr std::string_view kGas = ELEMENT_TEXT("State", "Gas");
constexpr std::string_view kLiquid = ELEMENT_TEXT("State", "Liquid");
constexpr std::string_view kSolid = ELEMENT_TEXT("State", "Solid");

// The texts are shown letter for letter; the British spellings are ours on purpose. A mass is
// IUPAC's abridged standard atomic weight (CIAAW), rounded to as many decimals as its cell
// shows and never more than the abridged value has ("4.0", "118.71", "207.2"). An element
// without a standard atomic weight shows the mass number of its longest-lived known isotope,
// as NUBASE2020 lists it ("97", "227", "269"). The tests hold the sources' values apart.
constexpr std::array<Row, kCount> kRows{{
    {1, ELEMENT_TEXT("Element", "Hydrogen"), "H", "1.01", kGas},
    {2, ELEMENT_TEXT("Element", "Helium"), "He", "4.0", kGas},
    {3, ELEMENT_TEXT("Element", "Lithium"), "Li", "6.94", kSolid},
    {4, ELEMENT_TEXT("Element", "Beryllium"), "Be", "9.01", kSolid},
    {5, ELEMENT_TEXT("Element", "Boron"), "B", "10.81", kSolid},
    {6, ELEMENT_TEXT("Element", "Carbon"), "C", "12.01", kSolid},
    {7, ELEMENT_TEXT("Element", "Nitrogen"), "N", "14.01", kGas},
    {8, ELEMENT_TEXT("Element", "Oxygen"), "O", "16.00", kGas},
    {9, ELEMENT_TEXT("Element", "Fluorine"), "F", "19.00", kGas},
    {10, ELEMENT_TEXT("Element", "Neon"), "Ne", "20.18", kGas},
    {11, ELEMENT_TEXT("Element", "Sodium"), "Na", "22.99", kSolid},
    {12, ELEMENT_TEXT("Element", "Magnesium"), "Mg", "24.31", kSolid},
    {13, ELEMENT_TEXT("Element", "Aluminium"), "Al", "26.98", kSolid},
    {14, ELEMENT_TEXT("Element", "Silicon"), "Si", "28.09", kSolid},
    {15, ELEMENT_TEXT("Element", "Phosphorus"), "P", "30.97", kSolid},
    {16, ELEMENT_TEXT("Element", "Sulphur"), "S", "32.06", kSolid},
    {17, ELEMENT_TEXT("Element", "Chlorine"), "Cl", "35.45", kGas},
    {18, ELEMENT_TEXT("Element", "Argon"), "Ar", "39.95", kGas},
    {19, ELEMENT_TEXT("Element", "Potassium"), "K", "39.10", kSolid},
    {20, ELEMENT_TEXT("Element", "Calcium"), "Ca", "40.08", kSolid},
    {21, ELEMENT_TEXT("Element", "Scandium"), "Sc", "44.96", kSolid},
    {22, ELEMENT_TEXT("Element", "Titanium"), "Ti", "47.87", kSolid},
    {23, ELEMENT_TEXT("Element", "Vanadium"), "V", "50.94", kSolid},
    {24, ELEMENT_TEXT("Element", "Chromium"), "Cr", "52.00", kSolid},
    {25, ELEMENT_TEXT("Element", "Manganese"), "Mn", "54.94", kSolid},
    {26, ELEMENT_TEXT("Element", "Iron"), "Fe", "55.85", kSolid},
    {27, ELEMENT_TEXT("Element", "Cobalt"), "Co", "58.93", kSolid},
    {28, ELEMENT_TEXT("Element", "Nickel"), "Ni", "58.69", kSolid},
    {29, ELEMENT_TEXT("Element", "Copper"), "Cu", "63.55", kSolid},
    {30, ELEMENT_TEXT("Element", "Zinc"), "Zn", "65.38", kSolid},
    {31, ELEMENT_TEXT("Element", "Gallium"), "Ga", "69.72", kSolid},
    {32, ELEMENT_TEXT("Element", "Germanium"), "Ge", "72.63", kSolid},
    {33, ELEMENT_TEXT("Element", "Arsenic"), "As", "74.92", kSolid},
    {34, ELEMENT_TEXT("Element", "Selenium"), "Se", "78.97", kSolid},
    {35, ELEMENT_TEXT("Element", "Bromine"), "Br", "79.90", kLiquid},
    {36, ELEMENT_TEXT("Element", "Krypton"), "Kr", "83.80", kGas},
    {37, ELEMENT_TEXT("Element", "Rubidium"), "Rb", "85.47", kSolid},
    {38, ELEMENT_TEXT("Element", "Strontium"), "Sr", "87.62", kSolid},
    {39, ELEMENT_TEXT("Element", "Yttrium"), "Y", "88.91", kSolid},
    {40, ELEMENT_TEXT("Element", "Zirconium"), "Zr", "91.22", kSolid},
    {41, ELEMENT_TEXT("Element", "Niobium"), "Nb", "92.91", kSolid},
    {42, ELEMENT_TEXT("Element", "Molybdenum"), "Mo", "95.95", kSolid},
    {43, ELEMENT_TEXT("Element", "Technetium"), "Tc", "97", kSolid},
    {44, ELEMENT_TEXT("Element", "Ruthenium"), "Ru", "101.07", kSolid},
    {45, ELEMENT_TEXT("Element", "Rhodium"), "Rh", "102.91", kSolid},
    {46, ELEMENT_TEXT("Element", "Palladium"), "Pd", "106.42", kSolid},
    {47, ELEMENT_TEXT("Element", "Silver"), "Ag", "107.87", kSolid},
    {48, ELEMENT_TEXT("Element", "Cadmium"), "Cd", "112.41", kSolid},
    {49, ELEMENT_TEXT("Element", "Indium"), "In", "114.82", kSolid},
    {50, ELEMENT_TEXT("Element", "Tin"), "Sn", "118.71", kSolid},
    {51, ELEMENT_TEXT("Element", "Antimony"), "Sb", "121.76", kSolid},
    {52, ELEMENT_TEXT("Element", "Tellurium"), "Te", "127.60", kSolid},
    {53, ELEMENT_TEXT("Element", "Iodine"), "I", "126.90", kSolid},
    {54, ELEMENT_TEXT("Element", "Xenon"), "Xe", "131.29", kGas},
    {55, ELEMENT_TEXT("Element", "Caesium"), "Cs", "132.91", kSolid},
    {56, ELEMENT_TEXT("Element", "Barium"), "Ba", "137.33", kSolid},
    {57, ELEMENT_TEXT("Element", "Lanthanum"), "La", "138.91", kSolid},
    {58, ELEMENT_TEXT("Element", "Cerium"), "Ce", "140.12", kSolid},
    {59, ELEMENT_TEXT("Element", "Praseodymium"), "Pr", "140.91", kSolid},
    {60, ELEMENT_TEXT("Element", "Neodymium"), "Nd", "144.24", kSolid},
    {61, ELEMENT_TEXT("Element", "Promethium"), "Pm", "145", kSolid},
    {62, ELEMENT_TEXT("Element", "Samarium"), "Sm", "150.36", kSolid},
    {63, ELEMENT_TEXT("Element", "Europium"), "Eu", "151.96", kSolid},
    {64, ELEMENT_TEXT("Element", "Gadolinium"), "Gd", "157.25", kSolid},
    {65, ELEMENT_TEXT("Element", "Terbium"), "Tb", "158.93", kSolid},
    {66, ELEMENT_TEXT("Element", "Dysprosium"), "Dy", "162.50", kSolid},
    {67, ELEMENT_TEXT("Element", "Holmium"), "Ho", "164.93", kSolid},
    {68, ELEMENT_TEXT("Element", "Erbium"), "Er", "167.26", kSolid},
    {69, ELEMENT_TEXT("Element", "Thulium"), "Tm", "168.93", kSolid},
    {70, ELEMENT_TEXT("Element", "Ytterbium"), "Yb", "173.05", kSolid},
    {71, ELEMENT_TEXT("Element", "Lutetium"), "Lu", "174.97", kSolid},
    {72, ELEMENT_TEXT("Element", "Hafnium"), "Hf", "178.49", kSolid},
    {73, ELEMENT_TEXT("Element", "Tantalum"), "Ta", "180.95", kSolid},
    {74, ELEMENT_TEXT("Element", "Tungsten"), "W", "183.84", kSolid},
    {75, ELEMENT_TEXT("Element", "Rhenium"), "Re", "186.21", kSolid},
    {76, ELEMENT_TEXT("Element", "Osmium"), "Os", "190.23", kSolid},
    {77, ELEMENT_TEXT("Element", "Iridium"), "Ir", "192.22", kSolid},
    {78, ELEMENT_TEXT("Element", "Platinum"), "Pt", "195.08", kSolid},
    {79, ELEMENT_TEXT("Element", "Gold"), "Au", "196.97", kSolid},
    {80, ELEMENT_TEXT("Element", "Mercury"), "Hg", "200.59", kLiquid},
    {81, ELEMENT_TEXT("Element", "Thallium"), "Tl", "204.38", kSolid},
    {82, ELEMENT_TEXT("Element", "Lead"), "Pb", "207.2", kSolid},
    {83, ELEMENT_TEXT("Element", "Bismuth"), "Bi", "208.98", kSolid},
    {84, ELEMENT_TEXT("Element", "Polonium"), "Po", "209", kSolid},
    {85, ELEMENT_TEXT("Element", "Astatine"), "At", "210", kSolid},
    {86, ELEMENT_TEXT("Element", "Radon"), "Rn", "222", kGas},
    {87, ELEMENT_TEXT("Element", "Francium"), "Fr", "223", kSolid},
    {88, ELEMENT_TEXT("Element", "Radium"), "Ra", "226", kSolid},
    {89, ELEMENT_TEXT("Element", "Actinium"), "Ac", "227", kSolid},
    {90, ELEMENT_TEXT("Element", "Thorium"), "Th", "232.04", kSolid},
    {91, ELEMENT_TEXT("Element", "Protactinium"), "Pa", "231.04", kSolid},
    {92, ELEMENT_TEXT("Element", "Uranium"), "U", "238.03", kSolid},
    {93, ELEMENT_TEXT("Element", "Neptunium"), "Np", "237", kSolid},
    {94, ELEMENT_TEXT("Element", "Plutonium"), "Pu", "244", kSolid},
    {95, ELEMENT_TEXT("Element", "Americium"), "Am", "243", kSolid},
    {96, ELEMENT_TEXT("Element", "Curium"), "Cm", "247", kSolid},
    {97, ELEMENT_TEXT("Element", "Berkelium"), "Bk", "247", kSolid},
    {98, ELEMENT_TEXT("Element", "Californium"), "Cf", "251", kSolid},
    {99, ELEMENT_TEXT("Element", "Einsteinium"), "Es", "252", kSolid},
    {100, ELEMENT_TEXT("Element", "Fermium"), "Fm", "257", kSolid},
    {101, ELEMENT_TEXT("Element", "Mendelevium"), "Md", "258", kSolid},
    {102, ELEMENT_TEXT("Element", "Nobelium"), "No", "259", kSolid},
    {103, ELEMENT_TEXT("Element", "Lawrencium"), "Lr", "266", kSolid},
    {104, ELEMENT_TEXT("Element", "Rutherfordium"), "Rf", "267", kSolid},
    {105, ELEMENT_TEXT("Element", "Dubnium"), "Db", "268", kSolid},
    {106, ELEMENT_TEXT("Element", "Seaborgium"), "Sg", "269", kSolid},
    {107, ELEMENT_TEXT("Element", "Bohrium"), "Bh", "270", kSolid},
    {108, ELEMENT_TEXT("Element", "Hassium"), "Hs", "269", kSolid},
    {109, ELEMENT_TEXT("Element", "Meitnerium"), "Mt", "278", kSolid},
}};

// Lookup indexes the table by number, so a row out of place would show the wrong element.
constexpr bool rowsInNumberOrder() {
    for (std::size_t i = 0; i < kCount; ++i) {
        if (kRows[i].number != static_cast<int>(i) + 1) {
            return false;
        }
    }
    return true;
}
static_assert(rowsInNumberOrder());

constexpr NumberTexts kNumberTexts("");

constexpr std::array<ElementRecord, kCount> withNumberTexts(const std::array<Row, kCount>& rows) {
    std::array<ElementRecord, kCount> records{};
    for (std::size_t i = 0; i < kCount; ++i) {
        records[i] = {rows[i].number,   rows[i].name,      rows[i].symbol,
                      rows[i].massText, rows[i].stateText, kNumberTexts.text(rows[i].number)};
    }
    return records;
}

constexpr std::array<ElementRecord, kCount> kRecords = withNumberTexts(kRows);

}  // namespace

const ElementRecord& ElementCatalogue::record(int number) {
    assert(isElementNumber(number));
    const int index = isElementNumber(number) ? number - 1 : 0;
    return kRecords[static_cast<std::size_t>(index)];
}

}  // namespace elements
