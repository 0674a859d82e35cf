"""Measures of sound, for the checks of the committed sound files.

Loudness follows ITU-R BS.1770-4 and EBU Tech 3341/3342: K-weighting,
momentary (400 ms), short-term (3 s) and integrated loudness in LUFS, and the
loudness range in LU. The rest are this project's own measures, defined
here:

- level below which the music counts as silent: the RMS of 10 ms windows
  (hop 5 ms), the louder channel, in dBFS;
- click: a broadband transient that is not a note's attack: the signal's
  content above 14 kHz, outside the first 15 ms after each onset (a rise of
  the 1 ms level by 12 dB or more over the 10 ms before it), in dBFS;
- high-frequency share: the part of the energy above 4 kHz.

Signals are float arrays scaled to +-1, shape (frames, channels).
"""

import wave

import numpy as np
from scipy import signal

RATE = 44100


def read_wav(path):
    """(rate, frames x channels float array, sample width in bytes, format tag)."""
    with wave.open(path, "rb") as w:
        rate = w.getframerate()
        width = w.getsampwidth()
        raw = w.readframes(w.getnframes())
        channels = w.getnchannels()
    if width != 2:
        raise ValueError(f"{path}: {8 * width}-bit, expected 16-bit")
    x = np.frombuffer(raw, "<i2").astype(np.float64).reshape(-1, channels) / 32768.0
    return rate, x


def db(x):
    return 20 * np.log10(np.maximum(x, 1e-12))


def peak_dbfs(x):
    return db(np.max(np.abs(x)))


# --- loudness ----------------------------------------------------------------


def _k_filter(rate):
    """The two biquads of the K-weighting for the given rate, from the
    analogue prototypes behind the coefficients BS.1770 gives for 48 kHz
    (which they reproduce there)."""
    # Stage 1: the head's shelf, +4 dB above about 1.7 kHz.
    k = np.tan(np.pi * 1681.974450955533 / rate)
    q = 0.7071752369554196
    vh = 10 ** (3.999843853973347 / 20)
    vb = vh**0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf_b = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
    shelf_a = [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    # Stage 2: the RLB high-pass at about 38 Hz.
    k = np.tan(np.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    hp_b = [1.0, -2.0, 1.0]
    hp_a = [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return (shelf_b, shelf_a), (hp_b, hp_a)


def _weighted_power(x, rate):
    """K-weighted signal power summed over the channels, sample by sample."""
    (b1, a1), (b2, a2) = _k_filter(rate)
    y = signal.lfilter(b2, a2, signal.lfilter(b1, a1, x, axis=0), axis=0)
    return np.sum(y**2, axis=1)


def _windowed(power, rate, seconds, hop=0.1):
    """Mean power of windows of the given length, every `hop` seconds; a
    signal shorter than one window counts as one window padded with
    silence."""
    n = int(round(seconds * rate))
    step = int(round(hop * rate))
    if len(power) < n:
        power = np.concatenate([power, np.zeros(n - len(power))])
    cumulative = np.concatenate([[0.0], np.cumsum(power)])
    starts = np.arange(0, len(power) - n + 1, step)
    return (cumulative[starts + n] - cumulative[starts]) / n


def _lufs(power):
    return -0.691 + 10 * np.log10(np.maximum(power, 1e-20))


def momentary(x, rate, hop=0.1):
    """Momentary loudness (400 ms windows, every `hop` seconds), in LUFS."""
    return _lufs(_windowed(_weighted_power(x, rate), rate, 0.4, hop))


def momentary_max(x, rate):
    """The loudest 400 ms window, in LUFS: the loudness of a short effect."""
    return float(np.max(momentary(x, rate, 0.01)))


def short_term(x, rate):
    """Short-term loudness (3 s windows, every 100 ms), in LUFS."""
    return _lufs(_windowed(_weighted_power(x, rate), rate, 3.0))


def integrated(x, rate):
    """Integrated loudness, gated (BS.1770-4), in LUFS."""
    blocks = _windowed(_weighted_power(x, rate), rate, 0.4, 0.1)
    blocks = blocks[_lufs(blocks) > -70]
    blocks = blocks[_lufs(blocks) > _lufs(np.mean(blocks)) - 10]
    return float(_lufs(np.mean(blocks)))


def loudness_range(x, rate):
    """Loudness range (EBU Tech 3342), in LU: the spread of the short-term
    loudness between its 10th and 95th percentile, gated."""
    power = _windowed(_weighted_power(x, rate), rate, 3.0)
    power = power[_lufs(power) > -70]
    power = power[_lufs(power) > _lufs(np.mean(power)) - 20]
    levels = _lufs(power)
    return float(np.percentile(levels, 95) - np.percentile(levels, 10))


# --- silence, clicks, brightness ----------------------------------------------


def level_10ms(x, rate):
    """RMS of 10 ms windows every 5 ms, the louder channel, in dBFS; and the
    hop in seconds."""
    n = int(0.010 * rate)
    step = n // 2
    cumulative = np.concatenate([np.zeros((1, x.shape[1])), np.cumsum(x**2, axis=0)])
    starts = np.arange(0, len(x) - n + 1, step)
    mean = (cumulative[starts + n] - cumulative[starts]) / n
    return db(np.sqrt(np.max(mean, axis=1))), step / rate


def silent_stretches(x, rate, threshold_db=-50.0, shortest=0.03):
    """Stretches where the level stays below the threshold, from the first
    sound on: [(start s, length s)], longest first, those of at least
    `shortest` seconds."""
    level, hop = level_10ms(x, rate)
    loud = np.flatnonzero(level >= threshold_db)
    if len(loud) == 0:
        return [(0.0, len(x) / rate)]
    quiet = level < threshold_db
    quiet[: loud[0]] = False
    stretches = []
    i = 0
    while i < len(quiet):
        if quiet[i]:
            j = i
            while j < len(quiet) and quiet[j]:
                j += 1
            # A window of 10 ms covers the hop and half a window more.
            length = (j - i) * hop + 0.005
            if length >= shortest:
                stretches.append((i * hop, length))
            i = j
        else:
            i += 1
    return sorted(stretches, key=lambda s: -s[1])


def onsets(mono, rate):
    """Times (s) where the 1 ms level rises by 9 dB or more over the 10 ms
    before it, and above -60 dBFS."""
    n = int(0.001 * rate)
    frames = len(mono) // n
    level = db(np.sqrt(np.mean(mono[: frames * n].reshape(frames, n) ** 2, axis=1)))
    found = []
    for i in range(frames):
        before = level[max(0, i - 10) : i]
        reference = np.max(before) if len(before) else -200.0
        if level[i] > -60 and level[i] >= reference + 9:
            if not found or i * n / rate - found[-1] > 0.015:
                found.append(i * n / rate)
    return found


def clicks(mono, rate, attack=0.015, cutoff=14000.0):
    """The content above `cutoff` outside the attacks: (largest level in
    dBFS, its time in s, the onsets found)."""
    spectrum = np.fft.rfft(mono)
    freqs = np.fft.rfftfreq(len(mono), 1 / rate)
    # A soft edge from 12 to 14 kHz keeps the filter from ringing.
    edge = np.clip((freqs - (cutoff - 2000)) / 2000, 0, 1)
    high = np.fft.irfft(spectrum * (0.5 - 0.5 * np.cos(np.pi * edge)), len(mono))
    starts = onsets(mono, rate)
    outside = np.ones(len(mono), bool)
    for t in starts:
        outside[int(t * rate) : int((t + attack) * rate)] = False
    if not outside.any():
        return -200.0, 0.0, starts
    magnitude = np.where(outside, np.abs(high), 0.0)
    i = int(np.argmax(magnitude))
    return float(db(magnitude[i])), i / rate, starts


def high_share(x, rate, above=4000.0):
    """The part of the energy above the given frequency (both channels)."""
    spectrum = np.abs(np.fft.rfft(x, axis=0)) ** 2
    freqs = np.fft.rfftfreq(len(x), 1 / rate)
    return float(np.sum(spectrum[freqs > above]) / np.sum(spectrum))
