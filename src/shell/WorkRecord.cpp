/*
 * Turns the progress of the run into a list of styled text lines for printing. workRecord writes
 * the heading and then a block for each visited topic, sending its text through Builder, which
 * stamps the current font on each line. Nothing is printed here; the caller receives the finished
 * document.
 */
#include "shell/WorkRecord.h"

#include <QLocale>

#include "shell/SettingsFile.h"

namespace tam {

namespace {

const QString kFont = QStringLiteral("Times New Roman");
constexpr int kTopTwips = 900;
constexpr int kTitleIndent = 8;
constexpr int kHeadingIndent = 10;
constexpr int kDetailIndent = 15;

// Appends lines to a document it only refers to, so the document must outlive it. A font set once
// holds for the lines after it, blank ones included.
class Builder {
  public:
    explicit Builder(PrintDocument& doc) : doc_(doc) {}
    void font(double points, bool bold) {
        points_ = points;
        bold_ = bold;
    }
    void line(int column, const QString& text) {
        doc_.lines.push_back({kFont, points_, bold_, {{column, text}}});
    }
    void empty(int count = 1) {
        for (int i = 0; i < count; ++i) doc_.lines.push_back({kFont, points_, bold_, {}});
    }

  private:
    PrintDocument& doc_;
    double points_ = 12;
    bool bold_ = false;
};

// printNumber brings its own blanks, so a quiz score of 27 gives "Quiz.  Best score:  27  out of
// 30." with two blanks on each side of the 27.
QString bestScore(const char* activity, int score, const QString& outOf) {
    return QString::fromLatin1(activity) + QStringLiteral(".  Best score: ") + printNumber(score) +
           QStringLiteral(" out of ") + outOf + QLatin1Char('.');
}

}  // namespace

PrintDocument workRecord(const TopicProgress& progress,
                         const std::array<QString, kTopicCount>& captions, const QString& date,
                         const QString& learnerName) {
    PrintDocument doc;
    doc.topTwips = kTopTwips;
    Builder b(doc);

    b.font(14, true);
    b.line(kTitleIndent, QStringLiteral("\"Tamberlin\" Work Record"));
    b.font(12, false);
    b.empty(2);
    b.line(kHeadingIndent, QStringLiteral("Date: ") + date);
    b.empty();
    b.line(kHeadingIndent, QStringLiteral("Name: ") + learnerName);
    b.empty(2);

    const QString thirty = QStringLiteral("30");
    for (int i = 0; i < kTopicCount; ++i) {
        // The visit decides alone: results of a topic not marked as visited are left out.
        if (!progress.Visited[i]) continue;
        QString caption = captions[i];
        caption.remove(QLatin1Char('&'));  // mnemonic marks of the menu's labels
        b.line(kHeadingIndent, QStringLiteral("Page Title: ") + caption);
        if (progress.ListenedWords[i]) b.line(kDetailIndent, QStringLiteral("Listened to words"));
        if (progress.SentencesDone[i])
            b.line(kDetailIndent, QStringLiteral("Sentences exercise completed."));
        // TopicProgress::reset sets the scores to -1 for "not played", so 0 is a real result and
        // is printed.
        if (progress.BestQuizScore[i] >= 0)
            b.line(kDetailIndent, bestScore("Quiz", progress.BestQuizScore[i], thirty));
        if (progress.BestWritingScore[i] >= 0)
            b.line(kDetailIndent, bestScore("Writing", progress.BestWritingScore[i], thirty));
        // Quiz and writing are out of a fixed 30, but a test's length differs by topic and comes
        // from TestLength.
        if (progress.BestTestScore[i] >= 0)
            b.line(kDetailIndent, bestScore("Test", progress.BestTestScore[i],
                                            QString::number(progress.TestLength[i])));
        b.empty();
    }
    return doc;
}

// Follows the system's locale, so the order of day and month varies between machines.
QString shortDate(const QDate& date) {
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

}  // namespace tam
