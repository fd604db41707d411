#!/usr/bin/env python3
"""Writes the shipped alarm sounds: 16-bit mono PCM, each made to loop without a click."""
import math
import pathlib
import struct
import wave

RATE = 22050
FOLDER = pathlib.Path(__file__).resolve().parents[2] / "resources/program/Sound"


def tone(seconds, pitch_at, decay=0.0):
    """A tone with a little of its third harmonic, which carries through the noise of a plant."""
    count = int(seconds * RATE)
    fade = RATE // 200
    phase = 0.0
    for i in range(count):
        phase += 2 * math.pi * pitch_at(i / count) / RATE
        level = min(1, i / fade, (count - 1 - i) / fade) * math.exp(-decay * i / count)
        yield level * (0.45 * math.sin(phase) + 0.1 * math.sin(3 * phase))


def note(seconds, pitch, decay=0.0):
    return list(tone(seconds, lambda _: pitch, decay))


def rest(seconds):
    return [0.0] * int(seconds * RATE)


SOUNDS = {
    "beep": note(0.25, 1000) + rest(0.35),
    "chime": note(0.4, 784, 3) + note(0.8, 622, 5) + rest(0.4),
    "siren": list(tone(1.2, lambda t: 900 - 300 * math.cos(2 * math.pi * t))),
    "urgent": (note(0.09, 1400) + rest(0.06)) * 3 + rest(0.25),
}

for name, samples in SOUNDS.items():
    with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(b"".join(struct.pack("<h", round(32767 * sample)) for sample in samples))
