/*
 * Examines the files on disk that the build generated, not the catalogue they were planned in. It
 * checks that sounds have the one format the content uses and the same names in both folders, that
 * pictures decode, and that short sounds fit the time they are given. Where the folder looked for
 * does not exist, the tests skip, so a build without generated content does not fail.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QImageReader>

#include "content/Catalogue.h"
#include "content/WavFile.h"
#include "support/QtPrinters.h"

using namespace tam::content;

// These look at what the build generated beside the program.
namespace {

QString contentFolder(const QString& name) {
    return QStringLiteral(TAMBERLIN_CONTENT_DIR) + QLatin1Char('/') + name;
}

// Names are relative to the folder, so the lists of two folders can be compared. Sorting is needed
// because the iterator promises no order.
QStringList filesUnder(const QString& folder, const QStringList& patterns) {
    QStringList names;
    QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

}  // namespace

TEST(GeneratedContent, EveryRecordingIs22050Hz16BitMonoPcm) {
    for (const QString& folder : {QStringLiteral("Sounds"), QStringLiteral("Sounds_US")}) {
        const QString path = contentFolder(folder);
        // Ends the whole test, so a missing first folder means the second is not looked at either.
        if (!QDir(path).exists()) GTEST_SKIP() << "no generated content in " << path.toStdString();
        const QStringList files =
            filesUnder(path, {QStringLiteral("*.wav"), QStringLiteral("*.WAV")});
        // A folder that exists but holds no sounds has to fail; the loop below would run zero
        // times and report nothing.
        EXPECT_FALSE(files.isEmpty());
        for (const QString& f : files) {
            const WavFile::Info info = WavFile::inspect(path + QLatin1Char('/') + f);
            EXPECT_TRUE(info.isContentFormat())
                << folder.toStdString() << "/" << f.toStdString() << ": "
                << info.error.toStdString() << " format " << info.format << ", " << info.channels
                << " channels, " << info.sampleRate << " Hz, " << info.bitsPerSample << " bits";
            EXPECT_GT(info.dataBytes, 0) << f.toStdString();
        }
    }
}

TEST(GeneratedContent, BothSoundFoldersHoldTheSameNames) {
    const QString british = contentFolder(QStringLiteral("Sounds"));
    const QString american = contentFolder(QStringLiteral("Sounds_US"));
    if (!QDir(british).exists()) GTEST_SKIP() << "no generated content";
    // The pattern takes in every file, not just sounds, so a stray file in one folder fails too.
    EXPECT_EQ(filesUnder(british, {QStringLiteral("*")}),
              filesUnder(american, {QStringLiteral("*")}));
}

TEST(GeneratedContent, EveryPictureLoadsInTheFormatOfItsName) {
    const QString path = contentFolder(pictureFolder());
    if (!QDir(path).exists()) GTEST_SKIP() << "no generated pictures";
    for (const QString& f : filesUnder(path, {QStringLiteral("*")})) {
        QImageReader reader(path + QLatin1Char('/') + f);
        // Without this the reader would be guided by the suffix, and a picture saved in another
        // format than its name says could go unnoticed.
        reader.setDecideFormatFromContent(true);
        QByteArray expected = QFileInfo(f).suffix().toLower().toLatin1();
        // Qt calls the format "jpeg", whatever the suffix.
        if (expected == "jpg") expected = "jpeg";
        EXPECT_EQ(reader.format(), expected) << f.toStdString();
        // Recognising the format does not prove the picture is whole; only reading it decodes the
        // image.
        EXPECT_FALSE(reader.read().isNull()) << f.toStdString();
    }
}

// Some sounds are cut by the next one after a fixed wait; they must be over by then.
TEST(GeneratedContent, ShortSoundsEndBeforeWhatFollowsThem) {
    // Each limit is the longest allowed length in seconds, set per file because the accents can
    // differ: gen004.wav may last 0.7 s in Sounds but 0.4 s in Sounds_US. The paths use '/', as
    // these are files on disk and not catalogue names.
    const struct {
        const char* name;
        double seconds;
    } limits[] = {
        {"Sounds/gen001.wav", 0.6},     {"Sounds_US/gen001.wav", 0.6},
        {"Sounds_US/gen001a.wav", 0.6}, {"Sounds/gen002.wav", 0.6},
        {"Sounds_US/gen002.wav", 0.6},  {"Sounds_US/gen002a.wav", 0.6},
        {"Sounds/gen003.wav", 1.1},     {"Sounds_US/gen003.wav", 1.1},
        {"Sounds/gen004.wav", 0.7},     {"Sounds_US/gen004.wav", 0.4},
        {"Sounds/gen005.wav", 1.15},    {"Sounds_US/gen005.wav", 1.15},
        {"Sounds/gen007.wav", 0.55},    {"Sounds_US/gen007.wav", 0.55},
        {"Sounds/Music.wav", 15.0},     {"Sounds_US/Music.wav", 15.0},
    };
    if (!QDir(contentFolder(QStringLiteral("Sounds"))).exists())
        GTEST_SKIP() << "no generated content";
    for (const auto& l : limits) {
        const WavFile::Info info = WavFile::inspect(contentFolder(QString::fromLatin1(l.name)));
        // The length is worth comparing only once the file is known to be readable in the right
        // format.
        ASSERT_TRUE(info.isContentFormat()) << l.name;
        EXPECT_LE(info.seconds(), l.seconds) << l.name;
    }
}
