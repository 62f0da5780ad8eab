#pragma once

#include <QString>

namespace tam {

// What one page of the help window shows: its title and its text, whose paragraphs are
// each followed by an empty line unless the page's layout runs them on.
struct HelpPageText {
    QString title;
    QString text;
};

// The help window's nine pages in the help languages. English, French, German and Spanish
// are text; Polish pages are pictures in the picture folder, with a title of their own.
class HelpTexts {
  public:
    static constexpr int kPageCount = 9;
    static constexpr int kTestPage = 5;
    static constexpr int kLanguagePage = 7;
    static constexpr int kAboutPage = 8;

    // The page in a help language (0 English, 1 French, 2 German, 3 Spanish, 4 Polish;
    // anything else reads as English). The Test and About pages are English in every
    // language; the other Polish pages have an empty text, their picture holds it.
    static HelpPageText page(int language, int page);

    // The picture of a Polish page ("Polish1.gif".."Polish7.gif"), empty for the pages
    // that stay English text.
    static QString polishPicture(int page);
};

}  // namespace tam
