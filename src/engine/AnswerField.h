#pragma once

#include <QString>

namespace tam {

// The answer field of the writing boxes without its window: the text, always as long as
// the word, the caret, and what each key and hint does to them.
class AnswerField {
  public:
    // Most hints in one Writing game.
    static constexpr int kGameHints = 20;

    // A letter by the Western (Windows-1252) code page: A-Z, a-z and the codes 192 to 255.
    static bool isLetter(QChar c);
    // One "?" per letter of the word, every other character shown.
    static QString mask(const QString& word);
    // Whether "Help me" may still be pressed: fewer than 20 hints in the game and fewer
    // than half the field's length (rounded down) on this word.
    static bool hintAllowed(int gameHints, int wordHints, int fieldLength);

    enum class Outcome {
        NotMine,  // a key down that the field leaves to the key press
        Handled,
        Ignored,  // swallowed without a sound
        Beep,     // refused with the system beep
        Enter,    // the learner confirms the answer
    };

    // A new word, shown as `text` (its mask, with any shown parts) with the caret at `caret`.
    void reset(const QString& word, const QString& text, int caret = 0);

    const QString& word() const { return word_; }
    const QString& text() const { return text_; }
    int cursor() const { return cursor_; }
    int length() const { return static_cast<int>(word_.size()); }
    bool hasBlank() const { return text_.contains(QLatin1Char('?')); }

    void setCursor(int position);
    // The field's text after judging (an accepted alternative put in), kept to the length.
    void setText(const QString& text);

    // End, Home, the arrows and Delete (KeyCode values); other keys are NotMine.
    Outcome keyDown(int keyCode);
    // A typed character: Backspace (8), Enter (13) or the character's code.
    Outcome keyPress(int character);

    // "Help me": the first "?" shows the word's character, the caret stands after it.
    void reveal();
    // A wrong answer: what differs from the word turns back into "?"; the caret goes
    // before the first "?".
    void turnBackWrong();
    // The third miss: the word itself.
    void showWord();

  private:
    QString word_;
    QString text_;
    int cursor_ = 0;
};

}  // namespace tam
