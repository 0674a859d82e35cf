#!/usr/bin/python3
"""Synthesises the six sound effects of the game into assets/sound/.

    ton1.wav  layout 1: a glossy ball dropping into a dimple, with two small bounces
    ton2.wav  layout 2: a wooden disc set down on a wooden board
    ton3.wav  layout 3: a matte painted ring set down over its hole on the felt
    ton4.wav  layout 4: a soft electronic blip
    ton5.wav  a short, kind "not this time" phrase
    ton6.wav  a short fanfare

Everything is computed from fixed numbers and a seeded noise generator, so a
run gives the same files byte for byte. 16-bit mono PCM at 44.1 kHz. Every
note and hit is faded in and out on its own (a raised cosine), so nothing is
cut off; each effect has no DC and is brought to the level plan in
LEVEL_PLAN below: the four move sounds to one loudness, the two end sounds
louder, every peak at or below -6 dBFS (check_sound.py measures it all).

Usage: make_effects.py [output directory]   (default: assets/sound)
"""

import os
import sys
import wave

import numpy as np
from scipy import signal

import messung

RATE = 44100

# Loudness of each effect as the mixer plays it (both channels), the loudest
# 400 ms, in LUFS. The music plays at about -31 LUFS (make_music.py).
MOVE_LUFS = -23.5
END_LUFS = -17.0
PEAK_LIMIT_DBFS = -6.0
RNG = np.random.default_rng(20240611)


def times(seconds):
    return np.arange(int(round(seconds * RATE))) / RATE


def fade(x, fade_in=0.001, fade_out=None):
    """Raised-cosine fades at both ends of one note or hit, so that it
    starts and ends at zero without a click; the fade out takes the last
    fifth of the note unless given."""
    x = np.array(x, dtype=float)
    n_in = max(2, int(fade_in * RATE))
    n_out = max(2, int((fade_out if fade_out is not None else len(x) / RATE / 5) * RATE))
    n_in, n_out = min(n_in, len(x) // 2), min(n_out, len(x) // 2)
    x[:n_in] *= 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, n_in))
    x[-n_out:] *= 0.5 + 0.5 * np.cos(np.linspace(0, np.pi, n_out))
    return x


def decaying_partials(t, partials):
    """Sum of sine partials (frequency, amplitude, decay time in s)."""
    out = np.zeros_like(t)
    for freq, amp, tau in partials:
        out += amp * np.sin(2 * np.pi * freq * t) * np.exp(-t / tau)
    return out


def noise_burst(t, length, colour_hz):
    """A short burst of noise, low-passed (4th order) at colour_hz, so that
    a touch has body but no hiss above it."""
    n = RNG.standard_normal(len(t))
    out = signal.sosfilt(signal.butter(4, colour_hz, fs=RATE, output="sos"), n)
    env = np.exp(-t / length)
    return out * env / (np.max(np.abs(out)) + 1e-12)


def highpass(x, cutoff_hz):
    """One-pole high-pass: removes DC and rumble."""
    a = np.exp(-2 * np.pi * cutoff_hz / RATE)
    out = np.empty_like(x)
    prev_x = 0.0
    prev_y = 0.0
    for i, v in enumerate(x):
        prev_y = a * (prev_y + v - prev_x)
        prev_x = v
        out[i] = prev_y
    return out


def room(x, seconds=0.12, level=0.12):
    """A little room: convolution with a short decaying noise tail."""
    t = times(seconds)
    tail = RNG.standard_normal(len(t)) * np.exp(-t / (seconds / 5))
    tail[0] = 0.0
    tail *= level / np.sqrt(np.sum(tail**2))
    wet = np.convolve(x, tail)[: len(x)]
    return x + wet


def place(total, pieces):
    """Adds (start seconds, signal) pieces into one buffer of `total` seconds."""
    out = np.zeros(int(round(total * RATE)))
    for start, sig in pieces:
        i = int(round(start * RATE))
        n = min(len(sig), len(out) - i)
        out[i : i + n] += sig[:n]
    return out


def finish(x, lufs, fade_out=0.03):
    """Removes DC, fades the edges of the whole effect and scales it to the
    loudness of the level plan; its peak must stay within the limit."""
    x = highpass(x, 25.0)
    x = x - np.mean(x)
    x = fade(x, 0.001, fade_out)
    x[0] = 0.0
    x[-1] = 0.0
    stereo = np.repeat(x[:, None], 2, axis=1)
    x = x * 10 ** ((lufs - messung.momentary_max(stereo, RATE)) / 20)
    peak = messung.peak_dbfs(x)
    if peak > PEAK_LIMIT_DBFS - 0.2:
        raise ValueError(f"peak {peak:.1f} dBFS at {lufs} LUFS: over the limit of {PEAK_LIMIT_DBFS} dBFS")
    return x


# --- the six effects -----------------------------------------------------


def ball_in_dimple():
    """A glass marble: a bright ping with a soft thud, then two smaller bounces."""

    def hit(strength, length, attack):
        t = times(length)
        ping = decaying_partials(
            t,
            [(2350, 1.0, 0.030), (3980, 0.55, 0.020), (6120, 0.30, 0.012), (1180, 0.35, 0.045)],
        )
        thud = np.sin(2 * np.pi * 190 * t) * np.exp(-t / 0.018) * 0.6
        click = noise_burst(t, 0.0015, 6000) * 0.3
        return strength * fade(ping + thud + click, attack)

    # The bounces touch more softly than the drop.
    x = place(
        0.42,
        [
            (0.0, hit(1.0, 0.3, 0.0003)),
            (0.085, hit(0.38, 0.2, 0.0015)),
            (0.135, hit(0.14, 0.15, 0.0015)),
            (0.165, hit(0.05, 0.1, 0.0015)),
        ],
    )
    return finish(room(x), MOVE_LUFS)


def disc_on_wood():
    """A wooden disc set down: a dry knock with a hollow body."""
    t = times(0.32)
    knock = decaying_partials(
        t,
        [(410, 1.0, 0.045), (980, 0.65, 0.026), (1730, 0.40, 0.016), (2650, 0.22, 0.009), (165, 0.55, 0.06)],
    )
    click = noise_burst(t, 0.003, 3500) * 0.4
    first = fade(knock + click, 0.0003)
    # The disc settles: a faint second touch.
    x = place(0.36, [(0.0, first), (0.028, fade(first[: len(first) // 2], 0.0015) * 0.18)])
    return finish(room(x, 0.15, 0.18), MOVE_LUFS)


def ring_on_felt():
    """A matte painted ring set down over its hole: a soft, short wooden
    tock damped by the felt, and the ring settling with one small touch."""

    def tock(strength, length, attack):
        t = times(length)
        body = decaying_partials(
            t,
            [(620, 1.0, 0.045), (1340, 0.4, 0.022), (2210, 0.15, 0.010), (240, 0.5, 0.05)],
        )
        touch = noise_burst(t, 0.0025, 2500) * 0.2
        return strength * fade(body + touch, attack)

    x = place(0.24, [(0.0, tock(1.0, 0.2, 0.0008)), (0.045, tock(0.22, 0.12, 0.0015))])
    return finish(room(x, 0.1, 0.08), MOVE_LUFS, fade_out=0.04)


def soft_blip():
    """A soft electronic blip: a rounded sine gliding up a fifth, and an echo."""

    def blip(f0, f1, length, amp):
        t = times(length)
        freq = f0 + (f1 - f0) * (1 - np.exp(-t / 0.015))
        phase = 2 * np.pi * np.cumsum(freq) / RATE
        env = np.exp(-t / (length / 4))
        return amp * fade(env * (np.sin(phase) + 0.12 * np.sin(2 * phase)), 0.004, length / 3)

    x = place(0.3, [(0.0, blip(660, 990, 0.12, 1.0)), (0.07, blip(990, 1320, 0.16, 0.35))])
    return finish(x, MOVE_LUFS, fade_out=0.04)


def mallet(freq, length, amp=1.0):
    """A warm mallet tone (marimba-like): a fundamental with a soft fourth
    overtone, faded out over its last third."""
    t = times(length)
    tone = (
        np.sin(2 * np.pi * freq * t) * np.exp(-t / (length / 2.5))
        + 0.25 * np.sin(2 * np.pi * freq * 4 * t) * np.exp(-t / 0.05)
        + 0.08 * np.sin(2 * np.pi * freq * 9.9 * t) * np.exp(-t / 0.015)
    )
    return amp * fade(tone, 0.003, length / 3)


def not_this_time():
    """A kind "oh well": three falling mallet notes that settle softly."""

    def note(name):
        return 440.0 * 2 ** ((name - 69) / 12)

    # B4, G4, A4 ... then a low D4 under the last, like a shrug that smiles.
    x = place(
        1.25,
        [
            (0.00, mallet(note(71), 0.5, 0.9)),
            (0.20, mallet(note(67), 0.5, 0.8)),
            (0.42, mallet(note(69), 0.8, 0.85)),
            (0.42, mallet(note(62), 0.8, 0.5)),
        ],
    )
    return finish(room(x, 0.2, 0.2), END_LUFS, fade_out=0.1)


def brass(freq, length, amp=1.0):
    """A brass-like tone: harmonics that grow brighter during the attack."""
    t = times(length)
    vibrato = 1 + 0.004 * np.sin(2 * np.pi * 5.5 * t) * np.minimum(1, t / 0.25)
    phase = 2 * np.pi * freq * np.cumsum(vibrato) / RATE
    bright = np.minimum(1, t / 0.05)
    tone = np.zeros_like(t)
    for h in range(1, 11):
        tone += np.sin(h * phase) * (1 / h) * bright ** (h / 3)
    return amp * fade(tone, 0.02, 0.08)


def fanfare():
    """A short fanfare: a rising C major call and a held chord."""

    def note(name):
        return 440.0 * 2 ** ((name - 69) / 12)

    held = 0.9
    x = place(
        1.6,
        [
            (0.00, brass(note(67), 0.14)),
            (0.15, brass(note(72), 0.14)),
            (0.30, brass(note(76), 0.14)),
            (0.45, brass(note(79), held, 1.0)),
            (0.45, brass(note(76), held, 0.6)),
            (0.45, brass(note(72), held, 0.6)),
            (0.45, brass(note(60), held, 0.4)),
        ],
    )
    # Fade the held chord out towards the end.
    t = np.arange(len(x)) / RATE
    x *= np.where(t < 1.1, 1.0, np.exp(-(t - 1.1) / 0.15))
    return finish(room(x, 0.25, 0.25), END_LUFS, fade_out=0.15)


EFFECTS = {
    "ton1.wav": ball_in_dimple,
    "ton2.wav": disc_on_wood,
    "ton3.wav": ring_on_felt,
    "ton4.wav": soft_blip,
    "ton5.wav": not_this_time,
    "ton6.wav": fanfare,
}


def write_wav(path, x):
    pcm = np.round(np.clip(x, -1, 1) * 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "sound")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in EFFECTS.items():
        path = os.path.join(out_dir, name)
        write_wav(path, make())
        print(path)


if __name__ == "__main__":
    main()
