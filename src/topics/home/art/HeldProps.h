#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include "content/SentenceArt.h"

namespace tam::content {

// A person of a sentence picture who holds a thing in one hand: the person's spec reaches the
// hand to a point, and the thing is placed so that its grip lies in that hand.
struct HeldProp {
    QRect figure;       // where the person stands, in twips
    QPointF hand;       // where the hand reaches, in twips
    bool leftHand = false;  // as seen by the viewer
};

// The person spec with the hand's reach added ("rhand=x,y" or "lhand=x,y", shares of the
// figure's rectangle).
inline QString reachingSpec(const QString& spec, const HeldProp& h) {
    const qreal x = (h.hand.x() - h.figure.left()) / h.figure.width();
    const qreal y = (h.hand.y() - h.figure.top()) / h.figure.height();
    return spec + QLatin1String(h.leftHand ? ":lhand=" : ":rhand=") +
           QString::number(x, 'f', 4) + QLatin1Char(',') + QString::number(y, 'f', 4);
}

inline QString reachingSpec(const char* spec, const HeldProp& h) {
    return reachingSpec(QString::fromLatin1(spec), h);
}

inline SentenceThing reachingPerson(const char* spec, const HeldProp& h) {
    return {h.figure, ItemArt{QString(), reachingSpec(spec, h), QColor()}};
}

// A person holding a thing in each hand.
inline SentenceThing reachingPerson(const char* spec, const HeldProp& a, const HeldProp& b) {
    return {a.figure, ItemArt{QString(), reachingSpec(reachingSpec(spec, a), b), QColor()}};
}

// The thing of `size` whose grip (shares of its own rectangle) lies in the hand.
inline SentenceThing heldThing(const HeldProp& h, QSize size, QPointF grip, ItemArt art) {
    const QPoint topLeft(qRound(h.hand.x() - grip.x() * size.width()),
                         qRound(h.hand.y() - grip.y() * size.height()));
    return {QRect(topLeft, size), std::move(art)};
}

}  // namespace tam::content
