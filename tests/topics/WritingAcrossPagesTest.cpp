#include <QLabel>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "support/TopicActivityFixture.h"
#include "topics/home/pets/Pets.h"
#include "topics/outandabout/clothes/Clothes.h"
#include "topics/outandabout/depstore/DepStore.h"
#include "topics/outandabout/shops/Shops.h"
#include "topics/outandabout/zoo/Zoo.h"

using namespace tam;
using namespace tam::test;

// The Writing box on the pages whose words all play it the same way: the box opens on the
// asked word with its lead-in said and shown, the field masked and the item outlined; a
// page then goes as far with the word as it is checked for.

namespace {

// How far a page's cases take the word once the box is open.
enum class Then {
    Nothing,      // the box as it opens is all that is checked
    Typed,        // the word is typed in
    SaidAndEnd,   // typed, praised and named, then "End"
    SaidAndNext,  // typed, praised and named, then "Next"
};

struct WritingPage {
    const char* name;
    const TopicDefinition& (*definition)();
    std::unique_ptr<TopicRules> (*rules)();  // none: the plain topic rules
    const char* writerSounds;                // the box's sound prefix; none: not checked
    const char* writingPrefix;               // the page's fixed prefix; none: not checked
    Then then;
    bool scored;  // a right word scores 3 as soon as it is typed
    bool signs;   // a shop's sign shows while its word stands settled in the box
};

const WritingPage kPets{.name = "Pets",
                        .definition = &petsDefinition,
                        .rules = nullptr,
                        .writerSounds = "Pets\\Pets1",
                        .writingPrefix = "a ",
                        .then = Then::SaidAndEnd,
                        .scored = false,
                        .signs = false};
const WritingPage kZoo{.name = "Zoo",
                       .definition = &zooDefinition,
                       .rules = nullptr,
                       .writerSounds = "Zoo\\Zoo1",
                       .writingPrefix = nullptr,
                       .then = Then::SaidAndEnd,
                       .scored = false,
                       .signs = false};
const WritingPage kClothes{.name = "Clothes",
                           .definition = &clothesDefinition,
                           .rules = &makeClothesRules,
                           .writerSounds = nullptr,
                           .writingPrefix = nullptr,
                           .then = Then::Nothing,
                           .scored = false,
                           .signs = false};
const WritingPage kDepStore{.name = "DepStore",
                            .definition = &depStoreDefinition,
                            .rules = &makeDepStoreRules,
                            .writerSounds = "DepStore\\DepStore1",
                            .writingPrefix = nullptr,
                            .then = Then::Typed,
                            .scored = true,
                            .signs = false};
const WritingPage kShops{.name = "Shops",
                         .definition = &shopsDefinition,
                         .rules = &makeShopsRules,
                         .writerSounds = "Shops\\Shops1",
                         .writingPrefix = nullptr,
                         .then = Then::SaidAndNext,
                         .scored = true,
                         .signs = true};

struct PageWritingCase {
    const WritingPage* page;
    bool american;
    int item;
    const char* label;
    const char* word;
    const char* mask;  // none: not checked
    const char* lead;  // the first sound, after the variety's prefix
};

void PrintTo(const PageWritingCase& c, std::ostream* os) {
    *os << c.page->name << (c.american ? " American " : " British ") << c.item << " \""
        << c.word << '"';
}

class WritingAcrossPages : public TopicActivityFixture,
                           public ::testing::WithParamInterface<PageWritingCase> {
  protected:
    WritingAcrossPages() : TopicActivityFixture(GetParam().american) {}
    void SetUp() override {
        useGeneratedPictures();
        const WritingPage& p = *GetParam().page;
        open(p.definition(), p.rules ? p.rules() : nullptr);
    }

    // The items whose signs show now (only the shops have one).
    std::set<int> signsShown() {
        std::set<int> out;
        for (int i = 0; i < static_cast<int>(probe(page()).Shape2().size()); ++i) {
            const QLabel* sign =
                page().widget()->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(i));
            if (sign && !sign->isHidden()) out.insert(i);
        }
        return out;
    }
};

}  // namespace

TEST_P(WritingAcrossPages, TheBoxOpensOnTheAskedWordAndTheRightWordIsTakenAsThePageSays) {
    const PageWritingCase& c = GetParam();
    const WritingPage& p = *c.page;
    nextWordIs(c.item);
    startWriting();
    ASSERT_TRUE(writer().visible());
    EXPECT_EQ(sounds(), QStringList{soundPrefix() + QString::fromUtf8(c.lead)});
    EXPECT_EQ(writer().Label1->caption(), QString::fromUtf8(c.label));
    if (p.writingPrefix) {
        EXPECT_EQ(probe(page()).WritingPrefix(), QString::fromUtf8(p.writingPrefix));
    }
    EXPECT_EQ(activity().WritingWord, QString::fromUtf8(c.word));
    if (c.mask) {
        EXPECT_EQ(field(), QString::fromUtf8(c.mask));
    }
    if (p.writerSounds) {
        EXPECT_EQ(activity().WriterSoundPrefix, QString::fromUtf8(p.writerSounds));
    }
    EXPECT_TRUE(page().markerVisible(c.item));
    if (p.signs) {
        EXPECT_TRUE(signsShown().empty());
    }
    if (p.then == Then::Nothing) return;

    write(activity().WritingWord);
    if (p.scored) {
        EXPECT_EQ(activity().ActivityScore, 3);
    }
    if (p.signs) {
        EXPECT_EQ(signsShown(), std::set<int>{c.item});
    }
    if (p.then == Then::Typed) return;

    advance(600);
    EXPECT_EQ(sounds(),
              (QStringList{soundPrefix() + QStringLiteral("gen002.wav"), wordSound(c.item)}));
    if (p.then == Then::SaidAndEnd) {
        press(writer().Command2);  // "End"
        advance(0);
    } else {
        press(writer().Command1);  // "Next"
        advance(500);
    }
    if (p.signs) {
        EXPECT_TRUE(signsShown().empty());
    }
    EXPECT_FALSE(page().markerVisible(c.item));
}

INSTANTIATE_TEST_SUITE_P(
    FivePages, WritingAcrossPages,
    ::testing::Values(
        // Pets: the box always reads "That's a " before the word.
        PageWritingCase{&kPets, false, 10, "That's a ", "guinea pig", "?????? ???", "gen201.wav"},
        PageWritingCase{&kPets, false, 4, "That's a ", "budgie", "??????", "gen201.wav"},
        PageWritingCase{&kPets, false, 17, "That's a ", "ladybird", "????????", "gen201.wav"},
        PageWritingCase{&kPets, true, 4, "That's a ", "budgerigar", "??????????", "gen201a.wav"},
        PageWritingCase{&kPets, true, 17, "That's a ", "ladybug", "???????", "gen201a.wav"},
        PageWritingCase{&kPets, true, 11, "That's a ", "tortoise", "????????", "gen201a.wav"},
        // Zoo: every word leads with "That's" and its own article.
        PageWritingCase{&kZoo, false, 25, "That's the ", "entrance", "????????", "gen201.wav"},
        PageWritingCase{&kZoo, false, 7, "That's an ", "elephant", "????????", "gen201.wav"},
        PageWritingCase{&kZoo, false, 13, "That's a ", "rhinoceros", "??????????", "gen201.wav"},
        PageWritingCase{&kZoo, true, 13, "That's a ", "rhino", "?????", "gen201a.wav"},
        PageWritingCase{&kZoo, true, 18, "That's a ", "hippo", "?????", "gen201a.wav"},
        PageWritingCase{&kZoo, true, 22, "That's an ", "ostrich", "???????", "gen201a.wav"},
        // Clothes: plurals are "They're", the rest "That's" with their article.
        PageWritingCase{&kClothes, false, 24, "They're ", "trainers", nullptr, "gen202.wav"},
        PageWritingCase{&kClothes, true, 24, "They're ", "sneakers", nullptr, "gen202a.wav"},
        PageWritingCase{&kClothes, false, 26, "That's a ", "jersey", nullptr, "gen201.wav"},
        PageWritingCase{&kClothes, true, 26, "That's a ", "sweater", nullptr, "gen201a.wav"},
        PageWritingCase{&kClothes, false, 3, "That's an ", "apron", nullptr, "gen201.wav"},
        PageWritingCase{&kClothes, false, 21, "That's a ", "T-shirt", nullptr, "gen201.wav"},
        PageWritingCase{&kClothes, true, 30, "That's a ", "bath robe", nullptr, "gen201a.wav"},
        // Department store: the fixed ending is shown and only the rest is typed.
        PageWritingCase{&kDepStore, false, 15, "That's the ", "DIY department", "??? department",
                        "DepStore\\DepStore002.wav"},
        PageWritingCase{&kDepStore, false, 23, "That's the ", "basement", "????????",
                        "DepStore\\DepStore003.wav"},
        PageWritingCase{&kDepStore, false, 7, "That's a ", "no-smoking sign", "?\?-??????? sign",
                        "gen201.wav"},
        PageWritingCase{&kDepStore, false, 9, "That's the ", "men's department",
                        "??\?'? department", "DepStore\\DepStore002.wav"},
        PageWritingCase{&kDepStore, false, 22, "That's the ", "ground floor", "?????? floor",
                        "DepStore\\DepStore003.wav"},
        PageWritingCase{&kDepStore, true, 21, "That's the ", "second floor", "?????? floor",
                        "DepStore\\DepStore003.wav"},
        PageWritingCase{&kDepStore, false, 1, "They're the ", "toilets", "???????", "gen202.wav"},
        PageWritingCase{&kDepStore, true, 1, "They're the ", "rest rooms", "???? ?????",
                        "gen202a.wav"},
        PageWritingCase{&kDepStore, false, 13, "That's a ", "revolving door", "????????? door",
                        "gen201.wav"},
        PageWritingCase{&kDepStore, true, 8, "That's the ", "emergency exit", "????????? exit",
                        "gen201a.wav"},
        PageWritingCase{&kDepStore, false, 10, "That's an ", "escalator", "?????????",
                        "gen201.wav"},
        PageWritingCase{&kDepStore, true, 20, "That's a ", "cart", "????", "gen201a.wav"},
        // Shops: the article is the page's, and the settled word shows its shop's sign.
        PageWritingCase{&kShops, false, 22, "That's the ", "tourist information office",
                        "??????? ??????????? office", "gen201.wav"},
        PageWritingCase{&kShops, true, 22, "That's the ", "tourist information center",
                        "??????? ??????????? center", "gen201a.wav"},
        PageWritingCase{&kShops, false, 0, "That's a ", "butcher's",
                        "???????"
                        "'s",
                        "Shops\\Shops002.wav"},
        PageWritingCase{&kShops, true, 0, "That's a ", "butcher's",
                        "???????"
                        "'s",
                        "Shops\\Shops002.wav"},
        PageWritingCase{&kShops, false, 9, "That's a ", "travel agent's",
                        "?????? ?????"
                        "'s",
                        "gen201.wav"},
        PageWritingCase{&kShops, true, 9, "That's a ", "travel agency", "?????? ??????",
                        "gen201a.wav"},
        PageWritingCase{&kShops, true, 1, "That's a ", "pharmacy", "????????",
                        "Shops\\Shops002.wav"},
        PageWritingCase{&kShops, false, 5, "That's a ", "bank", "????", "gen201.wav"},
        PageWritingCase{&kShops, false, 13, "That's a ", "toy shop", "??? ????",
                        "Shops\\Shops002.wav"}),
    [](const ::testing::TestParamInfo<PageWritingCase>& info) {
        return info.param.page->name + ByVarietyAndItem()(info);
    });
