// Saving the chart as PNG, SVG and PDF, where the folder takes the file and where nothing can
// be written (a clear message and no file left, for root too), from the menu through Qt's file
// dialog; and printing: one landscape page that holds the whole chart under its title.

#include <QFileDialog>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <optional>

#include "chart/chart_output.h"
#include "ui/pictures.h"
#include "widgets/test_support.h"

namespace {

const QString kTitle = QStringLiteral("Elemra of Elements by Quillmere.");

// What pdfinfo says of a PDF file: its pages and the first page's size in points.
struct PdfInfo {
    int pages = 0;
    QSizeF pageSize;
};

std::optional<PdfInfo> pdfInfo(const QString& path) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    if (!info.waitForFinished() || info.exitCode() != 0) {
        return std::nullopt;
    }
    PdfInfo result;
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n')) {
        const QStringList words = line.simplified().split(' ');
        if (line.startsWith(QLatin1String("Pages:"))) {
            result.pages = words.value(1).toInt();
        } else if (line.startsWith(QLatin1String("Page size:"))) {
            result.pageSize = QSizeF(words.value(2).toDouble(), words.value(4).toDouble());
        }
    }
    return result;
}

// The PDF's first page as a picture, `dpi` dots per inch.
QImage pageImage(const QString& pdf, int dpi) {
    const QString prefix = pdf + QStringLiteral("-page");
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-singlefile"),
                       QStringLiteral("-png"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

bool blank(const QImage& page, int row) {
    for (int x = 0; x < page.width(); ++x) {
        if (qGray(page.pixel(x, row)) < 235) {
            return false;
        }
    }
    return true;
}

// The rectangle of the page's last block of rows with ink, the chart below the title, and
// the columns with ink in it.
QRect lastInkBlock(const QImage& page) {
    int bottom = page.height() - 1;
    while (bottom >= 0 && blank(page, bottom)) {
        --bottom;
    }
    int top = bottom;
    while (top > 0 && !blank(page, top - 1)) {
        --top;
    }
    int left = page.width();
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 235) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {QPoint(left, top), QPoint(right, bottom)};
}

}  // namespace

class ChartOutputTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void savesEachKind_data();
    void savesEachKind();
    void aFolderThatCannotBeWrittenLeavesNoFile_data();
    void aFolderThatCannotBeWrittenLeavesNoFile();
    void savingFromTheMenuWritesWhereTheDialogSays_data();
    void savingFromTheMenuWritesWhereTheDialogSays();
    void printsOneLandscapePageWithTheWholeChart();

  private:
    const chart::ChartOutput* output_ = nullptr;
    QPixmap chart_;
};

void ChartOutputTest::initTestCase() {
    output_ = chart::chartOutput();
    QVERIFY2(output_ != nullptr, "the module that saves and prints was not found");
    chart_ = ui::picture("chart.jpg");
    QVERIFY(!chart_.isNull());
}

// One row for each kind of file the chart is saved as.
static void addKinds() {
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG") << "chart.png";
    QTest::newRow("SVG") << "chart.svg";
    QTest::newRow("PDF") << "chart.pdf";
}

void ChartOutputTest::savesEachKind_data() {
    addKinds();
}

void ChartOutputTest::savesEachKind() {
    QFETCH(QString, name);
    const QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QCOMPARE(output_->write(chart_, kTitle, path), QString());
    if (name.endsWith(QLatin1String(".png"))) {
        const QImage saved(path);
        QCOMPARE(saved.size(), chart_.size());
        QCOMPARE(saved.pixel(300, 300), chart_.toImage().pixel(300, 300));
    } else if (name.endsWith(QLatin1String(".svg"))) {
        const QSvgRenderer saved(path);
        QVERIFY(saved.isValid());
        QCOMPARE(saved.viewBox(), QRect(QPoint(0, 0), chart_.size()));
    } else {
        const std::optional<PdfInfo> saved = pdfInfo(path);
        QVERIFY2(saved.has_value(), "pdfinfo (poppler-utils) did not read the file");
        QCOMPARE(saved->pages, 1);
        QVERIFY(saved->pageSize.width() > saved->pageSize.height());
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{name});
}

void ChartOutputTest::aFolderThatCannotBeWrittenLeavesNoFile_data() {
    addKinds();
}

// A "folder" that is a plain file: no one, root included, can make a file inside it.
void ChartOutputTest::aFolderThatCannotBeWrittenLeavesNoFile() {
    QFETCH(QString, name);
    const QTemporaryDir folder;
    QFile plain(folder.filePath(QStringLiteral("notes.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = folder.filePath(QStringLiteral("notes.txt/") + name);
    const QString problem = output_->write(chart_, kTitle, path);
    QVERIFY(
        problem.startsWith(QStringLiteral("The chart could not be saved as \"%1\": ").arg(path)));
    QVERIFY2(problem.size() >
                 QStringLiteral("The chart could not be saved as \"%1\": .").arg(path).size(),
             "the message does not say why");
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("notes.txt")});
}

void ChartOutputTest::savingFromTheMenuWritesWhereTheDialogSays_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("written");
    QTest::newRow("a PNG in the folder") << "saved.png" << true;
    QTest::newRow("a name without its kind is a PNG") << "saved" << true;
    QTest::newRow("under a plain file") << "notes.txt/saved.png" << false;
}

void ChartOutputTest::savingFromTheMenuWritesWhereTheDialogSays() {
    QFETCH(QString, name);
    QFETCH(bool, written);
    const QTemporaryDir folder;
    QFile plain(folder.filePath(QStringLiteral("notes.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    test_support::Program program;
    program.showChart();
    QWidget* legend = program.control<QWidget>(app::WindowKind::Elemra, "state");
    QContextMenuEvent request(QContextMenuEvent::Mouse, legend->rect().center(),
                              legend->mapToGlobal(legend->rect().center()));
    QApplication::sendEvent(legend, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);

    // The dialog is modal: it is answered from inside its own loop.
    bool answered = false;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr);
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        dialog->selectFile(folder.filePath(name));
        QMetaObject::invokeMethod(dialog, "accept");
        answered = true;
    });
    menu->actions().constFirst()->trigger();
    QVERIFY(answered);
    const QString expected = folder.filePath(
        name.endsWith(QLatin1String(".png")) ? name : name + QStringLiteral(".png"));
    QCOMPARE(QFile::exists(expected), written);
    QCOMPARE(program.messages.size(), written ? 0 : 1);
    if (!written) {
        QVERIFY(program.messages.constFirst().contains(expected));
    }
}

void ChartOutputTest::printsOneLandscapePageWithTheWholeChart() {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    output_->printTo(printer, chart_, kTitle);

    const std::optional<PdfInfo> printed = pdfInfo(path);
    QVERIFY2(printed.has_value(), "pdfinfo (poppler-utils) did not read the printed file");
    QCOMPARE(printed->pages, 1);
    QVERIFY(printed->pageSize.width() > printed->pageSize.height());

    // The chart is the block of ink under the title: inside the page's edges, in the
    // chart's own proportions (nothing cut off) and as wide or as tall as the margins allow.
    const QImage page = pageImage(path, 50);
    QVERIFY(!page.isNull());
    const QRect chart = lastInkBlock(page);
    QVERIFY(chart.left() > 0 && chart.top() > page.height() / 20);
    QVERIFY(chart.right() < page.width() - 1 && chart.bottom() < page.height() - 1);
    const double proportion = double(chart.width()) / chart.height();
    const double expected = double(chart_.width()) / chart_.height();
    QVERIFY2(qAbs(proportion - expected) < 0.03 * expected,
             qPrintable(QStringLiteral("printed %1, picture %2").arg(proportion).arg(expected)));
    QVERIFY(chart.width() > page.width() * 0.85 || chart.height() > page.height() * 0.8);
}

QTEST_MAIN(ChartOutputTest)
#include "tst_chart_output.moc"
