#include "content/SentenceArt.h"
#include "topics/home/art/HeldProps.h"

namespace tam::content {

namespace {

const QColor kWall(235, 240, 225);
const QColor kTiles(170, 205, 225);
const QColor kFloor(175, 165, 150);
const QColor kWhite(245, 245, 248);

std::vector<FieldArt> bathroomWall() {
    return {{0, 0, 4110, 2300, kWall}, {0, 2300, 4110, 670, kFloor}};
}

const char* const kGirl = "person:girl:stand:top=#e070a0:bottom=#f2b6cf:hair=#8a5a2a";

// The girl before the mirror, holding what she uses at her head in her right hand (the
// viewer's right, on the mirror's side).
const QRect kGirlPlace(500, 150, 1500, 2750);

SentenceArt atTheMirror(QPointF hand, QSize size, QPointF grip, ItemArt held) {
    const HeldProp h{kGirlPlace, hand};
    SentenceArt a;
    a.fields = bathroomWall();
    a.things = {{QRect(2300, 200, 1500, 1500), shape("mirror", QColor(215, 230, 240))},
                reachingPerson(kGirl, h), heldThing(h, size, grip, std::move(held))};
    return a;
}

}  // namespace

TopicSentenceArt bathroomSentenceArt() {
    TopicSentenceArt a;
    SentenceArt shower;
    shower.fields = {{0, 0, 4110, 2970, kTiles}};
    shower.things = {{QRect(1300, 100, 1700, 2700), shape("shower", QColor(90, 160, 230))},
                     {QRect(1250, 700, 1300, 2200),
                      shape("person:man:armsup:top=#f0c8a0:bottom=#2a4a8a:hair=#5a3a1a")}};
    // The man sits in the bath, his head and shoulders above its rim.
    SentenceArt bath;
    bath.fields = bathroomWall();
    bath.things = {{QRect(2950, 1050, 600, 330), shape("taps")},
                   {QRect(1500, 350, 1300, 2200),
                    shape("person:man:sit:top=#f0c8a0:bottom=#f0c8a0:hair=#5a3a1a")},
                   {QRect(450, 1350, 3200, 1450), shape("bath", kWhite)}};
    SentenceArt toilet;
    toilet.fields = bathroomWall();
    toilet.things = {{QRect(1700, 700, 1100, 900), shape("cistern", kWhite)},
                     {QRect(1550, 1500, 1400, 1300), shape("toilet bowl", kWhite)},
                     {QRect(1450, 300, 1600, 2300),
                      shape("person:man:sit:top=#3a6fc4:bottom=#9fc3e8:hair=#5a3a1a")},
                     {QRect(3150, 1300, 700, 700), glyph("🧻")}};
    a.pictures = {
        // She's combing her hair: the comb's teeth in the hair on top of her head, held
        // by its end.
        atTheMirror(QPointF(1600, 250), QSize(560, 170), QPointF(0.92, 0.3),
                    shape("comb", QColor(60, 60, 70))),
        // She's brushing her hair: the bristles against the side of her hair, held by the
        // handle.
        atTheMirror(QPointF(1800, 260), QSize(620, 320), QPointF(0.9, 0.52),
                    shape("hairbrush", QColor(150, 90, 50))),
        // She's brushing her teeth: the brush's head at her mouth, its handle in her hand.
        atTheMirror(QPointF(1640, 560), QSize(600, 200), QPointF(0.8, 0.65),
                    shape("toothbrush", QColor(240, 120, 40))),
        // He's having a bath.
        bath,
        // He's having a shower.
        shower,
        // He's sitting on the toilet.
        toilet,
    };
    return a;
}

}  // namespace tam::content
