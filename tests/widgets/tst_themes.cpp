// The program's colours are its own: a dark palette, another style and another font for the
// application, as a desktop theme or qt6ct sets them, leave every window and the message box
// exactly as they are drawn without a theme.

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QtTest>
#include <map>

#include "widgets/test_support.h"

using app::WindowKind;

namespace {

std::vector<WindowKind> everyKind() {
    std::vector<WindowKind> kinds;
    for (int k = 0; k < app::kWindowKindCount; ++k) {
        kinds.push_back(static_cast<WindowKind>(k));
    }
    return kinds;
}

QImage drawn(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Light text on dark grey everywhere, for widgets of every class, as dark schemes are made.
void applyDarkTheme() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QPalette dark(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText}) {
        dark.setColor(role, QColor(0xF0, 0xF0, 0xF0));
    }
    dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    QApplication::setPalette(dark);
    for (const char* className : {"QLineEdit", "QPushButton", "QLabel", "QMessageBox"}) {
        QApplication::setPalette(dark, className);
    }
    QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 13));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 13), "QMessageBox");
}

// Shows the message box for the text, as the chart does, and draws it before closing it.
QImage drawnMessageBox(app::WindowRegistry& registry, QWidget*& owner) {
    QImage image;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box != nullptr);
        owner = box->parentWidget();
        image = drawn(*box);
        box->close();
    });
    registry.messageBox(QStringLiteral("Not found!!! Enter spellings correctly & Try Again!"));
    return image;
}

}  // namespace

class ThemesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void windowsKeepTheirColoursUnderADarkTheme();
    void messageBoxKeepsItsLookAndBelongsToTheChart();

  private:
    std::map<WindowKind, QImage> plain_;
    QImage plainMessageBox_;
};

// Everything is first drawn as it is without a theme.
void ThemesTest::initTestCase() {
    test_support::quietOffscreenNotes();
    QApplication::setQuitOnLastWindowClosed(false);
    test_support::Program program;
    for (const WindowKind kind : everyKind()) {
        program.registry.show(kind);
        plain_[kind] = drawn(*program.registry.window(kind));
    }
    app::WindowRegistry registry;
    app::registerWindows(registry);
    registry.show(WindowKind::Elemra);
    QWidget* owner = nullptr;
    plainMessageBox_ = drawnMessageBox(registry, owner);
    QVERIFY(!plainMessageBox_.isNull());
}

void ThemesTest::windowsKeepTheirColoursUnderADarkTheme() {
    // Windows on screen when the theme changes, and windows made after it.
    auto before = std::make_unique<test_support::Program>();
    for (const WindowKind kind : everyKind()) {
        before->registry.show(kind);
    }
    applyDarkTheme();
    test_support::Program after;
    for (const WindowKind kind : everyKind()) {
        after.registry.show(kind);
        const QString name = after.registry.window(kind)->objectName();
        QVERIFY2(drawn(*before->registry.window(kind)) == plain_[kind], qPrintable(name));
        QVERIFY2(drawn(*after.registry.window(kind)) == plain_[kind], qPrintable(name));
    }
    // The controls that take colours from the palette in every style: the search box and
    // its button.
    auto* box = after.control<QLineEdit>(WindowKind::Elemra, "se");
    QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(box->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(after.control<QPushButton>(WindowKind::Elemra, "search")->style()->name(),
             QStringLiteral("fusion"));
}

void ThemesTest::messageBoxKeepsItsLookAndBelongsToTheChart() {
    applyDarkTheme();
    app::WindowRegistry registry;
    app::registerWindows(registry);
    registry.show(WindowKind::Elemra);
    QWidget* owner = nullptr;
    const QImage image = drawnMessageBox(registry, owner);
    QVERIFY(image == plainMessageBox_);
    // A child of the chart, which makes it transient for the chart on the desktop.
    QCOMPARE(owner, registry.window(WindowKind::Elemra));
}

QTEST_MAIN(ThemesTest)
#include "tst_themes.moc"
