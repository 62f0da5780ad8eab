#include "content/TopicArt.h"
#include "topics/home/livingroom/LivingRoom.h"

namespace tam::content {

SceneArt livingRoomArt() {
    using namespace livingroom;
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 4275, QColor(240, 225, 190)},   // the wallpaper
        {0, 4275, 13935, 5724, QColor(160, 60, 60)},  // the carpet
    };
    a.grounds = {Wallpaper, Carpet};
    // The wallpaper's pattern over the whole wall, and the pouffe the boy sits on.
    a.decor = {{QRect(0, 0, 13935, 4275), shape("wallpaper", QColor(240, 225, 190))},
               {QRect(10450, 7800, 1200, 900), shape("pouffe", QColor(150, 95, 55))}};
    const QColor wood(170, 115, 65), fabric(90, 130, 80);
    const ItemArt cushion = shape("cushion", QColor(240, 190, 60));
    a.items = {
        {Sofa, shape("sofa", fabric)},
        {Door, shape("door", QColor(200, 150, 95))},
        {Cabinet, shape("tv cabinet", wood)},
        {Armchair, shape("armchair", QColor(70, 100, 160))},
        {CoffeeTable, shape("coffee table", wood)},
        {Boy, shape("person:boy:sit:top=#e05a3a:bottom=#30508a:hair=#4a2a10")},
        {Man, shape("person:man:sit:top=#5a8a4a:bottom=#4a4a5a:hair=#2a1a10")},
        {Girl, shape("person:girl:sit:top=#d060c0:bottom=#503070:hair=#c08040")},
        {Dog, glyph("🐕")},
        {Stereo, shape("stereo", QColor(60, 60, 70))},
        {DoorHandle, shape("door handle", QColor(220, 190, 80))},
        {Plant, glyph("🪴")},
        {Newspaper, shape("newspaper", QColor(245, 245, 240))},
        {Magazines, shape("magazines")},
        {Letters, glyph("✉\uFE0F✉\uFE0F")},
        {DogsLead, shape("dog lead", QColor(220, 40, 40))},
        {Toys, glyph("🚗🧸🚙")},
        {TelephoneTable, shape("telephone table", wood)},
        {Telephone, glyph("☎\uFE0F")},
        {Television, shape("television", QColor(40, 40, 45))},
        {Books, glyph("📚📚📚")},
        {RemoteControl, shape("remote control", QColor(30, 30, 35))},
        {Plugs, shape("plugs", QColor(245, 245, 245))},
        {Lamp, shape("lampshade", QColor(250, 215, 120))},
        {livingroom::Picture, shape("painting", QColor(190, 150, 60))},
        {livingroom::Clock, glyph("🕒")},
        {Photograph, shape("photo frame", QColor(200, 200, 210))},
        {Cat, glyph("🐈")},
        {Cushions, cushion},
    };
    a.aliases = {
        {SecondCushion, cushion},
        {CarpetCushionLeft, cushion},
        {CarpetCushionRight, cushion},
        {LampStand, shape("leg", QColor(120, 110, 100))},  // the lamp's stand
        {LampFoot, shape("lamp foot", QColor(90, 85, 80))},
    };
    // Things drawn whole over all their areas.
    a.frames = {
        {Sofa, QRect(3550, 3500, 4800, 2400)},         // the sofa and its arms
        {Armchair, QRect(10450, 3900, 1800, 2400)},    // the armchair and its front
        {CoffeeTable, QRect(5800, 6600, 2600, 1300)},  // the coffee table and its legs
        {Boy, QRect(10400, 6300, 1300, 2400)},         // the boy sitting on his pouffe
        {Man, QRect(4250, 2700, 1300, 4400)},          // the man on the sofa
        {Girl, QRect(10800, 2700, 1300, 3300)},        // the girl in the armchair
        {Newspaper, QRect(4000, 3900, 1700, 800)},     // the newspaper open in his hands
        {Television, QRect(12480, 3700, 1125, 1000)},  // the television on its stand
        {Books, QRect(12420, 3000, 1335, 585)},        // the books along the shelf
    };
    return a;
}

}  // namespace tam::content
