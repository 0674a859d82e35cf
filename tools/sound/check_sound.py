#!/usr/bin/python3
"""Measures the committed sound files, as a listening aid.

Effects: length, peak and RMS level, DC offset, clipped samples and the
first and last sample (a click shows as a large edge value).

Music: each piece is rendered twice in a row with fluidsynth on the
SoundFont the game uses, at the gain SDL_mixer plays it with, the way the
game loops it (the synthesiser is reset where the loop closes). Reported:
length, peak and RMS level, DC offset, the level in the last 50 ms before
the loop point and the largest step between two samples around it (a click
shows as a step far above the music's own). The renders are kept in the
given directory, to be listened to.

Usage: check_sound.py [sound directory] [render directory]
"""

import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))


def read_wav(path):
    with wave.open(path, "rb") as w:
        rate = w.getframerate()
        frames = np.frombuffer(w.readframes(w.getnframes()), "<i2").astype(float)
        frames = frames.reshape(-1, w.getnchannels())
        return rate, frames / 32768.0, w.getsampwidth()


def db(x):
    return 20 * np.log10(max(x, 1e-9))


def midi_seconds(path):
    """Playing time through the tempo map, as the game's player computes it."""
    data = open(path, "rb").read()
    division = int.from_bytes(data[12:14], "big")
    pos = 14
    tempos = {}
    end = 0
    while pos + 8 <= len(data):
        length = int.from_bytes(data[pos + 4 : pos + 8], "big")
        body = data[pos + 8 : pos + 8 + length]
        pos += 8 + length
        i = tick = status = 0
        while i < len(body):
            delta = 0
            while True:
                b = body[i]
                i += 1
                delta = (delta << 7) | (b & 0x7F)
                if b < 0x80:
                    break
            tick += delta
            b = body[i]
            if b == 0xFF:
                kind, size = body[i + 1], body[i + 2]
                if kind == 0x51:
                    tempos[tick] = int.from_bytes(body[i + 3 : i + 6], "big")
                if kind == 0x2F:
                    break
                i += 3 + size
            elif b in (0xF0, 0xF7):
                i += 2 + body[i + 1]
            else:
                if b >= 0x80:
                    status = b
                    i += 1
                i += 1 if status & 0xF0 in (0xC0, 0xD0) else 2
        end = max(end, tick)
    seconds, last, tempo = 0.0, 0, 500000
    for t in sorted(tempos):
        if t >= end:
            break
        seconds += (t - last) * tempo / 1e6 / division
        last, tempo = t, tempos[t]
    return seconds + (end - last) * tempo / 1e6 / division


def check_effect(path):
    rate, x, width = read_wav(path)
    mono = x[:, 0]
    print(
        f"{os.path.basename(path)}: {len(mono) / rate:.3f} s, {rate} Hz, {8 * width}-bit, "
        f"peak {db(np.max(np.abs(mono))):.1f} dBFS, RMS {db(np.sqrt(np.mean(mono**2))):.1f} dBFS, "
        f"DC {np.mean(mono):+.5f}, clipped {int(np.sum(np.abs(mono) >= 32767 / 32768))}, "
        f"edges {abs(mono[0]) * 32768:.0f}/{abs(mono[-1]) * 32768:.0f}"
    )


def check_music(path, render_dir):
    name = os.path.splitext(os.path.basename(path))[0]
    out = os.path.join(render_dir, name + "_loop.wav")
    subprocess.run(
        ["fluidsynth", "-ni", "-q", "-g", "1.0", "-r", "44100", "-F", out, SOUNDFONT, path, path],
        check=True,
        capture_output=True,
    )
    rate, x, _ = read_wav(out)
    seam = int(round(midi_seconds(path) * rate))
    first = x[:seam]
    window = x[seam - rate // 20 : seam]
    steps = np.abs(np.diff(x[:, 0]))
    print(
        f"{os.path.basename(path)}: {seam / rate:.1f} s a pass, peak {db(np.max(np.abs(first))):.1f} dBFS, "
        f"RMS {db(np.sqrt(np.mean(first**2))):.1f} dBFS, DC {np.mean(first):+.5f}, "
        f"level before the loop point {db(np.sqrt(np.mean(window**2))):.1f} dBFS, "
        f"largest step there {steps[seam - 2205 : seam + 2205].max() * 32768:.0f} "
        f"(in the music {np.percentile(steps, 99.99) * 32768:.0f})"
    )


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    sound_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "sound")
    render_dir = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="pernola-sound-")
    os.makedirs(render_dir, exist_ok=True)
    for i in range(1, 7):
        check_effect(os.path.join(sound_dir, f"ton{i}.wav"))
    for i in range(1, 5):
        check_music(os.path.join(sound_dir, f"Sound{i}.mid"), render_dir)
    print(f"renders in {render_dir}")


if __name__ == "__main__":
    main()
