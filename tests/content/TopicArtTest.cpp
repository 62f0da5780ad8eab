#include <gtest/gtest.h>

#include "content/TopicArt.h"
#include "support/QtPrinters.h"
#include "topics/TopicRegistry.h"

using namespace tam;
using namespace tam::content;

// Every page of the program has its entry in the generator's art table and the other way
// round, and every shape the art names can be drawn; a problem names the page.
TEST(TopicArt, EveryPageHasItsArtAndDrawsOnlyKnownShapes) {
    EXPECT_EQ(artProblems(), QStringList());
    for (const TopicEntry* e : allTopics())
        EXPECT_NE(topicArtFor(e->definition().PageName), nullptr)
            << qPrintable(e->definition().PageName);
}

TEST(TopicArt, AnUnknownShapeNameIsFound) {
    SceneArt scene;
    scene.items[0] = shape("fridge");
    scene.items[1] = shape("no such thing");
    scene.decor.push_back({QRect(0, 0, 10, 10), shape("another unknown")});
    scene.aliases[40] = shape("sign:blue:left");
    scene.americanItems[2] = shape("person:woman:sit");
    EXPECT_EQ(unknownShapes(scene), QStringList({"no such thing", "another unknown"}));

    TopicSentenceArt sentences;
    sentences.pictures.push_back({{}, {{QRect(0, 0, 10, 10), shape("kettle")}}});
    sentences.variants[0] = {{}, {{QRect(0, 0, 10, 10), shape("kettel")}}};
    EXPECT_EQ(unknownShapes(sentences), QStringList({"kettel"}));
}

TEST(TopicArt, TheKitKnowsItsThemesAndThePagesOwnShapes) {
    for (const char* name : {"fridge", "bottle", "block of flats", "woman", "walrus", "barn",
                             "text:2+2", "person:boy:run:left", "sign:red:x"})
        EXPECT_TRUE(isKitShape(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(isKitShape(QStringLiteral("nothing:at all")));
}
