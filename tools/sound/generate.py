#!/usr/bin/env python3
"""Writes the game's sound effects to content/Sound/ as 16-bit mono WAV at 22050 Hz.

Every clip is synthesised here from sines, a little deterministic noise and envelopes, so the
sounds are the project's own and the output is the same on every run (the files are committed;
neither the build nor the game runs this). Each clip is scaled to its own peak, well below full
scale: phone speakers are small, the game is played in quiet rooms, and two clips that overlap
must not clip in the mixer either.

Usage: tools/sound/generate.py [--out DIR] [--check]
  --check   regenerate in memory and exit 1 when a committed clip differs or is missing
"""

import argparse
import math
import pathlib
import struct
import sys

RATE = 22050
FULL_SCALE = 32767


def seconds(n):
    return int(round(n * RATE))


class Noise:
    """A linear congruential generator: the same noise on every machine."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 0x7FFFFFFF - 1.0


def envelope(i, length, attack, release):
    """Linear attack, then an exponential fall that reaches silence at the clip's end."""
    t = i / RATE
    if t < attack:
        return t / attack
    left = (length - i) / RATE
    fall = math.exp(-(t - attack) / release)
    return fall * min(1.0, left / 0.01)  # the last 10 ms close to exact silence, no click


def tone(buf, start, freq, dur, amp, attack=0.004, release=0.08, partials=((1, 1.0),), glide=0.0):
    """Adds a note: a sum of partials (multiple, weight), pitch gliding by `glide` octaves."""
    n = seconds(dur)
    phase = 0.0
    for i in range(n):
        if start + i >= len(buf):
            break
        f = freq * (2.0 ** (glide * i / n))
        phase += 2 * math.pi * f / RATE
        s = sum(w * math.sin(phase * m) for m, w in partials)
        buf[start + i] += amp * envelope(i, n, attack, release) * s


def noise_burst(buf, start, dur, amp, seed, smooth, attack=0.01, release=0.05):
    """Adds noise through a one-pole low-pass: `smooth` near 1 is darker."""
    gen = Noise(seed)
    n = seconds(dur)
    low = 0.0
    for i in range(n):
        if start + i >= len(buf):
            break
        low = smooth * low + (1 - smooth) * gen.next()
        buf[start + i] += amp * envelope(i, n, attack, release) * low


BELL = ((1, 1.0), (2, 0.35), (3, 0.12))
SOFT = ((1, 1.0), (2, 0.15))
WARM = ((1, 1.0), (2, 0.25), (3, 0.08))


def note(name):
    """'A4' or 'C#5' as a frequency."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    semis = steps[pitch[0]] + (1 if pitch.endswith("#") else 0) + 12 * (octave - 4)
    return 440.0 * 2.0 ** (semis / 12)


def arpeggio(buf, notes, gap, dur, amp, partials, release):
    for k, n in enumerate(notes):
        tone(buf, seconds(k * gap), note(n), dur, amp, release=release, partials=partials)


def tap():
    buf = [0.0] * seconds(0.05)
    tone(buf, 0, 1320, 0.05, 1.0, attack=0.001, release=0.012, partials=SOFT, glide=-0.4)
    return buf


def card():
    buf = [0.0] * seconds(0.24)
    noise_burst(buf, 0, 0.16, 0.5, seed=7, smooth=0.93, attack=0.05, release=0.04)
    tone(buf, seconds(0.07), note("E5"), 0.17, 0.8, release=0.05, partials=BELL)
    return buf


def result_good():
    buf = [0.0] * seconds(0.42)
    arpeggio(buf, ["C5", "E5", "G5"], 0.07, 0.28, 0.6, BELL, 0.09)
    return buf


def result_bad():
    buf = [0.0] * seconds(0.45)
    tone(buf, 0, note("E4"), 0.2, 0.7, release=0.08, partials=WARM)
    tone(buf, seconds(0.14), note("C4"), 0.31, 0.7, release=0.12, partials=WARM, glide=-0.03)
    return buf


def money_in():
    buf = [0.0] * seconds(0.34)
    tone(buf, 0, note("B5"), 0.09, 0.6, release=0.03, partials=BELL)
    tone(buf, seconds(0.07), note("E6"), 0.27, 0.7, release=0.09, partials=BELL)
    return buf


def money_out():
    buf = [0.0] * seconds(0.3)
    tone(buf, 0, note("E6"), 0.09, 0.5, release=0.03, partials=SOFT)
    tone(buf, seconds(0.08), note("A5"), 0.22, 0.5, release=0.07, partials=SOFT)
    return buf


def achievement():
    buf = [0.0] * seconds(0.8)
    arpeggio(buf, ["C5", "E5", "G5", "C6"], 0.08, 0.56, 0.5, BELL, 0.16)
    return buf


def calendar():
    buf = [0.0] * seconds(0.26)
    noise_burst(buf, 0, 0.12, 1.0, seed=11, smooth=0.6, attack=0.02, release=0.03)
    noise_burst(buf, seconds(0.1), 0.16, 0.6, seed=12, smooth=0.85, attack=0.01, release=0.04)
    return buf


def warning():
    buf = [0.0] * seconds(0.42)
    for k in range(2):
        tone(buf, seconds(k * 0.2), note("A4"), 0.18, 0.8, attack=0.01, release=0.05, partials=WARM)
    return buf


def ending_promotion():
    buf = [0.0] * seconds(1.5)
    arpeggio(buf, ["C5", "E5", "G5"], 0.11, 1.1, 0.35, BELL, 0.3)
    for n in ["C5", "E5", "G5", "C6"]:
        tone(buf, seconds(0.36), note(n), 1.14, 0.25, attack=0.02, release=0.4, partials=BELL)
    return buf


def ending_romance():
    buf = [0.0] * seconds(1.7)
    arpeggio(buf, ["F4", "A4", "C5", "E5", "A5"], 0.14, 1.0, 0.35, WARM, 0.35)
    return buf


def ending_fired():
    buf = [0.0] * seconds(1.5)
    arpeggio(buf, ["A4", "F4", "D4"], 0.26, 0.95, 0.45, SOFT, 0.3)
    return buf


def ending_death():
    buf = [0.0] * seconds(1.9)
    tone(buf, 0, note("D3"), 1.9, 0.5, attack=0.25, release=0.55, partials=WARM)
    tone(buf, seconds(0.3), note("A3"), 1.6, 0.3, attack=0.3, release=0.5, partials=SOFT)
    return buf


# name -> (maker, peak as a fraction of full scale)
CLIPS = {
    "tap": (tap, 0.22),
    "card": (card, 0.28),
    "result_good": (result_good, 0.32),
    "result_bad": (result_bad, 0.30),
    "money_in": (money_in, 0.30),
    "money_out": (money_out, 0.26),
    "achievement": (achievement, 0.36),
    "calendar": (calendar, 0.22),
    "warning": (warning, 0.32),
    "ending_promotion": (ending_promotion, 0.38),
    "ending_romance": (ending_romance, 0.38),
    "ending_fired": (ending_fired, 0.24),
    "ending_death": (ending_death, 0.20),
}


def wav(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    scale = peak * FULL_SCALE / top
    pcm = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(pcm), b"WAVE", b"fmt ", 16, 1, 1, RATE, RATE * 2,
                         2, 16, b"data", len(pcm))
    return header + pcm


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, default=root / "content" / "Sound")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    different = []
    if not args.check:
        args.out.mkdir(parents=True, exist_ok=True)
    for name, (make, peak) in CLIPS.items():
        data = wav(make(), peak)
        path = args.out / f"{name}.wav"
        if args.check:
            if not path.is_file() or path.read_bytes() != data:
                different.append(path)
        else:
            path.write_bytes(data)
    for path in different:
        print(f"{path}: differs from what tools/sound/generate.py writes; run it again", file=sys.stderr)
    return 1 if different else 0


if __name__ == "__main__":
    sys.exit(main())
