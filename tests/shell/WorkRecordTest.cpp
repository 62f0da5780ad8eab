/*
 * Checks the work record as a list of lines, before any printer is involved. Each case starts from
 * reset progress and the captions of the topic table, changes them through its own function, and
 * passes both to workRecord(). The resulting document is flattened to plain strings and compared
 * whole with the fixed heading plus the blocks of that case, so a surplus, absent or misplaced
 * line fails too. Fonts and the top margin are lost in that flattening and have a test of their
 * own.
 */
#include <gtest/gtest.h>

#include <functional>

#include "topics/TopicMenu.h"
#include "shell/WorkRecord.h"
#include "support/QtPrinters.h"

using namespace tam;

namespace {

// Returns a copy, so a case can overwrite a caption without touching the table.
std::array<QString, kTopicCount> captions(bool usEnglish) {
    std::array<QString, kTopicCount> c;
    for (int i = 0; i < kTopicCount; ++i) c[i] = topicTable()[i].caption(usEnglish);
    return c;
}

TopicProgress freshProgress() {
    TopicProgress p;
    p.reset();
    return p;
}

// Each line as it reads on paper: its tab column as blanks, then the text.
QStringList plain(const PrintDocument& doc) {
    // A piece's column counts from the start of the line, so only the gap is filled: a piece at
    // column 15 on a line already 10 characters long gets 5 blanks.
    QStringList out;
    for (const PrintLine& l : doc.lines) {
        QString s;
        for (const PrintText& t : l.pieces)
            s += QString(t.column - s.size(), QLatin1Char(' ')) + t.text;
        out << s;
    }
    return out;
}

// The date and name must match the ones passed to workRecord() in the test below, and the two
// empty lines at the end belong to the heading, not to the first block.
const QStringList kHeading = {
    QStringLiteral("        \"Tamberlin\" Work Record"),
    QString(),
    QString(),
    QStringLiteral("          Date: 24/12/2024"),
    QString(),
    QStringLiteral("          Name: Anna Nowak"),
    QString(),
    QString(),
};

// The blocks hold blanks and empty lines exactly as printed; each topic's block ends with an empty
// line.
struct Case {
    const char* what;
    bool usEnglish;
    std::function<void(TopicProgress&, std::array<QString, kTopicCount>&)> set;
    QStringList blocks;  // the lines after the heading
};

}  // namespace

TEST(WorkRecord, ListsEachVisitedTopicAfterTheHeading) {
    const Case cases[] = {
        {"nothing visited: the heading alone", false, [](TopicProgress&, auto&) {}, {}},
        {"a topic worked on: all five lines, the test out of its own length",
         false,
         [](TopicProgress& p, auto&) {
             p.Visited[2] = p.ListenedWords[2] = p.SentencesDone[2] = true;
             p.BestQuizScore[2] = 25;
             // Zero is a score and gets its line; only a score still at its reset value is left
             // out.
             p.BestWritingScore[2] = 0;
             p.BestTestScore[2] = 30;
             // The test is counted out of this length, 34, while the quiz and writing lines say 30
             // whatever is set here.
             p.TestLength[2] = 34;
         },
         {"          Page Title: The Kitchen", "               Listened to words",
          "               Sentences exercise completed.",
          "               Quiz.  Best score:  25  out of 30.",
          "               Writing.  Best score:  0  out of 30.",
          "               Test.  Best score:  30  out of 34.", ""}},
        {"opened and not worked on: the title line alone; -1 scores print nothing",
         false,
         [](TopicProgress& p, auto&) {
             p.Visited[13] = true;
             // A test length without a score must not bring up the test line.
             p.TestLength[13] = 20;
         },
         {"          Page Title: Numbers", ""}},
        {"only the lines of what was done",
         false,
         [](TopicProgress& p, auto&) {
             p.Visited[6] = true;
             p.BestWritingScore[6] = 12;
         },
         {"          Page Title: Pets", "               Writing.  Best score:  12  out of 30.",
          ""}},
        {"index order, not menu order; unvisited progress is left out",
         false,
         [](TopicProgress& p, auto&) {
             p.Visited[7] = p.Visited[0] = p.Visited[35] = true;
             // Topics 1 and 3 have progress but no Visited mark, so not even their titles may
             // appear.
             p.ListenedWords[1] = true;
             p.BestQuizScore[3] = 9;
         },
         {"          Page Title: The Bathroom", "", "          Page Title: House and Garden", "",
          "          Page Title: The Alphabet", ""}},
        {"American captions, as the menu shows them",
         true,
         [](TopicProgress& p, auto&) { p.Visited[7] = p.Visited[23] = p.Visited[24] = true; },
         {"          Page Title: House and Yard", "", "          Page Title: Stores", "",
          "          Page Title: Downtown", ""}},
        {"every \"&\" removed, leading blanks kept",
         false,
         [](TopicProgress& p, std::array<QString, kTopicCount>& c) {
             p.Visited[16] = p.Visited[28] = true;
             // All three "&" go and both blanks stay, giving "Fruit  Veg"; a doubled "&" does not
             // become a single one. Topic 16 keeps its table caption, whose two leading blanks
             // follow the one after "Page Title:".
             c[28] = QStringLiteral("Fruit && &Veg");
         },
         {"          Page Title:   Seasons, Months,  Days and Dates", "",
          "          Page Title: Fruit  Veg", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so marks set by one cannot show up in the next.
        TopicProgress p = freshProgress();
        auto titles = captions(c.usEnglish);
        c.set(p, titles);
        const PrintDocument doc =
            workRecord(p, titles, QStringLiteral("24/12/2024"), QStringLiteral("Anna Nowak"));
        QStringList expected = kHeading;
        expected << c.blocks;
        EXPECT_EQ(plain(doc), expected);
    }
}

TEST(WorkRecord, TitleInFourteenPointBoldTheRestInTwelve) {
    TopicProgress p = freshProgress();
    p.Visited[2] = p.ListenedWords[2] = true;
    const PrintDocument doc = workRecord(p, captions(false), QStringLiteral("1/2/24"), QString());
    // 900 twips are 45 points, or five eighths of an inch.
    EXPECT_EQ(doc.topTwips, 900);
    // Stops the test on a short document, since the loop below would pass on an empty one without
    // checking anything.
    ASSERT_GT(doc.lines.size(), 2u);
    for (size_t i = 0; i < doc.lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(doc.lines[i].family, QStringLiteral("Times New Roman"));
        // Only the first line is the title; the empty lines are checked for font and size as well.
        EXPECT_EQ(doc.lines[i].points, i == 0 ? 14 : 12);
        EXPECT_EQ(doc.lines[i].bold, i == 0);
    }
}
