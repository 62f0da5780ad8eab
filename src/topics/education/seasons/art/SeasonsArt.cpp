#include "content/TopicArt.h"
#include "topics/education/seasons/Seasons.h"

namespace tam::content {

namespace {

ItemArt picture(const char* glyphs, QColor ground) {
    return ItemArt{QString::fromUtf8(glyphs), QStringLiteral("box"), ground};
}
// A card under a captioned hot spot showing the number, initial or date that the page writes
// on it, in the page's own lettering, so the picture alone says which one it is.
ItemArt card(int item, QColor c) {
    const HotSpotCaption& caption = seasonsDefinition().HotSpotCaptions.at(item);
    const QString spec = QStringLiteral("caption:%1:%2:%3:%4")
                             .arg(caption.font)
                             .arg(caption.size)
                             .arg(caption.colour.name(), caption.text);
    return ItemArt{QString(), spec, c};
}

}  // namespace

// Four pictures of the seasons in a row, and a row of cards for each of the months (1 to 12),
// the days (their initials) and the dates (1st to 10th).
SceneArt seasonsArt() {
    using namespace seasons;
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 2950, QColor(215, 235, 250)},     // behind the seasons
        {0, 2950, 13935, 7049, QColor(245, 240, 225)},  // behind the rows of captions
    };
    a.items = {
        {Spring, picture("🌷🐣", QColor(190, 235, 170))},
        {Summer, picture("☀\uFE0F🏖\uFE0F", QColor(255, 230, 120))},
        {Autumn, picture("🍂🍁", QColor(240, 180, 110))},
        {Winter, picture("⛄❄\uFE0F", QColor(225, 240, 255))},
    };
    for (int i = January; i <= December; ++i) a.items[i] = card(i, QColor(210, 225, 250));
    for (int i = Monday; i <= Sunday; ++i) a.items[i] = card(i, QColor(210, 240, 210));
    for (int i = First; i <= Tenth; ++i) a.items[i] = card(i, QColor(250, 215, 215));
    return a;
}

}  // namespace tam::content
