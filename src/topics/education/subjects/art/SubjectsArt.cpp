#include "content/TopicArt.h"
#include "topics/education/subjects/Subjects.h"

namespace tam::content {

namespace {

// A subject's picture: its things on a card of the subject's colour.
ItemArt card(const char* glyphs, QColor ground) {
    return ItemArt{QString::fromUtf8(glyphs), QStringLiteral("box"), ground};
}

const QColor kLanguage(235, 235, 250);
const QColor kScience(215, 240, 215);
const QColor kNumbers(250, 240, 200);
const QColor kArts(250, 220, 235);
const QColor kWorld(210, 230, 250);
const QColor kSkills(240, 225, 205);

}  // namespace

// Nineteen cards pinned on the classroom wall, each showing what its subject is about; the
// languages by their flags, never a written name.
SceneArt subjectsArt() {
    using namespace subjects;
    SceneArt a;
    a.fields = {{0, 0, 13935, 8600, QColor(200, 215, 185)},
                {0, 8600, 13935, 1399, QColor(170, 150, 120)}};
    a.items = {
        {English, card("🇬🇧📖", kLanguage)},
        {Biology, card("🌿🔬", kScience)},
        {Maths, card("➗📐", kNumbers)},
        {Music, card("🎵🎹", kArts)},
        {ReligiousEducation, card("⛪🕌🕍", kWorld)},
        {Geography, card("🌍🗺️", kWorld)},
        {PhysicalEducation, card("⚽🏃", kSkills)},
        {Computing, card("💻🖱️", kNumbers)},
        {History, card("🏰📜", kWorld)},
        {HomeEconomics, card("🍳🧵", kSkills)},
        {German, card("🇩🇪", kLanguage)},
        {Physics, card("🧲💡", kScience)},
        {TechnicalEducation, card("🛠️🔩", kSkills)},
        {Drama, card("🎭", kArts)},
        {French, card("🇫🇷", kLanguage)},
        {Art, card("🎨🖌️", kArts)},
        {Spanish, card("🇪🇸", kLanguage)},
        {BusinessStudies, card("💼📈", kNumbers)},
        {Chemistry, card("🧪⚗️", kScience)},
    };
    return a;
}

}  // namespace tam::content
