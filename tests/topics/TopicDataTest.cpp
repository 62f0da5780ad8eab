#include <gtest/gtest.h>

#include <QRect>
#include <set>

#include "engine/SentenceVariants.h"
#include "engine/SentencesActivity.h"
#include "topics/TopicMenu.h"
#include "topics/TopicRegistry.h"

using namespace tam;

namespace {
// The scene is 13935 wide and 9999 high, and its far edges still belong to it: a left of 13000
// allows a width of 935 but not 936. A rectangle without width or height is refused.
bool inside(int left, int top, int width, int height) {
    return left >= 0 && top >= 0 && width > 0 && height > 0 && left + width <= 13935 &&
           top + height <= 9999;
}
// A hot spot may overhang the scene's side a little (a band laid wider than the picture).
bool mostlyInside(const HotSpot& h) {
    // Cuts off what lies beyond the left edge and tests the rest: left -100 with width 500 is
    // checked as left 0 with width 400. The overhang may reach 240, on the left side only.
    return inside(std::max(h.left, 0), h.top, h.width + std::min(h.left, 0), h.height) &&
           h.left >= -240;
}
}  // namespace

// Every topic record the program has, checked as data.
TEST(TopicData, EveryRecordIsConsistent) {
    for (const TopicEntry* e : allTopics()) {
        const TopicDefinition& d = e->definition();
        SCOPED_TRACE(d.PageName.toStdString());
        EXPECT_EQ(static_cast<int>(d.WordTable.size()), d.ItemCount);
        std::set<int> spots;
        for (const HotSpot& h : d.HotSpots) {
            EXPECT_TRUE(spots.insert(h.index).second) << "hot spot " << h.index << " twice";
            EXPECT_TRUE(mostlyInside(h)) << "hot spot " << h.index;
        }
        // A hit map names only the page's own hot spots, and lies on the scene.
        if (const HitMap& m = d.HitMap; !m.empty()) {
            EXPECT_GE(m.left(), 0);
            EXPECT_GE(m.top(), 0);
            EXPECT_LE(m.left() + m.columns() * m.cell(), 13935);
            EXPECT_LE(m.top() + m.rowCount() * m.cell(), 9999);
            std::set<int> named;
            for (int r = 0; r < m.rowCount(); ++r)
                for (int c = 0; c < m.columns(); ++c) named.insert(m.cellAt(c, r));
            named.erase(-1);
            for (int spot : named) EXPECT_TRUE(spots.count(spot)) << "hit map's hot spot " << spot;
        }
        // A page seen from several persons has its hot spots once per person: the items above
        // the hot spots are the same places seen from another person, with the same markers.
        const int ownItems = d.hasFeature(QStringLiteral("FamilyPersons"))
                                 ? static_cast<int>(d.HotSpots.size())
                                 : d.ItemCount;
        if (ownItems < d.ItemCount) {
            EXPECT_EQ(d.ItemCount % ownItems, 0);
        }
        // An item number without a hot spot names nothing: no word, no marker, never drawn.
        auto inPool = [](const ItemPoolDef& p, int i) {
            return i >= p.first && i < p.first + p.count && !p.isExcluded(i);
        };
        for (int i = 0; i < ownItems; ++i) {
            if (spots.count(i)) continue;
            const size_t k = static_cast<size_t>(i);
            EXPECT_TRUE(k < d.WordTable.size() && d.WordTable[k].word.isEmpty() &&
                        d.WordTable[k].american.isEmpty())
                << "item " << i << " has no hot spot";
            EXPECT_TRUE(k >= d.ItemMarkers.size() ||
                        d.ItemMarkers[k].kind == ItemMarker::Kind::None)
                << "item " << i << " has a marker but no hot spot";
            EXPECT_FALSE(inPool(d.QuizPool, i) || inPool(d.WritingPool, i))
                << "item " << i << " is drawn but has no hot spot";
        }
        for (const auto& [alias, item] : d.AliasHotSpots) {
            EXPECT_TRUE(spots.count(alias)) << "alias " << alias;
            // An alias below the item count takes the place of an item number that is never
            // asked and has no marker of its own (the Clothes shop's second area of the dress).
            if (alias < d.ItemCount) {
                EXPECT_FALSE(inPool(d.QuizPool, alias) || inPool(d.WritingPool, alias))
                    << "alias " << alias;
                EXPECT_EQ(d.ItemMarkers[static_cast<size_t>(alias)].kind, ItemMarker::Kind::None)
                    << "alias " << alias;
            }
            EXPECT_TRUE(item >= 0 && item < d.ItemCount) << "alias " << alias;
        }
        for (const auto& [spot, words] : d.SpotWords) {
            EXPECT_TRUE(spots.count(spot)) << "spot word " << spot;
            EXPECT_LT(d.itemOf(spot), 0) << "spot word " << spot << " names an item";
            EXPECT_FALSE(words.word.isEmpty()) << "spot word " << spot;
        }
        for (const SilentHotSpot& sh : d.SilentHotSpots) {
            EXPECT_TRUE(spots.count(sh.hotSpot)) << "silent hot spot " << sh.hotSpot;
            if (sh.action == SilentHotSpot::Action::Remap) {
                EXPECT_TRUE(spots.count(sh.remapTo)) << "remap of " << sh.hotSpot;
            }
        }
        for (const auto& [item, clicks] : d.AcceptedClicks) {
            EXPECT_TRUE(item >= 0 && item < d.ItemCount);
            // Hot spots, or on a page seen from several persons items of the asked one's person.
            for (int h : clicks)
                EXPECT_TRUE(ownItems < d.ItemCount ? h / ownItems == item / ownItems
                                                   : spots.count(h) > 0)
                    << "accepted click " << h;
        }
        EXPECT_EQ(static_cast<int>(d.ItemMarkers.size()), ownItems);
        for (const ItemMarker& m : d.ItemMarkers)
            if (m.kind != ItemMarker::Kind::None) {
                EXPECT_TRUE(inside(m.left, m.top, m.width, m.height));
            }
        // Pools large enough for the questions asked.
        EXPECT_GE(d.QuizPool.askable(), 10);
        // A page without Writing (its button starts the page's own activity) has no pool.
        if (d.WritingPool.count > 0 || !d.hasFeature(QStringLiteral("AlphabetSong"))) {
            EXPECT_GE(d.WritingPool.askable(), 10);
        }
        EXPECT_LE(d.TestSize, d.QuizPool.askable());
        EXPECT_GT(d.TestSize, 0);
        for (int i = d.QuizPool.first; i < d.QuizPool.first + d.QuizPool.count; ++i)
            EXPECT_TRUE(i >= 0 && i < d.ItemCount);
        EXPECT_TRUE(d.SentencePairs.size() >= 6 && d.SentencePairs.size() <= 9);
    }
}

// The fields a rule reads are set exactly where the rule applies: a coded word recording
// names its folder and stem, a settling rule of the writing box goes with its box, a title
// with a Polish picture tip gives its picture.
TEST(TopicData, WordRecordingAndWritingBoxRulesAreSetWhereTheyApply) {
    for (const TopicEntry* e : allTopics()) {
        const TopicDefinition& d = e->definition();
        SCOPED_TRACE(d.PageName.toStdString());
        const bool coded = d.WordSoundRule != WordSoundRule::StemIndex;
        EXPECT_EQ(!d.WordSoundFolder.isEmpty(), coded);
        EXPECT_EQ(!d.WordSoundStem.isEmpty(), coded);
        const PolishPicture& polish = d.MenuTitle.PolishPicture;
        EXPECT_EQ(!polish.name.isEmpty(), d.MenuTitle.PolishTip);
        EXPECT_EQ(polish.width > 0 && polish.height > 0, d.MenuTitle.PolishTip);
        if (d.WriterSettle.thatsRight) {
            EXPECT_EQ(d.WriterLayout, WriterLayout::Narrow);
        }
        if (d.WriterSettle.showsSign) {
            EXPECT_EQ(d.WriterLayout, WriterLayout::Wide);
        }
    }
}

TEST(TopicData, KitchenHasItsSixtyTwoHotSpots) {
    const TopicDefinition& d = findTopic(QStringLiteral("Kitchen"))->definition();
    EXPECT_EQ(d.HotSpots.size(), 62u);
    // These numbers lie between used ones but have no hot spot, so the numbering has gaps and the
    // count is not the highest number plus one.
    for (int unused : {38, 39, 52})
        for (const HotSpot& h : d.HotSpots) EXPECT_NE(h.index, unused);
    // The telling rows' stacking: each above the ones after it.
    std::vector<int> order;
    for (const HotSpot& h : d.HotSpots) order.push_back(h.index);
    // Gives the place in the list. An absent number gives the length of the list, so it fails the
    // last check, which wants spot 0 at the very end.
    auto pos = [&](int i) { return std::find(order.begin(), order.end(), i) - order.begin(); };
    const int telling[] = {37, 23, 64, 9, 3, 2, 1, 0};
    // Compares neighbours only; as each lies before the next, the whole chain is in order.
    for (size_t i = 1; i < std::size(telling); ++i) EXPECT_LT(pos(telling[i - 1]), pos(telling[i]));
    EXPECT_EQ(pos(0), static_cast<long>(order.size()) - 1);
}

#include <QFileInfo>

#include "engine/FileNames.h"
#include "platform/NativePath.h"

// What a page can ask for is in the generated content, in both sound folders.
TEST(TopicData, EveryRecordingAndPictureThePageCanAskForIsGenerated) {
    const QString root = QStringLiteral(TAMBERLIN_CONTENT_DIR) + QLatin1Char('/');
    auto sound = [&](const QString& name) {
        for (const char* folder : {"Sounds/", "Sounds_US/"})
            EXPECT_TRUE(QFileInfo::exists(nativePath(root + QLatin1String(folder) + name)))
                << folder << name.toStdString();
    };
    for (const TopicEntry* e : allTopics()) {
        const TopicDefinition& d = e->definition();
        SCOPED_TRACE(d.PageName.toStdString());
        sound(names::TitleSound(d));
        for (const HotSpot& h : d.HotSpots)
            if (const ItemWord* w = d.wordsOf(h.index); w && !w->word.isEmpty())
                sound(names::WordSound(d, h.index));
        if (d.PromptStyle == PromptStyle::SpokenPrompt) {
            for (int i = d.QuizPool.first; i < d.QuizPool.first + d.QuizPool.count; ++i)
                if (!d.QuizPool.isExcluded(i)) sound(names::PromptSound(d, i));
        } else {
            sound(QStringLiteral("gen004.wav"));
        }
        sound(d.WrongSound);
        // The second recordings of items with a variant, as every path asks for them.
        for (const VariantRecording& v : d.VariantRecordings) {
            for (const HotSpot& h : d.HotSpots)
                if (d.itemOf(h.index) == v.item)
                    sound(names::WithSuffix(names::WordSound(d, h.index), v.suffix));
            sound(names::WithSuffix(names::PromptSound(d, v.item), v.suffix));
        }
        if (d.hasFeature(QStringLiteral("AlphabetSong")))
            sound(QStringLiteral("Alphabet_Song.wav"));
        // The writing box's lead sounds, and the answer words where the box speaks them.
        if (d.WritingPool.count > 0) {
            sound(d.DefaultLeadPhrase.sound);
            for (const auto& [item, lead] : d.LeadPhrases) sound(lead.sound);
        }
        if (d.WritingWordSeries == '4')
            for (int i = d.WritingPool.first; i < d.WritingPool.first + d.WritingPool.count; ++i)
                if (!d.WritingPool.isExcluded(i)) sound(names::AnswerWordSound(d, i));
        for (const QString& pic :
             {d.Backgrounds.base, d.Backgrounds.american, d.Backgrounds.withoutChristian,
              d.Backgrounds.americanWithoutChristian})
            if (!pic.isEmpty() && !d.Backgrounds.none) {
                EXPECT_TRUE(QFileInfo::exists(nativePath(root + QStringLiteral("Pictures/") + pic)))
                    << pic.toStdString();
            }
    }
    for (const char* fixed : {"Blank.wav", "Music.wav"}) sound(QString::fromLatin1(fixed));
}

#include "topics/education/alphabet/Alphabet.h"

TEST(TopicData, TheAlphabetBoardHasEveryLetterWithItsOutlineAroundIt) {
    const TopicDefinition& d = alphabetDefinition();
    ASSERT_EQ(d.HotSpots.size(), 26u);
    EXPECT_TRUE(d.Backgrounds.none);
    for (int i = 0; i < 26; ++i) {
        const HotSpot& h = d.HotSpots[static_cast<size_t>(i)];
        const ItemMarker& m = d.ItemMarkers[static_cast<size_t>(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(h.index, i);
        // Character 65 is A, so item 0 is A and item 25 is Z.
        EXPECT_EQ(d.WordTable[static_cast<size_t>(i)].word, QString(QChar(65 + i)));
        EXPECT_EQ(h.width, 1365);
        EXPECT_EQ(h.height, 1275);
        EXPECT_EQ(m.kind, ItemMarker::Kind::Shape2);
        // Item 18, the S, has its outline 50 further left than the others. All outlines are 1620
        // wide around a letter of 1365, so the usual margins are 120 left and 135 right, but 170
        // and 85 for the S.
        EXPECT_EQ(m.left, h.left - (i == 18 ? 170 : 120));
        EXPECT_EQ(m.top, h.top - 120);
        EXPECT_EQ(m.width, 1620);
        // 1500 against a letter height of 1275 leaves 120 above and 105 below.
        EXPECT_EQ(m.height, 1500);
    }
    // Telling places: A, H, S and Z.
    EXPECT_EQ(d.HotSpots[0].left, 960);
    EXPECT_EQ(d.HotSpots[0].top, 720);
    EXPECT_EQ(d.HotSpots[7].left, 3400);
    EXPECT_EQ(d.HotSpots[7].top, 2280);
    EXPECT_EQ(d.HotSpots[18].left, 5280);
    EXPECT_EQ(d.HotSpots[18].top, 5400);
    EXPECT_EQ(d.HotSpots[25].left, 8890);
    EXPECT_EQ(d.HotSpots[25].top, 6960);
}

#include "topics/home/family/Family.h"

TEST(TopicData, TheFamilyTreeIsItsFifteenHotSpotsSeenFromThreePersons) {
    const TopicDefinition& d = familyDefinition();
    std::vector<int> order;
    for (const HotSpot& h : d.HotSpots) order.push_back(h.index);
    // The list order is checked, not just the content, because earlier hot spots lie above later
    // ones.
    EXPECT_EQ(order, (std::vector<int>{0, 10, 7, 6, 5, 4, 3, 2, 1, 12, 13, 9, 8, 11, 14}));
    EXPECT_EQ(d.ItemCount, 45);
    // The places without a word, and the persons named by their names.
    for (int item = 0; item < d.ItemCount; ++item) {
        // The item number is the place plus 15 for each further person: 26 and 28 are places 11
        // and 13 for the second person, 43 and 44 are places 13 and 14 for the third.
        const bool silent = std::set<int>{11, 12, 26, 28, 43, 44}.count(item) > 0;
        EXPECT_EQ(d.WordTable[static_cast<size_t>(item)].word.isEmpty(), silent) << item;
    }
    // The three names show each person at a different place: item 0 is place 0, item 23 is place 8
    // of the second person (23 - 15), and item 39 is place 9 of the third (39 - 30).
    EXPECT_EQ(d.WordTable[0].word, QStringLiteral("Peter"));
    EXPECT_EQ(d.WordTable[23].word, QStringLiteral("Wilma"));
    EXPECT_EQ(d.WordTable[39].word, QStringLiteral("Robert"));
    EXPECT_EQ(d.WordTable[37].word, QStringLiteral("his son-in-law"));
    // The Quiz, the Test and Writing ask 30 items, never a person or a repeated word.
    EXPECT_EQ(d.QuizPool.askable(), 30);
    EXPECT_EQ(d.WritingPool.askable(), 30);
    EXPECT_EQ(d.TestSize, 30);
    // These 15 numbers are the ones kept out: 45 items less 15 leave the 30 that can be asked. The
    // six silent items are among them.
    for (int never : {0, 23, 39, 4, 17, 32, 33, 34, 42, 11, 12, 26, 28, 43, 44}) {
        const bool inPool = never >= d.QuizPool.first &&
                            never < d.QuizPool.first + d.QuizPool.count &&
                            !d.QuizPool.isExcluded(never);
        EXPECT_FALSE(inPool) << never;
    }
    // One rounded dark blue outline around each hot spot.
    ASSERT_EQ(d.ItemMarkers.size(), 15u);
    for (const HotSpot& h : d.HotSpots) {
        const ItemMarker& m = d.ItemMarkers[static_cast<size_t>(h.index)];
        EXPECT_EQ(m.kind, ItemMarker::Kind::Shape2);
        EXPECT_EQ(m.shape, ItemMarker::ShapeKind::RoundedRectangle);
        EXPECT_EQ(m.colour, QColor(0, 0, 0xC0));
        EXPECT_EQ(m.borderWidth, 4);
        // The outline has to be larger on all four sides; a shared edge would fail.
        EXPECT_TRUE(m.left < h.left && m.top < h.top && m.left + m.width > h.left + h.width &&
                    m.top + m.height > h.top + h.height)
            << h.index;
    }
}

TEST(TopicData, EveryFamilyItemWithAWordHasItsThreeRecordings) {
    const QString root = QStringLiteral(TAMBERLIN_CONTENT_DIR) + QLatin1Char('/');
    const TopicDefinition& d = familyDefinition();
    for (int item = 0; item < d.ItemCount; ++item) {
        // The six silent items are skipped, which leaves 39 items with three recordings each in
        // both folders.
        if (d.WordTable[static_cast<size_t>(item)].word.isEmpty()) continue;
        for (const QString& name : {names::WordSound(d, item), names::PromptSound(d, item),
                                    names::AnswerWordSound(d, item)})
            for (const char* folder : {"Sounds/", "Sounds_US/"})
                EXPECT_TRUE(QFileInfo::exists(nativePath(root + QLatin1String(folder) + name)))
                    << folder << name.toStdString();
    }
}

#include "topics/outandabout/town/Town.h"

TEST(TopicData, TheTownHasItsHundredAndThreeHotSpotsAndItsMarkers) {
    const TopicDefinition& d = townDefinition();
    std::set<int> spots;
    for (const HotSpot& h : d.HotSpots) spots.insert(h.index);
    EXPECT_EQ(spots.size(), 103u);
    // The numbers 0 to 103 are 104 in all, and leaving out 100 gives the 103 counted above.
    for (int i = 0; i <= 103; ++i) EXPECT_EQ(spots.count(i), i == 100 ? 0u : 1u) << i;
    // How many hot spots name each of the larger or repeated things.
    auto named = [&](int item) {
        // Adds the comparison itself, true counting as 1, so n is the number of hot spots that
        // lead to the item, its own included.
        int n = 0;
        for (int h : spots) n += d.itemOf(h) == item;
        return n;
    };
    const std::pair<int, int> counts[] = {{8, 17}, {23, 11}, {10, 7}, {12, 6},
                                          {9, 4},  {11, 4},  {13, 4}, {0, 2}};
    for (const auto& [item, n] : counts) EXPECT_EQ(named(item), n) << "item " << item;
    // The church: its own spot and five more that the church rule takes over.
    int church = 1;
    // Counts only rules that apply when Christian words are on and that lead to spot 24. The count
    // starts at 1 for the church's own spot, so five rules give 6.
    for (const SilentHotSpot& sh : d.SilentHotSpots)
        church += sh.when.christianWords == true && sh.remapTo == 24;
    EXPECT_EQ(church, 6);
    EXPECT_EQ(d.SpotWords.size(), 11u);

    for (int i = 0; i < d.ItemCount; ++i) {
        // The items left over, 5, 6, 14 to 21 and 23, are marked with an outline instead of an
        // arrow.
        const bool arrow = (i <= 4) || (i >= 7 && i <= 13) || i == 22 || i >= 24;
        EXPECT_EQ(d.ItemMarkers[static_cast<size_t>(i)].kind,
                  arrow ? ItemMarker::Kind::Arrow : ItemMarker::Kind::Shape2)
            << "item " << i;
    }
    EXPECT_EQ(d.ItemMarkers[7].left, 1710);
    EXPECT_EQ(d.ItemMarkers[7].top, 4320);
}

TEST(TopicData, TheTwinIsTheSameRecordWithItsOwnNameCaptionAndScenes) {
    const TopicDefinition& uk = townDefinition();
    const TopicDefinition& us = townUsaDefinition();
    EXPECT_EQ(uk.PageName, QStringLiteral("Town"));
    EXPECT_EQ(us.PageName, QStringLiteral("Town_USA"));
    EXPECT_EQ(uk.WindowCaption, QStringLiteral("Tamberlin - In Town"));
    EXPECT_EQ(us.WindowCaption, QStringLiteral("Tamberlin - Downtown"));
    // Neither record has a second caption for American English: each twin carries a single caption
    // of its own, so the choice of record decides which one is shown.
    EXPECT_TRUE(uk.WindowCaptionUS.isEmpty());
    EXPECT_TRUE(us.WindowCaptionUS.isEmpty());
    EXPECT_EQ(uk.Backgrounds.base, QStringLiteral("Town\\Background.bmp"));
    EXPECT_EQ(uk.Backgrounds.withoutChristian, QStringLiteral("Town\\Background_A.bmp"));
    EXPECT_EQ(us.Backgrounds.base, QStringLiteral("Town\\Background_USA.bmp"));
    EXPECT_EQ(us.Backgrounds.withoutChristian, QStringLiteral("Town\\Background_USA_A.bmp"));
    // Everything else is shared: folder, index, words, hot spots, pools.
    EXPECT_EQ(us.TopicIndex, 24);
    EXPECT_EQ(us.Folder, uk.Folder);
    EXPECT_EQ(us.SoundStem, uk.SoundStem);
    // Stops the test when the lengths differ, because the loop below reads both lists with the
    // same index.
    ASSERT_EQ(us.HotSpots.size(), uk.HotSpots.size());
    for (size_t i = 0; i < uk.HotSpots.size(); ++i) {
        EXPECT_EQ(us.HotSpots[i].index, uk.HotSpots[i].index);
        EXPECT_EQ(us.HotSpots[i].left, uk.HotSpots[i].left);
        EXPECT_EQ(us.HotSpots[i].top, uk.HotSpots[i].top);
    }
    int american = 0;
    for (int i = 0; i < uk.ItemCount; ++i) {
        EXPECT_EQ(us.WordTable[size_t(i)].word, uk.WordTable[size_t(i)].word);
        EXPECT_EQ(us.WordTable[size_t(i)].american, uk.WordTable[size_t(i)].american);
        // Counts the words that have an American form. Both records hold the same ones, so
        // counting one table is enough.
        american += !uk.WordTable[size_t(i)].american.isEmpty();
    }
    EXPECT_EQ(american, 11);
    EXPECT_EQ(us.PromptTop, 8640);
    EXPECT_EQ(us.SentencePairs.size(), 8u);

    const QString root = QStringLiteral(TAMBERLIN_CONTENT_DIR) + QStringLiteral("/Pictures/");
    EXPECT_TRUE(QFileInfo::exists(nativePath(root + QString::fromLatin1(kTownArrow7))));
}

#include "topics/outandabout/restaurant/Restaurant.h"

TEST(TopicData, TheRestaurantsAnswerHotSpotsLieOnItsPictureEachInsideItsOutline) {
    const TopicDefinition& d = restaurantDefinition();
    // The Quiz uses areas of its own, one per item and kept apart from the record's hot spots,
    // which describe the card.
    const std::vector<HotSpot>& frames = restaurantQuizFrames();
    ASSERT_EQ(static_cast<int>(frames.size()), d.ItemCount);
    for (int i = 0; i < d.ItemCount; ++i) {
        SCOPED_TRACE(i);
        const HotSpot& h = frames[static_cast<size_t>(i)];
        const ItemMarker& m = d.ItemMarkers[static_cast<size_t>(i)];
        EXPECT_EQ(h.index, i);
        // Clear of the prompt label (8760) and the buttons below it.
        EXPECT_TRUE(inside(h.left, h.top, h.width, h.height));
        // Tops grow downwards, so the lower edge may touch 8760 but not pass it.
        EXPECT_LE(h.top + h.height, 8760);
        EXPECT_EQ(m.kind, ItemMarker::Kind::Shape2);
        EXPECT_TRUE(QRect(m.left, m.top, m.width, m.height)
                        .contains(QRect(h.left, h.top, h.width, h.height)));
        // Looks only at earlier frames, so each pair is compared once. Frames that merely touch
        // pass, because QRect does not count the pixel after the last one as its own.
        for (int j = 0; j < i; ++j) {
            const HotSpot& o = frames[static_cast<size_t>(j)];
            EXPECT_FALSE(QRect(h.left, h.top, h.width, h.height)
                             .intersects(QRect(o.left, o.top, o.width, o.height)))
                << "overlaps " << j;
        }
    }
    // The card: items 0..35 and the silent labels 36..50.
    EXPECT_EQ(d.HotSpots.size(), 51u);
    // The 15 labels stand for no item, so clicking one of them cannot be taken as an answer; with
    // the 36 items they make up the 51 hot spots.
    for (int h = 36; h <= 50; ++h) EXPECT_EQ(d.itemOf(h), -1) << h;
}

TEST(TopicData, TheRestaurantsOwnPicturesAndRecordingsAreGenerated) {
    const QString root = QStringLiteral(TAMBERLIN_CONTENT_DIR) + QLatin1Char('/');
    QStringList pictures = {restaurantCardSheet(), restaurantWritingScene(false),
                            restaurantWritingScene(true)};
    // Each item has a picture for either variety, 72 in all, besides the card sheet and the two
    // writing scenes.
    for (int i = 0; i < 36; ++i)
        pictures << restaurantItemPicture(i, false) << restaurantItemPicture(i, true);
    for (const QString& p : pictures)
        EXPECT_TRUE(QFileInfo::exists(nativePath(root + QStringLiteral("Pictures/") + p)))
            << p.toStdString();
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("Pictures/blank.gif")));
    for (const char* folder : {"Sounds/", "Sounds_US/"})
        for (const char* name :
             {"FoodAndDrink\\FoodAndDrink126a.wav", "FoodAndDrink\\FoodAndDrink135a.wav"})
            EXPECT_TRUE(
                QFileInfo::exists(nativePath(root + QLatin1String(folder) + QLatin1String(name))))
                << folder << name;
}

TEST(TopicData, TheClassroomHasItsSixtyNineHotSpotsAndItemsWithoutAPlace) {
    const TopicDefinition& d = findTopic(QStringLiteral("School"))->definition();
    std::set<int> spots;
    for (const HotSpot& h : d.HotSpots) spots.insert(h.index);
    EXPECT_EQ(spots.size(), 69u);
    // Numbers without a hot spot. Of these, 11, 12 and 20 are also item numbers and are looked at
    // again below.
    for (int unused : {11, 12, 20, 36, 37, 38, 50, 51})
        EXPECT_EQ(spots.count(unused), 0u) << unused;
    // These items keep their rows, so that the later item numbers still match the tables, but the
    // rows hold no word and no marker.
    for (int item : {11, 12, 20}) {
        EXPECT_TRUE(d.WordTable[size_t(item)].word.isEmpty());
        EXPECT_EQ(d.ItemMarkers[size_t(item)].kind, ItemMarker::Kind::None);
    }
    for (int item : {1, 10}) EXPECT_EQ(d.ItemMarkers[size_t(item)].kind, ItemMarker::Kind::None);
    // Every hot spot speaks its own recording, the aliases included.
    for (int s : spots) EXPECT_NE(d.wordsOf(s), nullptr) << s;
}

TEST(TopicData, TheZooHasOneHotSpotPerItemEachInsideItsOutline) {
    const TopicDefinition& d = findTopic(QStringLiteral("Zoo"))->definition();
    ASSERT_EQ(d.HotSpots.size(), 26u);
    for (const HotSpot& a : d.HotSpots) {
        const QRect r(a.left, a.top, a.width, a.height);
        for (const HotSpot& b : d.HotSpots)
            if (a.index != b.index) {
                EXPECT_FALSE(r.intersects(QRect(b.left, b.top, b.width, b.height)))
                    << a.index << " and " << b.index;
            }
        const ItemMarker& m = d.ItemMarkers[static_cast<size_t>(a.index)];
        EXPECT_TRUE(QRect(m.left, m.top, m.width, m.height).contains(r)) << a.index;
    }
    // The sentence pictures and the topic's second recordings of its sentences.
    const QString root = QStringLiteral(TAMBERLIN_CONTENT_DIR) + QLatin1Char('/');
    for (int n = 0; n < 8; ++n)
        EXPECT_TRUE(
            QFileInfo::exists(nativePath(root + QStringLiteral("Pictures/Zoo\\Zoo2%1.bmp").arg(n))))
            << n;
    for (const char* name : {"Zoo\\Zoo21b.wav", "Zoo\\Zoo20a.wav", "Zoo\\Zoo27a.wav",
                             "Zoo\\Zoo30a.wav", "Zoo\\Zoo31a.wav", "Zoo\\Zoo20b.wav"})
        for (const char* folder : {"Sounds/", "Sounds_US/"})
            EXPECT_TRUE(QFileInfo::exists(
                nativePath(root + QLatin1String(folder) + QString::fromLatin1(name))))
                << folder << name;
}

// A page's TopicIndex is the place of its folder's line in the list of pages, so its title on
// the menu opens it and its progress is kept under its own title.
TEST(TopicData, EveryPageStandsAtItsOwnTitleOnTheMenu) {
    for (const TopicEntry* e : allTopics()) {
        const TopicDefinition& d = e->definition();
        SCOPED_TRACE(d.PageName.toStdString());
        ASSERT_GE(d.TopicIndex, 0);
        ASSERT_LT(d.TopicIndex, kTopicCount);
        const TopicRow& row = topicTable()[static_cast<size_t>(d.TopicIndex)];
        EXPECT_TRUE(row.pageName(false) == d.PageName || row.pageName(true) == d.PageName);
        EXPECT_EQ(row.Folder, d.Folder);
        EXPECT_FALSE(d.MenuTitle.MenuCaption.isEmpty() && row.PageName == d.PageName);
    }
}

// A sentence said otherwise without Christian words is a second recording, so the page's
// sentence variants give it a suffix of its own; without the rows one file would be asked to
// say both texts.
TEST(TopicData, EverySentenceSaidOtherwiseWithoutChristianWordsHasItsOwnRecording) {
    for (const TopicEntry* e : allTopics()) {
        const TopicDefinition& d = e->definition();
        SCOPED_TRACE(d.PageName.toStdString());
        const std::vector<const SentencePair*> with = SentencesActivity::shownPairs(d, true);
        const std::vector<const SentencePair*> without = SentencesActivity::shownPairs(d, false);
        if (with.size() != without.size()) continue;  // the numbers move: other files anyway
        const SentenceVariants christian(d, false, true), plain(d, false, false);
        for (size_t n = 0; n < without.size(); ++n) {
            const SentencePair& p = *without[n];
            const int i = static_cast<int>(n);
            if (!p.statementNoChristian.isEmpty() && p.statementNoChristian != p.statement) {
                EXPECT_NE(christian.statementSound(i), plain.statementSound(i)) << "sentence " << n;
            }
            if (!p.questionNoChristian.isEmpty() && p.questionNoChristian != p.question) {
                EXPECT_NE(christian.questionSound(i, -1), plain.questionSound(i, -1))
                    << "question " << n;
            }
        }
    }
}
