#pragma once

#include <QImage>
#include <QString>

namespace tam {

// The Polish help texts. Polish needs letters outside the Western code page, so the help
// window shows these as pictures: its page pictures (files in the picture folder, drawn by
// the content generator with render()) and the title of its language page.
class PolishHelpPages {
  public:
    // The Polish text of a page that has a page picture (0..4, 6, 7), paragraphs separated
    // by an empty line as on the other languages' pages; empty for the other pages.
    static QString text(int page);

    // The page's text drawn as the help window draws its text, black on white, at the size
    // of the window's picture box for it. A null image for a page without a picture.
    static QImage render(int page);

    // The title of the language page, for the picture box that stands in the title's place.
    static QImage languageTitle();

    // Sizes in pixels of the two pictures, from the help window's design in twips.
    static QSize pageSize();
    static QSize languageTitleSize();
};

}  // namespace tam
