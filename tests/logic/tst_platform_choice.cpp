// The platform the program asks Qt for, and where it knows before connecting that no display
// can be opened: XWayland on a Wayland session that has it, an explicit choice respected.

#include <QtTest>

#include "ui/platform_choice.h"

class PlatformChoiceTest : public QObject {
    Q_OBJECT

  private slots:
    void choosesPlatform_data();
    void choosesPlatform();
    void noDisplayIsOneLine();
};

void PlatformChoiceTest::choosesPlatform_data() {
    QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM or -platform
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("sessionType");
    QTest::addColumn<QString>("forced");  // what the program sets QT_QPA_PLATFORM to
    QTest::addColumn<int>("server");      // 0 X11, 1 Wayland, 2 none to check
    QTest::addColumn<bool>("noDisplay");

    QTest::newRow("X11 session") << ""
                                 << ":0"
                                 << ""
                                 << "x11"
                                 << "xcb" << 0 << false;
    QTest::newRow("Wayland session with XWayland") << ""
                                                   << ":0"
                                                   << "wayland-0"
                                                   << "wayland"
                                                   << "xcb" << 0 << false;
    QTest::newRow("Wayland session without XWayland") << ""
                                                      << ""
                                                      << "wayland-0"
                                                      << "wayland"
                                                      << "wayland" << 1 << false;
    QTest::newRow("Wayland socket, no session type") << ""
                                                     << ""
                                                     << "wayland-1"
                                                     << ""
                                                     << "wayland" << 1 << false;
    QTest::newRow("Wayland session type only") << ""
                                               << ""
                                               << ""
                                               << "wayland"
                                               << "wayland" << 1 << false;
    QTest::newRow("explicit wayland on a session with XWayland") << "wayland"
                                                                 << ":0"
                                                                 << "wayland-0"
                                                                 << "wayland"
                                                                 << "" << 1 << false;
    QTest::newRow("explicit wayland-egl") << "wayland-egl"
                                          << ":0"
                                          << "wayland-0"
                                          << ""
                                          << "" << 1 << false;
    QTest::newRow("explicit xcb") << "xcb"
                                  << ":1"
                                  << ""
                                  << ""
                                  << "" << 0 << false;
    QTest::newRow("explicit xcb with options") << "xcb:foo=1"
                                               << ":1"
                                               << ""
                                               << ""
                                               << "" << 0 << false;
    QTest::newRow("explicit xcb, DISPLAY unset") << "xcb"
                                                 << ""
                                                 << ""
                                                 << ""
                                                 << "" << 0 << true;
    QTest::newRow("offscreen needs no display") << "offscreen"
                                                << ""
                                                << ""
                                                << ""
                                                << "" << 2 << false;
    QTest::newRow("a list is Qt's to try") << "wayland;xcb"
                                           << ""
                                           << ""
                                           << ""
                                           << "" << 2 << false;
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "xcb" << 0 << true;
    QTest::newRow("X11 session type, DISPLAY unset") << ""
                                                     << ""
                                                     << ""
                                                     << "x11"
                                                     << "xcb" << 0 << true;
}

void PlatformChoiceTest::choosesPlatform() {
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, sessionType);
    QFETCH(QString, forced);
    QFETCH(int, server);
    QFETCH(bool, noDisplay);
    const ui::PlatformChoice choice =
        ui::choosePlatform({platform.toStdString(), display.toStdString(),
                            waylandDisplay.toStdString(), sessionType.toStdString()});
    QCOMPARE(QString::fromStdString(choice.platform), forced);
    QCOMPARE(static_cast<int>(choice.server), server);
    QCOMPARE(!choice.noDisplay.empty(), noDisplay);
}

void PlatformChoiceTest::noDisplayIsOneLine() {
    const ui::PlatformChoice choice = ui::choosePlatform({});
    QCOMPARE(QString::fromStdString(ui::noDisplayMessage(choice.noDisplay)),
             QStringLiteral("elemra: cannot open a display (DISPLAY is not set); Elemra is a "
                            "desktop program: start it in a graphical session"));
}

QTEST_MAIN(PlatformChoiceTest)
#include "tst_platform_choice.moc"
