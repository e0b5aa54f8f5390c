#include "elements/element_line.h"

#include <QCoreApplication>
#include <array>
#include <utility>

#include "elements/element_catalogue.h"
#include "ui/translatable.h"

namespace elements {

namespace {

QString translated(const char* context, std::string_view text) {
    return QCoreApplication::translate(
        context, QByteArray(text.data(), static_cast<qsizetype>(text.size())).constData());
}

// A state word inside a sentence, which some languages write otherwise than the state box's
// word on its own ("Solid", "solid").
std::string_view stateInSentence(std::string_view stateText) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kWords{{
        {"Gas", TRANSLATABLE("State", "gas")},
        {"Liquid", TRANSLATABLE("State", "liquid")},
        {"Solid", TRANSLATABLE("State", "solid")},
    }};
    for (const auto& [word, inSentence] : kWords) {
        if (word == stateText) {
            return inSentence;
        }
    }
    return stateText;
}

}  // namespace

QString elementLine(int number) {
    const ElementRecord& record = ElementCatalogue::record(number);
    return QCoreApplication::translate(
               "ElementLine",
               TRANSLATABLE("ElementLine", "%1 (%2): atomic number %3, atomic mass %4, %5"))
        .arg(translated("Element", record.name), QString::fromUtf8(record.symbol),
             QString::fromUtf8(record.numberText), QString::fromUtf8(record.massText),
             translated("State", stateInSentence(record.stateText)));
}

}  // namespace elements
