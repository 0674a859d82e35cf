#!/usr/bin/python3
"""Checks the committed sound files against the level plan and prints their
figures (measures defined in messung.py). Exits 1 when a check fails.

    check_sound.py effects  [--sound-dir D]
    check_sound.py music N  --renderer R [--sound-dir D] [--render-dir D]

effects: each of ton1.wav to ton6.wav is 16-bit PCM at 44.1 kHz, faded in
and out, without DC, its peak at or below -6 dBFS and without a click
(nothing above 14 kHz louder than -80 dBFS outside the attacks). The four
move sounds lie within 2 LU of each other (loudest 400 ms, as the mixer
plays them on both channels); the two end sounds are at least 4 LU louder
than every move sound.

music N: SoundN.mid is rendered through the game's own synthesiser and
sequencer (the renderer R, tools/sound/musik_rendern.cpp), two passes and a
few seconds more, as the game loops it. The second pass is as loud as the
first (integrated within 0.3 LU; short-term loudness at the same place in
the pass within 1 LU, from 3 s in, past what rings on from the end of the
first): the loop starts from the state of a fresh start. Fewer voices
sound at once than the synthesiser has, so none is taken from a note. Over
the second pass: peak at or
below -9 dBFS, integrated loudness -31 LUFS within 1.5 LU, loudness range at
least 3 LU, at least 3 % of the energy above 4 kHz. The layout's move sound
stands over the music: at least 6 LU over its momentary loudness (400 ms,
every 100 ms) in the median and at least 2 LU at every moment. Over the
whole render from the first sound on, across both loop points: no stretch
below -55 dBFS of 30 ms or more (neither a gap at the loop nor a drop-out).
Each of the six effects, started every 20 ms of the second pass over the
music, never clips; the end sounds are at least 6 LU louder than the
music's loudest 3 seconds. The renders are kept in the render directory, to be listened to.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

import numpy as np
from scipy.ndimage import maximum_filter1d

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import messung  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
EFFECTS = [f"ton{i}.wav" for i in range(1, 7)]
MOVES = EFFECTS[:4]
ENDS = EFFECTS[4:]

PEAK_EFFECT_DBFS = -6.0
MOVE_SPREAD_LU = 2.0
END_OVER_MOVES_LU = 4.0
CLICK_DBFS = -80.0

PEAK_MUSIC_DBFS = -9.0
MUSIC_LUFS = -31.0
MUSIC_LUFS_TOLERANCE = 1.5
LRA_LU = 3.0
HIGH_SHARE = 0.03
MOVE_OVER_MUSIC_MEDIAN_LU = 6.0
MOVE_OVER_MUSIC_LEAST_LU = 2.0
SILENCE_DBFS = -55.0
SILENCE_SECONDS = 0.03
END_OVER_MUSIC_LU = 6.0
SWEEP_STEP = 0.02
PASS_LU = 0.3
PASS_SHORT_TERM_LU = 1.0
PASS_SETTLE_SECONDS = 3.0


class Bericht:
    """Collects the checks; each prints its figure and whether it holds."""

    def __init__(self):
        self.failed = 0

    def check(self, ok, text):
        print(f"  {'ok  ' if ok else 'FAIL'} {text}")
        if not ok:
            self.failed += 1


def load_effect(path):
    rate, x = messung.read_wav(path)
    return rate, x[:, 0]


def effect_loudness(mono, rate):
    return messung.momentary_max(np.repeat(mono[:, None], 2, axis=1), rate)


def check_effects(sound_dir, bericht):
    loudness = {}
    for name in EFFECTS:
        rate, mono = load_effect(os.path.join(sound_dir, name))
        print(f"{name}: {len(mono) / rate:.3f} s")
        bericht.check(rate == messung.RATE, f"{rate} Hz")
        peak = messung.peak_dbfs(mono)
        bericht.check(peak <= PEAK_EFFECT_DBFS, f"peak {peak:.1f} dBFS (at most {PEAK_EFFECT_DBFS})")
        edges = max(abs(mono[0]), abs(mono[-1])) * 32768
        bericht.check(edges <= 1, f"first and last sample {abs(mono[0]) * 32768:.0f} / {abs(mono[-1]) * 32768:.0f}")
        dc = float(np.mean(mono))
        bericht.check(abs(dc) < 0.001, f"DC {dc:+.5f}")
        level, at, starts = messung.clicks(mono, rate)
        bericht.check(
            level <= CLICK_DBFS,
            f"largest transient outside the attacks {level:.1f} dBFS at {at:.3f} s "
            f"(at most {CLICK_DBFS}; attacks at {', '.join(f'{t:.3f}' for t in starts)} s)",
        )
        loudness[name] = effect_loudness(mono, rate)
        print(f"  loudness {loudness[name]:.1f} LUFS (loudest 400 ms)")
    moves = [loudness[n] for n in MOVES]
    spread = max(moves) - min(moves)
    bericht.check(spread <= MOVE_SPREAD_LU, f"move sounds within {spread:.1f} LU of each other (at most {MOVE_SPREAD_LU})")
    for name in ENDS:
        above = loudness[name] - max(moves)
        bericht.check(above >= END_OVER_MOVES_LU, f"{name} {above:.1f} LU over the loudest move sound (at least {END_OVER_MOVES_LU})")


def move_margin(music, rate, move_lufs):
    """How far the move sound (its loudness in LUFS) stands over the music's
    momentary loudness: (median, least, share of the moments in which the
    music is the louder), in LU."""
    margin = move_lufs - messung.momentary(music, rate)
    return float(np.median(margin)), float(np.min(margin)), float(np.mean(margin < 0))


def pass_seconds(renderer, midi_path):
    """Playing time of one pass, as the game's player reads the piece."""
    result = subprocess.run([renderer, "--dauer", midi_path], check=True, capture_output=True, text=True)
    return float(result.stdout)


def render(renderer, midi_path, wav_path, seconds):
    """Renders the piece; returns the most voices that sounded at once and
    how many the synthesiser has."""
    result = subprocess.run([renderer, midi_path, wav_path, f"{seconds:.3f}"], check=True, capture_output=True, text=True)
    print("  " + result.stdout.strip().replace("\n", "\n  "))
    most, ready = re.search(r"voices: at most (\d+) of (\d+)", result.stdout).groups()
    return int(most), int(ready)


def loudest_mix(music, effect, rate, start, end):
    """The loudest sample when the effect starts at any multiple of the
    sweep step between start and end. Exact: offsets are taken in the order
    of an upper bound (the music's largest sample under the effect plus the
    effect's), until no bound can beat the loudest mix found."""
    n = len(effect)
    magnitude = np.max(np.abs(music), axis=1)
    window_max = maximum_filter1d(magnitude, size=n, origin=-(n // 2))
    offsets = np.round(np.arange(start, end, SWEEP_STEP) * rate).astype(int)
    bounds = window_max[offsets] + np.max(np.abs(effect))
    loudest, where = 0.0, start
    for k in np.argsort(-bounds):
        if bounds[k] <= loudest:
            break
        i = offsets[k]
        mix = music[i : i + n] + effect[: len(music) - i, None]
        level = float(np.max(np.abs(mix)))
        if level > loudest:
            loudest, where = level, i / rate
    return loudest, where, len(offsets)


def check_music(number, sound_dir, renderer, render_dir, bericht):
    name = f"Sound{number}.mid"
    path = os.path.join(sound_dir, name)
    seconds = pass_seconds(renderer, path)
    out = os.path.join(render_dir, f"Sound{number}.wav")
    print(f"{name}: {seconds:.1f} s a pass")
    most, ready = render(renderer, path, out, 2 * seconds + 5)
    bericht.check(most < ready, f"at most {most} voices at once, of the synthesiser's {ready}: none taken from a note")
    rate, x = messung.read_wav(out)
    one = x[int(round(seconds * rate)) : int(round(2 * seconds * rate))]

    first = x[: len(one)]
    loud = messung.integrated(one, rate)
    against_first = loud - messung.integrated(first, rate)
    bericht.check(
        abs(against_first) <= PASS_LU, f"second pass {against_first:+.2f} LU against the first (within {PASS_LU})"
    )
    settle = int(PASS_SETTLE_SECONDS * 10)  # short-term windows start every 100 ms
    apart = np.abs(messung.short_term(one, rate) - messung.short_term(first, rate))[settle:]
    worst = int(np.argmax(apart))
    bericht.check(
        apart[worst] <= PASS_SHORT_TERM_LU,
        f"short-term loudness of the second pass at most {apart[worst]:.2f} LU from the first's, "
        f"at {(settle + worst) / 10:.1f} s (within {PASS_SHORT_TERM_LU})",
    )

    peak = messung.peak_dbfs(one)
    bericht.check(peak <= PEAK_MUSIC_DBFS, f"peak {peak:.1f} dBFS (at most {PEAK_MUSIC_DBFS})")
    bericht.check(
        abs(loud - MUSIC_LUFS) <= MUSIC_LUFS_TOLERANCE, f"integrated {loud:.1f} LUFS ({MUSIC_LUFS} within {MUSIC_LUFS_TOLERANCE})"
    )
    lra = messung.loudness_range(one, rate)
    bericht.check(lra >= LRA_LU, f"loudness range {lra:.1f} LU (at least {LRA_LU})")
    share = messung.high_share(one, rate)
    bericht.check(share >= HIGH_SHARE, f"energy above 4 kHz {100 * share:.1f} % (at least {100 * HIGH_SHARE:.0f} %)")
    quiet = messung.silent_stretches(x, rate, SILENCE_DBFS, 0.0)
    longest = quiet[0] if quiet else (0.0, 0.0)
    bericht.check(
        longest[1] < SILENCE_SECONDS,
        f"longest stretch below {SILENCE_DBFS:.0f} dBFS {1000 * longest[1]:.0f} ms at {longest[0]:.2f} s "
        f"(under {1000 * SILENCE_SECONDS:.0f} ms; loop points at {seconds:.2f} and {2 * seconds:.2f} s)",
    )
    move_name = MOVES[number - 1]
    move_rate, move = load_effect(os.path.join(sound_dir, move_name))
    median, least, louder = move_margin(one, rate, effect_loudness(move, move_rate))
    bericht.check(
        median >= MOVE_OVER_MUSIC_MEDIAN_LU and least >= MOVE_OVER_MUSIC_LEAST_LU,
        f"{move_name} over the music's momentary loudness: {median:.1f} LU in the median (at least "
        f"{MOVE_OVER_MUSIC_MEDIAN_LU}), {least:.1f} LU at the least (at least {MOVE_OVER_MUSIC_LEAST_LU}); "
        f"the music louder in {100 * louder:.1f} % of the moments",
    )
    loudest_music = float(np.max(messung.short_term(one, rate)))
    print(f"  loudest 3 s {loudest_music:.1f} LUFS")

    for effect_name in EFFECTS:
        effect_rate, effect = load_effect(os.path.join(sound_dir, effect_name))
        if effect_rate != rate:
            bericht.check(False, f"{effect_name} at {effect_rate} Hz")
            continue
        level, at, count = loudest_mix(x, effect, rate, seconds, 2 * seconds)
        bericht.check(
            level < 32767 / 32768,
            f"{effect_name} started at {count} moments: loudest mix {messung.db(level):.1f} dBFS at {at - seconds:.2f} s",
        )
        if effect_name in ENDS:
            above = effect_loudness(effect, rate) - loudest_music
            bericht.check(above >= END_OVER_MUSIC_LU, f"{effect_name} {above:.1f} LU over the music's loudest 3 s (at least {END_OVER_MUSIC_LU})")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("what", choices=["effects", "music"])
    parser.add_argument("number", nargs="?", type=int, choices=[1, 2, 3, 4])
    parser.add_argument("--sound-dir", default=os.path.join(HERE, "..", "..", "assets", "sound"))
    parser.add_argument("--renderer")
    parser.add_argument("--render-dir")
    args = parser.parse_args()
    bericht = Bericht()
    if args.what == "effects":
        check_effects(args.sound_dir, bericht)
    else:
        if args.number is None or args.renderer is None:
            parser.error("music needs the piece's number and --renderer")
        render_dir = args.render_dir or tempfile.mkdtemp(prefix="pernola-sound-")
        os.makedirs(render_dir, exist_ok=True)
        check_music(args.number, args.sound_dir, args.renderer, render_dir, bericht)
        print(f"render in {render_dir}")
    print(f"{bericht.failed} checks failed" if bericht.failed else "all checks hold")
    sys.exit(1 if bericht.failed else 0)


if __name__ == "__main__":
    main()
