/*
 * Checks the wording of the family topic's recordings by looking them up under their file names.
 * One shared catalogue takes the general topic content first and the family contributor's entries
 * after it, so its problems also show clashes between the two.
 */
#include <gtest/gtest.h>

#include "content/Contributors.h"
#include "content/TopicArt.h"
#include "support/QtPrinters.h"

using namespace tam::content;

namespace {

const Catalogue& familyContent() {
    static const Catalogue c = [] {
        Catalogue k;
        addTopicContent(k);
        tam::content::topicArtFor(QStringLiteral("Family"))->content(k);
        return k;
    }();
    return c;
}

QString said(const char* name, Accent accent = Accent::British) {
    for (const Recording& r : familyContent().recordings())
        if (r.name == QLatin1String(name) && r.accent == accent) return r.text;
    return QStringLiteral("<none>");
}

}  // namespace

// Each item's word is said as the tree names it from its person, its prompt and its answer
// word with the person's name.
TEST(FamilySounds, WordsPromptsAndAnswerWordsAreSeenFromTheirPerson) {
    // The first digit of the number picks the form and the other two the item: 106 is "his
    // mother", 306 the prompt "Find Peter's mother." and 406 "Peter's mother".
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"Family\\Family106.wav", "his mother"},
        {"Family\\Family306.wav", "Find Peter's mother."},
        {"Family\\Family406.wav", "Peter's mother"},
        {"Family\\Family122.wav", "her husband"},
        {"Family\\Family322.wav", "Find Wilma's husband."},
        {"Family\\Family137.wav", "his son-in-law"},
        {"Family\\Family441.wav", "Robert's grandchildren"},
        {"Family\\Family321.wav", "Find Wilma's sister-in-law."},
        // The persons themselves are named by their names.
        {"Family\\Family100.wav", "Peter"},
        {"Family\\Family123.wav", "Wilma"},
        {"Family\\Family439.wav", "Robert"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(said(c.name), QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(said(c.name, Accent::American), QString::fromUtf8(c.text)) << c.name;
    }
}

TEST(FamilySounds, PlacesWithoutAWordHaveNoRecordingsAndNothingIsSaidTwice) {
    // Each place is tried in one form and in British only. An American recording without its
    // British partner would still appear in problems() below.
    for (const char* name :
         {"Family\\Family111.wav", "Family\\Family312.wav", "Family\\Family426.wav",
          "Family\\Family128.wav", "Family\\Family343.wav", "Family\\Family444.wav"})
        EXPECT_EQ(said(name), QStringLiteral("<none>")) << name;
    // Two different texts under one name would be listed here, whichever contributor added them.
    const QStringList p = familyContent().problems();
    EXPECT_TRUE(p.isEmpty()) << p.join(QLatin1Char('\n')).toStdString();
}
