"""Oscillators, filters, envelopes and meters.

A signal is a numpy array. A contour is a number, or a list of numbers spread evenly over a signal's length.
"""

import zlib

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

random = np.random.RandomState()


def seed(name):
    """Gives each clip its own random numbers, so that changing one recipe leaves the other files as they are."""
    random.seed(zlib.crc32(name.encode()))


def count(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(count(seconds)) / RATE


def hertz(note):
    """The frequency of a note written as C4, F#5 or Bb3."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** ((semitone - 9) / 12)


def curve(contour, length):
    points = np.atleast_1d(contour)
    return np.interp(np.linspace(0, 1, length), np.linspace(0, 1, len(points)), points)


def phase(seconds, pitch):
    return 2 * np.pi * np.cumsum(curve(pitch, count(seconds))) / RATE


def tone(seconds, pitch, harmonics=(1,)):
    angle = phase(seconds, pitch)
    return sum(gain * np.sin(number * angle) for number, gain in enumerate(harmonics, 1))


def vibrato(seconds, pitch, rate, depth):
    return curve(pitch, count(seconds)) * (1 + depth * tone(seconds, rate))


def band(signal, low, high):
    """A gentle band-pass filter. It treats the signal as a loop."""
    frequency = np.fft.rfftfreq(len(signal), 1 / RATE) + 1e-6
    response = 1 / np.sqrt((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 6))
    return np.fft.irfft(np.fft.rfft(signal) * response, len(signal))


def noise(seconds, low, high):
    """Noise between two frequencies, peaking near 1."""
    signal = band(random.standard_normal(count(seconds)), low, high)
    return signal / (3 * signal.std())


def swept_noise(seconds, centre, width):
    """A band of noise whose centre follows a contour."""
    angle = phase(seconds, centre)
    return noise(seconds, 1, width / 2) * np.sin(angle) + noise(seconds, 1, width / 2) * np.cos(angle)


def fade(signal, attack=0.005, release=0.02):
    elapsed = np.arange(len(signal)) / RATE
    return signal * np.minimum(elapsed / attack, 1) * np.minimum(elapsed[::-1] / release, 1)


def shape(signal, contour):
    return fade(signal * curve(contour, len(signal)))


def decay(signal, attack=0.001):
    """Lets a signal die away over its length, as a struck thing does."""
    return fade(signal * np.exp(-np.linspace(0, 5, len(signal))), attack, len(signal) / RATE / 5)


def tremolo(signal, rate, depth):
    return signal * (1 - depth * (0.5 + 0.5 * np.cos(phase(len(signal) / RATE, rate))))


def mix(*parts):
    """Adds up signals. A part is a signal, or (start, signal)."""
    placed = [(count(part[0]), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    total = np.zeros(max(start + len(signal) for start, signal in placed))
    for start, signal in placed:
        total[start : start + len(signal)] += signal
    return total


def sequence(step, signals):
    return mix(*((index * step, signal) for index, signal in enumerate(signals)))


def scatter(seconds, number, grain):
    """Strews the results of `grain()` over a stretch of time, at uneven strengths."""
    starts = (np.arange(number) + random.uniform(0, 1, number)) * seconds / number
    return mix(*((start, grain() * random.uniform(0.3, 1)) for start in starts))


def loop_reverb(signal, seconds, amount):
    """Adds a soft room. What rings past the end comes round to the start."""
    room = decay(noise(seconds, 250, 3500), attack=0.03)
    room /= np.sqrt(np.sum(room**2))
    return signal + amount * np.fft.irfft(np.fft.rfft(signal) * np.fft.rfft(room, len(signal)), len(signal))


def reverb(signal, seconds=0.5, amount=0.1):
    return loop_reverb(np.pad(signal, (0, count(seconds))), seconds, amount)


def trim(signal):
    """Drops the inaudible tail and makes both ends meet silence."""
    audible = np.flatnonzero(np.abs(signal) > 0.003 * np.abs(signal).max())
    return np.pad(fade(signal[: audible[-1]], 0.0005, 0.005), (0, count(0.01)))


def peak(signal):
    return 20 * np.log10(np.abs(signal).max())


def rms(signal):
    return 10 * np.log10(np.mean(signal**2))


def loudness(signal):
    """The level of the loudest tenth of a second in dB, with bass counting less and treble more, as for the ear."""
    window = count(0.1)
    padded = np.pad(signal, window)
    energy = np.cumsum((band(padded, 150, 16000) + 0.5 * band(padded, 2000, 16000)) ** 2)
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


class Recipes(dict):
    """Functions that make clips, by clip name. Used as a decorator: `level_complete` makes "level-complete"."""

    def __call__(self, function):
        self[function.__name__.replace("_", "-")] = function
        return function
