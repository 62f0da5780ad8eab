/*
 * Sets up Qt and the App, then runs the event loop until the App's onQuit ends it, since closing
 * the last window does not.
 */
#include <QApplication>
#include <QStyleFactory>

#include "app/App.h"
#include "platform/Fonts.h"

int main(int argc, char** argv) {
    QApplication::setApplicationName(QStringLiteral("tamberlin"));
    QApplication qapp(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    tam::installFontSubstitutions();

    tam::App app(tam::Platform::system());
    app.onQuit = [] { QApplication::exit(0); };
    app.Main();
    return QApplication::exec();
}
