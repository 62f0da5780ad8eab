/*
 * Builds the common layout of a jobs sentence picture in twips.
 */
#include "topics/home/jobs/art/JobsSentenceArt.h"

namespace tam::content::jobs {

SentenceArt jobPicture(const char* worker, std::vector<SentenceThing> beside, QColor wall,
                       QColor floor) {
    SentenceArt s;
    s.fields = {{0, 0, 4110, 2300, wall}, {0, 2300, 4110, 670, floor}};
    // The worker goes in first, so callers can reach it as things[0], as jobs1SentenceArt does for
    // the farmer. Its lower edge, 2850, lies on the floor.
    s.things.push_back({QRect(150, 200, 1500, 2650), shape(worker)});
    for (SentenceThing& t : beside) s.things.push_back(t);
    return s;
}

SentenceThing glyphThing(int left, int top, int width, int height, const char* utf8) {
    return {QRect(left, top, width, height), glyph(utf8)};
}

}  // namespace tam::content::jobs
