#include <QCoreApplication>
#include <QLibrary>

#include "chart/chart_output.h"

namespace chart {

namespace {

const ChartOutput* load() {
    const QString name = QStringLiteral("elemra_chart_output");
    const QString beside = QCoreApplication::applicationDirPath();
    for (const QString& file : {beside + QLatin1Char('/') + name,
                                beside + QStringLiteral("/../lib/elemra/plugins/") + name, name}) {
        // Kept loaded until the program ends: the functions it gives are used from then on.
        QLibrary library(file);
        using Entry = const ChartOutput* (*)();
        if (auto entry = reinterpret_cast<Entry>(library.resolve("elemra_chart_output"))) {
            return entry();
        }
    }
    return nullptr;
}

}  // namespace

const ChartOutput* chartOutput() {
    static const ChartOutput* const kOutput = load();
    return kOutput;
}

}  // namespace chart
