#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

namespace {

QString assetsFolder() {
    return QStringLiteral(ELEMRA_SOURCE_DIR "/assets");
}

QDir translationsFolder() {
    return QDir(QStringLiteral(ELEMRA_SOURCE_DIR "/translations"));
}

// The languages with a catalogue: each has its pictures' words under assets/languages/.
QStringList catalogueLanguages() {
    QStringList languages;
    const QDir translations = translationsFolder();
    for (const QString& file :
         translations.entryList({QStringLiteral("elemra_*.ts")}, QDir::Files, QDir::Name)) {
        languages.append(file.mid(7).chopped(3));
    }
    return languages;
}

bool run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every picture under `folder`, as paths relative to it, sorted.
QStringList picturesIn(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found.append(QDir(folder).relativeFilePath(it.next()));
    }
    found.sort();
    return found;
}

}  // namespace

// Runs the artwork generator, in English and with every language's catalogue, and compares
// what it draws with the committed pictures and patches. A different JPEG library may round a
// little differently, so pixels are compared within a small tolerance rather than byte for
// byte; where the patches go is compared exactly.
class ArtworkReproductionTest : public QObject {
    Q_OBJECT

    QTemporaryDir output_;

  private slots:
    void initTestCase();
    void committedPicturesAreTheGeneratedOnes();
    void patchesLieWhereTheyWereDrawn_data();
    void patchesLieWhereTheyWereDrawn();
    void picturesMatch_data();
    void picturesMatch();
};

void ArtworkReproductionTest::initTestCase() {
#ifndef ELEMRA_ARTWORK_GENERATOR
    QSKIP("the artwork generator is not part of this build");
#else
    QVERIFY(output_.isValid());
    const QString generator = QStringLiteral(ELEMRA_ARTWORK_GENERATOR);
    QVERIFY(run(generator, {output_.path()}));
    const QStringList languages = catalogueLanguages();
    if (languages.isEmpty()) {
        return;
    }
#ifndef ELEMRA_LRELEASE
    QFAIL("the languages' catalogues need lrelease (qt6-l10n-tools)");
#else
    const QTemporaryDir catalogues;
    for (const QString& language : languages) {
        const QString qm = catalogues.filePath(language + QStringLiteral(".qm"));
        QVERIFY(run(QStringLiteral(ELEMRA_LRELEASE),
                    {QStringLiteral("-silent"),
                     QStringLiteral(ELEMRA_SOURCE_DIR "/translations/elemra_%1.ts").arg(language),
                     QStringLiteral("-qm"), qm}));
        QVERIFY2(run(generator, {output_.path(), language, qm}), qPrintable(language));
    }
#endif
#endif
}

void ArtworkReproductionTest::committedPicturesAreTheGeneratedOnes() {
    QStringList committed = picturesIn(assetsFolder());
    // A tree without the catalogues cannot redraw the languages' patches.
    if (!translationsFolder().exists()) {
        committed.removeIf(
            [](const QString& path) { return path.startsWith(QLatin1String("languages/")); });
    }
    QCOMPARE(committed, picturesIn(output_.path()));
}

void ArtworkReproductionTest::patchesLieWhereTheyWereDrawn_data() {
    QTest::addColumn<QString>("language");
    if (!translationsFolder().exists()) {
        QSKIP("no catalogues under translations/ to draw the languages' patches from");
    }
    for (const QString& language : catalogueLanguages()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

void ArtworkReproductionTest::patchesLieWhereTheyWereDrawn() {
    QFETCH(QString, language);
    const QString table = QStringLiteral("languages/%1/patches.txt").arg(language);
    const QByteArray committed = contents(QDir(assetsFolder()).filePath(table));
    QVERIFY2(!committed.isEmpty(), "no patches committed");
    QCOMPARE(committed, contents(QDir(output_.path()).filePath(table)));
}

void ArtworkReproductionTest::picturesMatch_data() {
    QTest::addColumn<QString>("picture");
    for (const QString& picture : picturesIn(output_.path())) {
        QTest::newRow(qPrintable(picture)) << picture;
    }
}

void ArtworkReproductionTest::picturesMatch() {
    QFETCH(QString, picture);
    const QImage drawn =
        QImage(QDir(output_.path()).filePath(picture)).convertToFormat(QImage::Format_ARGB32);
    const QImage committed =
        QImage(QDir(assetsFolder()).filePath(picture)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!committed.isNull());
    QCOMPARE(drawn.size(), committed.size());

    qint64 total = 0;
    qint64 farOff = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(committed.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            const int d =
                std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x])) +
                std::abs(qBlue(a[x]) - qBlue(b[x])) + std::abs(qAlpha(a[x]) - qAlpha(b[x]));
            total += d;
            farOff += d > 64 ? 1 : 0;
        }
    }
    const qint64 pixels = static_cast<qint64>(drawn.width()) * drawn.height();
    QVERIFY2(total <= pixels * 2, qPrintable(QStringLiteral("mean difference %1 per pixel")
                                                 .arg(static_cast<double>(total) / pixels)));
    QVERIFY2(farOff * 1000 <= pixels,
             qPrintable(QStringLiteral("%1 pixels differ clearly").arg(farOff)));
}

QTEST_GUILESS_MAIN(ArtworkReproductionTest)
#include "tst_artwork_reproduces.moc"
