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

// The texts are shown letter for letter; the British spellings are ours on purpose. A mass is
// IUPAC's abridged standard atomic weight (CIAAW), rounded to as many decimals as its cell
// shows and never more than the abridged value has ("4.0", "118.71", "207.2"). An element
// without a standard atomic weight shows the mass number of its longest-lived known isotope,
// as NUBASE2020 lists it ("97", "227", "269"). The tests hold the sources' values apart.
constexpr std::array<Row, kCount> kRows{{
    {1, "Hydrogen", "H", "1.01", "Gas"},           {2, "Helium", "He", "4.0", "Gas"},
    {3, "Lithium", "Li", "6.94", "Solid"},         {4, "Beryllium", "Be", "9.01", "Solid"},
    {5, "Boron", "B", "10.81", "Solid"},           {6, "Carbon", "C", "12.01", "Solid"},
    {7, "Nitrogen", "N", "14.01", "Gas"},          {8, "Oxygen", "O", "16.00", "Gas"},
    {9, "Fluorine", "F", "19.00", "Gas"},          {10, "Neon", "Ne", "20.18", "Gas"},
    {11, "Sodium", "Na", "22.99", "Solid"},        {12, "Magnesium", "Mg", "24.31", "Solid"},
    {13, "Aluminium", "Al", "26.98", "Solid"},     {14, "Silicon", "Si", "28.09", "Solid"},
    {15, "Phosphorus", "P", "30.97", "Solid"},     {16, "Sulphur", "S", "32.06", "Solid"},
    {17, "Chlorine", "Cl", "35.45", "Gas"},        {18, "Argon", "Ar", "39.95", "Gas"},
    {19, "Potassium", "K", "39.10", "Solid"},      {20, "Calcium", "Ca", "40.08", "Solid"},
    {21, "Scandium", "Sc", "44.96", "Solid"},      {22, "Titanium", "Ti", "47.87", "Solid"},
    {23, "Vanadium", "V", "50.94", "Solid"},       {24, "Chromium", "Cr", "52.00", "Solid"},
    {25, "Manganese", "Mn", "54.94", "Solid"},     {26, "Iron", "Fe", "55.85", "Solid"},
    {27, "Cobalt", "Co", "58.93", "Solid"},        {28, "Nickel", "Ni", "58.69", "Solid"},
    {29, "Copper", "Cu", "63.55", "Solid"},        {30, "Zinc", "Zn", "65.38", "Solid"},
    {31, "Gallium", "Ga", "69.72", "Solid"},       {32, "Germanium", "Ge", "72.63", "Solid"},
    {33, "Arsenic", "As", "74.92", "Solid"},       {34, "Selenium", "Se", "78.97", "Solid"},
    {35, "Bromine", "Br", "79.90", "Liquid"},      {36, "Krypton", "Kr", "83.80", "Gas"},
    {37, "Rubidium", "Rb", "85.47", "Solid"},      {38, "Strontium", "Sr", "87.62", "Solid"},
    {39, "Yttrium", "Y", "88.91", "Solid"},        {40, "Zirconium", "Zr", "91.22", "Solid"},
    {41, "Niobium", "Nb", "92.91", "Solid"},       {42, "Molybdenum", "Mo", "95.95", "Solid"},
    {43, "Technetium", "Tc", "97", "Solid"},       {44, "Ruthenium", "Ru", "101.07", "Solid"},
    {45, "Rhodium", "Rh", "102.91", "Solid"},      {46, "Palladium", "Pd", "106.42", "Solid"},
    {47, "Silver", "Ag", "107.87", "Solid"},       {48, "Cadmium", "Cd", "112.41", "Solid"},
    {49, "Indium", "In", "114.82", "Solid"},       {50, "Tin", "Sn", "118.71", "Solid"},
    {51, "Antimony", "Sb", "121.76", "Solid"},     {52, "Tellurium", "Te", "127.60", "Solid"},
    {53, "Iodine", "I", "126.90", "Solid"},        {54, "Xenon", "Xe", "131.29", "Gas"},
    {55, "Caesium", "Cs", "132.91", "Solid"},      {56, "Barium", "Ba", "137.33", "Solid"},
    {57, "Lanthanum", "La", "138.91", "Solid"},    {58, "Cerium", "Ce", "140.12", "Solid"},
    {59, "Praseodymium", "Pr", "140.91", "Solid"}, {60, "Neodymium", "Nd", "144.24", "Solid"},
    {61, "Promethium", "Pm", "145", "Solid"},      {62, "Samarium", "Sm", "150.36", "Solid"},
    {63, "Europium", "Eu", "151.96", "Solid"},     {64, "Gadolinium", "Gd", "157.25", "Solid"},
    {65, "Terbium", "Tb", "158.93", "Solid"},      {66, "Dysprosium", "Dy", "162.50", "Solid"},
    {67, "Holmium", "Ho", "164.93", "Solid"},      {68, "Erbium", "Er", "167.26", "Solid"},
    {69, "Thulium", "Tm", "168.93", "Solid"},      {70, "Ytterbium", "Yb", "173.05", "Solid"},
    {71, "Lutetium", "Lu", "174.97", "Solid"},     {72, "Hafnium", "Hf", "178.49", "Solid"},
    {73, "Tantalum", "Ta", "180.95", "Solid"},     {74, "Tungsten", "W", "183.84", "Solid"},
    {75, "Rhenium", "Re", "186.21", "Solid"},      {76, "Osmium", "Os", "190.23", "Solid"},
    {77, "Iridium", "Ir", "192.22", "Solid"},      {78, "Platinum", "Pt", "195.08", "Solid"},
    {79, "Gold", "Au", "196.97", "Solid"},         {80, "Mercury", "Hg", "200.59", "Liquid"},
    {81, "Thallium", "Tl", "204.38", "Solid"},     {82, "Lead", "Pb", "207.2", "Solid"},
    {83, "Bismuth", "Bi", "208.98", "Solid"},      {84, "Polonium", "Po", "209", "Solid"},
    {85, "Astatine", "At", "210", "Solid"},        {86, "Radon", "Rn", "222", "Gas"},
    {87, "Francium", "Fr", "223", "Solid"},        {88, "Radium", "Ra", "226", "Solid"},
    {89, "Actinium", "Ac", "227", "Solid"},        {90, "Thorium", "Th", "232.04", "Solid"},
    {91, "Protactinium", "Pa", "231.04", "Solid"}, {92, "Uranium", "U", "238.03", "Solid"},
    {93, "Neptunium", "Np", "237", "Solid"},       {94, "Plutonium", "Pu", "244", "Solid"},
    {95, "Americium", "Am", "243", "Solid"},       {96, "Curium", "Cm", "247", "Solid"},
    {97, "Berkelium", "Bk", "247", "Solid"},       {98, "Californium", "Cf", "251", "Solid"},
    {99, "Einsteinium", "Es", "252", "Solid"},     {100, "Fermium", "Fm", "257", "Solid"},
    {101, "Mendelevium", "Md", "258", "Solid"},    {102, "Nobelium", "No", "259", "Solid"},
    {103, "Lawrencium", "Lr", "266", "Solid"},     {104, "Rutherfordium", "Rf", "267", "Solid"},
    {105, "Dubnium", "Db", "268", "Solid"},        {106, "Seaborgium", "Sg", "269", "Solid"},
    {107, "Bohrium", "Bh", "270", "Solid"},        {108, "Hassium", "Hs", "269", "Solid"},
    {109, "Meitnerium", "Mt", "278", "Solid"},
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
