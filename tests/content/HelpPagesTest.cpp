/*
 * Checks the Polish help pictures twice: as catalogue entries, whose drawings must equal what
 * PolishHelpPages renders, and as the files the build wrote.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>

#include "content/Contributors.h"
#include "shell/PolishHelpPages.h"
#include "support/QtPrinters.h"

using namespace tam::content;

TEST(HelpPages, TheSevenPolishPagesAreInTheCatalogueAndDrawTheirText) {
    Catalogue c;
    addAllContent(c);
    for (int n = 1; n <= 7; ++n) {
        const QString name = QStringLiteral("Polish%1.gif").arg(n);
        SCOPED_TRACE(name.toStdString());
        const auto it = std::find_if(c.pictures().begin(), c.pictures().end(),
                                     [&](const Picture& p) { return p.name == name; });
        ASSERT_NE(it, c.pictures().end());
        // The Test page (5) has no picture, so the pictures after it are one page behind.
        EXPECT_EQ(it->draw(), tam::PolishHelpPages::render(n <= 5 ? n - 1 : n));
    }
}

TEST(HelpPages, TheBuildWritesThemAsGifPicturesOfThePageSize) {
    const QString folder = QStringLiteral(TAMBERLIN_CONTENT_DIR) + QStringLiteral("/Pictures");
    // The files come from the build, so a tree without them skips this test and does not fail it.
    if (!QDir(folder).exists()) GTEST_SKIP() << "no generated pictures";
    for (int n = 1; n <= 7; ++n) {
        QImageReader reader(folder + QStringLiteral("/Polish%1.gif").arg(n));
        // The format is read from the bytes, as the .gif in the name proves nothing.
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), QByteArray("gif")) << n;
        EXPECT_EQ(reader.read().size(), tam::PolishHelpPages::pageSize()) << n;
    }
}
