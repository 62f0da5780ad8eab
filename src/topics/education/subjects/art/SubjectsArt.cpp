#include "content/TopicArt.h"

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
    SceneArt a;
    a.fields = {{0, 0, 13935, 8600, QColor(200, 215, 185)},
                {0, 8600, 13935, 1399, QColor(170, 150, 120)}};
    a.items = {
        {0, card("🇬🇧📖", kLanguage)},         // English
        {1, card("🌿🔬", kScience)},           // biology
        {2, card("➗📐", kNumbers)},           // maths
        {3, card("🎵🎹", kArts)},              // music
        {4, card("⛪🕌🕍", kWorld)},    // religious education
        {5, card("🌍🗺️", kWorld)},    // geography
        {6, card("⚽🏃", kSkills)},            // physical education
        {7, card("💻🖱️", kNumbers)},  // computing
        {8, card("🏰📜", kWorld)},             // history
        {9, card("🍳🧵", kSkills)},      // home economics
        {10, card("🇩🇪", kLanguage)},         // German
        {11, card("🧲💡", kScience)},    // physics
        {12, card("🛠️🔩", kSkills)},  // technical education
        {13, card("🎭", kArts)},              // drama
        {14, card("🇫🇷", kLanguage)},         // French
        {15, card("🎨🖌️", kArts)},    // art
        {16, card("🇪🇸", kLanguage)},         // Spanish
        {17, card("💼📈", kNumbers)},          // business studies
        {18, card("🧪⚗️", kScience)},  // chemistry
    };
    return a;
}

}  // namespace tam::content
