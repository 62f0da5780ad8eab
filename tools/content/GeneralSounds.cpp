#include "content/Contributors.h"

namespace tam::content {

void addGeneralSounds(Catalogue& catalogue) {
    // "Blank.wav" cuts whatever plays by playing nothing for a moment.
    catalogue.addTones(QStringLiteral("Blank.wav"),
                       ToneSequence{{ToneTrack{Timbre::Sine, {{0, 50, 0}}}}});
}

}  // namespace tam::content
