// The pictures' words in other languages: a face that lacks a letter of the text gives way to
// one that has every script, a translation longer than its box is drawn smaller, down to a
// limit, and English keeps its face and size whatever its box.

#include <QFontMetricsF>
#include <QTest>

#ifdef ELEMRA_ARTWORK_LETTERING
#include "tools/artwork/fonts.h"
#include "tools/artwork/lettering.h"
#endif

class ArtworkLetteringTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void fitted_data();
    void fitted();
};

void ArtworkLetteringTest::initTestCase() {
#ifndef ELEMRA_ARTWORK_LETTERING
    QSKIP("the artwork generator is not part of this build");
#else
    QString error;
    QVERIFY2(artwork::loadFonts(&error), qPrintable(error));
#endif
}

namespace {

// The card's headline: 46 pixels in a box as wide as the card.
constexpr int kSize = 46;
constexpr int kFloor = 28;  // three fifths of it, rounded
constexpr int kCardWidth = 312;

}  // namespace

void ArtworkLetteringTest::fitted_data() {
    QTest::addColumn<int>("face");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boxWidth");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("shrinks");
#ifdef ELEMRA_ARTWORK_LETTERING
    const int comic = static_cast<int>(artwork::Face::Comic);
    const int serif = static_cast<int>(artwork::Face::Serif);
    const QString welcome = QStringLiteral("Welcome!");
    QTest::newRow("English, as it is")
        << comic << welcome << kCardWidth << QStringLiteral("Comic Neue") << false;
    QTest::newRow("English wider than its box")
        << comic << welcome << 60 << QStringLiteral("Comic Neue") << false;
    QTest::newRow("Latin that fits") << comic << QStringLiteral("Willkommen!") << kCardWidth
                                     << QStringLiteral("Comic Neue") << false;
    QTest::newRow("a Turkish letter the face lacks")
        << comic << QStringLiteral("Doğa!") << kCardWidth << QStringLiteral("Liberation Sans")
        << false;
    QTest::newRow("Cyrillic, wider than the box")
        << comic << QStringLiteral("Добро пожаловать!") << kCardWidth
        << QStringLiteral("Liberation Sans") << true;
    QTest::newRow("Greek in a face that has it")
        << serif << QStringLiteral("Στοιχεία") << kCardWidth << QStringLiteral("C059") << false;
    QTest::newRow("far too long") << serif << QStringLiteral("Στοιχεία Στοιχεία Στοιχεία") << 100
                                  << QStringLiteral("C059") << true;
#endif
}

void ArtworkLetteringTest::fitted() {
#ifdef ELEMRA_ARTWORK_LETTERING
    QFETCH(int, face);
    QFETCH(QString, text);
    QFETCH(int, boxWidth);
    QFETCH(QString, family);
    QFETCH(bool, shrinks);
    const QFont original = artwork::font(static_cast<artwork::Face>(face), kSize, true);
    const QRectF box(0, 0, boxWidth, 58);
    const QFont font =
        artwork::fitted(original, box, Qt::AlignCenter, text, QStringLiteral("Welcome!"));
    QCOMPARE(font.family(), family);
    QVERIFY(font.bold());
    if (!shrinks) {
        QCOMPARE(font.pixelSize(), kSize);
        return;
    }
    QVERIFY2(font.pixelSize() >= kFloor && font.pixelSize() < kSize,
             qPrintable(QString::number(font.pixelSize())));
    // Above the floor it fits; one pixel larger it would not have.
    if (font.pixelSize() > kFloor) {
        QVERIFY(QFontMetricsF(font).horizontalAdvance(text) <= boxWidth);
        QFont larger = font;
        larger.setPixelSize(font.pixelSize() + 1);
        QVERIFY(QFontMetricsF(larger).horizontalAdvance(text) > boxWidth);
    }
#endif
}

QTEST_MAIN(ArtworkLetteringTest)
#include "tst_artwork_lettering.moc"
