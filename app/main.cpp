#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include "ui/shell/MainWindow.h"

namespace {

class QuitAfterPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        return QObject::eventFilter(watched, e);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Ties the window to the launcher entry and its icon on Wayland desktops.
    QApplication::setDesktopFileName(QStringLiteral("tavo"));
    // The dialogs of Qt itself speak German too, where the translation is installed.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTranslator);
    tavo::ui::MainWindow window;
    // The start-up benchmark times the way to the first painted start screen: with this
    // variable set the program ends once "Start" has been painted.
    if (qEnvironmentVariableIsSet("TAVO_QUIT_AFTER_FIRST_PAINT")) {
        if (auto* start = window.findChild<QPushButton*>(QStringLiteral("Command5")))
            start->installEventFilter(new QuitAfterPaint(&app));
    }
    window.showMaximized();
    return app.exec();
}
