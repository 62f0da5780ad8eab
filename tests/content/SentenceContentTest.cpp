/*
 * Holds the sentence recordings and pictures against what the sentences page can request.
 * namesThePageAsksFor collects the requested names by running SentenceVariants through both
 * accents, with and without Christian words. The first tests compare those names with a catalogue
 * built in memory, and draw its pictures. Two others read the generated content directory, to time
 * the sound files and to see that the requested files exist, and are skipped where that content is
 * absent. The last one makes sure that variant pictures can be reached at all.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cmath>
#include <map>
#include <set>

#include "content/Contributors.h"
#include "content/Generator.h"
#include "content/SentenceArt.h"
#include "content/TopicArt.h"
#include "content/WavFile.h"
#include "engine/SentenceVariants.h"
#include "platform/NativePath.h"
#include "support/QtPrinters.h"
#include "support/TopicByFolder.h"
#include "topics/TopicRegistry.h"

using namespace tam;
using namespace tam::content;

namespace {

// Built on the first call and then shared by the tests. It lives until the program ends, so
// references into its recordings and pictures stay valid.
const Catalogue& sentenceContent() {
    static const Catalogue c = [] {
        Catalogue k;
        addSentenceContent(k);
        return k;
    }();
    return c;
}

QString textOf(const QString& name, Accent accent) {
    for (const Recording& r : sentenceContent().recordings())
        if (r.name == name && r.accent == accent) return r.text;
    // A marker text, not an empty string, keeps a missing recording distinct from one whose text
    // is empty.
    return QStringLiteral("<none>");
}

// Every sound and picture the sentences page can ask for on a topic, in any situation.
void namesThePageAsksFor(const TopicDefinition& d, std::set<QString>& sounds,
                         std::set<QString>& pictures) {
    // With 3 sentence pairs, each of the four varieties asks for 3 pictures, 3 statements, 3 x 4 =
    // 12 questions and 3 x 3 = 9 answers. The question loop has one more step because p starts at
    // -1, which is no sentence's index. The sets drop the names that repeat.
    const int count = static_cast<int>(d.SentencePairs.size());
    for (bool us : {false, true})
        for (bool christian : {false, true}) {
            const SentenceVariants v(d, us, christian);
            for (int n = 0; n < count; ++n) {
                pictures.insert(v.pictureFile(n));
                sounds.insert(v.statementSound(n));
                for (int p = -1; p < count; ++p) sounds.insert(v.questionSound(n, p));
                for (int k = 0; k < count; ++k) sounds.insert(v.answerSound(n, k));
            }
        }
}

}  // namespace

TEST(SentenceContent, EverySentenceRecordingIsSpokenInBothAccents) {
    EXPECT_TRUE(sentenceContent().problems().isEmpty())
        << sentenceContent().problems().join(QLatin1Char('\n')).toStdString();
    for (const TopicEntry* e : allTopics()) {
        std::set<QString> sounds, pictures;
        namesThePageAsksFor(e->definition(), sounds, pictures);
        for (const QString& name : sounds) {
            // Both accents are looked up under the same name, even for a name that only one
            // variety of the page requests.
            EXPECT_NE(textOf(name, Accent::British), QStringLiteral("<none>"))
                << name.toStdString();
            EXPECT_NE(textOf(name, Accent::American), QStringLiteral("<none>"))
                << name.toStdString();
        }
    }
    const struct {
        const char* name;
        const char* british;
        const char* american;
    } telling[] = {
        {"Kitchen\\Kitchen20.wav", "To fry eggs you use a frying pan.",
         "To fry eggs you use a skillet."},
        {"Kitchen\\Kitchen25.wav", "To cook vegetables you use a saucepan.",
         "To cook vegetables you use a cooking pot."},
        {"Kitchen\\Kitchen37.wav", "What do you use to clean the floor?",
         "What do you use to clean the floor?"},
        // The second recording of a question, played in British English only.
        {"Kitchen\\Kitchen36a.wav", "What do you use to press clothes?",
         "What do you use to press clothes?"},
        {"Kitchen\\Kitchen33a.wav", "What do you use to wash clothes?",
         "What do you use to wash clothes?"},
    };
    for (const auto& t : telling) {
        EXPECT_EQ(textOf(QString::fromLatin1(t.name), Accent::British),
                  QString::fromLatin1(t.british));
        EXPECT_EQ(textOf(QString::fromLatin1(t.name), Accent::American),
                  QString::fromLatin1(t.american));
    }
    // A learner copies what is heard: the teaching texts are spelt right.
    const QString teacher =
        SentenceVariants(topicByFolder(QStringLiteral("School")), false, true)
            .statementSound(7);
    // The name comes from the page's own lookup, for sentence 7 in British English, and must lead
    // to a text in each accent.
    EXPECT_EQ(textOf(teacher, Accent::British),
              QStringLiteral("The teacher's pointing at the map."));
    EXPECT_EQ(textOf(teacher, Accent::American),
              QStringLiteral("The teacher's pointing at the map."));
}

TEST(SentenceContent, EverySentencePictureIsDrawnAtThePicturesSize) {
    for (const TopicEntry* e : allTopics()) {
        const TopicDefinition& d = e->definition();
        SCOPED_TRACE(d.PageName.toStdString());
        const TopicSentenceArt* art = sentenceArtFor(d.Folder);
        // Without art there is nothing to dereference below, so this stops the whole test and the
        // remaining topics go unchecked in that run.
        ASSERT_NE(art, nullptr) << "no sentence pictures drawn for this topic";
        // The variants are kept apart from these pictures, so there is exactly one here for each
        // sentence pair.
        EXPECT_EQ(art->pictures.size(), d.SentencePairs.size());
        std::set<QString> sounds, wanted;
        namesThePageAsksFor(d, sounds, wanted);
        std::set<QString> drawn;
        for (const Picture& p : sentenceContent().pictures())
            if (p.name.startsWith(d.Folder + QLatin1Char('\\'))) drawn.insert(p.name);
        // Equality works both ways: a requested picture that is not drawn fails, and so does a
        // drawn picture that no variety requests. The backslash in the prefix above keeps out a
        // folder whose name merely begins with this one's.
        EXPECT_EQ(drawn, wanted);
    }
    for (const Picture& p : sentenceContent().pictures()) {
        const QImage img = p.draw();
        EXPECT_EQ(img.size(), QSize(274, 198)) << p.name.toStdString();
        // A picture, not a blank: many colours.
        std::set<QRgb> colours;
        // Looking at every third pixel both ways gives 92 x 66 = 6072 samples of a 274 x 198
        // picture, enough to count colours without reading them all.
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3) colours.insert(img.pixel(x, y));
        EXPECT_GT(colours.size(), 20u) << p.name.toStdString();
    }
}

// The sentences page waits file size / 56 ms after a question (the pictures then take
// clicks), / 42 after a statement (the buttons come back) and / 36 after a spoken answer.
// Each of these waits, rounded as the page rounds it, ends the promised margin after the last
// sound in the file: the header, with its INFO chunk, counted in the size.
TEST(SentenceContent, EveryWaitTimedFromARecordingsSizeEndsAfterItsSpeech) {
    const QString root = QStringLiteral(TAMBERLIN_CONTENT_DIR) + QLatin1Char('/');
    if (!QDir(root + QStringLiteral("Sounds")).exists()) GTEST_SKIP() << "no generated content";
    std::map<QString, int> divisors;  // the strictest wait each recording is timed for
    for (const TopicEntry* e : allTopics()) {
        const TopicDefinition& d = e->definition();
        const int count = static_cast<int>(d.SentencePairs.size());
        for (bool us : {false, true})
            for (bool christian : {false, true}) {
                const SentenceVariants v(d, us, christian);
                // A new name starts at 0, so its first divisor always replaces that. The largest
                // divisor gives the shortest wait: 84000 bytes last 2333 ms at 36, 2000 ms at 42
                // and 1500 ms at 56. A recording used as both statement and question is thus held
                // to 56.
                const auto timed = [&](const QString& name, int divisor) {
                    int& strictest = divisors[name];
                    strictest = std::max(strictest, divisor);
                };
                for (int n = 0; n < count; ++n) {
                    timed(v.statementSound(n), 42);
                    for (int p = -1; p < count; ++p) timed(v.questionSound(n, p), 56);
                    for (int k = 0; k < count; ++k) timed(v.answerSound(n, k), 36);
                }
            }
    }
    ASSERT_FALSE(divisors.empty());
    int checked = 0;
    for (const auto& [name, divisor] : divisors)
        for (const char* folder : {"Sounds/", "Sounds_US/"}) {
            // The names carry backslashes, as in Kitchen\Kitchen20.wav, so the joined path goes
            // through nativePath before the file is opened.
            QFile f(nativePath(root + QLatin1String(folder) + name));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << folder << name.toStdString();
            const QByteArray bytes = f.readAll();
            const std::vector<int16_t> samples = WavFile::samples(bytes);
            ASSERT_FALSE(samples.empty()) << folder << name.toStdString();
            // The last sound: any sample that is not silence, however quiet.
            size_t end = samples.size();
            while (end > 0 && samples[end - 1] == 0) --end;
            // end is one past the last sample that is not zero, so the time includes that sample.
            // A file of pure silence gives 0 ms and needs only the margin.
            const double speechEndMs = end * 1000.0 / WavFile::kSampleRate;
            // The whole file counts, header included, and the result is rounded to whole
            // milliseconds: 100000 bytes at 56 are 1785.7, so 1786.
            const double waitMs = double(std::llround(double(bytes.size()) / divisor));
            EXPECT_GE(waitMs, speechEndMs + kSizeWaitMarginMs)
                << folder << name.toStdString() << " waits " << waitMs << " ms (size / " << divisor
                << ") for " << speechEndMs << " ms of speech";
            ++checked;
        }
    // Each name is timed twice, once in each accent's folder.
    EXPECT_EQ(checked, 2 * static_cast<int>(divisors.size()));
}

TEST(SentenceContent, TheBuildGeneratedThemBesideTheProgram) {
    const QString root = QStringLiteral(TAMBERLIN_CONTENT_DIR) + QLatin1Char('/');
    if (!QDir(root + QStringLiteral("Pictures")).exists()) GTEST_SKIP() << "no generated content";
    for (const TopicEntry* e : allTopics()) {
        std::set<QString> sounds, pictures;
        namesThePageAsksFor(e->definition(), sounds, pictures);
        for (const QString& s : sounds)
            for (const char* folder : {"Sounds/", "Sounds_US/"})
                EXPECT_TRUE(QFileInfo::exists(nativePath(root + QLatin1String(folder) + s)))
                    << folder << s.toStdString();
        // Pictures have a single folder for both accents, unlike the sounds. Missing files do not
        // stop the loop, so one run lists them all.
        for (const QString& p : pictures)
            EXPECT_TRUE(QFileInfo::exists(nativePath(root + QStringLiteral("Pictures/") + p)))
                << p.toStdString();
    }
}

// A page whose sentence art draws a variant picture has the rule that shows it in some
// variety: a record that lost its sentence variants would leave the pictures unseen.
TEST(SentenceContent, EveryVariantPictureIsShownBySomeRuleOfItsPage) {
    for (const TopicEntry* e : allTopics()) {
        const TopicDefinition& d = e->definition();
        const TopicSentenceArt* art = sentenceArtFor(d.Folder);
        // A topic with no art is passed over here, since the picture test above already fails for
        // it.
        if (!art) continue;
        for (const auto& [n, picture] : art->variants) {
            bool shown = false;
            // One variety out of the four is enough. A variant meant for American learners alone
            // is found when us is true.
            for (bool us : {false, true})
                for (bool christian : {false, true})
                    shown = shown || SentenceVariants(d, us, christian).pictureVariant(n);
            EXPECT_TRUE(shown) << qPrintable(d.PageName) << " picture " << n;
        }
    }
}
