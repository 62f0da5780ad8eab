"""How well the generated recordings can be understood: a speech recogniser (Whisper, from
huggingface.co) transcribes a sample of the recordings of each accent, spoken by the neural
voices and by espeak-ng, and the share whose transcription gives the intended words is printed
side by side, with the ten worst.

  speech_intelligibility.py NEURAL_FOLDER ESPEAK_FOLDER [--sample N] [--model NAME]

Each folder is one the content generator wrote (its content-manifest.tsv says what each
recording says). Run by bench/speech-intelligibility, which makes its environment.
"""

import argparse
import os
import random
import re
import sys
import time
import wave

import numpy as np


def manifest(folder):
    """path -> (voice field, spoken text) of the spoken recordings."""
    entries = {}
    with open(os.path.join(folder, "content-manifest.tsv"), encoding="utf-8") as f:
        next(f)
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 4:
                continue
            path, voice, _, text = fields
            path = path.replace("\\\\", "\\")
            if voice.startswith(("piper-tts", "espeak-ng")):
                entries[path] = (voice, text.replace("\\t", "\t").replace("\\\\", "\\"))
    return entries


UNITS = ("zero one two three four five six seven eight nine ten eleven twelve thirteen "
         "fourteen fifteen sixteen seventeen eighteen nineteen").split()
TENS = "_ _ twenty thirty forty fifty sixty seventy eighty ninety".split()
ORDINAL = {"one": "first", "two": "second", "three": "third", "five": "fifth",
           "eight": "eighth", "nine": "ninth", "twelve": "twelfth"}


def cardinal(n):
    if n < 20:
        return UNITS[n]
    if n < 100:
        return TENS[n // 10] + ("" if n % 10 == 0 else " " + UNITS[n % 10])
    if n < 1000:
        rest = n % 100
        return UNITS[n // 100] + " hundred" + ("" if rest == 0 else " and " + cardinal(rest))
    if n < 1000000:
        rest = n % 1000
        head = cardinal(n // 1000) + " thousand"
        if rest == 0:
            return head
        return head + (" and " if rest < 100 else " ") + cardinal(rest)
    return str(n)


def ordinal(n):
    words = cardinal(n).split()
    last = words[-1]
    if last in ORDINAL:
        words[-1] = ORDINAL[last]
    elif last.endswith("y"):
        words[-1] = last[:-1] + "ieth"
    else:
        words[-1] = last + "th"
    return " ".join(words)


# Words a recogniser cannot tell apart by their sound alone, and spellings of one word.
SAME = {"they're": "there", "their": "there", "a": "a", "an": "a", "ok": "okay",
        "grey": "gray", "mr": "mister", "mrs": "missus", "colour": "color",
        "aeroplane": "airplane"}


def words(text):
    """The words of a text, normalised: case, punctuation, hyphens, figures in words, and a
    hundred said "a hundred" or "one hundred" alike."""
    t = text.lower().replace("\u2019", "'")
    t = re.sub(r"(\d+)(st|nd|rd|th)\b", lambda m: ordinal(int(m.group(1))), t)
    t = re.sub(r"(\d+):(\d\d)", lambda m: cardinal(int(m.group(1))) + " " + cardinal(int(m.group(2))), t)
    t = re.sub(r"\d+", lambda m: cardinal(int(m.group(0))) if len(m.group(0)) < 7 else m.group(0),
               t.replace(",", "") if re.search(r"\d,\d", t) else t)
    t = re.sub(r"[^a-z0-9' ]+", " ", t.replace("-", " "))
    out = []
    for w in t.split():
        w = w.strip("'")
        if not w:
            continue
        out.append(SAME.get(w, w))
    # "a hundred" / "one hundred", "a thousand" / "one thousand"
    text = " ".join(out)
    text = re.sub(r"\b(a|one) (hundred|thousand|million)\b", r"one \2", text)
    return text.split()


def distance(a, b):
    """Word edit distance."""
    row = list(range(len(b) + 1))
    for i, x in enumerate(a, 1):
        prev, row[0] = row[0], i
        for j, y in enumerate(b, 1):
            prev, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, prev + (x != y))
    return row[-1]


def load(path):
    with wave.open(path, "rb") as w:
        rate = w.getframerate()
        audio = np.frombuffer(w.readframes(w.getnframes()), dtype=np.int16).astype(np.float32) / 32768
    if rate != 16000:
        n = int(len(audio) * 16000 / rate)
        audio = np.interp(np.linspace(0, len(audio) - 1, n), np.arange(len(audio)), audio)
    # Whisper hears a recording with a little room around it best.
    pad = np.zeros(4000, dtype=np.float32)
    return np.concatenate([pad, audio.astype(np.float32), pad])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("neural")
    parser.add_argument("espeak")
    parser.add_argument("--sample", type=int, default=400)
    parser.add_argument("--model", default="openai/whisper-base")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()

    import torch
    from transformers import WhisperForConditionalGeneration, WhisperProcessor
    from transformers.utils import logging as transformers_logging

    transformers_logging.set_verbosity_error()
    transformers_logging.disable_progress_bar()

    torch.set_num_threads(max(1, min(8, os.cpu_count() or 1)))
    processor = WhisperProcessor.from_pretrained(args.model)
    model = WhisperForConditionalGeneration.from_pretrained(args.model).eval()

    neural, espeak = manifest(args.neural), manifest(args.espeak)
    rng = random.Random(args.seed)
    rows = []
    for folder in ("Sounds", "Sounds_US"):
        # One recording per distinct text, of those both folders have.
        by_text = {}
        for path, (voice, text) in sorted(neural.items()):
            if path.startswith(folder + "\\") and path in espeak and voice.startswith("piper-tts"):
                by_text.setdefault(text, path)
        chosen = rng.sample(sorted(by_text.items()), min(args.sample, len(by_text)))
        for text, path in chosen:
            rows.append((folder, path, text))

    def transcribe(root):
        heard = []
        files = [os.path.join(root, p.replace("\\", "/")) for _, p, _ in rows]
        for i in range(0, len(files), 16):
            batch = [load(f) for f in files[i:i + 16]]
            features = processor(batch, sampling_rate=16000, return_tensors="pt").input_features
            with torch.no_grad():
                # No recording says more than a sentence or two: a recogniser stuck repeating
                # itself is stopped there.
                ids = model.generate(features, language="en", task="transcribe", max_new_tokens=64)
            heard += [t.strip() for t in processor.batch_decode(ids, skip_special_tokens=True)]
            print(f"\r{root}: {len(heard)} of {len(files)} transcribed", end="", file=sys.stderr,
                  flush=True)
        print(file=sys.stderr)
        return heard

    started = time.time()
    results = {}
    for engine, root in (("neural", args.neural), ("espeak-ng", args.espeak)):
        results[engine] = transcribe(root)
    print(f"{len(rows)} recordings transcribed twice by {args.model} in "
          f"{time.time() - started:.0f} s\n")

    # "piper-tts 1.8.0 en_GB-cori-high 787e2bde51f3/56": the voice is the third word.
    voices = {folder: sorted({neural[p][0].split(" ")[2] for f, p, _ in rows if f == folder})
              for folder in ("Sounds", "Sounds_US")}
    print(f"{'accent':<10} {'recordings':>10} {'neural':>8} {'espeak-ng':>10}   neural voice")
    worst = []
    for folder, accent in (("Sounds", "British"), ("Sounds_US", "American")):
        index = [i for i, r in enumerate(rows) if r[0] == folder]
        share = {}
        for engine in results:
            good = sum(words(results[engine][i]) == words(rows[i][2]) for i in index)
            share[engine] = good / len(index) if index else 0
        print(f"{accent:<10} {len(index):>10} {share['neural']:>8.1%} {share['espeak-ng']:>10.1%}"
              f"   {', '.join(voices[folder])}")
        for i in index:
            want = words(rows[i][2])
            for engine in results:
                d = distance(want, words(results[engine][i]))
                if d:
                    worst.append((d / max(1, len(want)), engine, accent, rows[i][2], results[engine][i]))

    for engine in results:
        print(f"\nThe ten worst of {engine} (word errors per word, intended | heard):")
        for rate, _, accent, want, heard in sorted((w for w in worst if w[1] == engine),
                                                   key=lambda w: -w[0])[:10]:
            print(f"  {rate:4.2f} {accent:<8} {want} | {heard}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
