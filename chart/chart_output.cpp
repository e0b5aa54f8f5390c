#include "chart/chart_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "ui/translatable.h"

namespace chart {

namespace {

// Every text here is marked TRANSLATABLE in the context "ChartOutput".
QString translated(const char* text) {
    return QCoreApplication::translate("ChartOutput", text);
}

// The page's paint rectangle, with the title's band at the top and the chart, kept in
// proportion and centred, in the rest.
void paintPage(QPainter& painter, const QRect& page, const QPixmap& chart, const QString& title) {
    QFont font = painter.font();
    font.setPixelSize(std::max(1, page.height() / 24));
    font.setBold(true);
    painter.setFont(font);
    const int band = page.height() / 12;
    painter.drawText(QRect(page.left(), page.top(), page.width(), band),
                     Qt::AlignHCenter | Qt::AlignTop, title);
    const QRect room(page.left(), page.top() + band, page.width(), page.height() - band);
    const QSize size =
        chart.deviceIndependentSize().toSize().scaled(room.size(), Qt::KeepAspectRatio);
    const QRect target(room.left() + (room.width() - size.width()) / 2,
                       room.top() + (room.height() - size.height()) / 2, size.width(),
                       size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, chart);
}

QPageLayout landscapeA4() {
    return {QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
            QPageLayout::Millimeter};
}

bool writePng(const QPixmap& chart, QSaveFile& file) {
    QImageWriter writer(&file, "png");
    return writer.write(chart.toImage());
}

bool writeSvg(const QPixmap& chart, const QString& title, QSaveFile& file) {
    const QSize size = chart.deviceIndependentSize().toSize();
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    painter.drawPixmap(QRect(QPoint(0, 0), size), chart);
    return painter.end();
}

bool writePdf(const QPixmap& chart, const QString& title, QSaveFile& file) {
    QPdfWriter pdf(&file);
    pdf.setTitle(title);
    pdf.setResolution(300);
    pdf.setPageLayout(landscapeA4());
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return false;
    }
    const QRect page = pdf.pageLayout().paintRectPixels(pdf.resolution());
    paintPage(painter, QRect(QPoint(0, 0), page.size()), chart, title);
    return painter.end();
}

QString notSaved(const QString& path, const QString& reason) {
    return translated(TRANSLATABLE("ChartOutput", "The chart could not be saved as \"%1\": %2."))
        .arg(QDir::toNativeSeparators(path), reason);
}

QString save(QWidget& parent, const QPixmap& chart, const QString& title) {
    const QString png = translated(TRANSLATABLE("ChartOutput", "PNG image (*.png)"));
    const QString svg = translated(TRANSLATABLE("ChartOutput", "SVG image (*.svg)"));
    const QString pdf = translated(TRANSLATABLE("ChartOutput", "PDF document (*.pdf)"));
    QString filter = png;
    QString path = QFileDialog::getSaveFileName(
        &parent, translated(TRANSLATABLE("ChartOutput", "Save the chart as an image")),
        QDir::home().filePath(translated(TRANSLATABLE("ChartOutput", "chart")) +
                              QStringLiteral(".png")),
        QStringList{png, svg, pdf}.join(QStringLiteral(";;")), &filter);
    if (path.isEmpty()) {
        return {};
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg") &&
        suffix != QLatin1String("pdf")) {
        path += filter == svg   ? QStringLiteral(".svg")
                : filter == pdf ? QStringLiteral(".pdf")
                                : QStringLiteral(".png");
    }
    return writeChart(chart, title, path);
}

QString print(QWidget& parent, const QPixmap& chart, const QString& title) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(title);
    QPrintDialog dialog(&printer, &parent);
    dialog.setWindowTitle(translated(TRANSLATABLE("ChartOutput", "Print the chart")));
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    printChart(printer, chart, title);
    return printer.printerState() == QPrinter::Error
               ? translated(TRANSLATABLE("ChartOutput", "The chart could not be printed."))
               : QString();
}

}  // namespace

QString writeChart(const QPixmap& chart, const QString& title, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return notSaved(path, file.errorString());
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool written = false;
    if (suffix == QLatin1String("svg")) {
        written = writeSvg(chart, title, file);
    } else if (suffix == QLatin1String("pdf")) {
        written = writePdf(chart, title, file);
    } else {
        written = writePng(chart, file);
    }
    if (!written || file.error() != QFileDevice::NoError) {
        const QString reason =
            file.error() != QFileDevice::NoError
                ? file.errorString()
                : translated(TRANSLATABLE("ChartOutput", "the picture was not written"));
        file.cancelWriting();
        return notSaved(path, reason);
    }
    if (!file.commit()) {
        return notSaved(path, file.errorString());
    }
    return {};
}

void printChart(QPrinter& printer, const QPixmap& chart, const QString& title) {
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer)) {
        return;
    }
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    paintPage(painter, QRect(QPoint(0, 0), page.size()), chart, title);
    painter.end();
}

}  // namespace chart

const chart::ChartOutput* elemra_chart_output() {
    static constexpr chart::ChartOutput kOutput{chart::save, chart::print, chart::writeChart,
                                                chart::printChart};
    return &kOutput;
}
