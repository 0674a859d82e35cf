"""A small writer of Standard MIDI Files (format 1), enough for the music.

Times are in ticks of the file's division (ticks per quarter note). Each
track collects absolute-time events; writing sorts them (note-offs before
note-ons at the same tick, so repeated notes retrigger cleanly) and encodes
the delta times.

The game loops a piece without resetting the synthesiser, so a note may be
held over the end of the file: its note-off is written at the start, where
the next pass ends it (in the first pass it ends nothing). Such a note-off
must not meet a note of the same key on its channel that starts before it.
"""

import struct

DIVISION = 480  # ticks per quarter note


def _varlen(value):
    """Encodes a non-negative integer as a MIDI variable-length quantity."""
    if value < 0:
        raise ValueError("negative delta time")
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(out))


class Track:
    # Sort order of events at the same tick: meta and set-up first, then
    # note-offs, then note-ons.
    _META, _SETUP, _OFF, _ON = 0, 1, 2, 3

    def __init__(self, name=None, channel=0):
        self.channel = channel
        self.events = []  # (tick, order, sequence, bytes)
        self._seq = 0
        if name:
            data = name.encode("ascii")
            self._add(0, self._META, b"\xff\x03" + _varlen(len(data)) + data)

    def _add(self, tick, order, data):
        if tick < 0:
            raise ValueError("event before the start")
        self.events.append((int(tick), order, self._seq, data))
        self._seq += 1

    def tempo(self, tick, bpm):
        usec = round(60_000_000 / bpm)
        self._add(tick, self._META, b"\xff\x51\x03" + usec.to_bytes(3, "big"))

    def time_signature(self, tick, num, den_power, clocks=24, n32=8):
        self._add(tick, self._META, bytes([0xFF, 0x58, 0x04, num, den_power, clocks, n32]))

    def program(self, tick, program):
        self._add(tick, self._SETUP, bytes([0xC0 | self.channel, program]))

    def control(self, tick, controller, value):
        self._add(tick, self._SETUP, bytes([0xB0 | self.channel, controller, value]))

    def note(self, tick, length, pitch, velocity):
        if not 0 <= pitch <= 127 or not 1 <= velocity <= 127:
            raise ValueError(f"note out of range: {pitch} {velocity}")
        if length <= 0:
            raise ValueError("note without length")
        self._add(tick, self._ON, bytes([0x90 | self.channel, pitch, velocity]))
        self._add(tick + length, self._OFF, bytes([0x80 | self.channel, pitch, 0]))

    def encode(self, end_tick):
        """The track chunk; its end-of-track event sits exactly at end_tick.
        Note-offs after the end move to the start of the file."""
        events = []
        for tick, order, seq, data in self.events:
            if tick > end_tick:
                if data[0] & 0xF0 != 0x80 or tick - end_tick >= end_tick:
                    raise ValueError(f"event at {tick} after the end {end_tick}")
                tick -= end_tick
                for other, _o, _s, d in self.events:
                    if d[0] == 0x90 | self.channel and d[1] == data[1] and other <= tick:
                        raise ValueError(f"channel {self.channel}: note {data[1]} held over the end meets its key at {other}")
            events.append((tick, order, seq, data))
        body = bytearray()
        now = 0
        for tick, _order, _seq, data in sorted(events):
            body += _varlen(tick - now) + data
            now = tick
        body += _varlen(end_tick - now) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def write(path, tracks, end_tick):
    """Writes a format-1 file whose every track ends at end_tick."""
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), DIVISION)
    with open(path, "wb") as f:
        f.write(header)
        for track in tracks:
            f.write(track.encode(end_tick))
