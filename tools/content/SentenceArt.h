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

// A "person:" figure standing (or sitting) in `place` whose hands hold things at the given
// points of the picture, in twips; a null point leaves that hand where the pose puts it. The
// left hand is the one on the viewer's left.
inline ItemArt personHolding(const QString& look, const QRect& place, QPoint left,
                             QPoint right = QPoint()) {
    QString spec = QStringLiteral("person:") + look;
    const auto share = [&place](const char* key, QPoint at) {
        return QStringLiteral(":%1=%2,%3")
            .arg(QLatin1String(key))
            .arg(double(at.x() - place.left()) / place.width(), 0, 'f', 3)
            .arg(double(at.y() - place.top()) / place.height(), 0, 'f', 3);
    };
    if (!left.isNull()) spec += share("lhand", left);
    if (!right.isNull()) spec += share("rhand", right);
    return ItemArt{QString(), spec, QColor()};
}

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
