/*
 * Pins down how a Catalogue gathers recordings, tones, mixes and pictures for two accent folders.
 * Each test fills a fresh catalogue through its add methods and then reads back the lists and
 * problems(). Bad input does not stop the filling: it turns into a line of text in problems(), and
 * the accepted entries stay as they were. Many tests compare those texts in full, so both their
 * wording and their order are part of what is checked.
 */
#include <gtest/gtest.h>

#include "content/Catalogue.h"
#include "support/QtPrinters.h"

using namespace tam::content;

namespace {

// Gives equal contents on every call, which the test of repeats relies on, and has a note, so it
// is not refused as empty.
ToneSequence beep() {
    return {{ToneTrack{Timbre::Sine, {{440, 100, 0.5}}}}};
}

}  // namespace

TEST(Catalogue, SpeechGoesIntoBothFoldersUnderOneName) {
    Catalogue c;
    // The second text is the American one; when it is left out, as for gen201.wav, both accents
    // get the first. Each call appends British and then American, so indexes 0 and 1 belong to the
    // first call, 2 and 3 to the second.
    c.addSpeech(QStringLiteral("Kitchen\\Kitchen105.wav"), QStringLiteral("the cooker"),
                QStringLiteral("the stove"));
    c.addSpeech(QStringLiteral("gen201.wav"), QStringLiteral("That's"));
    ASSERT_EQ(c.recordings().size(), 4u);
    EXPECT_EQ(c.recordings()[0].text, QStringLiteral("the cooker"));
    EXPECT_EQ(c.recordings()[0].accent, Accent::British);
    EXPECT_EQ(c.recordings()[1].text, QStringLiteral("the stove"));
    EXPECT_EQ(c.recordings()[1].accent, Accent::American);
    EXPECT_EQ(c.recordings()[3].text, QStringLiteral("That's"));
    EXPECT_EQ(c.soundNames(Accent::British), c.soundNames(Accent::American));
    EXPECT_TRUE(c.problems().isEmpty()) << c.problems().join(QLatin1Char('\n')).toStdString();
}

TEST(Catalogue, TextsAreSpokenWithSimpleBlanks) {
    Catalogue c;
    c.addSpeech(QStringLiteral("Seasons\\Seasons001.wav"),
                QStringLiteral("  Seasons, Months,  Days and Dates"));
    // Blanks at the ends are dropped and a run of blanks inside shrinks to one.
    EXPECT_EQ(c.recordings()[0].text, QStringLiteral("Seasons, Months, Days and Dates"));
}

TEST(Catalogue, TonesGoIntoBothFolders) {
    Catalogue c;
    c.addTones(QStringLiteral("Click.wav"), beep());
    EXPECT_EQ(c.soundNames(Accent::British), QStringList{QStringLiteral("Click.wav")});
    EXPECT_EQ(c.soundNames(Accent::American), QStringList{QStringLiteral("Click.wav")});
    EXPECT_TRUE(c.problems().isEmpty());
}

TEST(Catalogue, ARecordingInOneFolderOnlyIsAProblem) {
    Catalogue c;
    // addRecording fills a single folder, unlike addSpeech, so each of these two names lacks its
    // partner. The gap is reported in both directions.
    c.addRecording(QStringLiteral("gen001.wav"), QStringLiteral("Try again."), Accent::British);
    c.addRecording(QStringLiteral("gen002a.wav"), QStringLiteral("Good job!"), Accent::American);
    EXPECT_EQ(
        c.problems(),
        (QStringList{QStringLiteral("Sounds\\gen001.wav has no American recording in Sounds_US"),
                     QStringLiteral("Sounds_US\\gen002a.wav has no British recording in Sounds")}));
}

TEST(Catalogue, NamesAreCheckedForSafeRelativeFileNames) {
    const QStringList sound = Catalogue::soundExtensions();
    const QStringList picture = Catalogue::pictureExtensions();
    // isPicture selects the list of extensions, which is why Kitchen\Background.wav is refused as
    // a picture although .wav is right for a sound.
    struct Case {
        const char* name;
        bool isPicture;
        bool usable;
    };
    // The backslash is the only separator accepted, and the extension may be in capitals. Refused
    // are empty parts (a leading or doubled backslash), the parts "." and "..", control
    // characters, ':' and '?', a folder ending in a dot, and a bare extension with no name before
    // it. A name such as ..\..\escape.wav would otherwise lead out of the content folder.
    const Case cases[] = {
        {"Kitchen\\Kitchen105.wav", false, true},
        {"gen001a.wav", false, true},
        {"Alphabet\\Alphabet65.WAV", false, true},
        {"Polish1.gif", true, true},
        {"Town\\Background_USA_A.bmp", true, true},
        {"FoodAndDrink\\Background2.jpg", true, true},
        {"", false, false},
        {"Kitchen/Kitchen105.wav", false, false},
        {"\\Kitchen105.wav", false, false},
        {"Kitchen\\\\Kitchen105.wav", false, false},
        {"..\\..\\escape.wav", false, false},
        {"Kitchen\\.\\a.wav", false, false},
        {"a\tb.wav", false, false},
        {"C:\\a.wav", false, false},
        {"what?.wav", false, false},
        {"Kitchen .\\a.wav", false, false},
        {"music.mp3", false, false},
        {".wav", false, false},
        {"Kitchen\\.wav", false, false},
        {"Kitchen\\Background.png", true, false},
        {"Kitchen\\Background.wav", true, false},
    };
    for (const Case& k : cases) {
        const QString problem =
            Catalogue::nameProblem(QString::fromLatin1(k.name), k.isPicture ? picture : sound);
        // An empty answer means the name is usable; anything else is the reason for refusing it.
        EXPECT_EQ(problem.isEmpty(), k.usable) << k.name << ": " << problem.toStdString();
    }
}

TEST(Catalogue, BadEntriesAreProblemsNamingTheFile) {
    Catalogue c;
    c.addSpeech(QStringLiteral("Kitchen/Kitchen105.wav"), QStringLiteral("the cooker"));
    c.addSpeech(QStringLiteral("gen001.wav"), QStringLiteral("   "));
    c.addTones(QStringLiteral("Blank.wav"), ToneSequence{});
    // The first track is beep's and has a note, so the report on Music.wav is due to the second:
    // one empty track spoils the whole sequence.
    c.addTones(QStringLiteral("Music.wav"),
               ToneSequence{{beep().tracks[0],
                             ToneTrack::parse(Timbre::Bass, QStringLiteral("C3:x"), 400, 1)}});
    c.addPicture(QStringLiteral("Kitchen\\Background.jpg"), {});
    const QStringList p = c.problems();
    // Speech is reported once per folder, tones and pictures once per call: 2 + 2 + 1 + 1 + 1 = 7.
    // That is why the checks below step from p[0] to p[2] to p[4].
    ASSERT_EQ(p.size(), 7) << p.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(p[0].startsWith(QStringLiteral("Sounds\\Kitchen/Kitchen105.wav: ")));
    EXPECT_EQ(p[2], QStringLiteral("Sounds\\gen001.wav: there is nothing to say"));
    EXPECT_EQ(p[4], QStringLiteral("Blank.wav: the tone sequence is empty or has an empty track"));
    EXPECT_EQ(p[5], QStringLiteral("Music.wav: the tone sequence is empty or has an empty track"));
    EXPECT_EQ(p[6],
              QStringLiteral("Pictures\\Kitchen\\Background.jpg: there is nothing to draw it"));
    // Refused speech is not stored, not even under its faulty name.
    EXPECT_TRUE(c.recordings().empty());
}

TEST(Catalogue, RepeatsAreLeftOutAndConflictsReported) {
    Catalogue c;
    // The same name with the same contents is no error: the second call changes nothing, leaving
    // one British and one American recording and a single tone sound.
    c.addSpeech(QStringLiteral("gen201.wav"), QStringLiteral("That's"));
    c.addSpeech(QStringLiteral("gen201.wav"), QStringLiteral("That's"));
    c.addTones(QStringLiteral("Click.wav"), beep());
    c.addTones(QStringLiteral("Click.wav"), beep());
    EXPECT_EQ(c.recordings().size(), 2u);
    EXPECT_EQ(c.synthSounds().size(), 1u);
    EXPECT_TRUE(c.problems().isEmpty());

    // From here on the calls clash with what is stored. This one differs from the American
    // "That's" only, so Sounds_US alone is reported.
    c.addRecording(QStringLiteral("gen201.wav"), QStringLiteral("This is"), Accent::American);
    // A tone sound occupies its name in both folders, so speech under that name clashes twice.
    c.addSpeech(QStringLiteral("Click.wav"), QStringLiteral("click"));
    // The text is equal but the name is not. Where a file system ignores letter case, both names
    // would mean one file.
    c.addSpeech(QStringLiteral("GEN201.wav"), QStringLiteral("That's"));
    // The two lambdas have the same body and still count as different contents, so a picture's
    // name can be used once only.
    c.addPicture(QStringLiteral("a.bmp"), [] { return QImage(); });
    c.addPicture(QStringLiteral("a.bmp"), [] { return QImage(); });
    EXPECT_EQ(
        c.problems(),
        (QStringList{
            QStringLiteral("Sounds_US\\gen201.wav is added twice with different contents"),
            QStringLiteral("Sounds\\Click.wav is added twice with different contents"),
            QStringLiteral("Sounds_US\\Click.wav is added twice with different contents"),
            QStringLiteral("Sounds\\gen201.wav and Sounds\\GEN201.wav differ only in letter case"),
            QStringLiteral(
                "Sounds_US\\gen201.wav and Sounds_US\\GEN201.wav differ only in letter case"),
            QStringLiteral("Pictures\\a.bmp is added twice with different contents")}));
    // The first entry wins: neither the clashing texts nor the GEN201.wav pair were added.
    EXPECT_EQ(c.recordings().size(), 2u);
    EXPECT_EQ(c.pictures().size(), 1u);
}

TEST(Catalogue, AMixGoesIntoItsOwnFolderAndIsMadeOfThatFoldersRecordings) {
    Catalogue c;
    c.addSpeech(QStringLiteral("Alphabet\\Alphabet65.wav"), QStringLiteral("A"));
    // A mix is added for one accent per call, unlike speech and tones, so filling both folders
    // takes two calls.
    for (Accent a : {Accent::British, Accent::American})
        c.addMix(QStringLiteral("Song.wav"), a, beep(),
                 {{0, QStringLiteral("Alphabet\\Alphabet65.wav"), 0, 1.0}});
    EXPECT_TRUE(c.problems().isEmpty()) << c.problems().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(c.mixedSounds().size(), 2u);
    EXPECT_TRUE(c.soundNames(Accent::American).contains(QStringLiteral("Song.wav")));

    // A part that is no recording of the folder could never be read when the mix is made.
    Catalogue bad;
    bad.addRecording(QStringLiteral("Hello.wav"), QStringLiteral("Hello"), Accent::American);
    bad.addRecording(QStringLiteral("Hello.wav"), QStringLiteral("Hello"), Accent::British);
    bad.addMix(QStringLiteral("Song.wav"), Accent::British, beep(),
               {{0, QStringLiteral("Missing.wav"), 0, 1.0}});
    // The same mix name is fine here, because Hello.wav is a recording of this folder. Only the
    // British one is reported.
    bad.addMix(QStringLiteral("Song.wav"), Accent::American, beep(),
               {{0, QStringLiteral("Hello.wav"), 0, 1.0}});
    bad.addMix(QStringLiteral("Empty.wav"), Accent::British, beep(), {});
    // Empty.wav comes first in the list although it was added last.
    EXPECT_EQ(bad.problems(),
              (QStringList{QStringLiteral("Sounds\\Empty.wav: there is nothing to mix"),
                           QStringLiteral("Sounds\\Song.wav is mixed from Sounds\\Missing.wav, "
                                          "which is not a recording")}));
}
