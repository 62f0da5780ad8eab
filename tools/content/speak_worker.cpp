// tamberlin_speak: the content generator's speech worker. espeak-ng takes longer to start than
// to say a word, so each worker starts it once and then says one text after another. The
// library holds one voice at a time for the whole process, so the generator runs several
// workers side by side rather than threads.
//
// Requests on standard input, one per line: voice, words per minute, output file and text,
// separated by tabs. Each is answered on standard output with "ok" or "error <why>". The
// output is espeak-ng's own 22050 Hz 16-bit mono PCM WAV, untrimmed.
#include <espeak-ng/speak_lib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::vector<short> samples;

int collect(short* wav, int count, espeak_EVENT*) {
    if (wav && count > 0) samples.insert(samples.end(), wav, wav + count);
    return 0;  // go on
}

void put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xff));
}

bool writeWav(const std::string& file, int sampleRate) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, uint32_t(sampleRate), 4);
    put(out, uint32_t(sampleRate * 2), 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (short s : samples) put(out, uint16_t(s), 2);
    return bool(out.flush());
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
