#!/usr/bin/python3
"""Checks the measures of messung.py on signals whose figures are known."""

import os
import sys
import unittest

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_sound  # noqa: E402
import messung  # noqa: E402

RATE = messung.RATE


def sine(freq, seconds, amplitude, channels=2):
    t = np.arange(int(seconds * RATE)) / RATE
    return np.repeat((amplitude * np.sin(2 * np.pi * freq * t))[:, None], channels, axis=1)


class Lautheit(unittest.TestCase):
    def test_reference_tones(self):
        # EBU Tech 3341: a 1 kHz sine at -23 dBFS on both channels reads
        # -23 LUFS (within 0.1); at 100 Hz the K-weighting lowers it.
        x = sine(997, 20, 10 ** (-23 / 20))
        self.assertAlmostEqual(messung.integrated(x, RATE), -23.0, delta=0.1)
        self.assertAlmostEqual(messung.momentary_max(x, RATE), -23.0, delta=0.1)
        self.assertLess(messung.integrated(sine(100, 10, 10 ** (-23 / 20)), RATE), -23.5)

    def test_loudness_range(self):
        # EBU Tech 3342, case 1: 20 s at -20 dBFS, then 20 s at -30 dBFS,
        # reads 10 LU (within 1).
        x = np.concatenate([sine(1000, 20, 10 ** (-20 / 20)), sine(1000, 20, 10 ** (-30 / 20))])
        self.assertAlmostEqual(messung.loudness_range(x, RATE), 10.0, delta=1.0)
        self.assertLess(messung.loudness_range(sine(1000, 20, 0.1), RATE), 0.1)


class Abstand(unittest.TestCase):
    def test_margin_of_the_move_sound_over_the_music(self):
        # Music at -30 LUFS for 9 s with one loud second at -24: a move
        # sound at -23.5 stands 6.5 LU over it in the median, 0.5 at the
        # least, and the music is never the louder.
        x = np.concatenate([sine(997, 4, 10 ** (-30 / 20)), sine(997, 1, 10 ** (-24 / 20)), sine(997, 4, 10 ** (-30 / 20))])
        median, least, louder = check_sound.move_margin(x, RATE, -23.5)
        self.assertAlmostEqual(median, 6.5, delta=0.1)
        self.assertAlmostEqual(least, 0.5, delta=0.1)
        self.assertEqual(louder, 0.0)
        self.assertGreater(check_sound.move_margin(x, RATE, -26.0)[2], 0.05)


class Stille(unittest.TestCase):
    def test_finds_the_gap_and_its_length(self):
        x = sine(440, 3, 0.1)
        x[int(1.0 * RATE) : int(1.08 * RATE)] *= 1e-3  # -80 dBFS for 80 ms
        (start, length), *rest = messung.silent_stretches(x, RATE)
        self.assertAlmostEqual(start, 1.0, delta=0.01)
        self.assertAlmostEqual(length, 0.08, delta=0.01)
        self.assertEqual(rest, [])
        self.assertEqual(messung.silent_stretches(sine(440, 3, 0.1), RATE), [])


class Knacken(unittest.TestCase):
    def test_a_note_cut_off_clicks_a_faded_one_does_not(self):
        t = np.arange(int(0.3 * RATE)) / RATE
        note = 0.3 * np.sin(2 * np.pi * 660 * t) * np.exp(-t / 0.1)
        attack = np.minimum(1, t / 0.003)
        cut = np.concatenate([note * attack, np.zeros(RATE // 10)])
        fade = 0.5 + 0.5 * np.cos(np.linspace(0, np.pi, len(t) // 3))
        faded = note * attack
        faded[-len(fade) :] *= fade
        faded = np.concatenate([faded, np.zeros(RATE // 10)])
        level, at, starts = messung.clicks(cut, RATE)
        self.assertGreater(level, -80)
        self.assertAlmostEqual(at, 0.3, delta=0.005)
        self.assertEqual(len(starts), 1)
        self.assertLess(messung.clicks(faded, RATE)[0], -80)

    def test_a_second_hit_is_an_attack(self):
        t = np.arange(int(0.2 * RATE)) / RATE
        one = 0.4 * np.sin(2 * np.pi * 880 * t) * np.exp(-t / 0.02)
        one[:5] *= np.linspace(0, 1, 5)
        one[-2000:] *= np.linspace(1, 0, 2000)
        x = np.zeros(int(0.5 * RATE))
        x[: len(one)] += one
        x[int(0.1 * RATE) : int(0.1 * RATE) + len(one)] += 0.8 * one
        _, _, starts = messung.clicks(x, RATE)
        self.assertEqual(len(starts), 2)
        self.assertAlmostEqual(starts[1], 0.1, delta=0.002)


class Mischung(unittest.TestCase):
    def test_the_loudest_mix_is_found_exactly(self):
        rng = np.random.default_rng(7)
        music = rng.uniform(-0.4, 0.4, (RATE * 4, 2)) * np.linspace(0.2, 1, RATE * 4)[:, None]
        effect = 0.5 * np.sin(2 * np.pi * 300 * np.arange(RATE // 4) / RATE)
        level, at, count = check_sound.loudest_mix(music, effect, RATE, 0.0, 3.0)
        brute = max(
            float(np.max(np.abs(music[i : i + len(effect)] + effect[:, None])))
            for i in np.round(np.arange(0.0, 3.0, 0.02) * RATE).astype(int)
        )
        self.assertEqual(count, 150)
        self.assertAlmostEqual(level, brute, places=12)
        self.assertGreater(at, 1.5)


if __name__ == "__main__":
    unittest.main()
