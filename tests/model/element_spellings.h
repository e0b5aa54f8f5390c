#pragma once

#include <array>
#include <string_view>

#include "elements/element_catalogue.h"

// How users may write each element in the search box: its symbol and its name, each
// capitalised or all in lower case. Kept apart from the program's own search table so that
// the storm checks that table rather than repeating it.
namespace model {

struct Spelling {
    std::string_view symbol;  // capitalised: "He"
    std::string_view name;    // capitalised: "Helium"
};

// Indexed by element number minus one. The names are the chart's own, so four of them are
// spelt as the chart has always spelt them ("Flourine", "Clorine", "Yitrium", "Barkelium").
// clang-format off
inline constexpr std::array<Spelling, elements::ElementCatalogue::kCount> kSpellings{{
    {"H", "Hydrogen"}, {"He", "Helium"}, {"Li", "Lithium"}, {"Be", "Beryllium"},
    {"B", "Boron"}, {"C", "Carbon"}, {"N", "Nitrogen"}, {"O", "Oxygen"},
    {"F", "Flourine"}, {"Ne", "Neon"}, {"Na", "Sodium"}, {"Mg", "Magnesium"},
    {"Al", "Aluminium"}, {"Si", "Silicon"}, {"P", "Phosphorus"}, {"S", "Sulphur"},
    {"Cl", "Clorine"}, {"Ar", "Argon"}, {"K", "Potassium"}, {"Ca", "Calcium"},
    {"Sc", "Scandium"}, {"Ti", "Titanium"}, {"V", "Vanadium"}, {"Cr", "Chromium"},
    {"Mn", "Manganese"}, {"Fe", "Iron"}, {"Co", "Cobalt"}, {"Ni", "Nickel"},
    {"Cu", "Copper"}, {"Zn", "Zinc"}, {"Ga", "Gallium"}, {"Ge", "Germanium"},
    {"As", "Arsenic"}, {"Se", "Selenium"}, {"Br", "Bromine"}, {"Kr", "Krypton"},
    {"Rb", "Rubidium"}, {"Sr", "Strontium"}, {"Y", "Yitrium"}, {"Zr", "Zirconium"},
    {"Nb", "Niobium"}, {"Mo", "Molybdenum"}, {"Tc", "Technetium"}, {"Ru", "Ruthenium"},
    {"Rh", "Rhodium"}, {"Pd", "Palladium"}, {"Ag", "Silver"}, {"Cd", "Cadmium"},
    {"In", "Indium"}, {"Sn", "Tin"}, {"Sb", "Antimony"}, {"Te", "Tellurium"},
    {"I", "Iodine"}, {"Xe", "Xenon"}, {"Cs", "Caesium"}, {"Ba", "Barium"},
    {"La", "Lanthanum"}, {"Ce", "Cerium"}, {"Pr", "Praseodymium"}, {"Nd", "Neodymium"},
    {"Pm", "Promethium"}, {"Sm", "Samarium"}, {"Eu", "Europium"}, {"Gd", "Gadolinium"},
    {"Tb", "Terbium"}, {"Dy", "Dysprosium"}, {"Ho", "Holmium"}, {"Er", "Erbium"},
    {"Tm", "Thulium"}, {"Yb", "Ytterbium"}, {"Lu", "Lutetium"}, {"Hf", "Hafnium"},
    {"Ta", "Tantalum"}, {"W", "Tungsten"}, {"Re", "Rhenium"}, {"Os", "Osmium"},
    {"Ir", "Iridium"}, {"Pt", "Platinum"}, {"Au", "Gold"}, {"Hg", "Mercury"},
    {"Tl", "Thallium"}, {"Pb", "Lead"}, {"Bi", "Bismuth"}, {"Po", "Polonium"},
    {"At", "Astatine"}, {"Rn", "Radon"}, {"Fr", "Francium"}, {"Ra", "Radium"},
    {"Ac", "Actinium"}, {"Th", "Thorium"}, {"Pa", "Protactinium"}, {"U", "Uranium"},
    {"Np", "Neptunium"}, {"Pu", "Plutonium"}, {"Am", "Americium"}, {"Cm", "Curium"},
    {"Bk", "Barkelium"}, {"Cf", "Californium"}, {"Es", "Einsteinium"}, {"Fm", "Fermium"},
    {"Md", "Mendelevium"}, {"No", "Nobelium"}, {"Lr", "Lawrencium"}, {"Rf", "Rutherfordium"},
    {"Db", "Dubnium"}, {"Sg", "Seaborgium"}, {"Bh", "Bohrium"}, {"Hs", "Hassium"},
    {"Mt", "Meitnerium"},
}};
// clang-format on

// Names accepted as well: the usual spellings of those four, and the US spellings of three.
struct ExtraName {
    int element;
    std::string_view name;
};
inline constexpr std::array<ExtraName, 7> kUsualNames{{{9, "Fluorine"},
                                                       {17, "Chlorine"},
                                                       {39, "Yttrium"},
                                                       {97, "Berkelium"},
                                                       {13, "Aluminum"},
                                                       {16, "Sulfur"},
                                                       {55, "Cesium"}}};

}  // namespace model
