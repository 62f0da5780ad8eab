#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace tam::content {

// How a note sounds.
enum class Timbre {
    Sine,   // a plain tone, soft attack and release
    Bell,   // struck and decaying, for melodies
    Bass,   // a round low tone that decays slowly
    Brass,  // bright and held, for fanfares
    Click,  // a short decaying noise burst; the note's pitch colours it
};

struct Note {
    double frequency = 0;  // Hz; 0 is a rest
    int durationMs = 0;    // until the next note of the track starts
    double volume = 0.5;   // 0..1 before mixing
    bool operator==(const Note&) const = default;
};

// One voice: notes one after the other.
struct ToneTrack {
    Timbre timbre = Timbre::Sine;
    std::vector<Note> notes;
    bool operator==(const ToneTrack&) const = default;

    // Notes written as "E4:1 D5:0.5 R:2 F#3:1" (name and octave, or R for a rest, and the
    // length in beats); "|" between bars is ignored. Returns an empty track on a bad token.
    static ToneTrack parse(Timbre timbre, const QString& notes, int beatMs, double volume);
};

// A synthesised sound: tracks that play together from the start.
struct ToneSequence {
    std::vector<ToneTrack> tracks;
    bool operator==(const ToneSequence&) const = default;

    static constexpr int kSampleRate = 22050;

    // The length of the longest track, in ms (release tails not counted).
    int durationMs() const;
    // 16-bit mono samples at kSampleRate, peak-limited so mixed tracks never clip.
    std::vector<int16_t> render() const;
};

// The frequency of a note name such as "A4" (440 Hz), "C#5" or "Bb3"; 0 when not a note.
double noteFrequency(const QString& name);

}  // namespace tam::content
