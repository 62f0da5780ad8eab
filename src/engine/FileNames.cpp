/*
 * Joins a topic's folder, stem and numbers into relative names; nothing here looks at the disk, so
 * a wrong stem shows up only when a caller loads the file. Behind the topic stem one digit tells
 * the series apart: 0 for topic sounds, 1 for words, 3 for prompts, 4 for answer words. The last
 * functions choose between variants by the language and Christian-words settings.
 */
#include "engine/FileNames.h"

namespace tam::names {

namespace {
QString stemPath(const TopicDefinition& d) {
    return d.Folder + QLatin1Char('\\') + d.SoundStem;
}
QString codedPath(const TopicDefinition& d) {
    return d.WordSoundFolder + QLatin1Char('\\') + d.WordSoundStem;
}
}  // namespace

// Pads 0 to 9 only: 7 gives "07", 12 gives "12", while 100 keeps three digits and -1 stays "-1".
QString NN(int n) {
    return (n < 10 && n >= 0 ? QStringLiteral("0") : QString()) + QString::number(n);
}

// The same name TopicSound would build for number 1.
QString TitleSound(const TopicDefinition& d) {
    return stemPath(d) + QStringLiteral("001.wav");
}

QString TopicSound(const TopicDefinition& d, int number) {
    return stemPath(d) + QStringLiteral("0") + NN(number) + QStringLiteral(".wav");
}

// The coded rules use the topic's separate word sound folder and stem. NumberCode counts from 1,
// so hot spot 0 ends in "01"; LetterCode writes the character code in decimal, so hot spot 0 ends
// in "65", not "A". StemIndex counts from 0 and gives "100".
QString WordSound(const TopicDefinition& d, int hotSpot) {
    switch (d.WordSoundRule) {
        case WordSoundRule::NumberCode:
            return codedPath(d) + NN(hotSpot + 1) + QStringLiteral(".wav");
        case WordSoundRule::LetterCode:
            return codedPath(d) + QString::number(65 + hotSpot) + QStringLiteral(".wav");
        case WordSoundRule::StemIndex:
            break;
    }
    return stemPath(d) + QStringLiteral("1") + NN(hotSpot) + QStringLiteral(".wav");
}

QString PromptSound(const TopicDefinition& d, int item) {
    return stemPath(d) + QStringLiteral("3") + NN(item) + QStringLiteral(".wav");
}

QString AnswerWordSound(const TopicDefinition& d, int item) {
    return stemPath(d) + QStringLiteral("4") + NN(item) + QStringLiteral(".wav");
}

QString GeneralSound(int number, bool american) {
    return QStringLiteral("gen") + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')) +
           (american ? QStringLiteral("a") : QString()) + QStringLiteral(".wav");
}

QString PraiseSound(int scoreAfter, int attempt, bool american) {
    QString name;
    // The score is divided by 3 without remainder: 3 gives gen101, 27 gives gen109, 30 gives
    // gen110. Below 30 the quotient has one digit and needs the extra "0".
    if (attempt < 2)
        name = QStringLiteral("gen1") + (scoreAfter < 30 ? QStringLiteral("0") : QString()) +
               QString::number(scoreAfter / 3);
    else
        name = QStringLiteral("gen207");
    return name + (american ? QStringLiteral("a") : QString()) + QStringLiteral(".wav");
}

// The folder name serves as the file stem too, and n is not padded: folder "ab" with n 3 gives
// "ab\ab23.wav".
QString SentenceSound(const QString& folder, int n, const QString& suffix) {
    return folder + QLatin1Char('\\') + folder + QStringLiteral("2") + QString::number(n) + suffix +
           QStringLiteral(".wav");
}

QString SentenceQuestionSound(const QString& folder, int n, const QString& suffix) {
    return folder + QLatin1Char('\\') + folder + QStringLiteral("3") + QString::number(n) + suffix +
           QStringLiteral(".wav");
}

QString SentencePictureFile(const QString& folder, int n, bool aVariant) {
    return folder + QLatin1Char('\\') + folder + QStringLiteral("2") + QString::number(n) +
           (aVariant ? QStringLiteral("a") : QString()) + QStringLiteral(".bmp");
}

QString SentencePictureJpg(const QString& bmpName) {
    // Cuts exactly four characters, so the name must end in a dot and three letters.
    return bmpName.left(bmpName.size() - 4) + QStringLiteral(".jpg");
}

QString ItemPicture(const QString& folder, const QString& stem, int item, bool american) {
    return folder + QLatin1Char('\\') + stem + NN(item) +
           (american ? QStringLiteral("A") : QString()) + QStringLiteral(".bmp");
}

QString WithSuffix(const QString& name, const QString& suffix) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name + suffix : name.left(dot) + suffix + name.mid(dot);
}

QString ItemRecording(const TopicDefinition& d, int hotSpotOrItem, const QString& name,
                      bool usEnglish, bool christianWords) {
    // An empty name stays empty; a suffix added to it would make a name out of nothing.
    if (d.VariantRecordings.empty() || name.isEmpty()) return name;
    const QString suffix = d.recordingSuffix(d.itemOf(hotSpotOrItem), usEnglish, christianWords);
    return suffix.isEmpty() ? name : WithSuffix(name, suffix);
}

QString BackgroundPicture(const TopicDefinition& d, bool usEnglish, bool christianWords) {
    const Backgrounds& b = d.Backgrounds;
    if (b.none) return QString();
    // The most specific picture is tried first, and an empty entry falls through to the next. US
    // English without Christian words, where only `american` is filled, therefore still gets
    // `american`, not `base`.
    if (usEnglish && !christianWords && !b.americanWithoutChristian.isEmpty())
        return b.americanWithoutChristian;
    if (usEnglish && !b.american.isEmpty()) return b.american;
    if (!christianWords && !b.withoutChristian.isEmpty()) return b.withoutChristian;
    return b.base;
}

}  // namespace tam::names
