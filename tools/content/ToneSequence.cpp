/*
 * Turns written notes into 16-bit samples. ToneTrack::parse reads one line of notes into a track,
 * using noteFrequency for the pitches, and render adds all tracks into one buffer, shaping each
 * note by its timbre's voice and envelope. Notes of a track follow one another, while all tracks
 * start together. A frequency of 0 in a track is a rest: it takes time but adds no sound.
 */
#include "content/ToneSequence.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace tam::content {

namespace {

// Both times are divided by in render, so neither may be zero.
struct Envelope {
    double attack;   // s
    double release;  // s, after the note's duration
};

Envelope envelopeOf(Timbre t) {
    switch (t) {
        case Timbre::Sine:
            return {0.010, 0.030};
        case Timbre::Bell:
            return {0.004, 0.060};
        case Timbre::Bass:
            return {0.008, 0.060};
        case Timbre::Brass:
            return {0.020, 0.050};
        case Timbre::Click:
            return {0.0005, 0.002};
    }
    return {0.01, 0.03};
}

// The sound of a timbre at time t into the note, before attack and release.
double voiceSample(Timbre timbre, double f, double t, uint32_t& noise) {
    const double x = 2 * std::numbers::pi * f * t;
    switch (timbre) {
        case Timbre::Sine:
            return std::sin(x);
        case Timbre::Bell: {
            static constexpr double kHarmonics[] = {1.0, 0.35, 0.15, 0.06};
            double s = 0;
            // Higher partials die away sooner: the first has no decay of its own here, the fourth
            // fades by exp(-9t), so the bell starts bright and grows duller.
            for (int n = 1; n <= 4; ++n)
                s += kHarmonics[n - 1] * std::exp(-t * (n - 1) * 3.0) * std::sin(n * x);
            return s / 1.3 * std::exp(-t / 0.45);
        }
        case Timbre::Bass:
            return (std::sin(x) + 0.25 * std::sin(2 * x)) / 1.2 * std::exp(-t / 0.9);
        case Timbre::Brass: {
            double s = 0;
            for (int n = 1; n <= 6; ++n) s += std::sin(n * x) / n;
            return s / 1.7 * (0.85 + 0.15 * std::exp(-t / 0.05));
        }
        case Timbre::Click: {
            // A fixed-seed generator, so the same sequence always gives the same bytes.
            noise = noise * 1664525u + 1013904223u;
            // The upper 24 bits of the state, spread over -1 up to just below 1.
            const double white = (noise >> 8) / double(1u << 24) * 2 - 1;
            return (0.7 * white + 0.3 * std::sin(x)) * std::exp(-t / 0.004);
        }
    }
    return 0;
}

int trackDurationMs(const ToneTrack& track) {
    int ms = 0;
    for (const Note& n : track.notes) ms += n.durationMs;
    return ms;
}

}  // namespace

// Reads a letter, an optional # or b, and an octave from 0 to 8; anything else gives 0. A4 becomes
// 12 * 5 + 9 = 69, which is 440 Hz, and C4 becomes 60, about 261.6 Hz. Only the letter may be in
// either case, since a small b in second place means flat.
double noteFrequency(const QString& name) {
    static const QString kLetters = QStringLiteral("CDEFGAB");
    static constexpr int kSemitones[] = {0, 2, 4, 5, 7, 9, 11};
    if (name.size() < 2) return 0;
    const int letter = kLetters.indexOf(name[0].toUpper());
    if (letter < 0) return 0;
    int semitone = kSemitones[letter];
    int pos = 1;
    if (name[pos] == QLatin1Char('#')) {
        ++semitone;
        ++pos;
    } else if (name[pos] == QLatin1Char('b')) {
        --semitone;
        ++pos;
    }
    bool ok = false;
    const int octave = name.mid(pos).toInt(&ok);
    if (!ok || octave < 0 || octave > 8) return 0;
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Each token is a note and its beats: C4:1.5 with a beat of 400 ms lasts 600 ms. One bad token
// gives an empty track, not a track with a gap; a bar line is skipped.
ToneTrack ToneTrack::parse(Timbre timbre, const QString& notes, int beatMs, double volume) {
    ToneTrack track{timbre, {}};
    const QStringList tokens = notes.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        if (token == QLatin1String("|")) continue;
        const QStringList parts = token.split(QLatin1Char(':'));
        bool ok = false;
        const double beats = parts.size() == 2 ? parts[1].toDouble(&ok) : 0;
        if (!ok || beats <= 0) return {timbre, {}};
        double f = 0;
        // R is tested first because noteFrequency answers 0 for it too, which would be taken for a
        // bad note.
        if (parts[0] != QLatin1String("R")) {
            f = noteFrequency(parts[0]);
            if (f <= 0) return {timbre, {}};
        }
        track.notes.push_back({f, int(std::lround(beats * beatMs)), volume});
    }
    return track;
}

int ToneSequence::durationMs() const {
    int ms = 0;
    for (const ToneTrack& t : tracks) ms = std::max(ms, trackDurationMs(t));
    return ms;
}

std::vector<int16_t> ToneSequence::render() const {
    constexpr double rate = kSampleRate;
    // The sound ends with the longest track or the last release tail, whichever is later.
    double end = durationMs() / 1000.0;
    // A last bell note ending at 500 ms makes the sound 560 ms long. Rests have no tail.
    for (const ToneTrack& track : tracks) {
        double start = 0;
        for (const Note& n : track.notes) {
            start += n.durationMs / 1000.0;
            if (n.frequency > 0) end = std::max(end, start + envelopeOf(track.timbre).release);
        }
    }
    std::vector<double> mix(size_t(std::ceil(end * rate)), 0.0);

    for (const ToneTrack& track : tracks) {
        const Envelope env = envelopeOf(track.timbre);
        // Started afresh for each track, so its noise does not depend on the tracks before it.
        uint32_t noise = 12345;
        double start = 0;
        for (const Note& n : track.notes) {
            const double length = n.durationMs / 1000.0;
            if (n.frequency > 0) {
                const size_t first = size_t(std::lround(start * rate));
                const size_t count = size_t(std::ceil((length + env.release) * rate));
                // The note sounds on through its release while the next one begins, and the two
                // add up. Rounding can carry the count past the buffer, hence the second test.
                for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
                    const double t = i / rate;
                    // Rises in a straight line over the attack, then falls in one after the note's
                    // duration: halfway through the release the gain is halved.
                    double gain = std::min(1.0, t / env.attack);
                    if (t > length) gain *= std::max(0.0, 1.0 - (t - length) / env.release);
                    mix[first + i] +=
                        n.volume * gain * voiceSample(track.timbre, n.frequency, t, noise);
                }
            }
            start += length;
        }
    }

    double peak = 0;
    for (double s : mix) peak = std::max(peak, std::abs(s));
    // Only a peak above 0.9 is brought down, with one factor for all samples: 1.8 gives 0.5.
    // Silence has peak 0 and is not divided by.
    const double scale = peak > 0.9 ? 0.9 / peak : 1.0;
    std::vector<int16_t> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        samples[i] = int16_t(std::lround(std::clamp(mix[i] * scale, -1.0, 1.0) * 32767));
    return samples;
}

}  // namespace tam::content
