/*
 * Turns a shown text into the words a speech engine is to say. of() trims the text, closes it
 * where it has no end mark, puts its numbers into words and last applies the caller's respellings,
 * each step working on the result of the one before. ordinal() takes its words from cardinal() and
 * changes just the last of them.
 */
#include "content/SpokenForm.h"

#include <QRegularExpression>
#include <QStringList>

namespace tam::content {

namespace {

const char* const kUnits[] = {"zero",    "one",     "two",       "three",    "four",
                              "five",    "six",     "seven",     "eight",    "nine",
                              "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                              "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char* const kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                             "fifty", "sixty", "seventy", "eighty", "ninety"};

// Takes 0 to 99; other values would index outside the tables. 40 gives "forty", 42 "forty-two".
QString belowHundred(int n) {
    if (n < 20) return QLatin1String(kUnits[n]);
    QString s = QLatin1String(kTens[n / 10]);
    if (n % 10) s += QLatin1Char('-') + QLatin1String(kUnits[n % 10]);
    return s;
}

// The ordinal of a number's last word: "one" -> "first", "twenty" -> "twentieth".
QString ordinalWord(const QString& word) {
    // Pairs of a word and its ordinal, hence the loop's step of two. A plain "th" would give
    // "fiveth" or "eightth".
    static const QStringList irregular{
        QStringLiteral("one"),    QStringLiteral("first"),  QStringLiteral("two"),
        QStringLiteral("second"), QStringLiteral("three"),  QStringLiteral("third"),
        QStringLiteral("five"),   QStringLiteral("fifth"),  QStringLiteral("eight"),
        QStringLiteral("eighth"), QStringLiteral("nine"),   QStringLiteral("ninth"),
        QStringLiteral("twelve"), QStringLiteral("twelfth")};
    for (qsizetype i = 0; i < irregular.size(); i += 2)
        if (word == irregular[i]) return irregular[i + 1];
    if (word.endsWith(QLatin1Char('y'))) return word.chopped(1) + QStringLiteral("ieth");
    return word + QStringLiteral("th");
}

}  // namespace

QString SpokenForm::cardinal(int n) {
    if (n < 0 || n > 9999) return QString::number(n);
    if (n < 100) return belowHundred(n);
    QStringList parts;
    if (n >= 1000) parts << QLatin1String(kUnits[n / 1000]) + QStringLiteral(" thousand");
    if (n % 1000 >= 100)
        parts << QLatin1String(kUnits[n % 1000 / 100]) + QStringLiteral(" hundred");
    QString s = parts.join(QLatin1Char(' '));
    // Here n is at least 100, so some part stands before " and ": 1005 has no hundreds and gives
    // "one thousand and five".
    if (n % 100) s += QStringLiteral(" and ") + belowHundred(n % 100);
    return s;
}

QString SpokenForm::ordinal(int n) {
    const QString words = cardinal(n);
    if (n < 0 || n > 9999) return words + QStringLiteral("th");
    // The last word (after a blank or a hyphen) takes the ordinal ending.
    const qsizetype cut =
        std::max(words.lastIndexOf(QLatin1Char(' ')), words.lastIndexOf(QLatin1Char('-'))) + 1;
    // For 25, "twenty-" stays and "five" becomes "fifth". In a single word both searches give -1,
    // so the cut is 0 and the whole word changes.
    return words.left(cut) + ordinalWord(words.mid(cut));
}

QString SpokenForm::of(const QString& text, const Respellings& respellings) {
    static const QRegularExpression ordinals(QStringLiteral("\\b(\\d+)(st|nd|rd|th)\\b"));
    static const QRegularExpression figures(QStringLiteral("\\b\\d+\\b"));
    QString s = text.trimmed();
    const auto replace = [&](const QRegularExpression& re, auto words) {
        QString out;
        qsizetype at = 0;
        for (auto it = re.globalMatch(s); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out += s.mid(at, m.capturedStart() - at);
            bool ok = false;
            // The figures pattern has no group, so there the whole match is the number. One too
            // big for int clears ok and stays as written.
            const int n =
                m.captured(1).isEmpty() ? m.captured(0).toInt(&ok) : m.captured(1).toInt(&ok);
            out += ok ? words(n) : m.captured(0);
            at = m.capturedEnd();
        }
        s = out + s.mid(at);
    };
    if (!s.isEmpty() && !QStringLiteral(".?!,").contains(s.back())) s += QLatin1Char('.');
    replace(ordinals, [](int n) { return ordinal(n); });
    replace(figures, [](int n) { return cardinal(n); });
    // Applied in list order, so a later pair also sees what an earlier one put in, and the words
    // that figures have become.
    for (const auto& [written, given] : respellings) {
        // The apostrophe counts as part of a word, which \b would not do: respelling "it" leaves
        // "it's" alone.
        const QRegularExpression word(QStringLiteral("(?<![\\w'])") +
                                      QRegularExpression::escape(written) +
                                      QStringLiteral("(?![\\w'])"));
        s.replace(word, given);
    }
    return s;
}

}  // namespace tam::content
