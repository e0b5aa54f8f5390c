#include "app/language/language_choice.h"

#include <algorithm>
#include <cctype>

#include "translations/catalogue_languages.h"

namespace app {
namespace {

using translations::kCatalogueLanguages;

// A locale name's language and region: "pt-Latn-PT", "pt_PT.UTF-8" and "pt_PT@euro" give
// "pt" and "PT". The language is lower case, the region upper case, either may be empty.
struct LocaleParts {
    std::string language;
    std::string region;
};

LocaleParts partsOf(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    LocaleParts parts;
    std::size_t at = 0;
    for (bool first = true; at <= name.size(); first = false) {
        const std::size_t end = std::min(name.find_first_of("-_", at), name.size());
        const std::string_view part = name.substr(at, end - at);
        const bool letters = !part.empty() && std::ranges::all_of(part, [](char c) {
            return std::isalpha(static_cast<unsigned char>(c)) != 0;
        });
        if (first) {
            if (!letters || part.size() < 2 || part.size() > 3) {
                return {};
            }
            for (const char c : part) {
                parts.language.push_back(
                    static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
            }
        } else if (letters && part.size() == 2) {
            for (const char c : part) {
                parts.region.push_back(
                    static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
            }
        }
        at = end + 1;
    }
    return parts;
}

// The catalogue for one locale name; empty for English; nothing for a language without one.
std::optional<std::string_view> catalogueFor(std::string_view name) {
    const LocaleParts parts = partsOf(name);
    if (parts.language.empty()) {
        return std::nullopt;
    }
    if (parts.language == "en") {
        return std::string_view{};
    }
    const std::string exact = parts.language + "_" + parts.region;
    if (const auto* found = std::ranges::find(kCatalogueLanguages, exact);
        found != kCatalogueLanguages.end()) {
        return *found;
    }
    if (const auto* found = std::ranges::find(kCatalogueLanguages, parts.language);
        found != kCatalogueLanguages.end()) {
        return *found;
    }
    // A region of its own for a language whose catalogue is another region's.
    if (const auto* found = std::ranges::find_if(
            kCatalogueLanguages,
            [&parts](std::string_view code) { return code.starts_with(parts.language + "_"); });
        found != kCatalogueLanguages.end()) {
        return *found;
    }
    return std::nullopt;
}

}  // namespace

std::string_view chooseLanguage(std::span<const std::string> uiLanguages) {
    std::optional<std::string_view> catalogue;
    std::ranges::find_if(uiLanguages, [&catalogue](const std::string& name) {
        catalogue = catalogueFor(name);
        return catalogue.has_value();
    });
    return catalogue.value_or(std::string_view{});
}

std::optional<std::string_view> languageNamed(std::string_view code) {
    return catalogueFor(code);
}

}  // namespace app
