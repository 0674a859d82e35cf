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
its start (the last bar is the dominant of the first chord), and every note,
with its release, has died away before the end of the file, because the
synthesiser resets its voices where the loop closes. All variation (velocity
shading) comes from a fixed-seed generator, so a run gives the same files
byte for byte.

Usage: make_music.py [output directory]   (default: assets/sound)
"""

import os
import re
import sys

import midi

Q = midi.DIVISION  # ticks of a quarter note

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
    def __init__(self, name, bpm, beats_per_bar, bars, seed):
        self.name = name
        self.bar = beats_per_bar * Q
        self.bars = bars
        self.end = bars * self.bar
        self.shade = Shade(seed)
        self.conductor = midi.Track(name)
        self.conductor.tempo(0, bpm)
        self.conductor.time_signature(0, beats_per_bar, 2)
        self.tracks = [self.conductor]

    def part(self, name, channel, program, volume, pan=64, reverb=50, chorus=0):
        t = midi.Track(name, channel)
        if channel != 9:
            t.program(0, program)
        t.control(0, 7, volume)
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

    def write(self, path, bpm):
        # Nothing may sound past the end: the loop closes there, and every
        # part falls silent a little before it.
        for t in self.tracks[1:]:
            check_release(self, t, bpm, 0.45)
        midi.write(path, self.tracks, self.end)

    def seconds(self, bpm):
        return self.end / Q * 60 / bpm


def check_release(piece, track, bpm, seconds):
    """The last note of a track must end `seconds` before the loop closes."""
    latest = max((tick for tick, _order, _s, d in track.events if d[0] & 0xF0 == 0x80), default=0)
    room = (piece.end - latest) / Q * 60 / bpm
    if room < seconds:
        raise ValueError(f"{piece.name}: a note of {track.channel} ends {room:.2f} s before the loop")


# ---------------------------------------------------------------------------
# Sound1: gentle piano
# ---------------------------------------------------------------------------


def sound1():
    bpm = 76
    piece = Piece("Kugeln", bpm, 4, 36, seed=11)
    rh = piece.part("Melodie", 0, 0, 127, pan=70, reverb=60)
    lh = piece.part("Begleitung", 1, 0, 112, pan=56, reverb=60)
    strings = piece.part("Streicher", 2, 49, 74, pan=64, reverb=75)

    intro = ["F", "F"]
    a_chords = ["F", "Am7", "Bbmaj7", "C", "F/A", "Dm7", "Gm7", "C7"]
    a2_chords = ["F", "Am7", "Bbmaj7", "C", "F/A", "Dm7", "Gm7", "F"]
    b_chords = ["Dm", "Bb", "F", "C", "Dm", "Bb", "Gm7", "C7"]
    coda = ["Bbmaj7", "C7"]
    progression = intro + a_chords + a2_chords + b_chords + a2_chords + coda
    assert len(progression) == piece.bars

    # Left hand: a rolling eighth-note figure from the bass up through the
    # chord tones a fifth and more above it, and back; the pedal is changed
    # at every bar.
    for bar, symbol in enumerate(progression):
        bass_pc, tones = chord(symbol)
        root = lowest_at_least(bass_pc, pitch("F2"))
        above = sorted(p for p in range(root + 7, root + 31) if p % 12 in tones)[:4]
        figure = [root, above[0], above[1], above[2], above[3], above[2], above[1], above[0]]
        start = bar * piece.bar
        last = bar == piece.bars - 1
        steps = 6 if last else 8  # the last bar thins out so the loop closes in quiet
        for i in range(steps):
            v = 62 + (8 if i == 0 else 0) + piece.shade(4)
            lh.note(start + i * Q // 2, Q // 2, figure[i], clamp_velocity(v))
        if not last:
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
    coda_line = "D5/4 F5/4 A5/4 F5/4 | E5/4 G5/8 r/8 r/2"
    piece.line(rh, melody_a, 2, 86, legato=0.98, accent=6)
    piece.line(rh, melody_a2, 10, 88, legato=0.98, accent=6)
    piece.line(rh, melody_b, 18, 82, legato=0.98, accent=5)
    piece.line(rh, melody_a3, 26, 90, legato=0.98, accent=6)
    piece.line(rh, coda_line, 34, 76, legato=0.9)

    # Strings: the middle section only, long chords entering softly.
    previous = None
    for i, symbol in enumerate(b_chords):
        _, tones = chord(symbol)
        notes = voicing(tones, pitch("F4"), previous, 3)
        previous = notes
        for p in notes:
            strings.note((18 + i) * piece.bar, piece.bar - 30, p, clamp_velocity(56 + piece.shade(3)))

    check_release(piece, lh, bpm, 0.6)
    check_release(piece, rh, bpm, 0.6)
    return piece, bpm


# ---------------------------------------------------------------------------
# Sound2: light waltz
# ---------------------------------------------------------------------------


def sound2():
    bpm = 152
    piece = Piece("Walzer", bpm, 3, 72, seed=23)
    flute = piece.part("Floete", 0, 73, 92, pan=72, reverb=55)
    clarinet = piece.part("Klarinette", 1, 71, 84, pan=52, reverb=55)
    bass = piece.part("Pizzicato", 2, 45, 100, pan=60, reverb=45)
    guitar = piece.part("Gitarre", 3, 24, 78, pan=80, reverb=45)
    bells = piece.part("Glockenspiel", 4, 9, 44, pan=90, reverb=70)

    a = ["G", "G", "D7", "D7", "D7", "D7", "G", "G", "G", "G7", "C", "C", "G/D", "D7", "G", "G"]
    b = ["Em", "Em", "Am", "Am", "D7", "D7", "G", "G", "C", "C", "G", "Em", "Am", "D7", "G", "D7"]
    intro = ["G", "G", "D7", "D7"]
    outro = ["C", "Am", "D7", "D7"]
    progression = intro + a + a + b + a + outro
    assert len(progression) == piece.bars

    # Oom-pah-pah: the bass on one, the guitar on two and three.
    previous = None
    for bar, symbol in enumerate(progression):
        bass_pc, tones = chord(symbol)
        start = bar * piece.bar
        root = lowest_at_least(bass_pc, pitch("G2"))
        if bar % 2 == 1 and "/" not in symbol:
            root = lowest_at_least(tones[2], pitch("D2"))  # alternate to the fifth
        bass.note(start, Q - 40, root, clamp_velocity(84 + piece.shade(4)))
        notes = voicing(tones, pitch("B3"), previous, 3)
        previous = notes
        last = bar == piece.bars - 1
        for beat in (1, 2):
            if last and beat == 2:
                continue
            for p in notes:
                guitar.note(start + beat * Q, Q // 2, p, clamp_velocity(52 + piece.shade(4)))

    tune_a = (
        "B4/4 D5/4 G5/4 | F#5/2 E5/4 | D5/2. | A4/4 B4/4 C5/4 | "
        "F#5/4 E5/4 D5/4 | C5/2 A4/4 | B4/2. | r/4 D5/4 E5/4 | "
        "B4/4 D5/4 G5/4 | B5/2 A5/4 | G5/2 E5/4 | C5/2 E5/4 | "
        "D5/4 G5/4 B5/4 | A5/2 F#5/4 | G5/2. | r/2. "
    )
    tune_b = (
        "G5/4 F#5/4 E5/4 | B4/2 E5/4 | E5/4 D5/4 C5/4 | A4/2 C5/4 | "
        "F#5/4 G5/4 A5/4 | C6/2 A5/4 | G5/2. | B4/4 C5/4 D5/4 | "
        "E5/4 G5/4 C6/4 | E5/2 G5/4 | D5/4 G5/4 B5/4 | E5/2 G5/4 | "
        "C5/4 E5/4 A5/4 | F#5/4 E5/4 D5/4 | G5/2. | F#5/4 E5/4 D5/4"
    )
    counter = (
        "G4/2. | B4/2. | A4/2. | F#4/2. | C5/2. | A4/2. | G4/2. | B4/2. | "
        "D5/2. | F4/2. | E4/2. | G4/2. | B4/2 D5/4 | C5/2 A4/4 | B4/2. | r/2."
    )
    counter_b = (
        "B3/2. | G3/2. | C4/2. | E4/2. | D4/2. | C4/2. | B3/2. | D4/2. | "
        "E4/2. | G4/2. | D4/2. | B3/2. | C4/2. | A3/2. | B3/2. | A3/2."
    )
    pickup = "r/2. | r/2. | r/4 A4/4 B4/4 | C5/4 D5/4 E5/4"
    ending = "E5/4 G5/4 C6/4 | C5/4 E5/4 A5/4 | F#5/4 A5/4 C6/4 | A5/4 r/2"

    piece.line(flute, pickup, 0, 70, legato=0.85)
    piece.line(flute, tune_a, 4, 80, legato=0.9, accent=4)
    piece.line(clarinet, tune_a, 20, 78, legato=0.92, accent=4)
    piece.line(flute, counter, 20, 60, legato=0.95)
    piece.line(flute, tune_b, 36, 78, legato=0.9, accent=4)
    piece.line(clarinet, counter_b, 36, 56, legato=0.95)
    piece.line(flute, tune_a, 52, 82, legato=0.9, accent=4)
    piece.line(bells, tune_a, 52, 58, legato=0.5)
    piece.line(flute, ending, 68, 72, legato=0.85)

    check_release(piece, flute, bpm, 0.5)
    check_release(piece, guitar, bpm, 0.5)
    return piece, bpm


# ---------------------------------------------------------------------------
# Sound3: calm pad with arpeggios
# ---------------------------------------------------------------------------


def sound3():
    bpm = 66
    piece = Piece("Ringe", bpm, 4, 32, seed=37)
    pad = piece.part("Flaeche", 0, 89, 70, pan=64, reverb=90, chorus=40)
    harp = piece.part("Harfe", 1, 46, 88, pan=48, reverb=80)
    vibes = piece.part("Vibraphon", 2, 11, 66, pan=84, reverb=85, chorus=20)
    bass = piece.part("Bass", 3, 32, 70, pan=64, reverb=40)

    first = ["Dmaj7", "Dmaj7", "Bm7", "Bm7", "Gmaj7", "Gmaj7", "Em7", "A7sus4"]
    second = ["F#m7", "Bm7", "Gmaj7", "D/F#", "Em7", "Gmaj7", "A7sus4", "A7"]
    progression = first + second + first + second
    assert len(progression) == piece.bars

    previous = None
    for bar, symbol in enumerate(progression):
        bass_pc, tones = chord(symbol)
        start = bar * piece.bar
        last = bar == piece.bars - 1
        # The pad holds each chord for the bar; in the last bar it leaves
        # early, so its long release is over before the loop closes.
        notes = voicing(tones, pitch("A3"), previous, 4)
        previous = notes
        held = piece.bar // 2 if last else piece.bar - 10
        for p in notes:
            pad.note(start, held, p, clamp_velocity(60 + piece.shade(3)))
        root = lowest_at_least(bass_pc, pitch("D2"))
        bass.note(start, piece.bar // 2 if last else piece.bar - 60, root, clamp_velocity(62 + piece.shade(3)))
        # Harp: eighth notes rising through two octaves and turning back.
        up = []
        low = pitch("D4")
        for octave in range(2):
            for pc in tones:
                up.append(lowest_at_least(pc, low + 12 * octave))
        up = sorted(set(up))[:6]
        figure = up + up[-2:0:-1]
        steps = 6 if last else 8
        for i in range(steps):
            v = 46 + (10 if i == 0 else 0) + 6 * (i in (3, 4)) + piece.shade(4)
            harp.note(start + i * Q // 2, Q - 20 if not (last and i == steps - 1) else Q // 2, figure[i % len(figure)], clamp_velocity(v))

    # Vibraphone: a few long notes over the second half, like distant bells.
    line = (
        "r/1 | r/1 | F#5/2. E5/4 | D5/1 | B4/2. A4/4 | D5/2 A4/2 | B4/1 | A4/2 r/2 | "
        "C#5/2. E5/4 | F#5/1 | B5/2. A5/4 | F#5/2 D5/2 | E5/2. F#5/4 | D5/2 B4/2 | D5/2 E5/2 | r/1"
    )
    piece.line(vibes, line, 16, 58, legato=0.9, spread=3)

    check_release(piece, pad, bpm, 1.4)
    check_release(piece, harp, bpm, 0.5)
    return piece, bpm


# ---------------------------------------------------------------------------
# Sound4: soft electronic
# ---------------------------------------------------------------------------


def sound4():
    bpm = 100
    piece = Piece("Schaltkreis", bpm, 4, 48, seed=41)
    keys = piece.part("E-Piano", 0, 4, 82, pan=56, reverb=60, chorus=50)
    bass = piece.part("Synthbass", 1, 38, 84, pan=64, reverb=20)
    arp = piece.part("Arpeggio", 2, 80, 40, pan=80, reverb=70, chorus=30)
    pad = piece.part("Flaeche", 3, 95, 62, pan=64, reverb=90, chorus=50)
    drums = piece.part("Schlagzeug", 9, 0, 66, pan=64, reverb=30)

    a = ["Am7", "Fmaj7", "C", "G6"]
    b = ["Dm9", "Em7", "Fmaj7", "G"]
    progression = (a * 2) + (a * 2) + (b * 2) + (a * 2) + (b * 2) + (a * 2)
    assert len(progression) == piece.bars

    previous = None
    for bar, symbol in enumerate(progression):
        bass_pc, tones = chord(symbol)
        start = bar * piece.bar
        last = bar == piece.bars - 1
        section = bar // 8
        # Electric piano: a syncopated two-chord figure.
        notes = voicing(tones, pitch("E4"), previous, 4)
        previous = notes
        for offset, length in ((0, Q + Q // 2), (Q + Q // 2, Q // 2), (2 * Q + Q // 2, Q)):
            if last and offset > Q:
                continue
            for p in notes:
                keys.note(start + offset, length - 20, p, clamp_velocity(54 + piece.shade(4)))
        # Bass: root on one, octave and fifth answering.
        root = lowest_at_least(bass_pc, pitch("A1"))
        fifth = lowest_at_least(tones[2] if len(tones) > 2 else tones[1], root + 1)
        pattern = [(0, root, Q), (Q + Q // 2, root + 12, Q // 2), (2 * Q, fifth, Q // 2), (3 * Q, root, Q // 2)]
        for offset, p, length in pattern:
            if last and offset > 2 * Q:
                continue
            bass.note(start + offset, length - 30, p, clamp_velocity(76 + piece.shade(4)))
        # The square-wave arpeggio, sixteenths, only in the middle sections.
        if section in (2, 3, 4):
            up = sorted(lowest_at_least(pc, pitch("A4")) for pc in set(tones))
            figure = (up + [u + 12 for u in up])[:8]
            for i in range(16):
                if last:
                    break
                p = figure[(i * 3) % len(figure)]
                arp.note(start + i * Q // 4, Q // 4 - 30, p, clamp_velocity(44 + 8 * (i % 4 == 0) + piece.shade(3)))
        # Pad: the chord held, in every section but the first.
        if section >= 1:
            held = piece.bar // 4 if last else piece.bar - 10
            for p in voicing(tones, pitch("A3"), None, 3):
                pad.note(start, held, p, clamp_velocity(50 + piece.shade(3)))
        # Drums: a soft kick, rim on two and four, closed hat in eighths.
        # The last eighth of the piece stays empty: the loop closes there.
        if section >= 1 or bar >= 4:
            for beat in range(4):
                t = start + beat * Q
                if beat in (0, 2):
                    drums.note(t, 60, 36, clamp_velocity(70 + piece.shade(4)))
                else:
                    drums.note(t, 60, 37, clamp_velocity(46 + piece.shade(4)))
                for half in (0, 1):
                    if last and beat == 3 and half == 1:
                        continue
                    drums.note(t + half * Q // 2, 40, 42, clamp_velocity(34 + 8 * (half == 0) + piece.shade(4)))

    melody_a = (
        "E5/4. D5/8 C5/4 A4/4 | F5/4. E5/8 C5/2 | G5/4. E5/8 C5/4 E5/4 | D5/2. r/4 | "
        "E5/4. D5/8 C5/4 A4/4 | A5/4. G5/8 F5/4 E5/4 | E5/4 G5/4 C6/4 B5/8 A5/8 | B5/2. r/4"
    )
    melody_b = (
        "F5/4 E5/4 D5/4 A5/4 | G5/2 E5/4 B4/4 | C5/4 E5/4 A5/4 G5/8 F5/8 | G5/2 D5/2 | "
        "F5/4 A5/4 C6/4 A5/4 | B5/2 G5/4 E5/4 | A5/4 G5/4 F5/4 E5/4 | D5/2 B4/2"
    )
    lead = piece.part("Melodie", 4, 11, 74, pan=70, reverb=75, chorus=20)
    piece.line(lead, melody_a, 8, 70, legato=0.9, accent=5)
    piece.line(lead, melody_b, 16, 70, legato=0.9, accent=5)
    piece.line(lead, melody_a, 24, 72, legato=0.9, accent=5)
    piece.line(lead, melody_b, 32, 74, legato=0.9, accent=5)
    piece.line(lead, melody_a.replace("B5/2. r/4", "B5/2 r/2"), 40, 66, legato=0.9, accent=5)

    for t in (keys, bass, lead):
        check_release(piece, t, bpm, 0.5)
    check_release(piece, pad, bpm, 1.2)
    return piece, bpm


PIECES = {"Sound1.mid": sound1, "Sound2.mid": sound2, "Sound3.mid": sound3, "Sound4.mid": sound4}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "sound")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in PIECES.items():
        piece, bpm = make()
        path = os.path.join(out_dir, name)
        piece.write(path, bpm)
        print(f"{path}: {piece.bars} bars, {piece.seconds(bpm):.1f} s")


if __name__ == "__main__":
    main()
