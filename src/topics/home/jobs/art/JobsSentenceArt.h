#pragma once

#include "content/SentenceArt.h"

namespace tam::content::jobs {

// A sentence picture of a jobs page: the worker on the left, on a wall above a floor, and
// what the sentence says of the job beside.
SentenceArt jobPicture(const char* worker, std::vector<SentenceThing> beside, QColor wall,
                       QColor floor = QColor(185, 165, 135));

// A picture glyph at a place of a sentence picture (twips).
SentenceThing glyphThing(int left, int top, int width, int height, const char* utf8);

}  // namespace tam::content::jobs
