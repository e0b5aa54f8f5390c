#pragma once

// Element names as each language's school chemistry textbooks write them, a dozen elements of
// every block per language, written down from the textbooks apart from the catalogues.

#include <array>
#include <span>
#include <string_view>

namespace textbook {

struct Name {
    int element;
    std::string_view name;  // UTF-8, as the textbook writes it standing alone
};

struct Language {
    std::string_view code;  // as the catalogues' files name it
    std::span<const Name> names;
};

inline constexpr std::array<Name, 19> k_de{{
    {1, "Wasserstoff"},     {3, "Lithium"},      {6, "Kohlenstoff"},  {8, "Sauerstoff"},
    {11, "Natrium"},        {19, "Kalium"},      {26, "Eisen"},       {29, "Kupfer"},
    {47, "Silber"},         {53, "Iod"},         {57, "Lanthan"},     {79, "Gold"},
    {80, "Quecksilber"},    {82, "Blei"},        {92, "Uran"},        {94, "Plutonium"},
    {104, "Rutherfordium"}, {106, "Seaborgium"}, {109, "Meitnerium"},
}};

inline constexpr std::array<Name, 19> k_es{{
    {1, "Hidrógeno"}, {3, "Litio"},          {6, "Carbono"},     {8, "Oxígeno"},     {11, "Sodio"},
    {19, "Potasio"},  {26, "Hierro"},        {29, "Cobre"},      {47, "Plata"},      {53, "Yodo"},
    {57, "Lantano"},  {79, "Oro"},           {80, "Mercurio"},   {82, "Plomo"},      {92, "Uranio"},
    {94, "Plutonio"}, {104, "Rutherfordio"}, {106, "Seaborgio"}, {109, "Meitnerio"},
}};

inline constexpr std::array<Name, 19> k_fr{{
    {1, "Hydrogène"},       {3, "Lithium"},      {6, "Carbone"},      {8, "Oxygène"},
    {11, "Sodium"},         {19, "Potassium"},   {26, "Fer"},         {29, "Cuivre"},
    {47, "Argent"},         {53, "Iode"},        {57, "Lanthane"},    {79, "Or"},
    {80, "Mercure"},        {82, "Plomb"},       {92, "Uranium"},     {94, "Plutonium"},
    {104, "Rutherfordium"}, {106, "Seaborgium"}, {109, "Meitnérium"},
}};

inline constexpr std::array<Name, 19> k_it{{
    {1, "Idrogeno"},  {3, "Litio"},          {6, "Carbonio"},    {8, "Ossigeno"},    {11, "Sodio"},
    {19, "Potassio"}, {26, "Ferro"},         {29, "Rame"},       {47, "Argento"},    {53, "Iodio"},
    {57, "Lantanio"}, {79, "Oro"},           {80, "Mercurio"},   {82, "Piombo"},     {92, "Uranio"},
    {94, "Plutonio"}, {104, "Rutherfordio"}, {106, "Seaborgio"}, {109, "Meitnerio"},
}};

inline constexpr std::array<Name, 19> k_nl{{
    {1, "Waterstof"},       {3, "Lithium"},      {6, "Koolstof"},     {8, "Zuurstof"},
    {11, "Natrium"},        {19, "Kalium"},      {26, "IJzer"},       {29, "Koper"},
    {47, "Zilver"},         {53, "Jood"},        {57, "Lanthaan"},    {79, "Goud"},
    {80, "Kwik"},           {82, "Lood"},        {92, "Uraan"},       {94, "Plutonium"},
    {104, "Rutherfordium"}, {106, "Seaborgium"}, {109, "Meitnerium"},
}};

inline constexpr std::array<Name, 19> k_pl{{
    {1, "Wodór"},   {3, "Lit"},          {6, "Węgiel"},    {8, "Tlen"},      {11, "Sód"},
    {19, "Potas"},  {26, "Żelazo"},      {29, "Miedź"},    {47, "Srebro"},   {53, "Jod"},
    {57, "Lantan"}, {79, "Złoto"},       {80, "Rtęć"},     {82, "Ołów"},     {92, "Uran"},
    {94, "Pluton"}, {104, "Rutherford"}, {106, "Seaborg"}, {109, "Meitner"},
}};

inline constexpr std::array<Name, 19> k_pt_BR{{
    {1, "Hidrogênio"},     {3, "Lítio"},       {6, "Carbono"},     {8, "Oxigênio"},
    {11, "Sódio"},         {19, "Potássio"},   {26, "Ferro"},      {29, "Cobre"},
    {47, "Prata"},         {53, "Iodo"},       {57, "Lantânio"},   {79, "Ouro"},
    {80, "Mercúrio"},      {82, "Chumbo"},     {92, "Urânio"},     {94, "Plutônio"},
    {104, "Rutherfórdio"}, {106, "Seabórgio"}, {109, "Meitnério"},
}};

inline constexpr std::array<Name, 19> k_ru{{
    {1, "Водород"},   {3, "Литий"},         {6, "Углерод"},    {8, "Кислород"},    {11, "Натрий"},
    {19, "Калий"},    {26, "Железо"},       {29, "Медь"},      {47, "Серебро"},    {53, "Йод"},
    {57, "Лантан"},   {79, "Золото"},       {80, "Ртуть"},     {82, "Свинец"},     {92, "Уран"},
    {94, "Плутоний"}, {104, "Резерфордий"}, {106, "Сиборгий"}, {109, "Мейтнерий"},
}};

inline constexpr std::array<Name, 19> k_uk{{
    {1, "Гідроген"},  {3, "Літій"},         {6, "Карбон"},     {8, "Оксиген"},     {11, "Натрій"},
    {19, "Калій"},    {26, "Ферум"},        {29, "Купрум"},    {47, "Аргентум"},   {53, "Йод"},
    {57, "Лантан"},   {79, "Аурум"},        {80, "Меркурій"},  {82, "Плюмбум"},    {92, "Уран"},
    {94, "Плутоній"}, {104, "Резерфордій"}, {106, "Сиборгій"}, {109, "Мейтнерій"},
}};

inline constexpr std::array<Name, 19> k_tr{{
    {1, "Hidrojen"},      {3, "Lityum"},           {6, "Karbon"},
    {8, "Oksijen"},       {11, "Sodyum"},          {19, "Potasyum"},
    {26, "Demir"},        {29, "Bakır"},           {47, "Gümüş"},
    {53, "İyot"},         {57, "Lantan"},          {79, "Altın"},
    {80, "Cıva"},         {82, "Kurşun"},          {92, "Uranyum"},
    {94, "Plütonyum"},    {104, "Rutherfordiyum"}, {106, "Seaborgiyum"},
    {109, "Meitneriyum"},
}};

inline constexpr std::array<Name, 19> k_cs{{
    {1, "Vodík"},           {3, "Lithium"},      {6, "Uhlík"},        {8, "Kyslík"},
    {11, "Sodík"},          {19, "Draslík"},     {26, "Železo"},      {29, "Měď"},
    {47, "Stříbro"},        {53, "Jod"},         {57, "Lanthan"},     {79, "Zlato"},
    {80, "Rtuť"},           {82, "Olovo"},       {92, "Uran"},        {94, "Plutonium"},
    {104, "Rutherfordium"}, {106, "Seaborgium"}, {109, "Meitnerium"},
}};

inline constexpr std::array<Name, 19> k_el{{
    {1, "Υδρογόνο"},       {3, "Λίθιο"},        {6, "Άνθρακας"},    {8, "Οξυγόνο"},
    {11, "Νάτριο"},        {19, "Κάλιο"},       {26, "Σίδηρος"},    {29, "Χαλκός"},
    {47, "Άργυρος"},       {53, "Ιώδιο"},       {57, "Λανθάνιο"},   {79, "Χρυσός"},
    {80, "Υδράργυρος"},    {82, "Μόλυβδος"},    {92, "Ουράνιο"},    {94, "Πλουτώνιο"},
    {104, "Ραδερφόρντιο"}, {106, "Σιμπόργκιο"}, {109, "Μαϊτνέριο"},
}};

inline constexpr std::array kLanguages{
    Language{"de", k_de}, Language{"es", k_es}, Language{"fr", k_fr},       Language{"it", k_it},
    Language{"nl", k_nl}, Language{"pl", k_pl}, Language{"pt_BR", k_pt_BR}, Language{"ru", k_ru},
    Language{"uk", k_uk}, Language{"tr", k_tr}, Language{"cs", k_cs},       Language{"el", k_el},
};

}  // namespace textbook
