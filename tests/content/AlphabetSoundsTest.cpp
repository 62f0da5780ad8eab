/*
 * Checks the alphabet topic's sounds at two stages: the entries its contributor puts into a
 * catalogue, and the song file generated into each sound folder. The catalogue is built once and
 * shared, while the per-letter times of the alphabet page are added up into start moments. Both
 * the planned mix and the finished samples are measured against those same moments, so the singing
 * and the highlight cannot drift apart unnoticed.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "content/Contributors.h"
#include "content/TopicArt.h"
#include "content/WavFile.h"
#include "support/QtPrinters.h"
#include "topics/education/alphabet/Alphabet.h"

using namespace tam::content;

namespace {

// Filled on first use and kept for the whole run. Only this topic contributes, so a problem found
// here comes from the alphabet's own entries.
const Catalogue& alphabet() {
    static const Catalogue c = [] {
        Catalogue k;
        tam::content::topicArtFor(QStringLiteral("Alphabet"))->content(k);
        return k;
    }();
    return c;
}

// When the page shows each letter's outline: A at 0, each next one when the one before ends.
std::vector<int> outlineMoments() {
    std::vector<int> at;
    int t = 0;
    for (int i = 0; i < 26; ++i) {
        at.push_back(t);
        t += tam::alphabetSongTime(i);
    }
    // A 27th entry marks the end of Z. It makes at[i + 1] valid for i = 25, and at.back() the
    // length of the whole highlight.
    at.push_back(t);
    return at;
}

}  // namespace

TEST(AlphabetSounds, EveryLetterSaysItsNameInBothAccents) {
    const Catalogue& c = alphabet();
    EXPECT_TRUE(c.problems().isEmpty()) << c.problems().join(QLatin1Char('\n')).toStdString();
    for (int code = 65; code <= 90; ++code) {
        // Codes 65 to 90 are the capitals A to Z, so 65 gives Alphabet\Alphabet65.wav with the
        // text "A".
        const QString name = QStringLiteral("Alphabet\\Alphabet%1.wav").arg(code);
        for (Accent a : {Accent::British, Accent::American}) {
            const auto it =
                std::find_if(c.recordings().begin(), c.recordings().end(),
                             [&](const Recording& r) { return r.name == name && r.accent == a; });
            // Must stop the test here, since the next line dereferences the iterator.
            ASSERT_NE(it, c.recordings().end()) << name.toStdString();
            EXPECT_EQ(it->text, QString(QChar(code)));
        }
    }
}

// Each letter is sung while its outline shows, in that folder's accent, over a tune that
// lasts the whole highlight.
TEST(AlphabetSounds, TheSongSingsEachLetterWhileItsOutlineShows) {
    const std::vector<int> at = outlineMoments();
    // The total is written out in milliseconds so that a change to any letter's time that alters
    // the sum fails here, before the tune's length is compared.
    ASSERT_EQ(at.back(), 19120);
    ASSERT_EQ(alphabet().mixedSounds().size(), 2u);
    for (const MixedSound& song : alphabet().mixedSounds()) {
        EXPECT_EQ(song.name, QStringLiteral("Alphabet_Song.wav"));
        EXPECT_EQ(song.backing.durationMs(), 19120);
        ASSERT_EQ(song.parts.size(), 26u);
        for (int i = 0; i < 26; ++i) {
            const MixPart& p = song.parts[static_cast<size_t>(i)];
            SCOPED_TRACE(i);
            EXPECT_EQ(p.recording, QStringLiteral("Alphabet\\Alphabet%1.wav").arg(65 + i));
            EXPECT_GE(p.atMs, at[static_cast<size_t>(i)]);
            EXPECT_GT(p.fitMs, 0);
            // Start plus fitted length may touch the next letter's start but not pass it, so two
            // letters never overlap.
            EXPECT_LE(p.atMs + p.fitMs, at[static_cast<size_t>(i) + 1]);
        }
    }
    EXPECT_NE(alphabet().mixedSounds()[0].accent, alphabet().mixedSounds()[1].accent);
}

TEST(AlphabetSounds, TheGeneratedSongIsInBothFoldersAndLastsTheHighlight) {
    for (const char* folder : {"/Sounds/", "/Sounds_US/"}) {
        SCOPED_TRACE(folder);
        QFile f(QStringLiteral(TAMBERLIN_CONTENT_DIR) + QLatin1String(folder) +
                QStringLiteral("Alphabet_Song.wav"));
        // Skipping leaves the whole test, not just this turn of the loop.
        if (!f.exists()) GTEST_SKIP() << "no generated content";
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const WavFile::Info info = WavFile::inspect(bytes);
        ASSERT_TRUE(info.isContentFormat()) << info.error.toStdString();
        // The 19120 ms of the highlight are the lower bound; a tail of less than 0.88 s may
        // follow.
        EXPECT_GE(info.seconds(), 19.12);
        EXPECT_LT(info.seconds(), 20.0);
        // Something is heard while each letter's outline shows.
        const std::vector<int16_t> samples = WavFile::samples(bytes);
        const std::vector<int> at = outlineMoments();
        for (int i = 0; i < 26; ++i) {
            // Milliseconds become sample indexes at 22050 Hz: the end of Z, 19120 ms, is sample
            // 421596.
            const size_t from = size_t(at[static_cast<size_t>(i)]) * 22050 / 1000;
            const size_t to = size_t(at[static_cast<size_t>(i) + 1]) * 22050 / 1000;
            int peak = 0;
            for (size_t k = from; k < to && k < samples.size(); ++k)
                peak = std::max(peak, std::abs(int(samples[k])));
            EXPECT_GT(peak, 3000) << "letter " << i;
        }
    }
}
