// The splash's pictures are built in already decoded at the size the splash shows them. They
// must be the very pixels that decoding the JPEG files at that size gives, and every picture
// of the splash must be among them, or its first frame would wait for a decoder again.
// Once the pictures are decoded, the pages that hold them in the program's image are given
// back; what is read from those pages afterwards must be what was there.

#include <QDirIterator>
#include <QImageReader>
#include <QResource>
#include <QtTest>
#include <algorithm>

#include "app/windows/splash_layout.h"
#include "ui/convert.h"
#include "ui/pictures.h"
#include "widgets/test_support.h"

class SplashPicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void builtInDecodedAsTheDecoderWould_data();
    void builtInDecodedAsTheDecoderWould();
    void pagesGivenBackReadAsBefore();
};

void SplashPicturesTest::builtInDecodedAsTheDecoderWould_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("shown");
    for (const ui::ControlDesign& control : app::kSplashLayout.controls) {
        if (control.kind == ui::Kind::Image) {
            const QString name = ui::toQString(control.picture);
            QTest::newRow(qPrintable(name)) << name << ui::toQRect(control.rect).size();
        }
    }
}

void SplashPicturesTest::builtInDecodedAsTheDecoderWould() {
    QFETCH(QString, name);
    QFETCH(QSize, shown);

    const QResource pixels(QStringLiteral(":/predecoded/%1.pixels").arg(name));
    QVERIFY2(pixels.isValid(), "not built in decoded");

    QImageReader reader(QStringLiteral(":/assets/") + name);
    reader.setScaledSize(shown);
    const QImage expected = reader.read();
    QVERIFY(!expected.isNull());

    const QImage built = ui::picture(name.toStdString(), shown).toImage();
    QCOMPARE(built.size(), shown);
    QCOMPARE(built.format(), expected.format());
    QVERIFY(built == expected);
}

void SplashPicturesTest::pagesGivenBackReadAsBefore() {
    QHash<QString, QByteArray> before;
    for (const QString& folder : {QStringLiteral(":/assets"), QStringLiteral(":/predecoded")}) {
        QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            before.insert(path, QResource(path).uncompressedData());
        }
    }
    QVERIFY(before.contains(QStringLiteral(":/assets/chart.jpg")));
    QVERIFY(before.contains(QStringLiteral(":/predecoded/splash_logo.jpg.pixels")));
    // The splash's background draws straight from the image's pages.
    const auto background =
        std::ranges::find(app::kSplashLayout.controls, ui::Kind::Image, &ui::ControlDesign::kind);
    QVERIFY(background != app::kSplashLayout.controls.end());
    const QPixmap drawn = ui::picture(background->picture, ui::toQRect(background->rect).size());
    const QImage drawnBefore = drawn.toImage();

    ui::givePicturePagesBack();

    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QVERIFY2(QResource(it.key()).uncompressedData() == it.value(), qPrintable(it.key()));
    }
    QVERIFY(drawn.toImage() == drawnBefore);
}

QTEST_MAIN(SplashPicturesTest)
#include "tst_splash_pictures.moc"
