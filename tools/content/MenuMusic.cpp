#include "content/Contributors.h"

namespace tam::content {

// The menu's tune. The menu plays it again every 15175 ms, so it must end before that:
// eight bars of 4/4 at 450 ms a beat make 14.4 s. C, F, G, C, Am, F, G, C.
void addMenuMusic(Catalogue& catalogue) {
    constexpr int beat = 450;
    const ToneTrack melody =
        ToneTrack::parse(Timbre::Bell,
                         "E5:1 D5:0.5 C5:0.5 G4:1 C5:1 | A4:1 C5:0.5 F5:0.5 E5:1 C5:1 | "
                         "D5:1 B4:0.5 G4:0.5 D5:1 F5:1 | E5:2 C5:2 | "
                         "C5:1 E5:0.5 A5:0.5 G5:1 E5:1 | F5:1 E5:0.5 D5:0.5 C5:1 A4:1 | "
                         "B4:1 D5:0.5 G5:0.5 F5:1 D5:1 | C5:3 R:1",
                         beat, 0.50);
    const ToneTrack bass = ToneTrack::parse(Timbre::Bass,
                                            "C3:2 G2:2 | F2:2 C3:2 | G2:2 D3:2 | C3:2 G2:2 | "
                                            "A2:2 E3:2 | F2:2 C3:2 | G2:2 B2:2 | C3:3 R:1",
                                            beat, 0.45);
    const ToneTrack upper = ToneTrack::parse(
        Timbre::Sine, "G4:4 | A4:4 | B4:4 | G4:4 | A4:4 | A4:4 | B4:4 | G4:3 R:1", beat, 0.08);
    const ToneTrack lower = ToneTrack::parse(
        Timbre::Sine, "E4:4 | F4:4 | G4:4 | E4:4 | E4:4 | F4:4 | G4:4 | E4:3 R:1", beat, 0.08);
    catalogue.addTones(QStringLiteral("Music.wav"), ToneSequence{{melody, bass, upper, lower}});
}

}  // namespace tam::content
