/*
 * Checks the names under which sounds and pictures are looked up, built from a topic's definition
 * and an item or sentence number. Most join a folder, a backslash, a stem and a number whose range
 * tells the kind of file. Variants add a letter before the extension, chosen by the English
 * setting, by whether Christian words are used, or by the caller. The definitions are copies of
 * the Kitchen's with a few fields changed, or a blank one.
 */
#include <gtest/gtest.h>

#include "engine/FileNames.h"
#include "topics/home/kitchen/Kitchen.h"

using namespace tam;

// The hundreds keep an item's recordings apart: word 5 is 105, prompt 3 is 303 and answer word 12
// is 412, while titles and topic sounds stay below 100. The bath copy has a stem unlike its
// folder, which shows who uses which: the title is "Bath001", but sentence sounds repeat the
// folder name, as in "Bathroom21".
TEST(FileNames, SoundAndPictureNamesAsTheRecordBuildsThem) {
    const TopicDefinition& k = kitchenDefinition();
    TopicDefinition bath = k;
    bath.Folder = QStringLiteral("Bathroom");
    bath.SoundStem = QStringLiteral("Bath");
    TopicDefinition numbers = k;
    // The number is the item's index plus one, in two digits: index 8 gives 09 and index 48 gives
    // 49.
    numbers.WordSoundRule = WordSoundRule::NumberCode;
    numbers.WordSoundFolder = QStringLiteral("Numbers");
    numbers.WordSoundStem = QStringLiteral("E44");
    TopicDefinition alphabet = k;
    // The number is the ASCII code of the capital letter: index 0 gives 65, "A", and index 25
    // gives 90, "Z".
    alphabet.WordSoundRule = WordSoundRule::LetterCode;
    alphabet.WordSoundFolder = QStringLiteral("Alphabet");
    alphabet.WordSoundStem = QStringLiteral("Alphabet");

    // With 1 as its second argument, PraiseSound adds a third of the first, rounded down, to 100:
    // 30 gives 110, 27 gives 109 and 5 gives 101. With 2 or 3 there, 14 gives 207. Item pictures
    // take a capital "A" where the other names take a small one, which matters on a file system
    // that tells case apart.
    const struct {
        QString got;
        const char* want;
    } cases[] = {
        {names::WordSound(k, 5), "Kitchen\\Kitchen105.wav"},
        {names::WordSound(k, 40), "Kitchen\\Kitchen140.wav"},
        {names::PromptSound(k, 3), "Kitchen\\Kitchen303.wav"},
        {names::AnswerWordSound(k, 12), "Kitchen\\Kitchen412.wav"},
        {names::TitleSound(k), "Kitchen\\Kitchen001.wav"},
        {names::TopicSound(k, 2), "Kitchen\\Kitchen002.wav"},
        {names::WordSound(numbers, 8), "Numbers\\E4409.wav"},
        {names::WordSound(numbers, 48), "Numbers\\E4449.wav"},
        {names::WordSound(alphabet, 0), "Alphabet\\Alphabet65.wav"},
        {names::WordSound(alphabet, 25), "Alphabet\\Alphabet90.wav"},
        {names::TitleSound(bath), "Bathroom\\Bath001.wav"},
        {names::SentenceSound(bath.Folder, 1), "Bathroom\\Bathroom21.wav"},
        {names::SentenceSound(k.Folder, 7), "Kitchen\\Kitchen27.wav"},
        {names::SentenceQuestionSound(k.Folder, 7), "Kitchen\\Kitchen37.wav"},
        {names::SentenceQuestionSound(k.Folder, 3, QStringLiteral("a")), "Kitchen\\Kitchen33a.wav"},
        {names::SentencePictureFile(k.Folder, 0, false), "Kitchen\\Kitchen20.bmp"},
        {names::SentencePictureFile(k.Folder, 4, true), "Kitchen\\Kitchen24a.bmp"},
        {names::SentencePictureJpg(QStringLiteral("Kitchen\\Kitchen24a.bmp")),
         "Kitchen\\Kitchen24a.jpg"},
        {names::PraiseSound(30, 1, false), "gen110.wav"},
        {names::PraiseSound(30, 1, true), "gen110a.wav"},
        {names::PraiseSound(27, 1, false), "gen109.wav"},
        {names::PraiseSound(5, 1, false), "gen101.wav"},
        {names::PraiseSound(3, 1, false), "gen101.wav"},
        {names::PraiseSound(14, 2, false), "gen207.wav"},
        {names::PraiseSound(14, 3, true), "gen207a.wav"},
        {names::GeneralSound(4, false), "gen004.wav"},
        {names::GeneralSound(202, true), "gen202a.wav"},
        {names::BackgroundPicture(k, true, false), "Kitchen\\Background.jpg"},
        {names::ItemPicture(QStringLiteral("FoodAndDrink"), QStringLiteral("resto"), 6, false),
         "FoodAndDrink\\resto06.bmp"},
        {names::ItemPicture(QStringLiteral("FoodAndDrink"), QStringLiteral("resto"), 24, true),
         "FoodAndDrink\\resto24A.bmp"},
        {names::WithSuffix(names::WordSound(k, 26), QStringLiteral("a")),
         "Kitchen\\Kitchen126a.wav"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, QString::fromLatin1(c.want));
}

TEST(FileNames, BackgroundsByEnglishAndChristianWords) {
    TopicDefinition d;
    // The order is fixed: British then American with Christian words, then the same pair without
    // them, whose names end in "_A".
    d.Backgrounds = {
        QStringLiteral("Town\\Background.bmp"), QStringLiteral("Town\\Background_USA.bmp"),
        QStringLiteral("Town\\Background_A.bmp"), QStringLiteral("Town\\Background_USA_A.bmp")};
    EXPECT_EQ(names::BackgroundPicture(d, false, true), QStringLiteral("Town\\Background.bmp"));
    EXPECT_EQ(names::BackgroundPicture(d, true, true), QStringLiteral("Town\\Background_USA.bmp"));
    EXPECT_EQ(names::BackgroundPicture(d, false, false), QStringLiteral("Town\\Background_A.bmp"));
    EXPECT_EQ(names::BackgroundPicture(d, true, false),
              QStringLiteral("Town\\Background_USA_A.bmp"));
    // This flag wins over the four names, which are still set, and the empty result means there is
    // no background.
    d.Backgrounds.none = true;
    EXPECT_TRUE(names::BackgroundPicture(d, false, true).isEmpty());
}

// The variant is listed for item 9, but hot spot 37 finds it as well, being an alias. The letter
// goes on the name passed in, so 37 gives "Kitchen137b.wav" and not a recording of item 9.
TEST(FileNames, AnItemsVariantRecordingWhileItsConditionHolds) {
    TopicDefinition d = kitchenDefinition();
    // Both halves must hold: American English and Christian words switched off. Changing either
    // one below brings back the plain recording.
    Condition americanWithoutChristian{Variety::American, false};
    d.VariantRecordings = {{9, americanWithoutChristian, QStringLiteral("b")}};
    const QString word = names::WordSound(d, 37);  // an alias of item 9
    const QString prompt = names::PromptSound(d, 9);
    EXPECT_EQ(names::ItemRecording(d, 37, word, true, false),
              QStringLiteral("Kitchen\\Kitchen137b.wav"));
    EXPECT_EQ(names::ItemRecording(d, 9, prompt, true, false),
              QStringLiteral("Kitchen\\Kitchen309b.wav"));
    // Another setting, or another item: the plain recording.
    EXPECT_EQ(names::ItemRecording(d, 37, word, true, true), word);
    EXPECT_EQ(names::ItemRecording(d, 37, word, false, false), word);
    EXPECT_EQ(names::ItemRecording(d, 3, names::PromptSound(d, 3), true, false),
              QStringLiteral("Kitchen\\Kitchen303.wav"));
    // No hot spot or no name: nothing to vary.
    EXPECT_TRUE(names::ItemRecording(d, 9, QString(), true, false).isEmpty());
}
