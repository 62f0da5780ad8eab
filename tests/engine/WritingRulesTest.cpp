/*
 * Runs tables of cases through the writing rules: how a typed field is rewritten before it is
 * judged, which sounds and delays follow, which recording belongs to a word, and when a sign
 * shows. Each rule is asked with a box layout, and those on sounds and signs also with a page's
 * definition, looked up by menu position. Expected values stand beside their inputs.
 */
#include <gtest/gtest.h>

#include "engine/WritingRules.h"
#include "topics/TopicMenu.h"
#include "topics/TopicRegistry.h"

using namespace tam;

namespace {
QString u(const char* s) {
    return QString::fromUtf8(s);
}
// The record of the page at a menu position.
const TopicDefinition& page(int topic) {
    // The position gives a page name, and the name finds the page. The position must exist and the
    // name must be known, because the result is dereferenced at once.
    return findTopic(topicTable().at(static_cast<size_t>(topic)).PageName)->definition();
}
}  // namespace

TEST(WritingRules, AcceptedAlternativesAndWordRulesBeforeTheComparison) {
    struct Case {
        WriterLayout box;
        const char* field;
        // The asked word counts for some rules: "hair" becomes "head" when "head" is asked but
        // stays "hair" for "hand", and "Broom" loses its capital for "broom".
        const char* word;
        bool us;
        const char* judged;
    } cases[] = {
        {WriterLayout::Narrow, "brush", "broom", false, "broom"},
        {WriterLayout::Narrow, "dish cloth", "dish towel", false, "dish towel"},
        {WriterLayout::Narrow, "cars", "toys", false, "toys"},
        {WriterLayout::Narrow, "hair-drier", "hair-dryer", false, "hair-dryer"},
        {WriterLayout::Narrow, "fire-tender", "fire-engine", false, "fire-engine"},
        {WriterLayout::Narrow, "jumper", "jersey", false, "jersey"},
        {WriterLayout::Narrow, "roller-blading", "roller-skating", false, "roller-skating"},
        {WriterLayout::Narrow, "alligator", "crocodile", false, "crocodile"},
        {WriterLayout::Narrow, "running??", "athletics", false, "athletics"},
        {WriterLayout::Narrow, "runningxy", "athletics", false, "athletics"},
        {WriterLayout::Narrow, "runnin???", "athletics", false, "runnin???"},
        // American only.
        {WriterLayout::Narrow, "postman", "mailman", true, "mailman"},
        {WriterLayout::Narrow, "postman", "postman", false, "postman"},
        {WriterLayout::Narrow, "mailman", "postman", false, "mailman"},
        // Whatever word is asked: the field is replaced all the same.
        {WriterLayout::Narrow, "brush", "plate", false, "broom"},
        // Only a whole field matches.
        {WriterLayout::Narrow, "brushes", "brushes", false, "brushes"},
        // The first-letter case and "hair" for "head".
        {WriterLayout::Narrow, "Broom", "broom", false, "broom"},
        {WriterLayout::Narrow, "Europe", "Europe", false, "Europe"},
        {WriterLayout::Narrow, "hair", "head", false, "head"},
        {WriterLayout::Narrow, "hair", "hand", false, "hair"},
        // The wide box knows only "misty", and not "hair".
        {WriterLayout::Wide, "misty", "foggy", false, "foggy"},
        {WriterLayout::Wide, "brush", "broom", false, "brush"},
        {WriterLayout::Wide, "hair", "head", false, "hair"},
        {WriterLayout::Wide, "Bank", "bank", false, "bank"},
        {WriterLayout::Narrow, "misty", "foggy", false, "misty"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WritingRules::judgedField(c.box, u(c.field), u(c.word), c.us), u(c.judged))
            << c.field << " for " << c.word;
}

TEST(WritingRules, SettleSoundsByBoxAndTopic) {
    struct Case {
        WriterLayout box;
        // Topic 30 stands under both boxes to show that the layout counts: its right delay is 1150
        // in the narrow box and 600 in the wide one.
        int topic;
        const char* right;
        int rightDelay;
        const char* miss;
        int missDelay;
    } cases[] = {
        {WriterLayout::Narrow, 2, "gen002.wav", 600, "", 500},
        {WriterLayout::Narrow, 13, "gen005.wav", 1150, "gen007.wav", 550},
        {WriterLayout::Narrow, 30, "gen005.wav", 1150, "gen007.wav", 550},
        {WriterLayout::Wide, 15, "gen002.wav", 600, "", 600},
        {WriterLayout::Wide, 30, "gen002.wav", 600, "", 600},
    };
    for (const Case& c : cases) {
        const auto s = WritingRules::settleSounds(c.box, page(c.topic));
        EXPECT_EQ(s.right, u(c.right)) << c.topic;
        EXPECT_EQ(s.rightDelay, c.rightDelay) << c.topic;
        EXPECT_EQ(s.miss, u(c.miss)) << c.topic;
        EXPECT_EQ(s.missDelay, c.missDelay) << c.topic;
    }
}

TEST(WritingRules, TheWordsRecording) {
    struct Case {
        WriterLayout box;
        int topic;
        // Folder and file stem; the item follows with at least two digits, so Kitchen1 and 5 give
        // Kitchen105.wav. Topic 13 in the narrow box keeps only the folder and counts one higher:
        // item 8 gives E4409.wav.
        const char* prefix;
        int item;
        bool christian;
        const char* sound;
    } cases[] = {
        {WriterLayout::Narrow, 2, "Kitchen\\Kitchen1", 28, true, "Kitchen\\Kitchen128.wav"},
        {WriterLayout::Narrow, 2, "Kitchen\\Kitchen1", 5, true, "Kitchen\\Kitchen105.wav"},
        {WriterLayout::Narrow, 13, "Numbers\\Numbers1", 8, true, "Numbers\\E4409.wav"},
        {WriterLayout::Narrow, 13, "Numbers\\Numbers1", 48, true, "Numbers\\E4449.wav"},
        {WriterLayout::Narrow, 8, "Jobs1\\Jobs11", 16, false, "Jobs1\\Jobs1116a.wav"},
        {WriterLayout::Narrow, 8, "Jobs1\\Jobs11", 16, true, "Jobs1\\Jobs1116.wav"},
        {WriterLayout::Narrow, 8, "Jobs1\\Jobs11", 15, false, "Jobs1\\Jobs1115.wav"},
        {WriterLayout::Wide, 13, "Numbers\\Numbers1", 8, true, "Numbers\\Numbers108.wav"},
        {WriterLayout::Wide, 23, "Shops\\Shops4", 3, true, "Shops\\Shops403.wav"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            WritingRules::wordSound(c.box, page(c.topic), u(c.prefix), c.item, false, c.christian),
            u(c.sound));
}

TEST(WritingRules, OnlyTheWideBoxOnShopsShowsASign) {
    // Box and page must both fit: each of the next two checks changes one of them, and either
    // change drops the sign.
    EXPECT_TRUE(WritingRules::showsSign(WriterLayout::Wide, page(23)));
    EXPECT_FALSE(WritingRules::showsSign(WriterLayout::Narrow, page(23)));
    EXPECT_FALSE(WritingRules::showsSign(WriterLayout::Wide, page(15)));
}
