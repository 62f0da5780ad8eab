/*
 * Runs the generator on small catalogues, with a fake speech engine and a temporary folder, and
 * checks which files it makes, leaves, removes or fails to make. The fixture keeps the folder and
 * the engine for the length of one test, so a second run meets the files and manifest of the
 * first; most of the checks on remaking rest on that. The fake logs its calls, which shows what
 * was spoken again, and writes samples of a fixed value, which shows where speech ends and silence
 * begins. The last test needs no generator and checks the padding arithmetic directly.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "content/Generator.h"
#include "content/Manifest.h"
#include "content/WavFile.h"
#include "support/QtPrinters.h"

using namespace tam::content;

namespace {

// Speaks by writing a recording whose length tells which text it was given.
class FakeSpeech final : public SpeechEngine {
  public:
    // Follows the engine's convention: an empty string means success, any other string is the
    // reason that ends up in the failure message. Each sample is 1000, never zero, so tests can
    // tell speech from added silence.
    QString speak(const QString& text, const QString& voice, int wordsPerMinute,
                  const QString& outFile, const QString&) override {
        {
            // The generator is run with several jobs, so calls may come from more than one thread.
            // The lock covers just the log; the file is written outside it.
            QMutexLocker lock(&mutex_);
            // The rate is logged only when it isn't zero: "en-gb@210:Find" against "en-gb:Well
            // done!". Logging comes before the failure check, so a failed attempt counts as a call
            // too.
            calls_ << voice +
                          (wordsPerMinute ? QStringLiteral("@%1").arg(wordsPerMinute) : QString()) +
                          QLatin1Char(':') + text;
        }
        if (text == failingText) return QStringLiteral("no voice for that");
        QByteArray bytes = WavFile::encode(std::vector<int16_t>(samplesFor(text), 1000));
        // Bytes 24 to 27 of a plain WAV header hold the sample rate, low byte first. 22050 and
        // 44100 both fit in the lower two, so changing these is enough: 0xAC44 is 44100. The file
        // stays readable but has the wrong format.
        if (text == wrongRateText) bytes[24] = char(0x44), bytes[25] = char(0xac);  // 44100 Hz
        QFile f(outFile);
        if (!f.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write");
        f.write(bytes);
        return {};
    }
    QString voiceFor(Accent accent) const override {
        return accent == Accent::British ? QStringLiteral("en-gb") : QStringLiteral("en-us");
    }
    QString software() const override { return engine; }
    QString spokenForm(const QString& text) const override { return text; }
    // "the cooker" has 10 characters and gives 110 samples, "the stove" has 9 and gives 109. Texts
    // of equal length give equal files, so where the file itself must tell two texts apart, their
    // lengths have to differ.
    static size_t samplesFor(const QString& text) { return 100 + size_t(text.size()); }
    QString engine = QStringLiteral("fake");
    // Empties the log as it reads it, so the next call reports only what came after. Parallel jobs
    // finish in no fixed order, hence the sort; expected lists must be written sorted, with ':'
    // before '@' and capitals before small letters.
    QStringList takeCalls() {
        QMutexLocker lock(&mutex_);
        QStringList c = calls_;
        calls_.clear();
        c.sort();
        return c;
    }
    // Compared with the whole text. Left empty, neither matches any text used here, so clearing
    // them lets the next run succeed.
    QString failingText;
    QString wrongRateText;

  private:
    // Guards calls_ alone. The engine name and the two failure texts are read without it, so set
    // them between runs, not during one.
    QMutex mutex_;
    QStringList calls_;
};

// The first-run test expects this 40 by 30 size when it reads the pictures back.
QImage filled(QColor colour) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The defaults are the baseline that a plain run() uses. A test changes one field to make known
// files out of date: americanCooker touches one recording, clickPitch the click in both folders.
struct Inputs {
    QString americanCooker = QStringLiteral("the stove");
    bool withKitchen = true;
    QColor background = Qt::red;
    double clickPitch = 2000;
    int findRate = 210;
};

Catalogue catalogueOf(const Inputs& in) {
    Catalogue c;
    c.addSpeech(QStringLiteral("gen002.wav"), QStringLiteral("Well done!"));
    c.addSpeech(QStringLiteral("gen004.wav"), QStringLiteral("Find"), QStringLiteral("Find"),
                in.findRate);
    if (in.withKitchen)
        c.addSpeech(QStringLiteral("Kitchen\\Kitchen105.wav"), QStringLiteral("the cooker"),
                    in.americanCooker);
    c.addTones(QStringLiteral("Click.wav"),
               ToneSequence{{ToneTrack{Timbre::Click, {{in.clickPitch, 30, 0.8}}}}});
    // The drawing is called after this function has returned, so it captures its own copy of the
    // colour and not a reference to the inputs.
    const QColor colour = in.background;
    c.addPicture(QStringLiteral("Kitchen\\Background.jpg"), [colour] { return filled(colour); });
    c.addPicture(QStringLiteral("Kitchen\\Kitchen21.bmp"), [] { return filled(Qt::blue); });
    c.addPicture(QStringLiteral("Polish1.gif"), [] { return filled(Qt::green); });
    return c;
}

class GeneratorTest : public ::testing::Test {
  protected:
    // Builds a new catalogue and generator on each call but keeps the same folder and engine. What
    // a second run leaves alone is therefore decided from the disk, not from anything held in
    // memory.
    GeneratorResult run(const Inputs& in = {}, int version = kGeneratorVersion) {
        const Catalogue c = catalogueOf(in);
        // A badly built test catalogue shows up here and isn't mistaken for a fault in generating.
        EXPECT_TRUE(c.problems().isEmpty());
        GeneratorOptions options;
        options.jobs = 4;
        options.version = version;
        return Generator(c, speech, out.path(), options).run();
    }
    QString file(const QString& relative) const { return out.filePath(relative); }
    qint64 samplesIn(const QString& relative) const {
        // Two bytes to a sample, as the content format is 16-bit mono.
        return WavFile::inspect(file(relative)).dataBytes / 2;
    }

    // GoogleTest makes a new fixture for each test, so each starts with an empty folder, which is
    // deleted at the end.
    QTemporaryDir out;
    FakeSpeech speech;
};

}  // namespace

TEST_F(GeneratorTest, FirstRunMakesEverythingIntoItsFolder) {
    const GeneratorResult r = run();
    EXPECT_TRUE(r.failures.isEmpty()) << r.failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.made, 11);  // 6 recordings, a synthesised sound twice, 3 pictures
    EXPECT_EQ(r.unchanged, 0);
    // Three texts in two voices, in the sorted order takeCalls gives. "Well done!" was given once
    // and is spoken in both accents.
    EXPECT_EQ(speech.takeCalls(),
              (QStringList{QStringLiteral("en-gb:Well done!"), QStringLiteral("en-gb:the cooker"),
                           QStringLiteral("en-gb@210:Find"), QStringLiteral("en-us:Well done!"),
                           QStringLiteral("en-us:the stove"), QStringLiteral("en-us@210:Find")}));

    EXPECT_EQ(samplesIn(QStringLiteral("Sounds/Kitchen/Kitchen105.wav")),
              FakeSpeech::samplesFor(QStringLiteral("the cooker")));
    EXPECT_EQ(samplesIn(QStringLiteral("Sounds_US/Kitchen/Kitchen105.wav")),
              FakeSpeech::samplesFor(QStringLiteral("the stove")));
    EXPECT_TRUE(WavFile::inspect(file(QStringLiteral("Sounds/gen002.wav"))).isContentFormat());
    QFile british(file(QStringLiteral("Sounds/Click.wav"))),
        american(file(QStringLiteral("Sounds_US/Click.wav")));
    ASSERT_TRUE(british.open(QIODevice::ReadOnly) && american.open(QIODevice::ReadOnly));
    // Tones have no accent, so both folders must hold the same bytes.
    EXPECT_EQ(british.readAll(), american.readAll());

    const struct {
        const char* name;
        const char* format;
    } pictures[] = {{"Pictures/Kitchen/Background.jpg", "jpeg"},
                    {"Pictures/Kitchen/Kitchen21.bmp", "bmp"},
                    {"Pictures/Polish1.gif", "gif"}};
    for (const auto& p : pictures) {
        QImageReader reader(file(QString::fromLatin1(p.name)));
        // Without this the reader may go by the file's extension, and a picture saved in the wrong
        // format under the right name could pass.
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), QByteArray(p.format)) << p.name;
        EXPECT_EQ(reader.read().size(), QSize(40, 30)) << p.name;
    }
    // The work folder's name starts with a dot, so on Unix it is listed only with QDir::Hidden.
    // None may be left after a run.
    EXPECT_EQ(
        QDir(out.path())
            .entryList(QStringList{QStringLiteral(".content-work-*")}, QDir::Dirs | QDir::Hidden),
        QStringList{});
}

TEST_F(GeneratorTest, UnchangedInputsMakeNothing) {
    run();
    // Throws away the first run's calls, so that the check after the second run sees only its own.
    speech.takeCalls();
    // The counts alone wouldn't show a file written again with the same content; the times taken
    // before the second run do.
    const QDateTime picture =
        QFileInfo(file(QStringLiteral("Pictures/Polish1.gif"))).lastModified();
    const QDateTime click = QFileInfo(file(QStringLiteral("Sounds/Click.wav"))).lastModified();

    const GeneratorResult r = run();
    EXPECT_EQ(r.made, 0);
    EXPECT_EQ(r.unchanged, 11);
    EXPECT_TRUE(speech.takeCalls().isEmpty());
    EXPECT_EQ(QFileInfo(file(QStringLiteral("Pictures/Polish1.gif"))).lastModified(), picture);
    EXPECT_EQ(QFileInfo(file(QStringLiteral("Sounds/Click.wav"))).lastModified(), click);
}

TEST_F(GeneratorTest, AChangedInputRemakesOnlyItsFiles) {
    run();
    speech.takeCalls();

    // The same inputs are carried through the whole test and the changes add up, so each run
    // differs from the one before it in a single field.
    Inputs in;
    in.americanCooker = QStringLiteral("the range");
    GeneratorResult r = run(in);
    EXPECT_EQ(r.made, 1);
    EXPECT_EQ(speech.takeCalls(), QStringList{QStringLiteral("en-us:the range")});
    EXPECT_EQ(samplesIn(QStringLiteral("Sounds_US/Kitchen/Kitchen105.wav")),
              FakeSpeech::samplesFor(QStringLiteral("the range")));

    in.background = Qt::yellow;
    r = run(in);
    EXPECT_EQ(r.made, 1);
    // Red has a green value of 0 and yellow 255. JPEG doesn't keep colours exactly, so the test
    // asks for more than 200 and not for 255.
    EXPECT_GT(
        QImage(file(QStringLiteral("Pictures/Kitchen/Background.jpg"))).pixelColor(5, 5).green(),
        200);  // yellow now

    in.clickPitch = 3000;
    r = run(in);
    EXPECT_EQ(r.made, 2);  // the same sound in both folders
    EXPECT_TRUE(speech.takeCalls().isEmpty());

    in.findRate = 230;
    r = run(in);
    // The text is the same as before; the new rate alone makes both voices speak it again.
    EXPECT_EQ(speech.takeCalls(),
              (QStringList{QStringLiteral("en-gb@230:Find"), QStringLiteral("en-us@230:Find")}));
    // The manifest's voice entry joins engine, voice and rate, so a change in any of the three can
    // be noticed. Its names keep the catalogue's backslashes, while the paths on disk use forward
    // slashes.
    EXPECT_EQ(Manifest::load(file(QLatin1String(Generator::kManifestName)))
                  .find(QStringLiteral("Sounds_US\\gen004.wav"))
                  ->voice,
              QStringLiteral("fake en-us@230"));
}

TEST_F(GeneratorTest, MissingFilesAndANewVersionAreMadeAgain) {
    run();
    speech.takeCalls();
    // Only the British file goes, so only the British voice may be called again; the American one
    // still stands.
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("Sounds/gen002.wav"))));
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("Pictures/Kitchen/Kitchen21.bmp"))));
    GeneratorResult r = run();
    EXPECT_EQ(r.made, 2);
    EXPECT_EQ(speech.takeCalls(), QStringList{QStringLiteral("en-gb:Well done!")});

    // Inputs and files are as they were, so the version number alone must put all 11 out of date.
    r = run({}, kGeneratorVersion + 1);
    EXPECT_EQ(speech.takeCalls().size(), 6);
    EXPECT_EQ(r.made, 11);
}

TEST_F(GeneratorTest, NamesNoLongerInTheCatalogueLoseTheirFiles) {
    run();
    // Put by hand beside a generated file and unknown to the manifest. Removal must go by what the
    // generator made earlier, not by whatever it finds in the folder.
    QFile dropped(file(QStringLiteral("Sounds/Kitchen/Recorded.wav")));
    ASSERT_TRUE(dropped.open(QIODevice::WriteOnly));
    dropped.close();

    Inputs in;
    in.withKitchen = false;
    const GeneratorResult r = run(in);
    // The kitchen recording, once in each sounds folder.
    EXPECT_EQ(r.removed, 2);
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("Sounds/Kitchen/Kitchen105.wav"))));
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("Sounds_US/Kitchen/Kitchen105.wav"))));
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("Sounds/Kitchen/Recorded.wav"))));
    // Loaded afresh from disk, to show that the entry went along with the file.
    const Manifest m = Manifest::load(file(QLatin1String(Generator::kManifestName)));
    EXPECT_EQ(m.find(QStringLiteral("Sounds\\Kitchen\\Kitchen105.wav")), nullptr);
}

TEST_F(GeneratorTest, AFileThatCannotBeMadeFailsByNameAndIsTriedAgain) {
    // Two ways to fail: the engine reports an error for the American text, and for the British one
    // it reports success but leaves a file at the wrong rate, which the generator has to find by
    // inspecting it.
    speech.failingText = QStringLiteral("the stove");
    speech.wrongRateText = QStringLiteral("the cooker");
    GeneratorResult r = run();
    EXPECT_EQ(
        r.failures,
        (QStringList{
            QStringLiteral("cannot make Sounds\\Kitchen\\Kitchen105.wav: the recording is not "
                           "22050 Hz 16-bit mono PCM"),
            QStringLiteral("cannot make Sounds_US\\Kitchen\\Kitchen105.wav: no voice for that")}));
    // The other 9 of the 11 files are still made; one failure doesn't stop the run.
    EXPECT_EQ(r.made, 9);
    // The rejected recording mustn't reach its place, where a later run could take it for a
    // finished file.
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("Sounds/Kitchen/Kitchen105.wav"))));
    speech.takeCalls();

    speech.failingText.clear();
    speech.wrongRateText.clear();
    r = run();
    EXPECT_TRUE(r.failures.isEmpty());
    EXPECT_EQ(r.made, 2);
    // Only the two failed texts are spoken; those that succeeded last time stay as they are.
    EXPECT_EQ(speech.takeCalls(),
              (QStringList{QStringLiteral("en-gb:the cooker"), QStringLiteral("en-us:the stove")}));
}

// A null QImage stands for a drawing that failed. It must be reported by name and leave no file
// behind.
TEST_F(GeneratorTest, ADrawingThatGivesNoPictureFails) {
    Catalogue c;
    c.addPicture(QStringLiteral("Town\\Arrow7.bmp"), [] { return QImage(); });
    const GeneratorResult r = Generator(c, speech, out.path()).run();
    EXPECT_EQ(r.failures,
              QStringList{QStringLiteral(
                  "cannot make Pictures\\Town\\Arrow7.bmp: the drawing gave no picture")});
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("Pictures/Town/Arrow7.bmp"))));
}

TEST_F(GeneratorTest, AMixIsMadeFromTheRecordingsMadeInTheSameRun) {
    Catalogue c;
    // The two texts differ in length, so the length of each song shows which folder's recording
    // went into it.
    c.addSpeech(QStringLiteral("Alphabet\\Alphabet65.wav"), QStringLiteral("A"),
                QStringLiteral("A!"));
    const ToneSequence silence{{ToneTrack{Timbre::Sine, {{0, 100, 0}}}}};
    for (Accent a : {Accent::British, Accent::American})
        c.addMix(QStringLiteral("Song.wav"), a, silence,
                 {{200, QStringLiteral("Alphabet\\Alphabet65.wav"), 0, 1.0}});
    ASSERT_TRUE(c.problems().isEmpty());
    GeneratorResult r = Generator(c, speech, out.path()).run();
    EXPECT_TRUE(r.failures.isEmpty()) << r.failures.join(QLatin1Char('\n')).toStdString();
    // Two recordings and two songs. A song can only be made once its recording is there, although
    // both belong to the same run.
    EXPECT_EQ(r.made, 4);

    // Each folder's song holds that folder's recording, from 200 ms on.
    for (const auto& [folder, text] : {std::pair{"Sounds/", "A"}, std::pair{"Sounds_US/", "A!"}}) {
        QFile f(file(QLatin1String(folder) + QStringLiteral("Song.wav")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const std::vector<int16_t> samples = WavFile::samples(f.readAll());
        // 200 ms at 22050 samples a second is 4410 samples. The British song is then 4410 + 101 =
        // 4511 samples long and the American one 4512.
        const size_t at = 4410;
        ASSERT_EQ(samples.size(), at + FakeSpeech::samplesFor(QString::fromLatin1(text)));
        EXPECT_EQ(samples[at - 1], 0) << folder;
        EXPECT_EQ(samples[at], 1000) << folder;
    }

    // Unchanged recordings give the same mix, which is left as it is.
    r = Generator(c, speech, out.path()).run();
    EXPECT_EQ(r.made, 0);
    EXPECT_EQ(r.unchanged, 4);

    // A part whose file cannot be read fails the mix by name.
    QFile::remove(file(QStringLiteral("Sounds/Alphabet/Alphabet65.wav")));
    // Deleting the recording wouldn't be enough, since a missing file is made again. A file that
    // is present but unreadable is left in place, and the song then fails on it.
    QFile broken(file(QStringLiteral("Sounds/Alphabet/Alphabet65.wav")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a recording");
    broken.close();
    r = Generator(c, speech, out.path()).run();
    EXPECT_EQ(r.failures, QStringList{QStringLiteral(
                              "cannot make Sounds\\Song.wav: its part Alphabet\\Alphabet65.wav "
                              "cannot be read")});
}

TEST_F(GeneratorTest, ARecordingTimedFromItsSizeEndsInSilenceThatOutlastsItsSpeech) {
    const QString text = QStringLiteral("What do you use to fry eggs?");
    // The last argument is the divisor of the page's wait, size / divisor in milliseconds. Each
    // call uses the same folder, so only a changed divisor gives the generator a reason to work.
    const auto make = [&](int divisor) {
        Catalogue c;
        c.addSpeech(QStringLiteral("Kitchen\\Kitchen30.wav"), text, text, 0, divisor);
        return Generator(c, speech, out.path()).run();
    };
    const struct {
        int divisor;
    } cases[] = {{56}, {42}, {36}};
    // One millisecond of sound is 44.1 bytes. At 56 it adds only about 0.79 ms of wait, so the
    // wait falls behind the sound without padding; at 36 it adds about 1.23 ms.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.divisor);
        const GeneratorResult r = make(c.divisor);
        EXPECT_TRUE(r.failures.isEmpty()) << r.failures.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(r.made, 2);  // a new wait remakes the recording
        QFile f(file(QStringLiteral("Sounds/Kitchen/Kitchen30.wav")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const std::vector<int16_t> samples = WavFile::samples(bytes);
        // The text has 28 characters, so its speech is 128 samples, about 5.8 ms; everything after
        // that must be silence.
        const size_t spoken = FakeSpeech::samplesFor(text);
        ASSERT_GT(samples.size(), spoken);
        EXPECT_EQ(samples[spoken - 1], 1000);  // the speech is all there
        EXPECT_TRUE(std::all_of(samples.begin() + long(spoken), samples.end(),
                                [](int16_t v) { return v == 0; }));
        const double speechMs = spoken * 1000.0 / WavFile::kSampleRate;
        const double waitMs = std::round(double(bytes.size()) / c.divisor);
        EXPECT_GE(waitMs, speechMs + kSizeWaitMarginMs);
        // The upper limit keeps the padding from being needlessly long, as the learner would sit
        // through it.
        EXPECT_LT(waitMs, speechMs + kSizeWaitMarginMs + 2);
    }
    // This must repeat the last divisor of the cases above, as the folder now holds the files made
    // for it. Any other value would remake them.
    EXPECT_EQ(make(36).made, 0);
}

// Speech is shared between files when text, voice and rate agree. The divisor doesn't count,
// because padding is added after speaking.
TEST_F(GeneratorTest, EachTextIsSpokenOncePerVoiceForEveryFileThatSaysIt) {
    Catalogue c;
    const QString text = QStringLiteral("Find the kettle.");
    c.addSpeech(QStringLiteral("Kitchen\\Kitchen30.wav"), text, text, 0, 56);
    c.addSpeech(QStringLiteral("Kitchen\\Kitchen30a.wav"), text, text, 0, 56);
    c.addSpeech(QStringLiteral("Kitchen\\Kitchen40.wav"), text);
    c.addSpeech(QStringLiteral("Kitchen\\Kitchen41.wav"), text, text, 210);  // another rate
    ASSERT_TRUE(c.problems().isEmpty());
    const GeneratorResult r = Generator(c, speech, out.path()).run();
    EXPECT_TRUE(r.failures.isEmpty()) << r.failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.made, 8);
    // Four names in two folders make 8 files, but two voices at two rates need only 4 calls to the
    // engine.
    EXPECT_EQ(r.spoken, 4);
    EXPECT_EQ(speech.takeCalls(),
              (QStringList{QStringLiteral("en-gb:") + text, QStringLiteral("en-gb@210:") + text,
                           QStringLiteral("en-us:") + text, QStringLiteral("en-us@210:") + text}));
    // A file that can't be opened gives no samples, so the size checks that follow fail.
    const auto samplesOf = [&](const char* name) {
        QFile f(file(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? WavFile::samples(f.readAll()) : std::vector<int16_t>{};
    };
    const std::vector<int16_t> plain = samplesOf("Sounds/Kitchen/Kitchen40.wav");
    ASSERT_EQ(plain.size(), FakeSpeech::samplesFor(text));
    // The padded files hold the same speech, with their silence after it.
    for (const char* padded : {"Sounds/Kitchen/Kitchen30.wav", "Sounds/Kitchen/Kitchen30a.wav"}) {
        const std::vector<int16_t> samples = samplesOf(padded);
        // Must come before the comparison: std::equal with three iterators reads as many samples
        // as plain has, whatever the length of the other.
        ASSERT_GT(samples.size(), plain.size()) << padded;
        EXPECT_TRUE(std::equal(plain.begin(), plain.end(), samples.begin())) << padded;
    }

    // A name added later whose text is already spoken is spoken for itself only.
    c.addSpeech(QStringLiteral("Kitchen\\Kitchen42.wav"), text);
    const GeneratorResult again = Generator(c, speech, out.path()).run();
    // The new name in both folders; the 8 files that share its text stay untouched.
    EXPECT_EQ(again.made, 2);
    EXPECT_EQ(again.unchanged, 8);
}

TEST_F(GeneratorTest, EachRecordingNamesItsEngineAndVoiceInTheContentFormat) {
    speech.engine = QStringLiteral("espeak-ng");
    Catalogue c;
    c.addSpeech(QStringLiteral("Kitchen\\Kitchen30.wav"), QStringLiteral("What is it?"),
                QStringLiteral("What is it?"), 0, 56);
    c.addSpeech(QStringLiteral("Kitchen\\Kitchen105.wav"), QStringLiteral("the cooker"),
                QStringLiteral("the stove"));
    c.addTones(QStringLiteral("Click.wav"),
               ToneSequence{{ToneTrack{Timbre::Click, {{2000, 30, 0.8}}}}});
    for (Accent a : {Accent::British, Accent::American})
        c.addMix(QStringLiteral("Song.wav"), a,
                 ToneSequence{{ToneTrack{Timbre::Sine, {{0, 100, 0}}}}},
                 {{0, QStringLiteral("Kitchen\\Kitchen105.wav"), 0, 1.0}});
    ASSERT_TRUE(c.problems().isEmpty());
    ASSERT_TRUE(Generator(c, speech, out.path()).run().failures.isEmpty());

    const struct {
        const char* file;
        // Software and voice. A song carries the tags of the speech mixed into it, while a pure
        // tone names the generating program and has no voice.
        WavFile::Tags tags;
    } cases[] = {
        {"Sounds/Kitchen/Kitchen30.wav", {QStringLiteral("espeak-ng"), QStringLiteral("en-gb")}},
        {"Sounds_US/Kitchen/Kitchen105.wav",
         {QStringLiteral("espeak-ng"), QStringLiteral("en-us")}},
        {"Sounds_US/Song.wav", {QStringLiteral("espeak-ng"), QStringLiteral("en-us")}},
        {"Sounds/Click.wav", {QStringLiteral("tamberlin_content"), {}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file);
        QFile f(file(QString::fromLatin1(k.file)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const WavFile::Info info = WavFile::inspect(bytes);
        EXPECT_TRUE(info.isContentFormat()) << info.error.toStdString();
        EXPECT_EQ(info.sampleRate, 22050);
        EXPECT_EQ(info.channels, 1);
        EXPECT_EQ(info.bitsPerSample, 16);
        EXPECT_EQ(info.tags, k.tags);
        // The chunk is counted in the size the sentences page times its waits from.
        EXPECT_EQ(bytes.size(), WavFile::headerBytes(k.tags) + info.dataBytes);
        EXPECT_TRUE(bytes.contains("LIST")) << "a LIST/INFO chunk";
    }
}

// What the espeak-ng fallback made is made again by the neural voices once they can be had,
// and the other way round: the manifest keeps the engine and voice of each recording.
TEST_F(GeneratorTest, AnotherEngineOrVoiceRemakesEveryRecordingAndNothingElse) {
    speech.engine = QStringLiteral("espeak-ng");
    run();
    speech.takeCalls();
    speech.engine = QStringLiteral("piper-tts 1.8.0");
    GeneratorResult r = run();
    // Each of the 6 recordings has its own text and voice, so none share a call. The 5 left
    // unchanged are the click in both folders and the three pictures.
    EXPECT_EQ(r.spoken, 6);
    EXPECT_EQ(r.made, 6);  // the tones and pictures stay
    EXPECT_EQ(r.unchanged, 5);
    EXPECT_EQ(WavFile::inspect(file(QStringLiteral("Sounds/gen002.wav"))).tags.software,
              QStringLiteral("piper-tts 1.8.0"));
    // By now the manifest must hold the new engine, or each later run would speak everything
    // again.
    r = run();
    EXPECT_EQ(r.made, 0);
}

// The page waits llround(size / divisor) ms after starting a recording: with the recording's
// own header (its INFO chunk too), that wait ends at least the margin after its last sound,
// and not much later.
TEST(SizeWait, PaddingEndsTheWaitTheMarginAfterTheLastSound) {
    // Tags lengthen the header, and the header counts in the size the wait comes from, so padding
    // is tried with and without them.
    const WavFile::Tags tags[] = {
        {}, {QStringLiteral("piper-tts 1.8.0"), QStringLiteral("en_GB-cori-high")}};
    for (const WavFile::Tags& t : tags)
        for (int divisor : {56, 42, 36})
            for (size_t sound : {size_t(1), size_t(441), size_t(22050), size_t(54321)})
                for (size_t quiet : {size_t(0), size_t(220), size_t(9000)}) {
                    SCOPED_TRACE(testing::Message() << divisor << " " << sound << " " << quiet
                                                    << " " << t.software.toStdString());
                    // The sound is followed by quiet that was there already: none, about 10 ms or
                    // about 408 ms. The margin runs from the last sound, so this quiet counts
                    // towards it.
                    std::vector<int16_t> samples(sound + quiet, 0);
                    // Small and negative on purpose: even the faintest sample that isn't zero
                    // counts as sound.
                    std::fill(samples.begin(), samples.begin() + long(sound), int16_t(-3));
                    const std::vector<int16_t> padded = padForSizeWait(samples, divisor, t);
                    ASSERT_GE(padded.size(), samples.size());
                    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), padded.begin()));
                    // Encoded with the same tags that the padding was worked out for; others would
                    // change the size and so the wait.
                    const qint64 bytes = WavFile::encode(padded, t).size();
                    // However the page rounds it.
                    const double waitMs = std::floor(double(bytes) / divisor);
                    const double soundMs = sound * 1000.0 / WavFile::kSampleRate;
                    // The upper limit holds only where silence was added. A long recording may
                    // wait longer by itself: 54321 samples are 108642 bytes, over 3017 ms at
                    // divisor 36 against about 2463 ms of sound, and padding can't shorten that.
                    if (padded.size() > samples.size()) {
                        EXPECT_LT(waitMs, soundMs + kSizeWaitMarginMs + 2);
                    }
                    // Rounding down gives the shortest wait the page could use, so if this holds,
                    // it holds for rounding to the nearest too.
                    EXPECT_GE(waitMs, soundMs + kSizeWaitMarginMs);
                }
}
