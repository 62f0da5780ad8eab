/*
 * Settles what the writing boxes count as the same word and which sounds go with it. The typed
 * field is first brought to the form in which it can be compared with the word asked; the sounds,
 * the naming recording and the sign follow from the box layout and the topic's record. The
 * functions hold no state between calls.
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

const std::vector<WritingRules::Alternative>& WritingRules::acceptedAlternatives() {
    // Tested in this order; at most one applies.
    static const std::vector<Alternative> table = {
        {s("dish cloth"), s("dish towel")},
        {s("brush"), s("broom")},
        {s("cars"), s("toys")},
        {s("hair-drier"), s("hair-dryer")},
        {s("fire-tender"), s("fire-engine")},
        {s("jumper"), s("jersey")},
        {s("roller-blading"), s("roller-skating")},
        {s("diving"), s("swimming")},
        {s("alligator"), s("crocodile")},
        {s("running"), s("athletics"), true},
        {s("postman"), s("mailman"), false, true},
        // Ecuador was once shown as "Equador"; a learner who learnt it so is not wrong.
        {s("Equador"), s("Ecuador")},
    };
    return table;
}

QString WritingRules::judgedField(WriterLayout box, const QString& field, const QString& word,
                                  bool usEnglish) {
    QString f = field;
    if (box == WriterLayout::Narrow) {
        for (const Alternative& a : acceptedAlternatives()) {
            if (a.americanOnly && !usEnglish) continue;
            // Matching is case-sensitive. The entry for "running" compares the start, so "running
            // fast" becomes "athletics" as a whole; the others need the full field.
            if (a.byStart ? f.startsWith(a.typed) : f == a.typed) {
                f = a.becomes;
                break;
            }
        }
    } else if (f == QLatin1String("misty")) {
        f = s("foggy");
    }
    // Only the first letter is lowered: "Dog" for "dog" becomes "dog", while "DOG" becomes "dOG"
    // and still differs.
    if (!f.isEmpty() && !word.isEmpty() && isAsciiUpper(f[0]) && isAsciiLower(word[0]))
        f[0] = f[0].toLower();
    // Depends on the word asked, unlike the table: "hair" becomes "head" only when "head" is the
    // word.
    if (box == WriterLayout::Narrow && word == QLatin1String("head") && f == QLatin1String("hair"))
        f = word;
    return f;
}

WritingRules::SettleSounds WritingRules::settleSounds(WriterLayout box,
                                                      const TopicDefinition& page) {
    // Values in the order of the struct: right sound, its delay, miss sound, its delay.
    if (box == WriterLayout::Wide) return {s("gen002.wav"), 600, QString(), 600};
    if (page.WriterSettle.thatsRight) return {s("gen005.wav"), 1150, s("gen007.wav"), 550};
    return {s("gen002.wav"), 600, QString(), 500};
}

QString WritingRules::wordSound(WriterLayout box, const TopicDefinition& page,
                                const QString& soundPrefix, int item, bool usEnglish,
                                bool christianWords) {
    // The wide box takes the series recording below even on a page with coded names.
    if (box == WriterLayout::Narrow && page.WordSoundRule != WordSoundRule::StemIndex)
        return names::WordSound(page, item);
    return names::ItemRecording(page, item, soundPrefix + names::NN(item) + s(".wav"), usEnglish,
                                christianWords);
}

bool WritingRules::showsSign(WriterLayout box, const TopicDefinition& page) {
    return box == WriterLayout::Wide && page.WriterSettle.showsSign;
}

}  // namespace tam
