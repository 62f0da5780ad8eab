/*
 * Checks the music page: outlines, hover names, click recordings, the parts accepted for one
 * instrument, and how articles appear in prompts and writing. The page is opened with the British
 * default, except where a writing case asks for American. An instrument is named bare on hover,
 * while its article comes with the Find prompt or with the writing label.
 */
#include "support/TopicActivityFixture.h"
#include "topics/education/music/Music.h"

using namespace tam;
using namespace tam::test;

namespace {

class MusicPage : public TopicActivityFixture {
  protected:
    explicit MusicPage(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}
    // The extra 20 ms lets anything due that soon after opening happen before a test starts its
    // own timing.
    void SetUp() override {
        open(musicDefinition());
        advance(20);
    }
};

struct PromptCase {
    int item;
    const char* prompt;
};
// Adds no constructor, so its cases all run with usEnglish false.
class MusicPrompt : public MusicPage, public ::testing::WithParamInterface<PromptCase> {};

}  // namespace

TEST_F(MusicPage, EveryInstrumentHasABlueRoundedOutlineAndItsBareName) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - Music"));
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(probe(page()).Arrow()[static_cast<size_t>(i)], nullptr);
        const Shape* s = probe(page()).Shape2()[static_cast<size_t>(i)];
        // Stops the test here, since the lines below dereference the outline.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->kind(), Shape::Kind::RoundedRectangle);
        EXPECT_EQ(s->borderColor(), QColor(0, 0, 255));
        EXPECT_EQ(s->borderWidth(), 4);
    }
    // Area 35 is a flute as well as item 5. Its recording is 100 + 35, hence Music135.wav.
    moveTo(35);
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" flute "));
    clickOn(35);
    advance(20);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Music\\Music135.wav")});
}

// Item 6 is accepted on 6, 31 and 32; the refused areas 7 and 33 lie just past those numbers.
TEST_F(MusicPage, TheElectricGuitarIsRightOnAllItsParts) {
    for (int spot : {6, 31, 32}) EXPECT_TRUE(page().rules().accepts(page(), 6, spot)) << spot;
    EXPECT_FALSE(page().rules().accepts(page(), 6, 7));
    EXPECT_FALSE(page().rules().accepts(page(), 6, 33));
}

TEST_P(MusicPrompt, TheFindPromptBringsTheArticle) {
    nextQuestionIs(GetParam().item);
    press(TopicPage::ButtonQuiz);
    advance(520);
    EXPECT_EQ(page().wordLabel().caption(), QString::fromUtf8(GetParam().prompt));
}

// The cases cover "an" before a vowel, "a" before a consonant, and the plural bagpipes with no
// article.
INSTANTIATE_TEST_SUITE_P(Articles, MusicPrompt,
                         ::testing::Values(PromptCase{6, "  Find an electric guitar. "},
                                           PromptCase{14, "  Find an accordion. "},
                                           PromptCase{19, "  Find bagpipes. "},
                                           PromptCase{0, "  Find a saxophone. "}),
                         [](const auto& info) { return "Item" + std::to_string(info.param.item); });

namespace {
using MusicWriting = WritingCases<MusicPage>;
}  // namespace

// The label carries phrase and article, as in "That's an ", and WritingWord keeps both words of
// "electric guitar".
TEST_P(MusicWriting, TheLeadPhraseAloneStandsBeforeTheWholeWord) {
    const WritingCase& c = GetParam();
    nextWordIs(c.item);
    startWriting();
    ASSERT_TRUE(writer().visible());
    EXPECT_EQ(sounds(), QStringList{soundPrefix() + QStringLiteral("Music\\Music002.wav")});
    EXPECT_EQ(writer().Label1->caption(), QString::fromUtf8(c.label));
    EXPECT_EQ(activity().WritingWord, QString::fromUtf8(c.word));
    // Rows without a mask leave this pointer null and skip the check; the French horn row supplies
    // one.
    if (c.mask) {
        EXPECT_EQ(field(), QString::fromUtf8(c.mask));
    }
}

// Names use the item alone, so an item may appear just once here, even across varieties.
INSTANTIATE_TEST_SUITE_P(Words, MusicWriting,
                         ::testing::Values(WritingCase{false, 19, "They're ", "bagpipes"},
                                           WritingCase{false, 4, "That's a ", "French horn",
                                                       "?????? ????"},
                                           WritingCase{true, 6, "That's an ", "electric guitar"},
                                           WritingCase{false, 5, "That's a ", "flute"}),
                         [](const auto& info) { return "Item" + std::to_string(info.param.item); });
