/*
 * Checks that a Manifest survives being saved and loaded, and that bad content costs the entries
 * it spoils and no others.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "content/Manifest.h"
#include "support/QtPrinters.h"

using namespace tam::content;

TEST(Manifest, KeepsEveryEntryThroughItsFile) {
    Manifest m;
    m.set(QStringLiteral("Sounds\\Kitchen\\Kitchen105.wav"),
          {QStringLiteral("the cooker"), QStringLiteral("en-gb"), 1});
    // A real tab or line break would split the entry, as those separate fields and entries. The
    // last characters are a backslash and a t, which must not come back as a tab.
    m.set(QStringLiteral("Sounds_US\\odd.wav"),
          {QStringLiteral("tab\there, line\nthere, back\\slash \\t"), QStringLiteral("en-us"), 7});
    m.set(QStringLiteral("Pictures\\Polish1.gif"),
          {QStringLiteral("0a1b"), QStringLiteral("picture"), 1});

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("m.tsv"));
    ASSERT_TRUE(m.save(file));
    const Manifest back = Manifest::load(file);
    EXPECT_EQ(back.paths(), m.paths());
    for (const QString& p : m.paths()) {
        ASSERT_NE(back.find(p), nullptr) << p.toStdString();
        EXPECT_EQ(*back.find(p), *m.find(p)) << p.toStdString();
    }
    EXPECT_EQ(back.serialise(), m.serialise());
}

TEST(Manifest, UnreadableContentLosesOnlyItsEntries) {
    EXPECT_EQ(Manifest::load(QStringLiteral("/nonexistent/manifest.tsv")).size(), 0);
    EXPECT_EQ(Manifest::parse("some other file\nSounds\\a.wav\ten-gb\t1\ta\n").size(), 0);

    // In the file a backslash is doubled, and doubled again in this literal. The later lines fail
    // by a version that is no number, a missing field and an unknown escape.
    const Manifest m = Manifest::parse(
        "# tamberlin content manifest 1\n"
        "Sounds\\\\a.wav\ten-gb\t1\tHello\n"
        "Sounds\\\\b.wav\ten-gb\tone\tnot a version\n"
        "Sounds\\\\c.wav\ten-gb\t1\n"
        "Sounds\\\\d.wav\ten-gb\t1\tbad escape \\q\n"
        "\n");
    EXPECT_EQ(m.paths(), QStringList{QStringLiteral("Sounds\\a.wav")});
    EXPECT_EQ(m.find(QStringLiteral("Sounds\\a.wav"))->text, QStringLiteral("Hello"));
}
