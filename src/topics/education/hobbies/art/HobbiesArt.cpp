#include "content/TopicArt.h"

namespace tam::content {

SceneArt hobbiesArt() {
    static const char* const kScenes[25] = {
        "hobby reading",  "hobby cinema",         "hobby gardening",  "hobby singing",
        "hobby pool",     "hobby computer games", "hobby television", "hobby walking",
        "hobby shopping", "hobby stamps",         "hobby listening",  "hobby playing music",
        "hobby painting", "hobby parties",        "hobby dancing",    "hobby cards",
        "hobby knitting", "hobby fishing",        "hobby letters",    "hobby photography",
        "hobby visiting", "hobby travelling",     "hobby cooking",    "hobby theatre",
        "hobby sewing",
    };
    SceneArt a;
    a.fields = {{0, 0, 13935, 9999, QColor(175, 180, 195)}};
    for (int i = 0; i < 25; ++i) a.items[i] = shape(kScenes[i]);
    return a;
}

}  // namespace tam::content
