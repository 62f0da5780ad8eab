/*
 * Builds the full catalogue once, on first use, and checks its spoken texts, synthesised sounds
 * and sound names. The tests share that one constant object and look entries up by name, and for
 * recordings by accent too. Nothing is written to disk: texts are compared as strings, and tones
 * are rendered to samples in memory. The tests depend on no order among themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/Contributors.h"
#include "topics/TopicMenu.h"
#include "support/QtPrinters.h"

using namespace tam::content;

namespace {

// The lambda runs on the first call only, so the catalogue is filled once however many tests ask
// for it. It is const because the lookups below hand out pointers to its entries, and a later
// change could leave those dangling.
const Catalogue& allContent() {
    static const Catalogue c = [] {
        Catalogue k;
        addAllContent(k);
        return k;
    }();
    return c;
}

// Name and accent must both match, since the British and American recordings share one name. Gives
// nullptr when no entry fits.
const Recording* recording(const QString& name, Accent accent) {
    for (const Recording& r : allContent().recordings())
        if (r.name == name && r.accent == accent) return &r;
    return nullptr;
}

const SynthSound* synth(const QString& name) {
    for (const SynthSound& s : allContent().synthSounds())
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace

// Joined one to a line, so a single failure shows the whole list of problems.
TEST(Content, HasNoProblems) {
    const QStringList p = allContent().problems();
    EXPECT_TRUE(p.isEmpty()) << p.join(QLatin1Char('\n')).toStdString();
}

// simplified() trims the caption and turns each run of white space into one space, so a caption
// broken over two lines still equals its spoken text.
TEST(Content, EveryTopicTitleIsSpokenInTheMenusCaption) {
    for (const tam::TopicRow& row : tam::topicTable()) {
        const Recording* british = recording(row.TitleSound(), Accent::British);
        const Recording* american = recording(row.TitleSound(), Accent::American);
        ASSERT_TRUE(british && american) << qPrintable(row.PageName);
        EXPECT_EQ(british->text, row.caption(false).simplified()) << qPrintable(row.PageName);
        EXPECT_EQ(american->text, row.caption(true).simplified()) << qPrintable(row.PageName);
    }
    // The loop above only compares table and catalogue with each other; these literal texts also
    // catch a change made to both alike.
    const struct {
        const char* name;
        const char* british;
        const char* american;
    } telling[] = {
        {"Bathroom\\Bath001.wav", "The Bathroom", "The Bathroom"},
        {"House\\House001.wav", "House and Garden", "House and Yard"},
        {"Seasons\\Seasons001.wav", "Seasons, Months, Days and Dates",
         "Seasons, Months, Days and Dates"},
        {"Town\\Town001.wav", "In Town", "Downtown"},
        {"Station\\Station001.wav", "The Railway Station", "The Railroad Station"},
    };
    for (const auto& t : telling) {
        EXPECT_EQ(recording(QString::fromLatin1(t.name), Accent::British)->text,
                  QString::fromLatin1(t.british));
        EXPECT_EQ(recording(QString::fromLatin1(t.name), Accent::American)->text,
                  QString::fromLatin1(t.american));
    }
}

TEST(Content, MenuMusicEndsBeforeTheMenuPlaysItAgain) {
    const SynthSound* music = synth(QStringLiteral("Music.wav"));
    ASSERT_NE(music, nullptr);
    const std::vector<int16_t> samples = music->tones.render();
    // The rendered length must be over 10 and at most 15 seconds of samples.
    EXPECT_LE(samples.size(), size_t(15 * ToneSequence::kSampleRate));
    EXPECT_GT(samples.size(), size_t(10 * ToneSequence::kSampleRate));
}

TEST(Content, BlankIsShortAndSilent) {
    const SynthSound* blank = synth(QStringLiteral("Blank.wav"));
    ASSERT_NE(blank, nullptr);
    const std::vector<int16_t> samples = blank->tones.render();
    // all_of is true for an empty range, so without this check a sound with no samples would pass
    // as silent.
    EXPECT_FALSE(samples.empty());
    EXPECT_LE(samples.size(), size_t(ToneSequence::kSampleRate / 5));
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](int16_t v) { return v == 0; }));
}

TEST(Content, EveryGeneralSoundIsThere) {
    QStringList expected{QStringLiteral("Blank.wav"), QStringLiteral("Click.wav"),
                         QStringLiteral("Music.wav"), QStringLiteral("Uhu.wav"),
                         QStringLiteral("success.wav")};
    for (int n : {1, 2, 3, 4, 5, 6, 7})
        expected << QStringLiteral("gen%1.wav").arg(n, 3, 10, QLatin1Char('0'));
    // The American forms the quiz, the writing box and the sentences page ask for.
    for (int n : {1, 2, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 201, 202, 203, 204, 205,
                  206, 207}) {
        // Padded to three digits, 1 gives gen001.wav and gen001a.wav. Names already listed above
        // do no harm, as only their presence is tested.
        expected << QStringLiteral("gen%1.wav").arg(n, 3, 10, QLatin1Char('0'))
                 << QStringLiteral("gen%1a.wav").arg(n, 3, 10, QLatin1Char('0'));
    }
    for (Accent accent : {Accent::British, Accent::American}) {
        const QStringList names = allContent().soundNames(accent);
        for (const QString& e : expected) EXPECT_TRUE(names.contains(e)) << e.toStdString();
    }
}

// The plain name follows the accent, while the name ending in "a" says the American text whichever
// accent is asked for.
TEST(Content, AmericanFormsSayTheAmericanTextInBothFolders) {
    EXPECT_EQ(recording(QStringLiteral("gen109.wav"), Accent::British)->text,
              QStringLiteral("Fantastic!"));
    EXPECT_EQ(recording(QStringLiteral("gen109.wav"), Accent::American)->text,
              QStringLiteral("Awesome!"));
    EXPECT_EQ(recording(QStringLiteral("gen109a.wav"), Accent::British)->text,
              QStringLiteral("Awesome!"));
    EXPECT_EQ(recording(QStringLiteral("gen109a.wav"), Accent::American)->text,
              QStringLiteral("Awesome!"));
    EXPECT_EQ(recording(QStringLiteral("gen205a.wav"), Accent::American)->text,
              QStringLiteral("He's,"));
}
