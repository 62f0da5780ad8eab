/*
 * Drives the alphabet page with simulated clicks and a clock that the tests advance by hand, then
 * checks its look, how single letters answer the mouse, and how the song moves an outline from A
 * to Z. Reading sounds() also empties it, so each read covers what was played since the one
 * before, and some tests call it just to discard the song's start. Outlines are read through
 * outlined(), which scans all 26 shapes.
 */
#include "support/PageFixture.h"
#include "topics/education/alphabet/Alphabet.h"

using namespace tam;
using namespace tam::test;

namespace {

class AlphabetPage : public PageFixture {
  protected:
    void SetUp() override { open(alphabetDefinition(), makeAlphabetRules()); }

    // The letters whose outline shows.
    std::vector<int> outlined() {
        // The result is a list and not one index, so comparing it with a one-element vector proves
        // both that the letter is lit and that the other 25 are dark.
        std::vector<int> on;
        for (int i = 0; i < 26; ++i)
            if (probe(page()).Shape2()[static_cast<size_t>(i)]->visible()) on.push_back(i);
        return on;
    }
    // The song has no mode of its own: it starts from ButtonWriting and runs in Writing mode.
    void pressSong() { page().ButtonsClick(TopicPage::ButtonWriting); }
};

}  // namespace

TEST_F(AlphabetPage, TheLettersAreTheHotSpotsOwnCaptionsOnAGreyPage) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - The Alphabet"));
    EXPECT_TRUE(page().scene().picture().isNull());
    EXPECT_EQ(page().scene().backColor(), bgr(0x00C0C0C0));
    for (int i = 0; i < 26; ++i) {
        const tam::Label& l = *page().hotSpots()[static_cast<size_t>(i)];
        // 65 is the code of 'A', so i = 12 gives 77, 'M'. The same number names the letter's
        // recording, Alphabet77.wav.
        EXPECT_EQ(l.caption(), QString(QChar(65 + i)));
        EXPECT_EQ(l.foreColor(), bgr(0x000000FF));
        EXPECT_EQ(l.widget()->font().pointSizeF(), 56.25);
        EXPECT_TRUE(l.widget()->font().bold());
        EXPECT_TRUE(l.transparent());
        EXPECT_FALSE(probe(page()).Shape2()[static_cast<size_t>(i)]->visible());
    }
    EXPECT_EQ(page().hotSpots()[0]->name(), QStringLiteral("ClickFrame_0"));
    const Shape& s = *probe(page()).Shape2()[18];
    EXPECT_EQ(s.kind(), Shape::Kind::RoundedRectangle);
    EXPECT_EQ(s.borderColor(), bgr(0x0000FFFF));
    EXPECT_EQ(s.borderWidth(), 4);
    EXPECT_EQ(s.left(), 5280 - 170);
    EXPECT_EQ(probe(page()).Buttons()[4]->caption(), QStringLiteral("Song"));
    EXPECT_EQ(probe(page()).Buttons()[3]->caption(), QStringLiteral("Quiz"));
}

TEST_F(AlphabetPage, HoveringALetterShowsNothingAndAClickSaysItAfterTwentyMilliseconds) {
    moveTo(12);
    advance(1000);
    EXPECT_FALSE(page().wordLabel().visible());
    // A stopped timer shows that no label is still on its way; a hidden label alone would not.
    EXPECT_FALSE(probe(page()).LabelTimer1()->enabled());

    clickOn(12);  // M
    EXPECT_FALSE(probe(page()).LabelTimer1()->enabled());
    // 19 ms of silence and then one more millisecond pin the delay at exactly 20 ms.
    advance(19);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Alphabet\\Alphabet77.wav")});
    EXPECT_TRUE(shared().progress.ListenedWords[35]);
    EXPECT_FALSE(page().wordLabel().visible());

    // The right click on A must leave nothing behind: only Z's recording is heard.
    clickOn(0, Qt::RightButton);
    clickOn(25);
    advance(20);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Alphabet\\Alphabet90.wav")});
}

// The whole highlight: each letter's outline alone at its moment, 19,120 ms in all.
TEST_F(AlphabetPage, TheSongOutlinesEachLetterInTurnAndEndsIdleAfterZ) {
    pressSong();
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Alphabet_Song.wav")});
    EXPECT_EQ(page().mode(), TopicPage::Writing);
    EXPECT_TRUE(page().highlight().visible());
    EXPECT_EQ(page().highlight().left(), 7245);

    // How long each letter stays lit, in milliseconds. L, M, N and O are the quick run at 280
    // each: A to F end at 3600, G at 4800, K at 7200, so M is lit from 7480 to 7760.
    const int times[26] = {600, 600, 600,  600, 600, 600,  1200, 600, 600,  600,  600,  280,  280,
                           280, 280, 1200, 600, 600, 1200, 600,  600, 1200, 1200, 1200, 1200, 1200};
    int now = 0;
    for (int letter = 0; letter < 26; ++letter) {
        SCOPED_TRACE(letter);
        EXPECT_EQ(outlined(), std::vector<int>{letter}) << "at " << now;
        // Each letter is checked at its start and 1 ms before its end, so a step that comes early
        // or late fails at that letter and not just in the total.
        advance(times[letter] - 1);
        EXPECT_EQ(outlined(), std::vector<int>{letter}) << "just before its end";
        advance(1);
        now += times[letter];
    }
    EXPECT_EQ(now, 19120);
    EXPECT_TRUE(outlined().empty());
    EXPECT_EQ(page().mode(), TopicPage::Idle);
    EXPECT_FALSE(page().highlight().visible());
    EXPECT_TRUE(sounds().isEmpty());  // the recording was the only sound

    // Idle: the letters are silent; "Song" starts again from A.
    clickOn(0);
    // Well past the 20 ms after which a click in Words mode would be heard.
    advance(100);
    EXPECT_TRUE(sounds().isEmpty());
    pressSong();
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Alphabet_Song.wav")});
    EXPECT_EQ(outlined(), std::vector<int>{0});
}

TEST_F(AlphabetPage, SongIsInertWhileItRunsAndLettersDoNothing) {
    pressSong();
    sounds();
    advance(4000);  // G: 3600..4800
    pressSong();
    clickOn(3);
    advance(20);
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_EQ(outlined(), std::vector<int>{6});
    // The clock is now at 4820, 20 ms into H. Had the second press restarted the song, 820 ms
    // would have lit B instead.
    advance(800);
    EXPECT_EQ(outlined(), std::vector<int>{7});
}

TEST_F(AlphabetPage, AnotherButtonStopsTheOutlinesWhileTheRecordingPlaysOn) {
    pressSong();
    sounds();
    advance(7500);  // M
    ASSERT_EQ(outlined(), std::vector<int>{12});
    page().ButtonsClick(TopicPage::ButtonWords);
    EXPECT_TRUE(outlined().empty());
    EXPECT_EQ(page().mode(), TopicPage::Words);
    EXPECT_EQ(page().highlight().left(), 2745);
    // Nothing cut the song: no sound played or stopped.
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_EQ(t_.sound().stops, 0);
    // This reaches 22,500 ms, beyond the song's 19,120, so a song timer left running would have
    // lit more outlines or turned the page idle by now.
    advance(15000);
    EXPECT_TRUE(outlined().empty());
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_EQ(page().mode(), TopicPage::Words);
}

namespace {
// Has no SetUp that opens the page, because the help language must be set before open() for the
// tips to follow it.
class AlphabetPageTips : public PageFixture {};
}  // namespace

TEST_F(AlphabetPageTips, TheSongButtonHasItsOwnTipInEachHelpLanguage) {
    const struct {
        int language;
        const char* song;
        const char* quiz;
    } cases[] = {{0, "", ""},
                 {1, " Chanson ", " Quiz "},
                 {2, " Lied ", " Quiz "},
                 {3, " Canción ", " Trivia "},
                 {4, " Piosenka ", " Quiz "}};
    for (const auto& c : cases) {
        shared().settings.HelpLanguage = c.language;
        open(alphabetDefinition(), makeAlphabetRules());
        EXPECT_EQ(probe(page()).Buttons()[4]->toolTip(), QString::fromUtf8(c.song)) << c.language;
        EXPECT_EQ(probe(page()).Buttons()[3]->toolTip(), QString::fromUtf8(c.quiz)) << c.language;
    }
}
