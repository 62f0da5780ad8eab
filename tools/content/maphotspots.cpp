// Derives a map page's hot spots and arrows from the map outlines and writes them as the
// source its record holds: tamberlin_maphotspots <Page> > src/topics/<folder>/<Page>Map.cpp
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

#include "content/MapTables.h"
#include "content/TopicArt.h"

// Prints the C++ source of one map page's table to standard output, taking the scene from mapOf
// and the text from mapTableSource. Messages go to standard error, so redirected output holds
// nothing but source. Status 2 means a missing or unknown page, 1 a map that did not load.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QStringList mapPages;
    // Gathered before the argument check because the usage line lists these names as the choices.
    for (const tam::content::TopicArt& art : tam::content::topicArtTable())
        if (art.map) mapPages << art.pageName;
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tamberlin_maphotspots %s\n", qPrintable(mapPages.join('|')));
        return 2;
    }
    const QString page = args[1];
    const tam::content::MapScene* map = tam::content::mapOf(page);
    if (!map) {
        std::fprintf(stderr, "%s is no map page\n", qPrintable(page));
        return 2;
    }
    // A known page can still have outlines that failed to load; stopping here keeps a table from
    // being written from them.
    if (!map->loaded()) {
        std::fprintf(stderr, "%s\n", qPrintable(map->error()));
        return 1;
    }
    const QString topic = page.toLower();
    const QString header =
        QStringLiteral("topics/%1/%2Map.h").arg(tam::content::topicArtFor(page)->folder, page);
    std::fputs(qPrintable(tam::content::mapTableSource(*map, topic, header)), stdout);
    return 0;
}
