/*
 * Holds the decisions the writing boxes take by box layout, topic and word, as static functions
 * without changing state. judgedField() turns what was typed into the text to compare, while
 * settleSounds(), wordSound() and showsSign() choose what follows once a word is settled.
 */
#include "engine/WritingRules.h"

#include "engine/FileNames.h"

namespace tam {

namespace {

QString s(const char* text) {
    return QString::fromUtf8(text);
}

bool isAsciiUpper(QChar c) {
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}
bool isAsciiLower(QChar c) {
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}

}  // namespace

// The matching in judgedField() does not look at the owner, so a new row affects each topic that
// uses the narrow box.
const std::vector<WritingRules::Alternative>& WritingRules::acceptedAlternatives() {
    // Tested in this order; at most one applies.
    static const std::vector<Alternative> table = {
        {s("dish cloth"), s("dish towel"), 2},
        {s("brush"), s("broom"), 2},
        {s("cars"), s("toys"), 1},
        {s("hair-drier"), s("hair-dryer"), 3},
        {s("fire-tender"), s("fire-engine"), 24},
        {s("jumper"), s("jersey"), 25},
        {s("roller-blading"), s("roller-skating"), 22},
        {s("diving"), s("swimming"), 22},
        {s("alligator"), s("crocodile"), 27},
        {s("running"), s("athletics"), 22, true},
        {s("postman"), s("mailman"), 8, false, true},
        // The World once showed Ecuador as "Equador"; a learner who learnt it so is not wrong.
        {s("Equador"), s("Ecuador"), 19},
    };
    return table;
}

QString WritingRules::judgedField(WriterLayout box, const QString& field, const QString& word,
                                  bool usEnglish) {
    QString f = field;
    if (box == WriterLayout::Narrow) {
        for (const Alternative& a : acceptedAlternatives()) {
            if (a.americanOnly && !usEnglish) continue;
            // A byStart row replaces the whole field, not just its beginning: "running fast"
            // becomes "athletics".
            if (a.byStart ? f.startsWith(a.typed) : f == a.typed) {
                f = a.becomes;
                break;
            }
        }
    } else if (f == QLatin1String("misty")) {
        f = s("foggy");
    }
    // "House" typed for "house" is lowered, but a word that itself starts with a capital keeps the
    // typed one. This comes before the test below, so "Hair" also passes for "head".
    if (!f.isEmpty() && !word.isEmpty() && isAsciiUpper(f[0]) && isAsciiLower(word[0]))
        f[0] = f[0].toLower();
    if (box == WriterLayout::Narrow && word == QLatin1String("head") && f == QLatin1String("hair"))
        f = word;
    return f;
}

WritingRules::SettleSounds WritingRules::settleSounds(WriterLayout box, int topic) {
    if (box == WriterLayout::Wide) return {s("gen002.wav"), 600, QString(), 600};
    // In the narrow box, these two topics are the ones that also play a sound on a miss.
    if (topic == kNumbers || topic == kOnTheRoad)
        return {s("gen005.wav"), 1150, s("gen007.wav"), 550};
    return {s("gen002.wav"), 600, QString(), 500};
}

QString WritingRules::wordSound(WriterLayout box, int topic, const QString& soundPrefix, int item,
                                bool christianWords) {
    if (box == WriterLayout::Narrow) {
        // Numbers ignores soundPrefix and counts its recordings from one above the item.
        if (topic == kNumbers) return s("Numbers\\E44") + names::NN(item + 1) + s(".wav");
        // Item 16 of this topic has a second recording, marked "a", for when christianWords is
        // off.
        if (topic == kJobs1 && item == 16 && !christianWords)
            return soundPrefix + names::NN(item) + s("a.wav");
    }
    return soundPrefix + names::NN(item) + s(".wav");
}

bool WritingRules::showsSign(WriterLayout box, int topic) {
    return box == WriterLayout::Wide && topic == kShops;
}

}  // namespace tam
