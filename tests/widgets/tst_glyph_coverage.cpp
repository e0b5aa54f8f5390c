// The built-in fonts are cut down to the characters of the fixed texts at build time. Every
// text that any window shows must still be drawn by the font it asks for, never by a system
// font standing in for a missing glyph; the search box, where the user types, keeps its face
// whole.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QtTest>

#include "app/language/catalogue.h"
#include "chart/chart_layout.h"
#include "widgets/test_support.h"

namespace {

// The characters of `text` that the font of `widget` has no glyph for, or why none can be
// looked up. With `fallback`, a letter the face lacks may come from the built-in family
// that stands in for it, the font's second family, but never from a system font.
QString missingGlyphs(const QWidget& widget, const QString& text, bool fallback = false) {
    const QRawFont raw = QRawFont::fromFont(widget.font());
    if (!raw.isValid()) {
        return QStringLiteral("no font");
    }
    if (raw.familyName() != widget.font().family()) {
        return QStringLiteral("drawn in %1 instead of %2")
            .arg(raw.familyName(), widget.font().family());
    }
    QFont standIn = widget.font();
    standIn.setFamilies({widget.font().families().value(1)});
    const QRawFont standInRaw = QRawFont::fromFont(standIn);
    const bool standsIn = fallback && standInRaw.isValid() &&
                          standInRaw.familyName() == widget.font().families().value(1);
    QString missing;
    for (const char32_t character : text.toUcs4()) {
        if (!raw.supportsCharacter(character) &&
            !(standsIn && standInRaw.supportsCharacter(character))) {
            missing += QString::fromUcs4(&character, 1);
        }
    }
    return missing;
}

}  // namespace

class GlyphCoverageTest : public QObject {
    Q_OBJECT

  private slots:
    void everyTextHasItsGlyphs_data();
    void everyTextHasItsGlyphs();
    void searchBoxKeepsItsWholeFace();
};

void GlyphCoverageTest::everyTextHasItsGlyphs_data() {
    test_support::addRowPerLanguageAndWindowKind();
}

// English is drawn in each control's own face; another language may need the face that
// stands in for a script the face lacks.
void GlyphCoverageTest::everyTextHasItsGlyphs() {
    QFETCH(QString, language);
    QFETCH(int, kind);
    app::Catalogue catalogue(language.toStdString());
    catalogue.install();
    test_support::Program program;
    program.registry.hide(static_cast<app::WindowKind>(kind));
    const ui::FormWindow* window = program.registry.window(static_cast<app::WindowKind>(kind));
    QVERIFY(window != nullptr);

    int texts = 0;
    const auto check = [&texts, &language](const QWidget& widget, const QString& text) {
        if (text.isEmpty()) {
            return;
        }
        ++texts;
        const QString missing = missingGlyphs(widget, text, !language.isEmpty());
        QVERIFY2(missing.isEmpty(),
                 qPrintable(widget.objectName() + QStringLiteral(": ") + missing));
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        check(*label, label->text());
    }
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        check(*button, button->text());
    }
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        check(*box, box->text());
    }
    QVERIFY(texts > 0);
}

void GlyphCoverageTest::searchBoxKeepsItsWholeFace() {
    test_support::Program program;
    program.registry.hide(app::WindowKind::Elemra);
    const ui::FormWindow* chart = program.registry.window(app::WindowKind::Elemra);
    QVERIFY(chart != nullptr);
    const auto* box = chart->findChild<QLineEdit*>(QString::fromLatin1(chart::kSearchBox));
    QVERIFY(box != nullptr);
    // Letters no fixed text uses, all of them in the free face's Latin, Greek and Cyrillic.
    const QString typed = QStringLiteral("ÄÖÜßéñçøłž€ΩΣЖЯ");
    QCOMPARE(missingGlyphs(*box, typed), QString());
}

QTEST_MAIN(GlyphCoverageTest)
#include "tst_glyph_coverage.moc"
