/*
 * Starts a Qt application that needs no display, looks up the page named by the first argument and
 * passes its definition and scene art to the tool's own function.
 */
#include "content/PageTool.h"

#include <QGuiApplication>
#include <cstdio>

#include "content/TopicArt.h"
#include "platform/Fonts.h"
#include "topics/TopicRegistry.h"

namespace tam::content {

int runPageTool(int argc, char** argv, int minArgs, const char* usage,
                const std::function<int(const QStringList& args, const TopicDefinition& d,
                                        const SceneArt& art, const SceneCase& c)>& run) {
    // Must come before the application object, which reads it; a platform already set in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    installFontSubstitutions();
    const QStringList args = app.arguments();
    // The program's name counts as args[0], so minArgs must be at least 2 for args[1] to exist.
    if (args.size() < minArgs) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return 2;
    }
    const TopicEntry* e = findTopic(args[1]);
    const SceneArt* art = sceneArtFor(args[1]);
    if (!e || !art) {
        std::fprintf(stderr, "no scene for %s\n", qPrintable(args[1]));
        return 1;
    }
    return run(args, e->definition(), *art,
               SceneCase{args.contains("us"), !args.contains("nochristian")});
}

}  // namespace tam::content
