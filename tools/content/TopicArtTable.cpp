/*
 * Finds a page's art by name and checks that the art table, the program's topics and the shape
 * names agree. The lookups for scenes, sentence pictures and shapes call the table's functions on
 * first use and keep the results in a constant map, so the pointers they return stay valid while
 * the program runs. artProblems() builds on these lookups and gathers a message for each mismatch
 * instead of stopping at the first.
 */
#include <map>

#include "content/TopicArt.h"
#include "topics/TopicRegistry.h"

namespace tam::content {

const TopicArt* topicArtFor(const QString& pageName) {
    for (const TopicArt& t : topicArtTable())
        if (t.pageName == pageName) return &t;
    return nullptr;
}

const SceneArt* sceneArtFor(const QString& pageName) {
    // Filled once, by the first call, even when several threads ask. Should two entries bear one
    // page name, emplace keeps the first, the one topicArtFor() finds too.
    static const std::map<QString, SceneArt> scenes = [] {
        std::map<QString, SceneArt> all;
        for (const TopicArt& t : topicArtTable())
            if (t.scene) all.emplace(t.pageName, t.scene());
        return all;
    }();
    auto it = scenes.find(pageName);
    return it == scenes.end() ? nullptr : &it->second;
}

const TopicSentenceArt* sentenceArtFor(const QString& folder) {
    // Pages of one folder share an entry, given by the first of them that has sentence pictures.
    // An entry whose page is no topic has no definition to take a folder from and is left out.
    static const std::map<QString, TopicSentenceArt> art = [] {
        std::map<QString, TopicSentenceArt> all;
        for (const TopicArt& t : topicArtTable()) {
            const TopicEntry* page = findTopic(t.pageName);
            if (t.sentences && page) all.emplace(page->definition().Folder, t.sentences());
        }
        return all;
    }();
    auto it = art.find(folder);
    return it == art.end() ? nullptr : &it->second;
}

const ShapeTable* shapesFor(const QString& pageName) {
    static const std::map<QString, ShapeTable> shapes = [] {
        std::map<QString, ShapeTable> all;
        for (const TopicArt& t : topicArtTable())
            if (t.shapes) all.emplace(t.pageName, t.shapes());
        return all;
    }();
    auto it = shapes.find(pageName);
    return it == shapes.end() ? nullptr : &it->second;
}

namespace {

// Adds an unknown name once, however many items ask for it. An empty name asks for no shape and
// passes.
void checkShape(const ItemArt& a, const ShapeTable* own, QStringList& unknown) {
    if (a.shape.isEmpty() || (own && own->count(a.shape)) || isKitShape(a.shape)) return;
    if (!unknown.contains(a.shape)) unknown << a.shape;
}

}  // namespace

QStringList unknownShapes(const SceneArt& art, const ShapeTable* own) {
    QStringList unknown;
    for (const auto* table : {&art.items, &art.aliases, &art.withoutChristian, &art.americanItems})
        for (const auto& [spot, a] : *table) checkShape(a, own, unknown);
    for (const auto& [place, a] : art.decor) checkShape(a, own, unknown);
    return unknown;
}

QStringList unknownShapes(const TopicSentenceArt& art, const ShapeTable* own) {
    QStringList unknown;
    auto check = [&unknown, own](const SentenceArt& s) {
        // "writing" is the sentence painter's own: lines of handwriting taken from the glyph.
        for (const SentenceThing& t : s.things)
            if (t.art.shape != QLatin1String("writing")) checkShape(t.art, own, unknown);
    };
    for (const SentenceArt& s : art.pictures) check(s);
    for (const auto& [n, s] : art.variants) check(s);
    return unknown;
}

QStringList artProblems() {
    QStringList problems;
    for (const QString& twice : kitShapesNamedTwice())
        problems << QStringLiteral("the shape %1 is named twice").arg(twice);
    // This loop looks for topics without art, the next for art without a topic.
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
        const ShapeTable* own = shapesFor(t.pageName);
        QStringList unknown;
        if (const SceneArt* scene = sceneArtFor(t.pageName)) unknown << unknownShapes(*scene, own);
        // Asked of the entry itself: sentenceArtFor() goes by folder and would also give a page
        // the pictures of its neighbour, to be checked against the wrong shape table.
        if (t.sentences) unknown << unknownShapes(t.sentences(), own);
        for (const QString& name : unknown)
            problems << QStringLiteral("%1 draws the unknown shape \"%2\"").arg(t.pageName, name);
        // A page's shape of a name the kit also gives would hide the kit's painter.
        if (own)
            for (const auto& [name, painter] : *own)
                if (isKitShape(name))
                    problems << QStringLiteral("the shape %1 is named twice (again in %2)")
                                    .arg(name, t.pageName);
    }
    return problems;
}

}  // namespace tam::content
