#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace tam::content {

// The text a speech engine is given for a shown text, where the engine would misread it or
// say it as no teacher would: figures said in words ("the 25th of December" as "the
// twenty-fifth of December", "Jobs 1" as "Jobs one"), and a full stop after a text without
// one, so that a word said alone ends as a word said alone, falling, not rising as if more
// were to come. A text ending in a comma is a lead-in ("That's," before the word) and keeps
// its rising end. Words an engine misreads are respelled for it, whole words only. The shown
// text stays as it is.
class SpokenForm {
  public:
    using Respellings = std::vector<std::pair<QString, QString>>;  // written, as given
    static QString of(const QString& text, const Respellings& respellings = {});

    // 0 to 9999 in words, as British English says them ("a hundred and one" is "one hundred
    // and one"); larger numbers stay in figures.
    static QString cardinal(int n);
    // "first", "twenty-fifth", "a hundredth".
    static QString ordinal(int n);
};

}  // namespace tam::content
