#include <QDir>
#include <QDirIterator>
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

// Runs the artwork generator and compares what it draws with the committed pictures. A
// different JPEG library may round a little differently, so pixels are compared within a
// small tolerance rather than byte for byte.
class ArtworkReproductionTest : public QObject {
    Q_OBJECT

    QTemporaryDir output_;

  private slots:
    void initTestCase();
    void committedPicturesAreTheGeneratedOnes();
    void picturesMatch_data();
    void picturesMatch();
};

void ArtworkReproductionTest::initTestCase() {
#ifndef ELEMRA_ARTWORK_GENERATOR
    QSKIP("the artwork generator is not part of this build");
#else
    QVERIFY(output_.isValid());
    QProcess generator;
    generator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    generator.start(QStringLiteral(ELEMRA_ARTWORK_GENERATOR), {output_.path()});
    QVERIFY(generator.waitForFinished(-1));
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generator.exitCode(), 0);
#endif
}

void ArtworkReproductionTest::committedPicturesAreTheGeneratedOnes() {
    QCOMPARE(picturesIn(assetsFolder()), picturesIn(output_.path()));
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
