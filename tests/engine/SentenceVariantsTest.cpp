/*
 * Checks which file name SentenceVariants picks for a topic's pictures, statements, questions and
 * spoken answers. Each test gets its rules from rules(), which looks a topic up by folder and adds
 * the two settings, us and christian, then compares the returned names with literal ones. A name
 * is the folder twice, then 2 for a picture, statement or answer or 3 for a question, then the
 * sentence number and perhaps a suffix letter. Names are compared as text, and the tests share no
 * state.
 */
#include <gtest/gtest.h>

#include "engine/SentenceVariants.h"
#include "support/TopicByFolder.h"

using namespace tam;

namespace {
// The rules of the page whose folder is `folder`, as its record gives them.
SentenceVariants rules(const char* folder, bool us = false, bool christian = true) {
    // A call that gives just the folder means us off and christian on, so a row that depends on
    // either setting has to pass it.
    return SentenceVariants(topicByFolder(QString::fromLatin1(folder)), us, christian);
}
}  // namespace

// Rows for one topic differ in settings to show which one matters: Town picture 5 gains its "a"
// with us on, while Town picture 7 gains it with christian off. Kitchen picture 0 stays plain
// although both settings differ from the defaults.
TEST(SentenceVariants, PicturesTakeTheirVariantByTopicAndSettings) {
    const struct {
        const char* folder;
        bool us, christian;
        int n;
        const char* want;
    } cases[] = {
        {"Seasons", false, false, 0, "Seasons\\Seasons20a.bmp"},
        {"Seasons", false, true, 0, "Seasons\\Seasons20.bmp"},
        {"Seasons", true, true, 7, "Seasons\\Seasons27a.bmp"},
        {"Town", false, false, 7, "Town\\Town27a.bmp"},
        {"Town", true, true, 5, "Town\\Town25a.bmp"},
        {"Town", false, true, 5, "Town\\Town25.bmp"},
        {"Road", true, true, 6, "Road\\Road26a.bmp"},
        {"Road", true, true, 1, "Road\\Road21.bmp"},
        {"Kitchen", true, false, 0, "Kitchen\\Kitchen20.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules(c.folder, c.us, c.christian).pictureFile(c.n), QLatin1String(c.want))
            << c.folder << " " << c.n;

    // Transport: every picture in American English, none in British.
    for (int n = 0; n < 9; ++n) {
        // The rule covers the whole topic here, so the yes-or-no result is checked for pictures 0
        // to 8 instead of listing eighteen names.
        EXPECT_TRUE(rules("Transport", true).pictureVariant(n)) << n;
        EXPECT_FALSE(rules("Transport", false).pictureVariant(n)) << n;
    }
}

// The second argument of questionSound is the question asked before, with -1 for none. Kitchen
// question 6 is "36a" after question 3 but plain "36" after question 2 or as the first one, and
// with us on it is plain even after 3.
TEST(SentenceVariants, StatementAndQuestionRecordings) {
    const struct {
        // Filled while the table is built, so a row can call either method with its own settings
        // and the loop just compares.
        QString got;
        const char* want;
    } cases[] = {
        {rules("Seasons", false, false).statementSound(0), "Seasons\\Seasons20a.wav"},
        {rules("Seasons").statementSound(0), "Seasons\\Seasons20.wav"},
        {rules("Bathroom").statementSound(1), "Bathroom\\Bathroom21a.wav"},
        {rules("Family").statementSound(8), "Family\\Family28c.wav"},
        {rules("Family").statementSound(6), "Family\\Family26.wav"},
        {rules("Station").statementSound(4), "Station\\Station24a.wav"},
        {rules("Station", true).statementSound(4), "Station\\Station24.wav"},
        {rules("Sport").statementSound(8), "Sport\\Sport28c.wav"},
        {rules("Body").statementSound(3), "Body\\Body23b.wav"},
        // Questions by the one asked before.
        {rules("Kitchen").questionSound(6, 3), "Kitchen\\Kitchen36a.wav"},
        {rules("Kitchen").questionSound(3, 6), "Kitchen\\Kitchen33a.wav"},
        {rules("Kitchen", true).questionSound(6, 3), "Kitchen\\Kitchen36.wav"},
        {rules("Kitchen").questionSound(6, -1), "Kitchen\\Kitchen36.wav"},
        {rules("Kitchen").questionSound(6, 2), "Kitchen\\Kitchen36.wav"},
        {rules("Seasons", false, false).questionSound(0, -1), "Seasons\\Seasons30a.wav"},
        {rules("Living").questionSound(7, 1), "Living\\Living37a.wav"},
        {rules("Sport").questionSound(8, 7), "Sport\\Sport38b.wav"},
        {rules("Sport").questionSound(5, 4), "Sport\\Sport35a.wav"},
        {rules("Numbers", true).questionSound(1, 2), "Numbers\\Numbers31.wav"},
        {rules("FruitAndVeg").questionSound(5, 4), "FruitAndVeg\\FruitAndVeg35b.wav"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, QLatin1String(c.want));
}

TEST(SentenceVariants, SpokenAnswersAndEquivalentPictures) {
    const struct {
        const char* folder;
        bool us;
        // q is the question asked and k the picture clicked. Either can supply the number in the
        // name: Europe q3 k4 speaks sentence 4, but Europe q1 k4 speaks sentence 1.
        int q, k;
        const char* want;
        // True when k equals q or the topic accepts k in its place. Acceptance need not work both
        // ways: Bedroom takes picture 4 for question 0 but not picture 0 for question 4.
        bool goesOn;
    } cases[] = {
        // Europe: picture 1 answers question 5 as well as picture 5 does.
        {"Europe", false, 5, 1, "Europe\\Europe25b.wav", true},
        {"Europe", false, 5, 5, "Europe\\Europe25b.wav", true},
        {"Europe", false, 3, 4, "Europe\\Europe24a.wav", false},
        {"Europe", false, 1, 4, "Europe\\Europe21.wav", false},
        // Sport: three equivalent pictures, and the wrong ones by their groups.
        {"Sport", false, 0, 6, "Sport\\Sport20d.wav", true},
        {"Sport", false, 0, 5, "Sport\\Sport20c.wav", true},
        {"Sport", false, 0, 2, "Sport\\Sport22.wav", false},
        {"Sport", false, 0, 7, "Sport\\Sport20b.wav", false},
        {"Sport", false, 4, 1, "Sport\\Sport24a.wav", true},
        {"Sport", false, 5, 6, "Sport\\Sport26b.wav", false},
        // Kitchen: a wrong pick speaks the asked sentence, plain.
        {"Kitchen", false, 3, 6, "Kitchen\\Kitchen23.wav", false},
        {"Kitchen", true, 0, 5, "Kitchen\\Kitchen20.wav", false},
        {"Kitchen", false, 2, 2, "Kitchen\\Kitchen22.wav", true},
        // Rows that pick the clicked sentence, some with a suffix.
        {"Numbers", false, 5, 6, "Numbers\\Numbers26a.wav", false},
        {"Numbers", true, 5, 6, "Numbers\\Numbers26.wav", false},
        {"Numbers", false, 5, 2, "Numbers\\Numbers22.wav", false},
        {"Numbers", false, 2, 5, "Numbers\\Numbers22.wav", false},
        {"Music", false, 2, 6, "Music\\Music22a.wav", false},
        {"Music", true, 2, 6, "Music\\Music22.wav", false},
        {"Music", false, 6, 7, "Music\\Music27.wav", false},
        {"Bedroom", false, 0, 4, "Bedroom\\Bedroom20.wav", true},
        {"Bedroom", false, 4, 0, "Bedroom\\Bedroom24a.wav", false},
        {"Bedroom", false, 4, 4, "Bedroom\\Bedroom24a.wav", true},
        {"Body", false, 0, 8, "Body\\Body20.wav", true},
        {"Body", false, 3, 1, "Body\\Body21a.wav", false},
        {"Transport", false, 5, 2, "Transport\\Transport22a.wav", false},
        {"Transport", true, 5, 2, "Transport\\Transport22.wav", false},
        {"Zoo", false, 3, 4, "Zoo\\Zoo23a.wav", false},
        {"Alphabet", false, 1, 0, "Alphabet\\Alphabet20b.wav", false},
        {"Pets", false, 1, 0, "Pets\\Pets20.wav", false},
        {"Farm", false, 2, 2, "Farm\\Farm22a.wav", true},
        {"Subjects", true, 2, 2, "Subjects\\Subjects22.wav", true},
    };
    for (const auto& c : cases) {
        // The trace lasts to the end of the loop body, so a failure in either expectation below
        // names its row.
        SCOPED_TRACE(std::string(c.folder) + " q" + std::to_string(c.q) + " k" +
                     std::to_string(c.k));
        // christian keeps its default of true for the whole table; answers with it off are checked
        // in the next test.
        const SentenceVariants v = rules(c.folder, c.us);
        EXPECT_EQ(v.answerSound(c.q, c.k), QLatin1String(c.want));
        EXPECT_EQ(v.answer(c.q, c.k).goesOn, c.goesOn);
    }
}

// Both objects have us off, so a difference between them can come just from the christian setting.
TEST(SentenceVariants, ChristianWordsChangeOnlyTheirRows) {
    const SentenceVariants without = rules("Town", false, false);
    const SentenceVariants with = rules("Town", false, true);
    EXPECT_EQ(without.questionSound(7, 2), QStringLiteral("Town\\Town37a.wav"));
    EXPECT_EQ(with.questionSound(7, 2), QStringLiteral("Town\\Town37.wav"));
    EXPECT_EQ(without.answerSound(7, 7), QStringLiteral("Town\\Town27a.wav"));
    // Sentence 7 is the clicked one here, not the asked one, and still takes its suffix from the
    // setting. A wrong pick must therefore look up the variant of the sentence it speaks.
    EXPECT_EQ(without.answerSound(3, 7), QStringLiteral("Town\\Town27a.wav"));
    EXPECT_EQ(with.answerSound(3, 7), QStringLiteral("Town\\Town27.wav"));
    // In this row the wrong pick speaks the asked sentence, so the suffix belongs to sentence 0
    // and not to the clicked 4.
    EXPECT_EQ(rules("Seasons", false, false).answerSound(0, 4),
              QStringLiteral("Seasons\\Seasons20a.wav"));
}
