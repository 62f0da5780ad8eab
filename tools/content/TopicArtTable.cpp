#include <map>

#include "content/TopicArt.h"
#include "topics/TopicRegistry.h"

namespace tam::content {

// Each topic folder's art functions, and below one entry per page.
SceneArt europeArt();
TopicSentenceArt europeSentenceArt();
ShapeTable europeShapes();
void addEuropeSounds(Catalogue&);
SceneArt worldArt();
TopicSentenceArt worldSentenceArt();
ShapeTable worldShapes();
void addWorldSounds(Catalogue&);
void addWorldSounds(Catalogue&);
SceneArt kitchenArt();
TopicSentenceArt kitchenSentenceArt();
ShapeTable kitchenShapes();
SceneArt bathroomArt();
TopicSentenceArt bathroomSentenceArt();
ShapeTable bathroomShapes();
SceneArt livingRoomArt();
TopicSentenceArt livingRoomSentenceArt();
ShapeTable livingRoomShapes();
SceneArt bedroomArt();
TopicSentenceArt bedroomSentenceArt();
ShapeTable bedroomShapes();
SceneArt diningRoomArt();
TopicSentenceArt diningRoomSentenceArt();
ShapeTable diningRoomShapes();
SceneArt familyArt();
TopicSentenceArt familySentenceArt();
void addFamilySounds(Catalogue&);
TopicSentenceArt alphabetSentenceArt();
void addAlphabetSounds(Catalogue&);
SceneArt classroomArt();
TopicSentenceArt classroomSentenceArt();
ShapeTable classroomShapes();
TopicSentenceArt numbersSentenceArt();
void addNumbersSounds(Catalogue&);
SceneArt seasonsArt();
TopicSentenceArt seasonsSentenceArt();
void addSeasonsSounds(Catalogue&);
ShapeTable seasonsShapes();
SceneArt farmArt();
TopicSentenceArt farmSentenceArt();
ShapeTable farmShapes();
SceneArt restaurantArt();
TopicSentenceArt restaurantSentenceArt();
void addRestaurantPictures(Catalogue&);
ShapeTable restaurantShapes();
SceneArt roadArt();
TopicSentenceArt roadSentenceArt();
void addRoadSounds(Catalogue&);
SceneArt townArt();
SceneArt townUsaArt();
TopicSentenceArt townSentenceArt();
void addTownPictures(Catalogue&);
ShapeTable townShapes();
SceneArt transportArt();
TopicSentenceArt transportSentenceArt();
ShapeTable transportShapes();
SceneArt zooArt();
TopicSentenceArt zooSentenceArt();
ShapeTable zooShapes();
SceneArt fruitAndVegArt();
TopicSentenceArt fruitAndVegSentenceArt();
ShapeTable fruitAndVegShapes();
SceneArt stationArt();
TopicSentenceArt stationSentenceArt();
ShapeTable stationShapes();
SceneArt directionsArt();
TopicSentenceArt directionsSentenceArt();
ShapeTable directionsShapes();
void addDirectionsSounds(Catalogue&);
QString directionsSpokenPrompt(const TopicDefinition&, int, bool);
SceneArt jobs1Art();
TopicSentenceArt jobs1SentenceArt();
ShapeTable jobs1Shapes();
SceneArt jobs2Art();
TopicSentenceArt jobs2SentenceArt();
ShapeTable jobs2Shapes();
SceneArt jobs3Art();
TopicSentenceArt jobs3SentenceArt();
ShapeTable jobs3Shapes();
SceneArt petsArt();
TopicSentenceArt petsSentenceArt();
ShapeTable petsShapes();
SceneArt houseArt();
TopicSentenceArt houseSentenceArt();
ShapeTable houseShapes();
SceneArt subjectsArt();
TopicSentenceArt subjectsSentenceArt();
SceneArt shapeArt();
TopicSentenceArt shapeSentenceArt();
void addShapeSounds(Catalogue&);
ShapeTable shapeShapes();
SceneArt timeArt();
TopicSentenceArt timeSentenceArt();
void addTimeSounds(Catalogue&);
ShapeTable timeShapes();
SceneArt bodyArt();
TopicSentenceArt bodySentenceArt();
ShapeTable bodyShapes();
SceneArt sportsArt();
TopicSentenceArt sportsSentenceArt();
ShapeTable sportsShapes();
void addSportsSounds(Catalogue&);
SceneArt hobbiesArt();
TopicSentenceArt hobbiesSentenceArt();
ShapeTable hobbiesShapes();
void addHobbiesSounds(Catalogue&);
SceneArt musicArt();
TopicSentenceArt musicSentenceArt();
ShapeTable musicShapes();
void addMusicSounds(Catalogue&);
SceneArt shopsArt();
TopicSentenceArt shopsSentenceArt();
void addShopsSounds(Catalogue&);
ShapeTable shopsShapes();
SceneArt clothesArt();
TopicSentenceArt clothesSentenceArt();
ShapeTable clothesShapes();
SceneArt depStoreArt();
TopicSentenceArt depStoreSentenceArt();
void addDepStoreSounds(Catalogue&);
ShapeTable depStoreShapes();

const std::vector<TopicArt>& topicArtTable() {
    static const std::vector<TopicArt> table = {
        {QStringLiteral("Kitchen"), &kitchenArt, &kitchenSentenceArt, nullptr, &kitchenShapes},
        {QStringLiteral("Bathroom"), &bathroomArt, &bathroomSentenceArt, nullptr, &bathroomShapes},
        {QStringLiteral("LivingRoom"), &livingRoomArt, &livingRoomSentenceArt, nullptr,
         &livingRoomShapes},
        {QStringLiteral("Bedroom"), &bedroomArt, &bedroomSentenceArt, nullptr, &bedroomShapes},
        {QStringLiteral("DiningRoom"), &diningRoomArt, &diningRoomSentenceArt, nullptr,
         &diningRoomShapes},
        {QStringLiteral("Europe"), &europeArt, &europeSentenceArt, &addEuropeSounds, &europeShapes},
        {QStringLiteral("World"), &worldArt, &worldSentenceArt, &addWorldSounds, &worldShapes},
        {QStringLiteral("Family"), &familyArt, &familySentenceArt, &addFamilySounds, nullptr},
        {QStringLiteral("Alphabet"), nullptr, &alphabetSentenceArt, &addAlphabetSounds, nullptr},
        {QStringLiteral("School"), &classroomArt, &classroomSentenceArt, nullptr, &classroomShapes},
        {QStringLiteral("Numbers"), nullptr, &numbersSentenceArt, &addNumbersSounds, nullptr},
        {QStringLiteral("Seasons"), &seasonsArt, &seasonsSentenceArt, &addSeasonsSounds,
         &seasonsShapes},
        {QStringLiteral("Farm"), &farmArt, &farmSentenceArt, nullptr, &farmShapes},
        {QStringLiteral("FoodAndDrink"), &restaurantArt, &restaurantSentenceArt,
         &addRestaurantPictures, &restaurantShapes},
        {QStringLiteral("Road"), &roadArt, &roadSentenceArt, &addRoadSounds, nullptr},
        {QStringLiteral("Town"), &townArt, &townSentenceArt, &addTownPictures, &townShapes},
        {QStringLiteral("Town_USA"), &townUsaArt, nullptr, nullptr, nullptr},
        {QStringLiteral("Transport"), &transportArt, &transportSentenceArt, nullptr,
         &transportShapes},
        {QStringLiteral("Zoo"), &zooArt, &zooSentenceArt, nullptr, &zooShapes},
        {QStringLiteral("FruitAndVeg"), &fruitAndVegArt, &fruitAndVegSentenceArt, nullptr,
         &fruitAndVegShapes},
        {QStringLiteral("Station"), &stationArt, &stationSentenceArt, nullptr, &stationShapes},
        {QStringLiteral("Going"), &directionsArt, &directionsSentenceArt, &addDirectionsSounds,
         &directionsShapes, &directionsSpokenPrompt},
        {QStringLiteral("Jobs1"), &jobs1Art, &jobs1SentenceArt, nullptr, &jobs1Shapes},
        {QStringLiteral("Jobs2"), &jobs2Art, &jobs2SentenceArt, nullptr, &jobs2Shapes},
        {QStringLiteral("Jobs3"), &jobs3Art, &jobs3SentenceArt, nullptr, &jobs3Shapes},
        {QStringLiteral("Pets"), &petsArt, &petsSentenceArt, nullptr, &petsShapes},
        {QStringLiteral("House"), &houseArt, &houseSentenceArt, nullptr, &houseShapes},
        {QStringLiteral("Subjects"), &subjectsArt, &subjectsSentenceArt, nullptr, nullptr},
        {QStringLiteral("Shape"), &shapeArt, &shapeSentenceArt, &addShapeSounds, &shapeShapes},
        {QStringLiteral("Time"), &timeArt, &timeSentenceArt, &addTimeSounds, &timeShapes},
        {QStringLiteral("Body"), &bodyArt, &bodySentenceArt, nullptr, &bodyShapes},
        {QStringLiteral("Sport"), &sportsArt, &sportsSentenceArt, &addSportsSounds, &sportsShapes},
        {QStringLiteral("Musical"), &musicArt, &musicSentenceArt, &addMusicSounds, &musicShapes},
        {QStringLiteral("Leisure"), &hobbiesArt, &hobbiesSentenceArt, &addHobbiesSounds,
         &hobbiesShapes},
        {QStringLiteral("Shops"), &shopsArt, &shopsSentenceArt, &addShopsSounds, &shopsShapes},
        {QStringLiteral("Clothes"), &clothesArt, &clothesSentenceArt, nullptr, &clothesShapes},
        {QStringLiteral("DepStore"), &depStoreArt, &depStoreSentenceArt, &addDepStoreSounds,
         &depStoreShapes},
    };
    return table;
}

const TopicArt* topicArtFor(const QString& pageName) {
    for (const TopicArt& t : topicArtTable())
        if (t.pageName == pageName) return &t;
    return nullptr;
}

const SceneArt* sceneArtFor(const QString& pageName) {
    static const std::map<QString, SceneArt> scenes = [] {
        std::map<QString, SceneArt> all;
        for (const TopicArt& t : topicArtTable())
            if (t.scene) all.emplace(t.pageName, t.scene());
        return all;
    }();
    auto it = scenes.find(pageName);
    return it == scenes.end() ? nullptr : &it->second;
}

namespace {

void checkShape(const ItemArt& a, QStringList& unknown) {
    if (!a.shape.isEmpty() && !isKitShape(a.shape) && !unknown.contains(a.shape))
        unknown << a.shape;
}

}  // namespace

QStringList unknownShapes(const SceneArt& art) {
    QStringList unknown;
    for (const auto* table : {&art.items, &art.aliases, &art.withoutChristian, &art.americanItems})
        for (const auto& [spot, a] : *table) checkShape(a, unknown);
    for (const auto& [place, a] : art.decor) checkShape(a, unknown);
    return unknown;
}

QStringList unknownShapes(const TopicSentenceArt& art) {
    QStringList unknown;
    auto check = [&unknown](const SentenceArt& s) {
        // "writing" is the sentence painter's own: lines of handwriting taken from the glyph.
        for (const SentenceThing& t : s.things)
            if (t.art.shape != QLatin1String("writing")) checkShape(t.art, unknown);
    };
    for (const SentenceArt& s : art.pictures) check(s);
    for (const auto& [n, s] : art.variants) check(s);
    return unknown;
}

QStringList artProblems() {
    QStringList problems;
    for (const QString& twice : kitShapesNamedTwice())
        problems << QStringLiteral("the shape %1 is named twice").arg(twice);
    for (const TopicEntry* e : allTopics()) {
        const QString page = e->definition().PageName;
        if (!topicArtFor(page))
            problems << QStringLiteral("the page %1 has no art entry").arg(page);
    }
    for (const TopicArt& t : topicArtTable()) {
        if (!findTopic(t.pageName)) {
            problems << QStringLiteral("art for %1, which the program has not got").arg(t.pageName);
            continue;
        }
        QStringList unknown;
        if (const SceneArt* scene = sceneArtFor(t.pageName)) unknown << unknownShapes(*scene);
        if (t.sentences) unknown << unknownShapes(t.sentences());
        for (const QString& name : unknown)
            problems << QStringLiteral("%1 draws the unknown shape \"%2\"").arg(t.pageName, name);
    }
    return problems;
}

}  // namespace tam::content
