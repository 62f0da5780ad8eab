/*
 * Holds the Polish help texts and draws them as images of a fixed size. A page number selects an
 * array of paragraphs, text() joins these into one string, and render() draws that string in the
 * largest font size that fits. The title of the language page is drawn the same way from its own
 * short text. Nothing is kept between calls, so each call builds its result afresh.
 */
#include "shell/PolishHelpPages.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "platform/twips.h"
#include "shell/HelpTexts.h"

namespace tam {

namespace {

// The paragraphs of each page, in the order of the English pages. Activity names and the
// "Print Report" caption stay English, as on the learner's screen.
const char* const kPage0[] = {
    "Z tego programu mogą korzystać uczniowie z każdego zakątka świata, ponieważ uczy on "
    "angielskich słów i zdań wyłącznie za pomocą obrazków. Użytkownik może sprawdzić, jak "
    "rozumie i jak pisze, a na koniec każdej sesji wydrukować raport ze swoich postępów.",
    "Na stronie menu można wybrać jeden z 36 tematów, w dowolnej kolejności. Do każdego tematu "
    "są dwa ćwiczenia do nauki – Words (Wyrazy) i Sentences (Zdania) – oraz trzy ćwiczenia "
    "sprawdzające – Quiz, Writing (Pisanie) i Test.",
    "Naciśnięcie klawiszy CTRL R na ekranie menu otwiera opcję wyłączenia słów "
    "związanych z chrześcijaństwem, np. kościół, ksiądz, Boże Narodzenie.",
    nullptr};
// The closing nullptr is what ends the loop in text(), so every page array needs one. A comma
// starts a new paragraph, while neighbouring literals without a comma join into one, so the space
// at the end of a line of text must stay.
const char* const kPage1[] = {
    "Od tego ćwiczenia zaczyna się zwykle każdy temat; jest ono wybierane automatycznie po "
    "wejściu na stronę.",
    "Wskaż dowolny przedmiot na obrazku, aby dowiedzieć się, jak nazywa się po angielsku. "
    "Kliknij go, aby usłyszeć angielską wymowę.",
    "Warto zachęcać ucznia, aby powtarzał to tak długo, aż nabierze przekonania, że zna "
    "już wszystkie słowa.",
    nullptr};
const char* const kPage2[] = {
    "W tym ćwiczeniu uczeń poznaje kilka zdań związanych z tematem, którym towarzyszą obrazki "
    "ułatwiające zrozumienie. Zdania te wprowadzają różne czasowniki łączące (przeważnie) "
    "rzeczowniki ze stron z obrazkami, a także kilka przymiotników i przyimków.",
    "Głos można odsłuchiwać wielokrotnie, klikając tekst; warto zachęcać ucznia, aby ćwiczył "
    "wypowiadanie zdań na głos.",
    "Po wysłuchaniu wszystkich zdań następuje ćwiczenie w dopasowywaniu, które utrwala poznane "
    "struktury językowe.",
    nullptr};
const char* const kPage3[] = {
    "Gdy uczeń zna już większość słów z obrazka, może sprawdzić się w Quizie.",
    "Pada polecenie „Find the .....” (Znajdź .....) i trzeba kliknąć właściwy przedmiot. "
    "Uczeń ma trzy próby; potem program wskazuje właściwą odpowiedź i zadaje następne pytanie.",
    "Za dobrą odpowiedź w pierwszej próbie uczeń dostaje trzy punkty, w drugiej dwa, "
    "w trzeciej jeden. Po dziesięciu pytaniach otrzymuje wynik w skali od 0 do 30 punktów.",
    "Przy każdym podejściu do quizu pytania są inne, dopóki nie zostaną wykorzystane wszystkie "
    "słowa.",
    nullptr};
const char* const kPage4[] = {
    "Tutaj uwaga ucznia zostaje skierowana na osobę lub przedmiot na obrazku. Pada pytanie "
    "„What's this?” (Co to jest?) lub „Who's this?” (Kto to jest?), a uczeń musi odpowiedzieć, "
    "poprawnie wpisując słowo (lub słowa).",
    "Można poprosić o pomoc, ale podpowiedź obejmuje najwyżej połowę brakującego słowa, "
    "a w każdej grze można skorzystać łącznie z 20 podpowiedzi.",
    "Tak jak w Quizie, za każde pytanie można zdobyć trzy punkty, a po dziesięciu pytaniach "
    "uczeń otrzymuje wynik w skali od 0 do 30 punktów.",
    "Przy każdym podejściu do ćwiczenia pytania są inne, dopóki nie zostaną wykorzystane "
    "wszystkie słowa.",
    nullptr};
// The fourth and fifth literals of the last paragraph join without a comma, so the sentence about
// closing the program follows in the same paragraph.
const char* const kPage6[] = {
    "Komputer zapamiętuje odwiedzone strony, wybrane na nich ćwiczenia oraz wyniki uzyskane "
    "w Quizie, w Pisaniu (Writing) i w Teście.",
    "Na koniec każdej sesji można wydrukować raport z postępów.",
    "Aby to zrobić, wystarczy, że uczeń kliknie „Print Report” na stronie menu i wpisze swoje "
    "imię. "
    "Jeśli uczeń spróbuje zamknąć program bez wydrukowania raportu, pojawi się okienko "
    "z przypomnieniem.",
    nullptr};
// The flag panel covers the lower part of this page, so its text is kept short.
const char* const kPage7[] = {
    "Aby zobaczyć te wskazówki w innym języku i otrzymywać tłumaczenie po wskazaniu przycisku "
    "lub tytułu tematu, wybierz jeden z języków poniżej.",
    nullptr};

// Page 5 and numbers outside 0 to 7 give nullptr, which text() turns into an empty string and
// render() into a null image. A new page array has no effect until it has a case here.
const char* const* paragraphsOf(int page) {
    switch (page) {
        case 0:
            return kPage0;
        case 1:
            return kPage1;
        case 2:
            return kPage2;
        case 3:
            return kPage3;
        case 4:
            return kPage4;
        case 6:
            return kPage6;
        case 7:
            return kPage7;
        default:
            return nullptr;
    }
}

// The help window's text font: "Verdana" 11.25 points, at 96 dots per inch.
constexpr int kTextPixels = 15;
// The picture box stands 60 twips above the text label; the text keeps the label's place.
const int kTextTop = toPixels(540 - 480);

// The largest pixel size from `pixels` down at which `text` fits `box` with `flags`.
QFont fitted(QFont font, int pixels, const QRect& box, int flags, const QString& text) {
    // Sizes are tried one pixel at a time down to 7. If even 7 is too large, the loop ends with
    // pixels at 6 and that size is used unmeasured, so a very long text can still overrun its box.
    // With a start of 15 and a text that first fits at 13, the sizes 15, 14 and 13 are measured.
    // The width is tested as well because word wrap cannot break a single word that is wider than
    // the box.
    for (; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        const QRect need = QFontMetrics(font).boundingRect(box, flags, text);
        if (need.width() <= box.width() && need.height() <= box.height()) break;
    }
    // Needed when the loop ran out, as the font then still has the last size that failed; after a
    // break it sets the same size again.
    font.setPixelSize(pixels);
    return font;
}

QImage whiteImage(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it must be filled before text is drawn on it.
    img.fill(Qt::white);
    return img;
}

}  // namespace

// 433 by 257 pixels, at 15 twips to the pixel.
QSize PolishHelpPages::pageSize() {
    return {toPixels(6495), toPixels(3855)};
}
QSize PolishHelpPages::languageTitleSize() {
    return {toPixels(855), toPixels(345)};
}

QString PolishHelpPages::text(int page) {
    const char* const* paras = paragraphsOf(page);
    if (!paras) return {};
    QString text;
    for (; *paras; ++paras) {
        // The separator goes before every paragraph but the first, so the text neither begins nor
        // ends with blank lines; a page of one paragraph gets none.
        if (!text.isEmpty()) text += QStringLiteral("\n\n");
        text += QString::fromUtf8(*paras);
    }
    return text;
}

QImage PolishHelpPages::render(int page) {
    const QString t = text(page);
    if (t.isEmpty()) return {};
    QImage img = whiteImage(pageSize());
    // The text starts 4 pixels down, which leaves a box of 433 by 253 pixels.
    const QRect box(0, kTextTop, img.width(), img.height() - kTextTop);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // The box and flags must be the same for measuring and drawing; otherwise the lines would wrap
    // differently from what was measured and the chosen size might not fit.
    p.setFont(fitted(QFont(QStringLiteral("Verdana")), kTextPixels, box, flags, t));
    p.setPen(Qt::black);
    p.drawText(box, flags, t);
    return img;
}

QImage PolishHelpPages::languageTitle() {
    QImage img = whiteImage(languageTitleSize());
    const QString t = QStringLiteral("Język");
    QFont f(QStringLiteral("Verdana"));
    f.setBold(true);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    // The title label stands at 120, 120; this box at 90, 90.
    const QRect box(toPixels(30), 0, img.width() - toPixels(30), img.height());
    QPainter p(&img);
    p.setFont(fitted(f, kTextPixels, box, flags, t));
    p.setPen(Qt::black);
    p.drawText(box, flags, t);
    return img;
}

}  // namespace tam
