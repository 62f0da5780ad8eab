#include "content/Contributors.h"
#include "engine/FileNames.h"
#include "topics/education/alphabet/Alphabet.h"

namespace tam::content {

namespace {

// The tune of the alphabet song, one note per letter A..Z, and the bass under it.
constexpr const char* kMelody[26] = {"C5", "C5", "G5", "G5", "A5", "A5", "G5", "F5", "F5",
                                     "E5", "E5", "D5", "D5", "D5", "D5", "C5", "G5", "G5",
                                     "F5", "E5", "E5", "D5", "G5", "E5", "D5", "C5"};
constexpr const char* kBass[26] = {"C3", "C3", "C3", "C3", "F2", "F2", "C3", "F2", "F2",
                                   "C3", "C3", "G2", "G2", "G2", "G2", "C3", "C3", "C3",
                                   "F2", "C3", "C3", "G2", "C3", "G2", "G2", "C3"};

// Sung letters start a moment after their outline shows, and end before the next one.
constexpr int kLeadMs = 20;
constexpr int kGapMs = 30;

ToneSequence songBacking() {
    ToneTrack melody{Timbre::Bell, {}};
    ToneTrack bass{Timbre::Bass, {}};
    for (int i = 0; i < 26; ++i) {
        const int ms = alphabetSongTime(i);
        melody.notes.push_back({noteFrequency(QString::fromLatin1(kMelody[i])), ms, 0.22});
        // A bass note lasts while the harmony stays.
        const double root = noteFrequency(QString::fromLatin1(kBass[i]));
        if (!bass.notes.empty() && bass.notes.back().frequency == root)
            bass.notes.back().durationMs += ms;
        else
            bass.notes.push_back({root, ms, 0.2});
    }
    return ToneSequence{{melody, bass}};
}

}  // namespace

// The letters say their names, and the song sings them on the page's highlight timing.
void addAlphabetSounds(Catalogue& catalogue) {
    const TopicDefinition& d = alphabetDefinition();
    for (int i = 0; i < d.ItemCount; ++i)
        catalogue.addSpeech(names::WordSound(d, i), d.WordTable[static_cast<size_t>(i)].word);

    std::vector<MixPart> parts;
    int at = 0;
    for (int i = 0; i < d.ItemCount; ++i) {
        const int ms = alphabetSongTime(i);
        parts.push_back({at + kLeadMs, names::WordSound(d, i), ms - kLeadMs - kGapMs, 1.0});
        at += ms;
    }
    const ToneSequence backing = songBacking();
    for (Accent a : {Accent::British, Accent::American})
        catalogue.addMix(QStringLiteral("Alphabet_Song.wav"), a, backing, parts);
}

}  // namespace tam::content
