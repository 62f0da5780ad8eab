#pragma once

#include <QStringList>
#include <functional>

#include "content/SceneArt.h"
#include "content/SceneChecks.h"

namespace tam::content {

// What the page tools for whoever draws a page (tamberlin_sceneview, tamberlin_cropsheet) share:
// an offscreen application with the program's fonts, and the page named first on the command
// line with its scene art, in the case that "us" and "nochristian" among the arguments ask for.
// `run` gets all the arguments; the result is the process's exit code (2 for too few arguments,
// printing `usage`; 1 for a page without a scene).
int runPageTool(int argc, char** argv, int minArgs, const char* usage,
                const std::function<int(const QStringList& args, const TopicDefinition& d,
                                        const SceneArt& art, const SceneCase& c)>& run);

}  // namespace tam::content
