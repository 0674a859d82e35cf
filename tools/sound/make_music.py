#!/usr/bin/python3
"""Composes the four background pieces of the game into assets/sound/.

    Sound1.mid  layout 1: "Kugeln" - gentle solo piano in F major, 4/4, with
                soft strings in the middle section
    Sound2.mid  layout 2: "Walzer" - a light waltz in G major: flute and
                clarinet over pizzicato bass and guitar
    Sound3.mid  layout 3: "Ringe" - a calm warm pad in D major with harp
                arpeggios and a sparse vibraphone line
    Sound4.mid  layout 4: "Schaltkreis" - a soft electronic piece in A minor:
                electric piano, synth bass, a quiet square-wave arpeggio,
                a pad and light drums

General MIDI, written with midi.py. Each piece loops: its end leads back into
its start (the last bar is the dominant of the first chord), and a chord may
ring on over the loop point; the synthesiser starts every pass with its
channels as a fresh start has them. All variation (velocity shading) comes
from a fixed-seed generator, so a run gives the same files byte for byte.

Usage: make_music.py [output directory]   (default: assets/sound)
"""

import math
import os
import re
import sys

import midi

Q = midi.DIVISION  # ticks of a quarter note

# The level plan: each piece's channel volumes moved by this many dB, so that
# every piece plays at about -31 LUFS with its peaks at or below -9 dBFS, under
# the effects (make_effects.py): its loudest moments (400 ms) at least 2 LU,
# its median one at least 6 LU below its layout's move sound. Measured by
# check_sound.py through the game's own synthesiser.
LEVELS = {"Sound1.mid": -8.1, "Sound2.mid": -10.2, "Sound3.mid": -6.2, "Sound4.mid": -7.5}

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C4' is middle C (60); accidentals '#' and 'b'."""
    m = re.fullmatch(r"([A-G])([#b]?)(-?\d)", name)
    if not m:
        raise ValueError(f"bad note {name}")
    pc = NOTE_NAMES[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]
    return 12 * (int(m.group(3)) + 1) + pc


def duration(text):
    """'4' quarter, '8' eighth, '2.' dotted half, '1' whole, '16' sixteenth."""
    dotted = text.endswith(".")
    base = int(text.rstrip("."))
    ticks = 4 * Q // base
    return ticks * 3 // 2 if dotted else ticks


def parse_line(text, bar_ticks):
    """A line of notes: tokens NOTE/DUR, [N1,N2]/DUR (a chord) or r/DUR, with
    '|' between bars. Returns (tick, length, [pitches]) from tick 0 and checks
    that every bar is full."""
    events = []
    now = 0
    bar_start = 0
    for token in text.split():
        if token == "|":
            if now - bar_start != bar_ticks:
                raise ValueError(f"bar of {now - bar_start} ticks before '|' at {now}: {text[:60]}")
            bar_start = now
            continue
        what, _, dur = token.partition("/")
        length = duration(dur)
        if what != "r":
            names = what.strip("[]").split(",")
            events.append((now, length, [pitch(n) for n in names]))
        now += length
    if now - bar_start not in (0, bar_ticks):
        raise ValueError(f"last bar of {now - bar_start} ticks: {text[:60]}")
    return events, now


QUALITIES = {
    "": [0, 4, 7],
    "m": [0, 3, 7],
    "7": [0, 4, 7, 10],
    "maj7": [0, 4, 7, 11],
    "m7": [0, 3, 7, 10],
    "m9": [0, 3, 7, 10, 14],
    "maj9": [0, 4, 7, 11, 14],
    "add9": [0, 4, 7, 14],
    "6": [0, 4, 7, 9],
    "sus4": [0, 5, 7],
    "sus2": [0, 2, 7],
    "7sus4": [0, 5, 7, 10],
    "9": [0, 4, 7, 10, 14],
}


def chord(symbol):
    """'Bbmaj7', 'F/A', 'C7sus4' -> (bass pitch class, [chord pitch classes])."""
    main, _, bass = symbol.partition("/")
    m = re.fullmatch(r"([A-G])([#b]?)(.*)", main)
    root = (NOTE_NAMES[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]) % 12
    tones = [(root + i) % 12 for i in QUALITIES[m.group(3)]]
    if bass:
        b = re.fullmatch(r"([A-G])([#b]?)", bass)
        bass_pc = (NOTE_NAMES[b.group(1)] + {"#": 1, "b": -1, "": 0}[b.group(2)]) % 12
    else:
        bass_pc = root
    return bass_pc, tones


def lowest_at_least(pc, low):
    """The lowest pitch of pitch class pc that is >= low."""
    return low + (pc - low) % 12


def voicing(tones, centre, previous=None, size=None):
    """A close voicing of the chord tones near `centre`, moving as little as
    possible from the previous voicing."""
    tones = list(dict.fromkeys(tones))
    size = size or len(tones)
    best = None
    for start in range(len(tones)):
        order = tones[start:] + tones[:start]
        for base in range(centre - 12, centre + 1):
            notes = []
            low = base
            for pc in order[:size]:
                p = lowest_at_least(pc, low)
                notes.append(p)
                low = p + 1
            if notes[0] < centre - 12 or notes[-1] > centre + 12:
                continue
            if previous:
                cost = sum(min(abs(n - p) for p in previous) for n in notes)
            else:
                cost = abs(sum(notes) / len(notes) - centre)
            if best is None or cost < best[0]:
                best = (cost, notes)
    return best[1]


class Shade:
    """A tiny fixed linear congruential generator for velocity shading."""

    def __init__(self, seed):
        self.state = seed

    def __call__(self, spread):
        self.state = (self.state * 1103515245 + 12345) % (2**31)
        return round((self.state / 2**31 * 2 - 1) * spread)


def clamp_velocity(v):
    return max(1, min(127, int(v)))


class Piece:
    """A piece of General MIDI parts. `level` (dB) scales every part's
    channel volume, which is how the pieces are brought to the level plan."""

    def __init__(self, name, bpm, beats_per_bar, bars, seed, level=0.0):
        self.name = name
        self.bpm = bpm
        self.bar = beats_per_bar * Q
        self.bars = bars
        self.end = bars * self.bar
        self.level = level
        self.shade = Shade(seed)
        self.conductor = midi.Track(name)
        self.conductor.tempo(0, bpm)
        self.conductor.time_signature(0, beats_per_bar, 2)
        self.tracks = [self.conductor]

    def part(self, name, channel, program, volume, pan=64, reverb=50, chorus=0):
        t = midi.Track(name, channel)
        if channel != 9:
            t.program(0, program)
        # Channel volume works on the amplitude squared: -6 dB halves it
        # less than a quarter.
        t.control(0, 7, clamp_velocity(round(volume * 10 ** (self.level / 40))))
        t.control(0, 10, pan)
        t.control(0, 91, reverb)
        t.control(0, 93, chorus)
        t.control(0, 64, 0)
        self.tracks.append(t)
        return t

    def line(self, track, text, start_bar, velocity, legato=0.95, accent=None, spread=5):
        """Places a line of notes from the start of a bar."""
        events, _ = parse_line(text, self.bar)
        origin = start_bar * self.bar
        for tick, length, pitches in events:
            v = velocity + self.shade(spread)
            if accent and tick % self.bar == 0:
                v += accent
            for p in pitches:
                track.note(origin + tick, max(30, int(length * legato)), p, clamp_velocity(v))

    def swell(self, track, start_bar, bars, low, high):
        """Expression (controller 11) rising from low to high and falling
        back over the given bars, a step every eighth note."""
        steps = bars * self.bar // (Q // 2)
        for i in range(steps + 1):
            x = i / steps
            value = low + (high - low) * math.sin(math.pi * x)
            track.control(start_bar * self.bar + i * (Q // 2), 11, int(round(value)))

    def write(self, path):
        # The piece loops: what sounds at its end goes on into its start
        # (notes may be held over the end; see midi.py).
        midi.write(path, self.tracks, self.end)

    def seconds(self):
        return self.end / Q * 60 / self.bpm


# ---------------------------------------------------------------------------
# Sound1: gentle piano
# ---------------------------------------------------------------------------


def sound1():
    piece = Piece("Kugeln", 76, 4, 36, seed=11, level=LEVELS["Sound1.mid"])
    rh = piece.part("Melodie", 0, 1, 120, pan=70, reverb=60)
    lh = piece.part("Begleitung", 1, 0, 92, pan=56, reverb=60)
    strings = piece.part("Streicher", 2, 49, 74, pan=64, reverb=75)
    bells = piece.part("Glockenspiel", 3, 9, 110, pan=84, reverb=70)
    glass = piece.part("Celesta", 4, 8, 90, pan=44, reverb=80)
    chimes = piece.part("Glocken", 9, 0, 80, pan=30, reverb=80)
    bridge = piece.part("Streicher (Bogen)", 5, 49, 74, pan=64, reverb=75)

    intro = ["F", "F"]
    a_chords = ["F", "Am7", "Bbmaj7", "C", "F/A", "Dm7", "Gm7", "C7"]
    a2_chords = ["F", "Am7", "Bbmaj7", "C", "F/A", "Dm7", "Gm7", "F"]
    b_chords = ["Dm", "Bb", "F", "C", "Dm", "Bb", "Gm7", "C7"]
    coda = ["Bbmaj7", "C7"]
    progression = intro + a_chords + a2_chords + b_chords + a2_chords + coda
    assert len(progression) == piece.bars
    # Dynamics by section: the intro and the first A soft, the second A
    # with the celesta a little fuller, the middle section and the last A
    # the fullest, the coda falling back.
    def loudness(bar):
        if bar < 10:
            return -10
        if bar < 18:
            return -4
        if bar < 34:
            return 4
        return -6

    # Left hand: a rolling eighth-note figure from the bass up through the
    # chord tones a fifth and more above it, and back; the pedal is changed
    # at every bar, and the figure runs on through the loop.
    for bar, symbol in enumerate(progression):
        bass_pc, tones = chord(symbol)
        root = lowest_at_least(bass_pc, pitch("F2"))
        above = sorted(p for p in range(root + 7, root + 31) if p % 12 in tones)[:4]
        figure = [root, above[0], above[1], above[2], above[3], above[2], above[1], above[0]]
        start = bar * piece.bar
        for i in range(8):
            v = 64 + loudness(bar) + (8 if i == 0 else 0) + piece.shade(4)
            lh.note(start + i * Q // 2, Q // 2 + 20, figure[i], clamp_velocity(v))
        lh.control(start, 64, 100)
        lh.control(start + piece.bar - 20, 64, 0)

    melody_a = (
        "C5/8 F5/8 A5/4 G5/8 F5/8 C5/4 | E5/2. C5/4 | D5/4 F5/4 A5/4 G5/8 F5/8 | G5/2 E5/4 C5/4 | "
        "C5/8 F5/8 A5/4 C6/4 A5/4 | G5/4. F5/8 E5/4 D5/4 | Bb4/4 D5/4 F5/4 E5/8 D5/8 | E5/2 r/2"
    )
    melody_a2 = (
        "C5/8 F5/8 A5/4 G5/8 F5/8 C5/4 | E5/4. F5/8 G5/4 C5/4 | D5/4 F5/4 A5/4 Bb5/8 A5/8 | G5/2 E5/4 G5/4 | "
        "A5/8 G5/8 F5/4 C6/4 A5/4 | G5/4. F5/8 E5/4 D5/4 | Bb4/4 D5/4 G5/4 E5/4 | F5/2 r/2"
    )
    melody_b = (
        "A4/4 D5/4 F5/4. E5/8 | D5/2 Bb4/4 D5/4 | C5/4 F5/4 A5/4. G5/8 | G5/2 E5/4 r/4 | "
        "F5/4 A5/4 D6/4. C6/8 | Bb5/2 A5/4 G5/4 | F5/4 D5/4 Bb4/4 D5/4 | C5/2 E5/4 G5/4"
    )
    melody_a3 = (
        "C6/8 F5/8 A5/4 G5/8 F5/8 C5/4 | E5/2 G5/8 F5/8 E5/8 C5/8 | D5/4 F5/4 A5/4 G5/8 F5/8 | G5/2 E5/4 C5/4 | "
        "C5/8 F5/8 A5/4 C6/4 A5/4 | G5/4. F5/8 E5/4 D5/4 | Bb4/4 D5/4 F5/4 E5/8 D5/8 | F5/2 r/2"
    )
    coda_line = "D5/4 F5/4 A5/4 F5/4 | E5/4 G5/4 Bb5/4 C5/4"
    piece.line(rh, melody_a, 2, 78, legato=0.98, accent=6)
    piece.line(rh, melody_a2, 10, 86, legato=0.98, accent=6)
    piece.line(rh, melody_b, 18, 92, legato=0.98, accent=5)
    piece.line(rh, melody_a3, 26, 96, legato=0.98, accent=6)
    piece.line(rh, coda_line, 34, 78, legato=0.95)

    # The glockenspiel doubles the tune an octave up in the second and last
    # A, like light on glass marbles; the celesta rings the chords of the
    # middle section, the bell tree opens each section.
    octave_up = lambda text: re.sub(r"([A-G][#b]?)(\d)", lambda m: m.group(1) + str(int(m.group(2)) + 1), text)
    piece.line(bells, octave_up(melody_a2), 10, 80, legato=0.9, spread=4)
    piece.line(bells, octave_up(melody_a3), 26, 92, legato=0.9, spread=4)
    for bar in range(2, 34):
        _, tones = chord(progression[bar])
        if 18 <= bar < 26:
            for i, pc in enumerate(tones[:3]):
                glass.note(bar * piece.bar + 2 * Q + i * Q // 2, Q, lowest_at_least(pc, pitch("F5")), clamp_velocity(70 + piece.shade(4)))
        if bar in (2, 10, 18, 26):
            chimes.note(bar * piece.bar, 2 * Q, 84, clamp_velocity(70 + loudness(bar) + piece.shade(3)))
        if bar % 2 == 0:
            chimes.note(bar * piece.bar, Q, 81, clamp_velocity(52 + loudness(bar) + piece.shade(3)))

    # Strings: the middle section, long chords entering softly, and the
    # coda's chords, the last held over the loop into the intro.
    previous = None
    for i, symbol in enumerate(b_chords):
        _, tones = chord(symbol)
        notes = voicing(tones, pitch("F4"), previous, 3)
        previous = notes
        for p in notes:
            strings.note((18 + i) * piece.bar, piece.bar - 30, p, clamp_velocity(60 + piece.shade(3)))
    for i, symbol in enumerate(coda):
        _, tones = chord(symbol)
        held = piece.bar + Q * 2 if i == 1 else piece.bar - 30
        target = bridge if i == 1 else strings
        for p in voicing(tones, pitch("E4"), None, 3):
            target.note((34 + i) * piece.bar, held, p, clamp_velocity(52 + piece.shade(3)))
    piece.swell(strings, 18, 8, 80, 127)
    return piece


# ---------------------------------------------------------------------------
# Sound2: light waltz
# ---------------------------------------------------------------------------


def sound2():
    piece = Piece("Walzer", 152, 3, 72, seed=23, level=LEVELS["Sound2.mid"])
    flute = piece.part("Floete", 0, 73, 92, pan=72, reverb=55)
    clarinet = piece.part("Klarinette", 1, 71, 84, pan=52, reverb=55)
    bass = piece.part("Pizzicato", 2, 45, 92, pan=60, reverb=50)
    guitar = piece.part("Gitarre", 3, 25, 82, pan=80, reverb=50)
    bells = piece.part("Glockenspiel", 4, 9, 84, pan=90, reverb=70)
    drums = piece.part("Schellen", 9, 0, 96, pan=40, reverb=40)
    hold = piece.part("Klarinette (Bogen)", 5, 71, 84, pan=52, reverb=55)

    a = ["G", "G", "D7", "D7", "D7", "D7", "G", "G", "G", "G7", "C", "C", "G/D", "D7", "G", "G"]
    b = ["Em", "Em", "Am", "Am", "D7", "D7", "G", "G", "C", "C", "G", "Em", "Am", "D7", "G", "D7"]
    intro = ["G", "G", "D7", "D7"]
    outro = ["C", "Am", "D7", "D7"]
    progression = intro + a + a + b + a + outro
    assert len(progression) == piece.bars
    # The B section is the quiet one; the last A the fullest.
    def loudness(bar):
        if 36 <= bar < 52:
            return -8
        if 52 <= bar < 68:
            return 6
        return 0

    # Oom-pah-pah: the bass on one, the guitar on two and three, each chord
    # held to the next beat so that no beat falls silent.
    previous = None
    for bar, symbol in enumerate(progression):
        bass_pc, tones = chord(symbol)
        start = bar * piece.bar
        root = lowest_at_least(bass_pc, pitch("G2"))
        if bar % 2 == 1 and "/" not in symbol:
            root = lowest_at_least(tones[2], pitch("D2"))  # alternate to the fifth
        bass.note(start, Q - 40, root, clamp_velocity(84 + loudness(bar) + piece.shade(4)))
        notes = voicing(tones, pitch("B3"), previous, 3)
        previous = notes
        for beat in (1, 2):
            for p in notes:
                guitar.note(start + beat * Q, Q - 30, p, clamp_velocity(60 + loudness(bar) + piece.shade(4)))
        # The tambourine shakes on two and three, the triangle marks every
        # fourth bar; both rest in the quiet section.
        if bar >= 4 and not 36 <= bar < 52:
            for beat in (1, 2):
                drums.note(start + beat * Q, 60, 54, clamp_velocity(86 + loudness(bar) + piece.shade(4)))
            if bar % 4 == 0:
                drums.note(start, Q, 81, clamp_velocity(92 + loudness(bar) + piece.shade(3)))

    tune_a = (
        "B4/4 D5/4 G5/4 | F#5/2 E5/4 | D5/2. | A4/4 B4/4 C5/4 | "
        "F#5/4 E5/4 D5/4 | C5/2 A4/4 | B4/2. | r/4 D5/4 E5/4 | "
        "B4/4 D5/4 G5/4 | B5/2 A5/4 | G5/2 E5/4 | C5/2 E5/4 | "
        "D5/4 G5/4 B5/4 | A5/2 F#5/4 | G5/2. | D5/4 E5/4 F#5/4 "
    )
    tune_b = (
        "G5/4 F#5/4 E5/4 | B4/2 E5/4 | E5/4 D5/4 C5/4 | A4/2 C5/4 | "
        "F#5/4 G5/4 A5/4 | C6/2 A5/4 | G5/2. | B4/4 C5/4 D5/4 | "
        "E5/4 G5/4 C6/4 | E5/2 G5/4 | D5/4 G5/4 B5/4 | E5/2 G5/4 | "
        "C5/4 E5/4 A5/4 | F#5/4 E5/4 D5/4 | G5/2. | F#5/4 E5/4 D5/4"
    )
    counter = (
        "G4/2. | B4/2. | A4/2. | F#4/2. | C5/2. | A4/2. | G4/2. | B4/2. | "
        "D5/2. | F4/2. | E4/2. | G4/2. | B4/2 D5/4 | C5/2 A4/4 | B4/2. | A4/2."
    )
    counter_b = (
        "B3/2. | G3/2. | C4/2. | E4/2. | D4/2. | C4/2. | B3/2. | D4/2. | "
        "E4/2. | G4/2. | D4/2. | B3/2. | C4/2. | A3/2. | B3/2. | A3/2."
    )
    pickup = "r/2. | r/2. | r/4 A4/4 B4/4 | C5/4 D5/4 E5/4"
    ending = "E5/4 G5/4 C6/4 | C5/4 E5/4 A5/4 | F#5/4 A5/4 C6/4 | A5/4 F#5/4 D5/4"

    piece.line(flute, pickup, 0, 70, legato=0.85)
    piece.line(flute, tune_a, 4, 80, legato=0.9, accent=4)
    piece.line(bells, tune_a, 4, 62, legato=0.5)
    piece.line(clarinet, tune_a, 20, 80, legato=0.92, accent=4)
    piece.line(flute, counter, 20, 62, legato=0.95)
    piece.line(flute, tune_b, 36, 70, legato=0.9, accent=4)
    piece.line(clarinet, counter_b, 36, 54, legato=0.95)
    piece.line(flute, tune_a, 52, 88, legato=0.9, accent=4)
    piece.line(bells, tune_a, 52, 80, legato=0.5)
    piece.line(clarinet, counter, 52, 64, legato=0.95)
    piece.line(flute, ending, 68, 76, legato=0.85)
    # The clarinet holds the dominant over the loop into the first bar.
    hold.note(70 * piece.bar, 2 * piece.bar + Q * 2, pitch("D4"), 50)
    hold.note(70 * piece.bar, 2 * piece.bar + Q * 2, pitch("F#4"), 46)
    return piece


# ---------------------------------------------------------------------------
# Sound3: calm pad with arpeggios
# ---------------------------------------------------------------------------


def sound3():
    piece = Piece("Ringe", 66, 4, 32, seed=37, level=LEVELS["Sound3.mid"])
    pad = piece.part("Flaeche", 0, 89, 54, pan=64, reverb=90, chorus=40)
    harp = piece.part("Harfe", 1, 46, 84, pan=48, reverb=80)
    vibes = piece.part("Vibraphon", 2, 11, 66, pan=84, reverb=85, chorus=20)
    bass = piece.part("Bass", 3, 32, 62, pan=64, reverb=40)
    shimmer = piece.part("Schimmer", 4, 88, 60, pan=64, reverb=90, chorus=60)
    celesta = piece.part("Glockenspiel", 5, 9, 84, pan=30, reverb=85)
    chimes = piece.part("Glocken", 9, 0, 96, pan=90, reverb=90)
    hold = piece.part("Flaeche (Bogen)", 6, 89, 54, pan=64, reverb=90, chorus=40)

    first = ["Dmaj7", "Dmaj7", "Bm7", "Bm7", "Gmaj7", "Gmaj7", "Em7", "A7sus4"]
    second = ["F#m7", "Bm7", "Gmaj7", "D/F#", "Em7", "Gmaj7", "A7sus4", "A7"]
    progression = first + second + first + second
    assert len(progression) == piece.bars
    # The first half breathes softly; the second grows, with vibraphone,
    # celesta and the shimmer above the pad, and settles again at its end.
    def loudness(bar):
        return -7 if bar < 16 else (6 if bar < 30 else -2)

    previous = None
    for bar, symbol in enumerate(progression):
        bass_pc, tones = chord(symbol)
        start = bar * piece.bar
        last = bar == piece.bars - 1
        # The pad holds each chord for the bar; the last one is held over
        # the loop into the first bar.
        notes = voicing(tones, pitch("A3"), previous, 4)
        previous = notes
        target = hold if last else pad
        held = piece.bar + Q if last else piece.bar - 10
        for p in notes:
            target.note(start, held, p, clamp_velocity(64 + loudness(bar) // 2 + piece.shade(3)))
        if bar >= 16:
            for p in voicing(tones, pitch("A4"), None, 3):
                shimmer.note(start, piece.bar - 10, p, clamp_velocity(56 + loudness(bar) + piece.shade(3)))
        root = lowest_at_least(bass_pc, pitch("D2"))
        bass.note(start, piece.bar - 60, root, clamp_velocity(62 + loudness(bar) + piece.shade(3)))
        # Harp: eighth notes rising through two octaves and turning back.
        up = []
        low = pitch("D4")
        for octave in range(2):
            for pc in tones:
                up.append(lowest_at_least(pc, low + 12 * octave))
        up = sorted(set(up))[:6]
        figure = up + up[-2:0:-1]
        for i in range(8):
            v = 52 + loudness(bar) + (10 if i == 0 else 0) + 6 * (i in (3, 4)) + piece.shade(4)
            harp.note(start + i * Q // 2, Q - 20, figure[i % len(figure)], clamp_velocity(v))
        # The glockenspiel rings the top of the harp's figure, like light
        # catching the rings.
        celesta.note(start + 2 * Q, Q, figure[4] + 12, clamp_velocity(68 + loudness(bar) + piece.shade(4)))
        # A triangle every second bar and the bell tree at the phrase ends.
        chimes.note(start, Q, 81, clamp_velocity(66 + loudness(bar) + piece.shade(3)))
        # A soft cabasa in eighths, like rain on the window.
        for i in range(8):
            chimes.note(start + i * Q // 2, 40, 69, clamp_velocity(60 + loudness(bar) + 8 * (i % 2 == 0) + piece.shade(3)))
        if bar % 4 == 3:
            chimes.note(start + 2 * Q, Q, 84, clamp_velocity(64 + loudness(bar) + piece.shade(3)))

    # Vibraphone: a few long notes over the second half, like distant bells.
    line = (
        "r/1 | r/1 | F#5/2. E5/4 | D5/1 | B4/2. A4/4 | D5/2 A4/2 | B4/1 | A4/2 r/2 | "
        "C#5/2. E5/4 | F#5/1 | B5/2. A5/4 | F#5/2 D5/2 | E5/2. F#5/4 | D5/2 B4/2 | D5/2 E5/2 | C#5/1"
    )
    piece.line(vibes, line, 16, 70, legato=0.9, spread=3)
    piece.swell(pad, 16, 16, 90, 127)
    return piece


# ---------------------------------------------------------------------------
# Sound4: soft electronic
# ---------------------------------------------------------------------------


def sound4():
    piece = Piece("Schaltkreis", 100, 4, 48, seed=41, level=LEVELS["Sound4.mid"])
    keys = piece.part("E-Piano", 0, 4, 78, pan=56, reverb=60, chorus=50)
    bass = piece.part("Synthbass", 1, 38, 84, pan=64, reverb=20)
    arp = piece.part("Arpeggio", 2, 80, 44, pan=80, reverb=70, chorus=30)
    pad = piece.part("Flaeche", 3, 95, 62, pan=64, reverb=90, chorus=50)
    drums = piece.part("Schlagzeug", 9, 0, 112, pan=64, reverb=30)
    lead = piece.part("Melodie", 4, 11, 74, pan=70, reverb=75, chorus=20)
    hold = piece.part("Flaeche (Bogen)", 5, 95, 62, pan=64, reverb=90, chorus=50)

    a = ["Am7", "Fmaj7", "C", "G6"]
    b = ["Dm9", "Em7", "Fmaj7", "G"]
    progression = (a * 2) + (a * 2) + (b * 2) + (a * 2) + (b * 2) + (a * 2)
    assert len(progression) == piece.bars
    # Sections of eight bars: an intro without drums, the beat, three
    # sections with the arpeggio, and a thinner last one that leads back.
    loudness = {0: -10, 1: -3, 2: 3, 3: 5, 4: 5, 5: -3}

    previous = None
    for bar, symbol in enumerate(progression):
        bass_pc, tones = chord(symbol)
        start = bar * piece.bar
        last = bar == piece.bars - 1
        section = bar // 8
        level = loudness[section]
        # Electric piano: a syncopated two-chord figure, the last chord held
        # to the end of the bar.
        notes = voicing(tones, pitch("E4"), previous, 4)
        previous = notes
        for offset, length in ((0, Q + Q // 2), (Q + Q // 2, Q), (2 * Q + Q // 2, Q + Q // 2)):
            for p in notes:
                keys.note(start + offset, length - 20, p, clamp_velocity(58 + level + piece.shade(4)))
        # Bass: root on one, octave and fifth answering.
        root = lowest_at_least(bass_pc, pitch("A1"))
        fifth = lowest_at_least(tones[2] if len(tones) > 2 else tones[1], root + 1)
        pattern = [(0, root, Q), (Q + Q // 2, root + 12, Q // 2), (2 * Q, fifth, Q // 2), (3 * Q, root, Q)]
        for offset, p, length in pattern:
            bass.note(start + offset, length - 30, p, clamp_velocity(78 + level + piece.shade(4)))
        # The square-wave arpeggio, sixteenths, only in the middle sections.
        if section in (2, 3, 4):
            up = sorted(lowest_at_least(pc, pitch("A4")) for pc in set(tones))
            figure = (up + [u + 12 for u in up])[:8]
            for i in range(16):
                p = figure[(i * 3) % len(figure)]
                arp.note(start + i * Q // 4, Q // 4 - 30, p, clamp_velocity(48 + 8 * (i % 4 == 0) + piece.shade(3)))
        # Pad: the chord held in every bar, the last one over the loop.
        target = hold if last else pad
        held = piece.bar + Q if last else piece.bar - 10
        for p in voicing(tones, pitch("A3"), None, 3):
            target.note(start, held, p, clamp_velocity(54 + level + piece.shade(3)))
        # Drums from the fifth bar: a soft kick, rim on two and four, closed
        # hat in eighths, a shaker in sixteenths and an open hat at the end
        # of every second bar in the fuller sections.
        if bar >= 4:
            for beat in range(4):
                t = start + beat * Q
                if beat in (0, 2):
                    drums.note(t, 60, 36, clamp_velocity(60 + level + piece.shade(4)))
                else:
                    drums.note(t, 60, 37, clamp_velocity(50 + level + piece.shade(4)))
                for half in (0, 1):
                    drums.note(t + half * Q // 2, 40, 42, clamp_velocity(70 + level + 10 * (half == 0) + piece.shade(4)))
            if section >= 1:
                for i in range(16):
                    drums.note(start + i * Q // 4, 30, 70, clamp_velocity(62 + level + 8 * (i % 2 == 0) + piece.shade(3)))
            if section in (2, 3, 4) and bar % 2 == 1:
                drums.note(start + 3 * Q + Q // 2, Q // 2, 46, clamp_velocity(64 + level + piece.shade(3)))

    melody_a = (
        "E5/4. D5/8 C5/4 A4/4 | F5/4. E5/8 C5/2 | G5/4. E5/8 C5/4 E5/4 | D5/2. r/4 | "
        "E5/4. D5/8 C5/4 A4/4 | A5/4. G5/8 F5/4 E5/4 | E5/4 G5/4 C6/4 B5/8 A5/8 | B5/2. r/4"
    )
    melody_b = (
        "F5/4 E5/4 D5/4 A5/4 | G5/2 E5/4 B4/4 | C5/4 E5/4 A5/4 G5/8 F5/8 | G5/2 D5/2 | "
        "F5/4 A5/4 C6/4 A5/4 | B5/2 G5/4 E5/4 | A5/4 G5/4 F5/4 E5/4 | D5/2 B4/2"
    )
    piece.line(lead, melody_a, 8, 70, legato=0.9, accent=5)
    piece.line(lead, melody_b, 16, 74, legato=0.9, accent=5)
    piece.line(lead, melody_a, 24, 78, legato=0.9, accent=5)
    piece.line(lead, melody_b, 32, 78, legato=0.9, accent=5)
    piece.line(lead, melody_a.replace("B5/2. r/4", "B5/2 r/2"), 40, 66, legato=0.9, accent=5)
    return piece


PIECES = {"Sound1.mid": sound1, "Sound2.mid": sound2, "Sound3.mid": sound3, "Sound4.mid": sound4}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "sound")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in PIECES.items():
        piece = make()
        path = os.path.join(out_dir, name)
        piece.write(path)
        print(f"{path}: {piece.bars} bars, {piece.seconds():.1f} s")


if __name__ == "__main__":
    main()
