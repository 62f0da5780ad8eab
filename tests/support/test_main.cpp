/*
 * Prepares one QApplication for the whole test run and hands over to GoogleTest. The environment
 * must be set before the application is constructed, because Qt picks its platform plugin then.
 */
#include <QApplication>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Fonts.h"

int main(int argc, char** argv) {
    // Test discovery may run this without the tests' environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QApplication::setApplicationName(QStringLiteral("tamberlin-tests"));
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Tests close windows freely; closing the last one must not end the application.
    QApplication::setQuitOnLastWindowClosed(false);
    tam::installFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
