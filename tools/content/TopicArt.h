#pragma once

#include <QString>
#include <vector>

#include "content/Catalogue.h"
#include "content/SceneArt.h"
#include "content/SentenceArt.h"
#include "content/WorldMaps.h"
#include "content/kit/ShapeKit.h"

namespace tam::content {

// What the generator draws and records for one topic page, beside the recordings every page
// has (its words, prompts and answer words), all from the page's own folder.
struct TopicArt {
    QString pageName;
    SceneArt (*scene)() = nullptr;  // null: the page shows no scene picture
    // Null: the page has no sentence pictures, or shares them with the other page of its folder.
    TopicSentenceArt (*sentences)() = nullptr;
    // The page's recordings and pictures beyond the usual ones (lead sounds, second
    // recordings, mixes, marker pictures).
    void (*content)(Catalogue&) = nullptr;
    // The shapes only this page (and the other page of its folder) draws; the painters try
    // them before the kit.
    ShapeTable (*shapes)() = nullptr;
    // What the page's prompt recordings say, where it is not "Find " + the word + ".".
    QString (*spokenPrompt)(const TopicDefinition& d, int item, bool american) = nullptr;
    // The atlas map the page is drawn from; null: the page is no map.
    const MapScene& (*map)() = nullptr;
    // The page's folder under src/topics ("education/europe").
    QString folder;
};

// Every topic page's art: one entry per page, made by the build from src/topics/topics.txt.
const std::vector<TopicArt>& topicArtTable();
const TopicArt* topicArtFor(const QString& pageName);

// The scene art of a page, by page name; null when the page draws no scene.
const SceneArt* sceneArtFor(const QString& pageName);
// The sentence pictures of a topic, by its Folder; null when the topic has none.
const TopicSentenceArt* sentenceArtFor(const QString& folder);
// The shapes of a page's own table, by page name; null when the page has none.
const ShapeTable* shapesFor(const QString& pageName);

// What is wrong with the art table: a page of the program without art, art for no page, a
// shape name neither the kit nor the page knows, a page's shape that the kit also names.
// Empty when all is well.
QStringList artProblems();
// The shape names one scene or set of sentence pictures asks for that neither the page's own
// table `own` (when given) nor the kit can draw.
QStringList unknownShapes(const SceneArt& art, const ShapeTable* own = nullptr);
QStringList unknownShapes(const TopicSentenceArt& art, const ShapeTable* own = nullptr);

}  // namespace tam::content
