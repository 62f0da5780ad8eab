/*
 * Checks that a backslash path with loosely cased names resolves to the file as it is spelled on
 * disk, and that the root folder and a trailing separator survive conversion.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/NativePath.h"

TEST(NativePath, BackslashNamesBecomeNativeAndLetterCaseIsForgiven) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Sounds/kitchen")));
    QFile f(dir.path() + QStringLiteral("/Sounds/kitchen/KITCHEN105.WAV"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    const QString root = tam::toWindowsStyle(dir.path()) + QStringLiteral("\\");
    EXPECT_EQ(tam::nativePath(root + QStringLiteral("Sounds\\kitchen\\KITCHEN105.WAV")), f.fileName());
    // Both the folder and the file name differ in case here, so the lookup has to correct each
    // part of the path, not just the last.
    EXPECT_EQ(tam::nativePath(root + QStringLiteral("Sounds\\Kitchen\\Kitchen105.wav")), f.fileName());
    // A name that matches nothing stays as it is (and is found missing by the caller).
    EXPECT_FALSE(QFile::exists(tam::nativePath(root + QStringLiteral("Sounds\\Kitchen\\Kitchen106.wav"))));
}

TEST(NativePath, RootFolderKeepsASingleSeparator) {
    EXPECT_EQ(tam::toWindowsStyle(QStringLiteral("/")), QStringLiteral("\\"));
    EXPECT_EQ(tam::nativePath(QStringLiteral("\\tmp\\")), QStringLiteral("/tmp/"));
}
