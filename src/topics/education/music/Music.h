#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

namespace music {

// The page's items, by number.
enum Item : int {
    Saxophone,
    Trombone,
    Piano,
    Trumpet,
    FrenchHorn,
    Flute,
    ElectricGuitar,
    SpanishGuitar,
    Harmonica,
    Violin,
    Viola,
    Cello,
    DoubleBass,
    Tuba,
    Accordion,
    Harp,
    Clarinet,
    Keyboard,
    Drum,
    Bagpipes,
    Recorder,
    Banjo,
    Tambourine,
    Bassoon,
};

// The further parts of the long instruments, each a hot spot of its own.
enum Spot : int {
    FluteLeft = 30,
    ElectricGuitarNeck,
    ElectricGuitarHead,
    SpanishGuitarNeck,
    ClarinetBell,
    FluteRight,
    RecorderFoot,
    BanjoNeck,
    BassoonCrook,
};

}  // namespace music

// Music: twenty-four instruments, their bare names asked with an article.
const TopicDefinition& musicDefinition();

}  // namespace tam
