/*
 * Fits each recording to its time, adds them all to the backing, then scales the sum and rounds it
 * to 16 bits. The sum is kept in doubles, so loud overlaps can pass the 16-bit range before the
 * scale is known.
 */
#include "content/SoundMix.h"

#include <algorithm>
#include <cmath>

#include "content/WavFile.h"

namespace tam::content {

namespace {

size_t samplesOf(int ms) {
    return size_t(std::lround(double(ms) * WavFile::kSampleRate / 1000.0));
}

// Faster by resampling: it rises in pitch with the speed, which a sung letter bears well.
std::vector<double> fitted(const std::vector<int16_t>& in, int fitMs) {
    const size_t want = samplesOf(fitMs);
    // Without a limit, or when already short enough, the samples stay as they are; fewer than two
    // wanted would leave no gap to divide by below.
    if (fitMs <= 0 || in.size() <= want || want < 2) return {in.begin(), in.end()};
    std::vector<double> out(want);
    // The first and last samples are kept: five samples fitted to three are read at 0, 2 and 4.
    const double step = double(in.size() - 1) / double(want - 1);
    for (size_t i = 0; i < want; ++i) {
        const double at = i * step;
        // Held one short of the last sample, so that j + 1 exists at the very end.
        const size_t j = std::min(size_t(at), in.size() - 2);
        const double f = at - double(j);
        out[i] = in[j] * (1 - f) + in[j + 1] * f;
    }
    return out;
}

}  // namespace

std::vector<int16_t> mixSounds(const std::vector<int16_t>& backing,
                               const std::vector<MixPart>& parts,
                               const std::vector<std::vector<int16_t>>& recordings) {
    std::vector<std::vector<double>> laid;
    size_t length = backing.size();
    for (size_t i = 0; i < parts.size() && i < recordings.size(); ++i) {
        laid.push_back(fitted(recordings[i], parts[i].fitMs));
        length = std::max(length, samplesOf(parts[i].atMs) + laid.back().size());
    }
    std::vector<double> mix(length, 0.0);
    for (size_t i = 0; i < backing.size(); ++i) mix[i] = backing[i];
    for (size_t p = 0; p < laid.size(); ++p) {
        const size_t first = samplesOf(parts[p].atMs);
        for (size_t i = 0; i < laid[p].size(); ++i) mix[first + i] += parts[p].gain * laid[p][i];
    }
    double peak = 0;
    for (double v : mix) peak = std::max(peak, std::abs(v));
    constexpr double kCeiling = 0.95 * 32767;
    // One factor for the whole mix keeps the balance: a peak of 40000 gives about 0.78.
    const double scale = peak > kCeiling ? kCeiling / peak : 1.0;
    std::vector<int16_t> out(length);
    for (size_t i = 0; i < length; ++i)
        out[i] = int16_t(std::lround(std::clamp(mix[i] * scale, -32767.0, 32767.0)));
    return out;
}

}  // namespace tam::content
