"""tamberlin_piper: the content generator's neural speech, run by the Python of the speech
environment that scripts/install-deps makes (third_party/speech-venv).

  tamberlin_piper.py fetch REVISION VOICE...
      Fetches each voice (e.g. en_GB-cori-high) of the rhasspy/piper-voices repository on
      huggingface.co at REVISION into the user's hub cache (a cached file is not fetched
      again) and prints "software<TAB>piper-tts 1.8.0", then one line per voice:
      "voice<TAB>VOICE<TAB>MODEL<TAB>CONFIG<TAB>sample rate". On failure it prints why on its
      last line of standard error and exits 1.

  tamberlin_piper.py serve MODEL CONFIG
      Loads the voice once and then says one text after another. Requests on standard
      input, one per line: length scale, output file and text, separated by tabs. Each is
      answered on standard output with "ok" or "error <why>". The output is the voice's own
      16-bit mono PCM WAV at its own rate, untrimmed.
"""

import json
import sys
import wave

REPOSITORY = "rhasspy/piper-voices"


def voice_path(voice):
    """The repository path of a voice's files without their extension:
    en_GB-cori-high -> en/en_GB/cori/high/en_GB-cori-high."""
    language, rest = voice.split("-", 1)
    name, quality = rest.rsplit("-", 1)
    return f"{language.split('_')[0]}/{language}/{name}/{quality}/{voice}"


def fetch(revision, voices):
    from importlib.metadata import version

    from huggingface_hub import hf_hub_download

    lines = [f"software\tpiper-tts {version('piper-tts')}"]
    for voice in voices:
        base = voice_path(voice)
        config = hf_hub_download(REPOSITORY, base + ".onnx.json", revision=revision)
        model = hf_hub_download(REPOSITORY, base + ".onnx", revision=revision)
        with open(config, encoding="utf-8") as f:
            rate = json.load(f)["audio"]["sample_rate"]
        lines.append(f"voice\t{voice}\t{model}\t{config}\t{rate}")
    print("\n".join(lines), flush=True)


def serve(model, config_file):
    import onnxruntime
    from piper import PiperVoice, SynthesisConfig
    from piper.config import PiperConfig

    with open(config_file, encoding="utf-8") as f:
        config = PiperConfig.from_dict(json.load(f))
    # The generator runs one worker per core: each uses one thread, and sleeps when idle.
    options = onnxruntime.SessionOptions()
    options.intra_op_num_threads = 1
    options.inter_op_num_threads = 1
    options.add_session_config_entry("session.intra_op.allow_spinning", "0")
    session = onnxruntime.InferenceSession(
        model, sess_options=options, providers=["CPUExecutionProvider"]
    )
    voice = PiperVoice(session=session, config=config)

    for line in sys.stdin:
        fields = line.rstrip("\n").split("\t", 2)
        if len(fields) != 3:
            print("error the request does not have three fields", flush=True)
            continue
        try:
            scale = float(fields[0])
            # A text given its own rate has a wait to end inside: its phonemes get the voice's
            # own lengths, not lengths drawn afresh on every run. Peaks stay a little below full
            # scale, so that resampling cannot clip them.
            syn = SynthesisConfig(
                length_scale=scale if scale > 0 else None,
                noise_w_scale=0.0 if scale > 0 else None,
                volume=0.9,
            )
            with wave.open(fields[1], "wb") as out:
                out.setframerate(config.sample_rate)
                out.setsampwidth(2)
                out.setnchannels(1)
                voice.synthesize_wav(fields[2], out, syn_config=syn, set_wav_format=False)
                frames = out.getnframes()
            print("ok" if frames > 0 else "error the voice said nothing", flush=True)
        except Exception as e:  # one bad text must not end the worker
            print(f"error {type(e).__name__}: {e}".replace("\n", " "), flush=True)


def main():
    try:
        if len(sys.argv) >= 3 and sys.argv[1] == "fetch":
            fetch(sys.argv[2], sys.argv[3:])
        elif len(sys.argv) == 4 and sys.argv[1] == "serve":
            serve(sys.argv[2], sys.argv[3])
        else:
            print(__doc__, file=sys.stderr)
            return 2
    except Exception as e:
        reason = str(e).strip().splitlines()
        print(f"{type(e).__name__}: {reason[-1] if reason else ''}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
