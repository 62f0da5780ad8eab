#include "content/SentenceArt.h"

namespace tam::content {

namespace {

const QColor kWall(235, 228, 205);
const QColor kDesk(190, 150, 100);

// A lesson: the classroom wall, a desk in front, and what the lesson is about on it.
SentenceArt lesson(const char* things, QColor wall = kWall) {
    SentenceArt a;
    a.fields = {{0, 0, 4110, 2100, wall}, {0, 2100, 4110, 870, kDesk}};
    a.things = {{QRect(200, 300, 3710, 2400), glyph(things)}};
    return a;
}

// A sum worked on the board beside an abacus.
SentenceArt calculations() {
    SentenceArt a;
    a.fields = {{0, 0, 4110, 2100, kWall}, {0, 2100, 4110, 870, kDesk}};
    a.things = {
        {QRect(200, 250, 2500, 1650), shape("box", QColor(40, 90, 60))},
        {QRect(300, 350, 2300, 1450), shape("text:6+7=13", QColor(250, 250, 250))},
        {QRect(2850, 900, 1100, 1700), glyph("🧮")},
    };
    return a;
}

// Acting: a stage between its curtains with an actor and the theatre's masks on it.
SentenceArt drama() {
    SentenceArt a;
    a.fields = {{0, 0, 4110, 2100, QColor(120, 30, 40)}, {0, 2100, 4110, 870, kDesk}};
    a.things = {{QRect(400, 150, 3310, 2650), shape("theatre stage")}};
    return a;
}

}  // namespace

TopicSentenceArt subjectsSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        lesson("🌻🐸🔬"),                         // plants and animals
        lesson("🧑‍🎨🎨🖌️"),         // drawing and painting
        lesson("🏰📜⏳", QColor(225, 215, 190)),  // past times: a castle, an old scroll, time
        lesson("📖✏️📝"),                          // reading and writing
        lesson("🌍🗺️🧭", QColor(210, 228, 245)),   // the world
        drama(),                                  // acting on a stage
        calculations(),
        lesson("🧪⚗️🔥"),  // experiments
    };
    // American: the country's own past, the pioneers and their horses.
    a.variants = {{2, lesson("🤠🐎📜", QColor(225, 215, 190))}};
    return a;
}

}  // namespace tam::content
