/*
 * Holds an answer typed over a word: the text is kept at the word's length, with ? at places still
 * open, and the cursor stays between 0 and that length. keyDown handles movement and Delete,
 * keyPress handles typed characters, Backspace and Enter, and both tell the caller the outcome.
 * The word must be set with reset before keys are sent, since they are checked against it.
 */
#include "engine/AnswerField.h"

#include <algorithm>

#include "platform/Forms.h"

namespace tam {

namespace {

constexpr int kBack = 8;
constexpr int kEnter = 13;

bool isAsciiLetter(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

}  // namespace

bool AnswerField::isLetter(QChar c) {
    // Codes 192..255 of Windows-1252 are the same characters as U+00C0..U+00FF; characters
    // outside the code page are not letters there.
    const char16_t u = c.unicode();
    return isAsciiLetter(c) || (u >= 0xC0 && u <= 0xFF);
}

QString AnswerField::mask(const QString& word) {
    QString m = word;
    for (QChar& c : m)
        if (isLetter(c)) c = QLatin1Char('?');
    return m;
}

// The division rounds down: a field of 5 allows 2 hints, one of 1 allows none.
bool AnswerField::hintAllowed(int gameHints, int wordHints, int fieldLength) {
    return gameHints < kGameHints && wordHints < fieldLength / 2;
}

void AnswerField::reset(const QString& word, const QString& text, int caret) {
    word_ = word;
    text_ = text.left(word.size()).leftJustified(word.size(), QLatin1Char('?'));
    setCursor(caret);
}

void AnswerField::setCursor(int position) {
    cursor_ = std::clamp(position, 0, length());
}

void AnswerField::setText(const QString& text) {
    text_ = text.left(word_.size()).leftJustified(word_.size(), QLatin1Char('?'));
    setCursor(cursor_);
}

AnswerField::Outcome AnswerField::keyDown(int keyCode) {
    const int p = cursor_;
    const int L = length();
    switch (keyCode) {
        case KeyEnd:
            cursor_ = L;
            return Outcome::Handled;
        case KeyHome:
            cursor_ = 0;
            return Outcome::Handled;
        case KeyLeft:
        case KeyUp:
            if (p > 0) --cursor_;
            return Outcome::Handled;
        case KeyRight:
        case KeyDown:
            if (p < L) ++cursor_;
            return Outcome::Handled;
        case KeyDelete:
            if (p >= L) return Outcome::Beep;
            if (p == 0 || isLetter(word_[p])) text_[p] = QLatin1Char('?');
            ++cursor_;
            return Outcome::Handled;
        default:
            return Outcome::NotMine;
    }
}

AnswerField::Outcome AnswerField::keyPress(int character) {
    const int p = cursor_;
    const int L = length();
    // Past the last character there is nothing to type over; this also keeps word_[p] below in
    // range.
    if (p >= L && character != kBack && character != kEnter) return Outcome::Ignored;
    if (character == kEnter) return Outcome::Enter;

    if (character == kBack) {
        if (p == 0) return Outcome::Beep;
        if (p < L) {
            if (isLetter(word_[p - 1])) text_[p - 1] = QLatin1Char('?');
        } else {
            text_[L - 1] = QLatin1Char('?');
        }
        --cursor_;
        return Outcome::Handled;
    }

    // Characters beyond the first plane cannot belong to a word.
    if (character < 0 || character > 0xFFFF) return Outcome::Beep;
    QChar key(static_cast<char16_t>(character));
    const QChar expected = word_[p];
    if (key != expected && !isLetter(key)) return Outcome::Beep;

    // An unaccented letter takes the word's case, so K typed for "kettle" is stored as k.
    if (isAsciiLetter(expected)) key = expected.isUpper() ? key.toUpper() : key.toLower();
    // A letter typed where the word has a blank, hyphen or apostrophe only steps over it.
    if (key == expected || isLetter(expected)) text_[p] = key;
    ++cursor_;
    return Outcome::Handled;
}

void AnswerField::reveal() {
    const int at = static_cast<int>(text_.indexOf(QLatin1Char('?')));
    if (at < 0) return;
    text_[at] = word_[at];
    cursor_ = at + 1;
}

// Right letters stay: "iran" for "iron" becomes "ir?n" with the cursor at 2; with nothing wrong it
// goes to the end.
void AnswerField::turnBackWrong() {
    for (int i = 0; i < length(); ++i)
        if (text_[i] != word_[i]) text_[i] = QLatin1Char('?');
    const int first = static_cast<int>(text_.indexOf(QLatin1Char('?')));
    cursor_ = first < 0 ? length() : first;
}

void AnswerField::showWord() {
    text_ = word_;
}

}  // namespace tam
