/*
 * Drives an AnswerField, the line in which a word is spelled letter by letter over question marks.
 * The field holds the word, the text shown so far and a caret, all set by reset(). Characters,
 * Backspace and Enter go through keyPress(), caret keys and Delete through keyDown(), and both
 * answer with an Outcome. Hints and judging work on the same text and caret, so the tests check
 * both after a step. The text keeps the word's length throughout.
 */
#include <gtest/gtest.h>

#include "engine/AnswerField.h"
#include "platform/Forms.h"

using namespace tam;
using Outcome = AnswerField::Outcome;

namespace {

constexpr int kBack = 8;
constexpr int kEnter = 13;

// The shown text starts as the word's mask: letters blank, fixed characters already in place.
// Tests that need a filled field call reset() themselves and pass the word twice.
AnswerField fieldFor(const QString& word, int caret = 0) {
    AnswerField f;
    f.reset(word, AnswerField::mask(word), caret);
    return f;
}

// Types each character of `keys` as a key press.
void type(AnswerField& f, const QString& keys) {
    // The outcomes are dropped here, so a refused key shows up only in the text or caret the test
    // compares afterwards.
    for (QChar c : keys) f.keyPress(c.unicode());
}

}  // namespace

TEST(AnswerMask, HidesEveryLetterAndShowsEverythingElse) {
    struct Case {
        const char* word;
        const char* mask;
    } cases[] = {
        {"broom", "?????"},
        {"washing machine", "??????? ???????"},
        {"hair-dryer", "???\?-?????"},
        {"butcher's", "??????\?'?"},
        {"three o'clock", "????? ?'?????"},
        {"CDs", "???"},
        {"3:05", "3:05"},
        {"café", "????"},            // é is a letter of the Western code page
        {"łódź", "\u0142??\u017A"},  // ł and ź are not
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnswerField::mask(QString::fromUtf8(c.word)), QString::fromUtf8(c.mask))
            << c.word;
}

// Being alphabetic doesn't decide this: U+00D7, the multiplication sign, counts as a letter, while
// U+0160, U+0142 and the Cyrillic U+0410 don't.
TEST(AnswerMask, LettersAreTheWesternCodePageLetters) {
    for (char16_t u : {u'A', u'Z', u'a', u'z', u'\u00C0', u'\u00FF', u'\u00E9', u'\u00D7'})
        EXPECT_TRUE(AnswerField::isLetter(QChar(u))) << int(u);
    for (char16_t u : {u'@', u'[', u'`', u'{', u' ', u'-', u'\'', u'1', u'\u00BF', u'\u0160',
                       u'\u0142', u'\u0410'})
        EXPECT_FALSE(AnswerField::isLetter(QChar(u))) << int(u);
}

TEST(AnswerFieldKeys, TypingOverwritesAndTakesTheWordsCase) {
    AnswerField f = fieldFor(QStringLiteral("broom"));
    type(f, QStringLiteral("BrOo"));
    EXPECT_EQ(f.text(), QStringLiteral("broo?"));
    EXPECT_EQ(f.cursor(), 4);
    // A wrong letter can be typed; the field keeps the word's length.
    EXPECT_EQ(f.keyPress('x'), Outcome::Handled);
    EXPECT_EQ(f.text(), QStringLiteral("broox"));
    // The caret is at 5, past the last of five characters, so there is nothing to overwrite. That
    // is Ignored, not the Beep of an unsuitable character.
    EXPECT_EQ(f.keyPress('m'), Outcome::Ignored);  // at the end
    EXPECT_EQ(f.text(), QStringLiteral("broox"));

    // The case comes from the word's letter at each position, not from the key, so "eUROPE" still
    // gives "Europe".
    AnswerField proper = fieldFor(QStringLiteral("Europe"));
    type(proper, QStringLiteral("eUROPE"));
    EXPECT_EQ(proper.text(), QStringLiteral("Europe"));
}

// After "washing" the caret is at 7, on the space. The x is used up by moving to 8 and isn't
// written there, so a letter meant for the second word has to be typed again.
TEST(AnswerFieldKeys, ALetterAtAFixedCharacterOnlyStepsOverIt) {
    AnswerField f = fieldFor(QStringLiteral("washing machine"));
    type(f, QStringLiteral("washing"));
    EXPECT_EQ(f.keyPress('x'), Outcome::Handled);
    EXPECT_EQ(f.text(), QStringLiteral("washing ???????"));
    EXPECT_EQ(f.cursor(), 8);

    AnswerField h = fieldFor(QStringLiteral("hair-dryer"), 4);
    EXPECT_EQ(h.keyPress('-'), Outcome::Handled);  // the expected non-letter is accepted
    EXPECT_EQ(h.text(), QStringLiteral("???\?-?????"));
    EXPECT_EQ(h.cursor(), 5);
}

// A character that isn't a letter passes only where the word has that very character: at 4 in
// "hair-dryer" a hyphen is accepted but a space beeps. The question mark is refused too, although
// it stands for a blank. A beep leaves text and caret as they were.
TEST(AnswerFieldKeys, CharactersThatCannotBelongToTheWordBeep) {
    struct Case {
        const char* word;
        int caret;
        char16_t key;
    } cases[] = {
        {"broom", 0, u'1'},      {"broom", 2, u' '},      {"broom", 2, u'-'},
        {"hair-dryer", 4, u' '}, {"hair-dryer", 2, u'-'}, {"broom", 1, u'\u0142'},
        {"broom", 1, u'\u0160'}, {"broom", 1, u'?'},      {"butcher's", 7, u'`'},
    };
    for (const Case& c : cases) {
        AnswerField f = fieldFor(QString::fromUtf8(c.word), c.caret);
        const QString before = f.text();
        EXPECT_EQ(f.keyPress(c.key), Outcome::Beep) << c.word << " " << int(c.key);
        EXPECT_EQ(f.text(), before);
        EXPECT_EQ(f.cursor(), c.caret);
    }
    // A control character such as Ctrl+V is refused too.
    AnswerField f = fieldFor(QStringLiteral("broom"));
    EXPECT_EQ(f.keyPress(22), Outcome::Beep);
}

// Enter is reported at both ends of the word, with all five letters still blank; a complete word
// is no precondition.
TEST(AnswerFieldKeys, EnterConfirmsAnywhere) {
    AnswerField f = fieldFor(QStringLiteral("broom"));
    EXPECT_EQ(f.keyPress(kEnter), Outcome::Enter);
    f.setCursor(5);
    EXPECT_EQ(f.keyPress(kEnter), Outcome::Enter);
}

// The steps run in order on one field, so each row starts where the last one ended. Up acts as
// Left and Down as Right. The caret stays within 0 to 5, and a key that can't move it further is
// still Handled. keyDown() answers NotMine to a letter key.
TEST(AnswerFieldKeys, TheCaretMovesWithinTheWord) {
    AnswerField f = fieldFor(QStringLiteral("broom"), 2);
    struct Step {
        int key;
        int cursor;
    } steps[] = {{KeyLeft, 1}, {KeyUp, 0},    {KeyLeft, 0}, {KeyRight, 1}, {KeyDown, 2},
                 {KeyEnd, 5},  {KeyRight, 5}, {KeyHome, 0}, {KeyDown, 1}};
    for (const Step& s : steps) {
        EXPECT_EQ(f.keyDown(s.key), Outcome::Handled);
        EXPECT_EQ(f.cursor(), s.cursor);
    }
    EXPECT_EQ(f.text(), QStringLiteral("?????"));
    EXPECT_EQ(f.keyDown('A'), Outcome::NotMine);
}

// From caret 3 the first Delete blanks the "r" and moves to 4; the second passes the hyphen and
// moves to 5. At 10, past the last character, there is nothing to delete, so it beeps and the
// caret stays.
TEST(AnswerFieldKeys, DeleteBlanksTheLetterAtTheCaretAndMovesOn) {
    AnswerField f;
    f.reset(QStringLiteral("hair-dryer"), QStringLiteral("hair-dryer"), 3);
    EXPECT_EQ(f.keyDown(KeyDelete), Outcome::Handled);
    EXPECT_EQ(f.text(), QStringLiteral("hai?-dryer"));
    EXPECT_EQ(f.keyDown(KeyDelete), Outcome::Handled);  // the hyphen stays
    EXPECT_EQ(f.text(), QStringLiteral("hai?-dryer"));
    EXPECT_EQ(f.cursor(), 5);
    f.setCursor(10);
    EXPECT_EQ(f.keyDown(KeyDelete), Outcome::Beep);
    EXPECT_EQ(f.cursor(), 10);

    // At the start the character always becomes "?".
    AnswerField s;
    // The apostrophe is a fixed character that mask() would show, yet Delete at position 0 blanks
    // it, unlike the hyphen at position 4 above.
    s.reset(QStringLiteral("'s"), QStringLiteral("'s"), 0);
    s.keyDown(KeyDelete);
    EXPECT_EQ(s.text(), QStringLiteral("?s"));
}

// Backspace works on the character before the caret: from 6 it blanks the "d" at index 5, and from
// 5 it steps back over the hyphen to 4. At 0 nothing lies before the caret, so it beeps.
TEST(AnswerFieldKeys, BackspaceBlanksTheLetterBeforeTheCaret) {
    AnswerField f;
    f.reset(QStringLiteral("hair-dryer"), QStringLiteral("hair-dryer"), 0);
    EXPECT_EQ(f.keyPress(kBack), Outcome::Beep);
    f.setCursor(6);
    EXPECT_EQ(f.keyPress(kBack), Outcome::Handled);
    EXPECT_EQ(f.text(), QStringLiteral("hair-?ryer"));
    EXPECT_EQ(f.keyPress(kBack), Outcome::Handled);  // over the hyphen: it stays
    EXPECT_EQ(f.text(), QStringLiteral("hair-?ryer"));
    EXPECT_EQ(f.cursor(), 4);
    f.setCursor(10);  // at the end the last character goes
    EXPECT_EQ(f.keyPress(kBack), Outcome::Handled);
    EXPECT_EQ(f.text(), QStringLiteral("hair-?rye?"));
    EXPECT_EQ(f.cursor(), 9);
}

// With "wa" typed, the first question mark is at index 2. It becomes "s" and the caret goes to 3,
// ready for the next letter. Revealing a one-letter word leaves no blank at all.
TEST(AnswerFieldHints, RevealTheFirstQuestionMarkAndPlaceTheCaretAfterIt) {
    AnswerField f = fieldFor(QStringLiteral("washing machine"));
    type(f, QStringLiteral("wa"));
    f.reveal();
    EXPECT_EQ(f.text(), QStringLiteral("was???? ???????"));
    EXPECT_EQ(f.cursor(), 3);

    AnswerField one = fieldFor(QStringLiteral("a"));
    one.reveal();
    EXPECT_FALSE(one.hasBlank());
}

// Both limits must hold: fewer hints for the word than half its length, rounded down, and fewer
// than 20 in the game. For 15 letters the half is 7, so a seventh hint is allowed after six and an
// eighth is not. With 19 used in the game one more is allowed, with 20 none.
TEST(AnswerFieldHints, LimitsByWordLengthAndByGame) {
    struct Case {
        int gameHints, wordHints, length;
        bool allowed;
    } cases[] = {
        {0, 0, 5, true},    {1, 1, 5, true},    {2, 2, 5, false},  // five letters: two hints
        {0, 0, 3, true},    {1, 1, 3, false},                      // three letters: one
        {0, 0, 1, false},                                          // Int(1 / 2) is 0
        {6, 6, 15, true},   {7, 7, 15, false},  {19, 0, 15, true},
        {20, 0, 15, false}, {25, 0, 15, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnswerField::hintAllowed(c.gameHints, c.wordHints, c.length), c.allowed)
            << c.gameHints << " " << c.wordHints << " " << c.length;
}

// Letters are compared position by position: the "x" at index 2 and the "m" at 13 turn back into
// question marks, while right letters after a wrong one stay. showWord() then fills in the whole
// word, whatever was typed.
TEST(AnswerFieldJudging, WrongLettersTurnBackAndTheCaretGoesToTheFirst) {
    AnswerField f = fieldFor(QStringLiteral("washing machine"));
    type(f, QStringLiteral("waxhing machime"));
    f.turnBackWrong();
    EXPECT_EQ(f.text(), QStringLiteral("wa?hing machi?e"));
    EXPECT_EQ(f.cursor(), 2);
    f.showWord();
    EXPECT_EQ(f.text(), QStringLiteral("washing machine"));
}

// setText() fits the text to the six places of "diving": a longer text is cut at the end, a
// shorter one filled up with question marks. The letters aren't checked against the word.
TEST(AnswerFieldJudging, TheFieldNeverChangesLength) {
    AnswerField f = fieldFor(QStringLiteral("diving"));
    f.setText(QStringLiteral("swimming"));
    EXPECT_EQ(f.text(), QStringLiteral("swimmi"));
    f.setText(QStringLiteral("div"));
    EXPECT_EQ(f.text(), QStringLiteral("div???"));
}
