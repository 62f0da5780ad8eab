/*
 * Runs SpokenForm over tables that pair shown text with the text the speech engine should get.
 * Shown text is trimmed, lone figures and ordinals become words, and a text without a closing mark
 * gets a full stop. The number words are also checked directly, and a respelling table can replace
 * whole words on the way. The rows don't depend on one another, and a failing row prints its
 * input.
 */
#include <gtest/gtest.h>

#include "content/SpokenForm.h"
#include "support/QtPrinters.h"

using namespace tam::content;

// The full stop goes on after trimming, so "  a trolley " gives "a trolley.". A closing mark
// already there, even a comma, keeps it away. "1st2" keeps its digits but still gets the full
// stop.
TEST(SpokenForm, GivesTheEngineFiguresInWordsAndAFullStopAfterAWordSaidAlone) {
    const struct {
        const char* shown;
        const char* spoken;
    } cases[] = {
        {"the cooker", "the cooker."},
        {"A", "A."},
        {"Well done!", "Well done!"},
        {"What's eight squared?", "What's eight squared?"},
        {"This is a sentence.", "This is a sentence."},
        {"  a trolley ", "a trolley."},
        {"Christmas Day is the 25th of December.",
         "Christmas Day is the twenty-fifth of December."},
        {"Halloween is the 31st of October.", "Halloween is the thirty-first of October."},
        {"Valentine's Day is the 14th of February.",
         "Valentine's Day is the fourteenth of February."},
        {"Guy Fawkes Night is the 5th of November.", "Guy Fawkes Night is the fifth of November."},
        {"Independence Day is the 4th of July.", "Independence Day is the fourth of July."},
        {"the 2nd and the 3rd", "the second and the third."},
        {"Jobs 1", "Jobs one."},
        {"1st2", "1st2."},       // not a number on its own
        {"That's,", "That's,"},  // a lead-in keeps its rising end
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpokenForm::of(QString::fromUtf8(c.shown)), QString::fromUtf8(c.spoken))
            << c.shown;
}

// The "and" stands before the part below a hundred, even straight after the thousands: 2025 is
// "two thousand and twenty-five". Only the last word takes the ordinal ending, so 21 gives
// "twenty-first". 12345 stays in figures, and its ordinal just adds "th".
TEST(SpokenForm, SaysNumbersAsBritishEnglishDoes) {
    const struct {
        int n;
        const char* cardinal;
        const char* ordinal;
    } cases[] = {
        {0, "zero", "zeroth"},
        {1, "one", "first"},
        {2, "two", "second"},
        {3, "three", "third"},
        {5, "five", "fifth"},
        {8, "eight", "eighth"},
        {9, "nine", "ninth"},
        {12, "twelve", "twelfth"},
        {13, "thirteen", "thirteenth"},
        {20, "twenty", "twentieth"},
        {21, "twenty-one", "twenty-first"},
        {42, "forty-two", "forty-second"},
        {99, "ninety-nine", "ninety-ninth"},
        {100, "one hundred", "one hundredth"},
        {101, "one hundred and one", "one hundred and first"},
        {2000, "two thousand", "two thousandth"},
        {2025, "two thousand and twenty-five", "two thousand and twenty-fifth"},
        {3450, "three thousand four hundred and fifty", "three thousand four hundred and fiftieth"},
        {12345, "12345", "12345th"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpokenForm::cardinal(c.n), QString::fromLatin1(c.cardinal)) << c.n;
        EXPECT_EQ(SpokenForm::ordinal(c.n), QString::fromLatin1(c.ordinal)) << c.n;
    }
}

// A match needs the exact case and a whole word: the comma in "They're," ends the word, while
// "They'rein" runs on and is left alone. The full stop rule still applies to respelled text, so
// "So They're" becomes "So There.".
TEST(SpokenForm, RespellsWholeWordsForAnEngineThatMisreadsThem) {
    const SpokenForm::Respellings respellings{{QStringLiteral("They're"), QStringLiteral("There")}};
    const struct {
        const char* shown;
        const char* spoken;
    } cases[] = {
        {"They're,", "There,"},      {"They're in the garden.", "There in the garden."},
        {"So They're", "So There."}, {"They'rein", "They'rein."},
        {"they're", "they're."},  // only as written
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpokenForm::of(QString::fromUtf8(c.shown), respellings),
                  QString::fromUtf8(c.spoken))
            << c.shown;
}
