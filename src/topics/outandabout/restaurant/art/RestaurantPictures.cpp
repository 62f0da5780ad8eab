#include <QPainter>

#include "content/Contributors.h"
#include "content/TopicArt.h"
#include "engine/FileNames.h"
#include "platform/twips.h"
#include "topics/outandabout/restaurant/Restaurant.h"

namespace tam::content {

// The Restaurant's writing scene, the dish frame standing in its middle (RestaurantArt.cpp).
SceneArt restaurantWritingArt(bool american);
SceneArt restaurantArt();

namespace {

using namespace restaurant;

// The menu card's sheet: cream paper with a red double line round it.
QImage paintCardSheet() {
    QImage img(toPixels(13935), toPixels(9999), QImage::Format_RGB32);
    img.fill(QColor(255, 252, 240));
    QPainter p(&img);
    p.setPen(QPen(QColor(200, 40, 40), 3));
    p.drawRect(img.rect().adjusted(12, 12, -13, -13));
    p.setPen(QPen(QColor(200, 40, 40), 1));
    p.drawRect(img.rect().adjusted(20, 20, -21, -21));
    return img;
}

// Things that stand by themselves; everything else is served on a plate.
bool standsAlone(int item) {
    switch (item) {
        case Yogurt:
        case Beer:
        case Wine:
        case MineralWater:
        case Champagne:
        case Milk:
        case CocaCola:
        case Jam:
        case Lemonade:
        case Crisps:
        case OrangeJuice:
        case Honey:
            return true;
        default:
            return false;
    }
}

// A dish picture: the thing on a tablecloth, filling the frame's picture box.
QImage paintDish(const ItemArt& art, bool onPlate) {
    const ShapeTable* own = shapesFor(restaurantDefinition().PageName);
    const int side = toPixels(2655);
    QImage img(side, side, QImage::Format_RGB32);
    img.fill(QColor(250, 244, 228));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.fillRect(QRectF(0, side * 0.62, side, side * 0.38), QColor(200, 225, 240));
    const QRectF place(side * 0.12, side * 0.12, side * 0.76, side * 0.76);
    if (onPlate) {
        paintItem(p, QRectF(side * 0.04, side * 0.45, side * 0.92, side * 0.45),
                  ItemArt{QString(), QStringLiteral("plate"), QColor()}, own);
        paintItem(p, place.adjusted(0, 0, 0, -side * 0.1), art, own);
    } else {
        paintItem(p, place, art, own);
    }
    return img;
}

}  // namespace

void addRestaurantPictures(Catalogue& c) {
    c.addPicture(restaurantCardSheet(), [] { return paintCardSheet(); });

    const TopicDefinition* d = &restaurantDefinition();
    for (bool us : {false, true}) {
        const SceneArt art = restaurantWritingArt(us);
        c.addPicture(restaurantWritingScene(us), [d, art] { return paintScene(*d, art); });
    }

    const SceneArt scene = restaurantArt();
    for (int item = 0; item < d->ItemCount; ++item) {
        const ItemArt art = scene.items.at(item);
        const bool plate = !standsAlone(item);
        c.addPicture(restaurantItemPicture(item, false),
                     [art, plate] { return paintDish(art, plate); });
        const QString american = restaurantItemPicture(item, true);
        if (american == restaurantItemPicture(item, false)) continue;
        const ItemArt us = scene.americanItems.count(item) ? scene.americanItems.at(item) : art;
        c.addPicture(american, [us, plate] { return paintDish(us, plate); });
    }

    // The boiled and the fried egg, each named when it was clicked for the other.
    const QString boiled = names::WordSound(*d, BoiledEgg), fried = names::WordSound(*d, FriedEgg);
    c.addSpeech(names::WithSuffix(boiled, QStringLiteral("a")),
                QStringLiteral("That's a boiled egg, not a fried egg."));
    c.addSpeech(names::WithSuffix(fried, QStringLiteral("a")),
                QStringLiteral("That's a fried egg, not a boiled egg."));
}

}  // namespace tam::content
