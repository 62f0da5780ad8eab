// tamberlin_speak: the content generator's speech worker. espeak-ng takes longer to start than
// to say a word, so each worker starts it once and then says one text after another. The
// library holds one voice at a time for the whole process, so the generator runs several
// workers side by side rather than threads.
//
// Requests on standard input, one per line: voice, words per minute, output file and text,
// separated by tabs. Each is answered on standard output with "ok" or "error <why>". The
// output is espeak-ng's own 22050 Hz 16-bit mono PCM WAV, untrimmed.
#include <espeak-ng/speak_lib.h>
#include <sndfile.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::vector<short> samples;

int collect(short* wav, int count, espeak_EVENT*) {
    if (wav && count > 0) samples.insert(samples.end(), wav, wav + count);
    return 0;  // go on
}

bool writeWav(const std::string& file, int sampleRate) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!out) return false;
    const sf_count_t count = sf_count_t(samples.size());
    const bool written = sf_write_short(out, samples.data(), count) == count;
    return sf_close(out) == 0 && written;
}

void answer(const std::string& reply) {
    std::cout << reply << '\n' << std::flush;
}

}  // namespace

int main() {
    const int sampleRate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (sampleRate <= 0) {
        std::fprintf(stderr, "tamberlin_speak: espeak-ng could not be started\n");
        return 1;
    }
    espeak_SetSynthCallback(collect);

    std::string voice;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::vector<std::string> fields;
        size_t start = 0;
        for (int i = 0; i < 3; ++i) {
            const size_t tab = line.find('\t', start);
            if (tab == std::string::npos) break;
            fields.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        if (fields.size() != 3) {
            answer("error the request does not have four fields");
            continue;
        }
        const std::string text = line.substr(start);
        if (fields[0] != voice) {
            if (espeak_SetVoiceByName(fields[0].c_str()) != EE_OK) {
                answer("error espeak-ng has no voice " + fields[0]);
                voice.clear();
                continue;
            }
            voice = fields[0];
        }
        espeak_SetParameter(espeakRATE, std::atoi(fields[1].c_str()), 0);
        samples.clear();
        const espeak_ERROR said =
            espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                         espeakCHARS_UTF8 | espeakPHONEMES | espeakENDPAUSE, nullptr, nullptr);
        if (said != EE_OK || espeak_Synchronize() != EE_OK) {
            answer("error espeak-ng could not say it");
            continue;
        }
        if (samples.empty()) {
            answer("error espeak-ng said nothing");
            continue;
        }
        answer(writeWav(fields[2], sampleRate) ? "ok" : "error the recording could not be written");
    }
    espeak_Terminate();
    return 0;
}
