#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <map>
#include <vector>

#include "content/SceneArt.h"

namespace tam::content {

// One thing of a sentence picture, in twips inside the picture.
struct SentenceThing {
    QRect place;
    ItemArt art;
};

// A sentence picture: flat fields (wall, worktop, floor) first, then the things it shows,
// never the sentence's words.
struct SentenceArt {
    std::vector<FieldArt> fields;
    std::vector<SentenceThing> things;
};

// The sentence pictures of one topic: by sentence, and the "a" pictures where the topic
// shows something else in American English or without Christian words (absent: as the base).
struct TopicSentenceArt {
    std::vector<SentenceArt> pictures;
    std::map<int, SentenceArt> variants;

    const SentenceArt* picture(int n, bool variant) const;
};


// The picture at the size of the sentences page's picture boxes (4110 x 2970 twips).
QImage paintSentencePicture(const SentenceArt& art, const ShapeTable* own = nullptr);

}  // namespace tam::content
