"""Pitched instruments, each a function of a frequency and a duration, and the small noises that recipes share."""

from .dsp import decay, fade, hertz, mix, noise, random, sequence, shape, tone, vibrato


def struck(pitch, seconds, modes, attack=0.001):
    """A ringing body. A mode is (frequency ratio, strength, share of the duration)."""
    audible = [mode for mode in modes if pitch * mode[0] < 15000]
    return mix(*(gain * decay(tone(seconds * life, pitch * ratio), attack) for ratio, gain, life in audible))


def marimba(pitch, seconds):
    return struck(pitch, 0.35 + seconds, [(1, 1, 1), (4, 0.25, 0.25), (9.2, 0.05, 0.08)], 0.002)


def music_box(pitch, seconds):
    return struck(pitch, 0.6 + 1.5 * seconds, [(1, 1, 1), (2, 0.25, 0.6), (3, 0.08, 0.35), (5.4, 0.06, 0.12)], 0.002)


def plucked(pitch, seconds):
    return struck(pitch, 0.4 + seconds, [(n, 0.8 / n**1.4, 1 / n**0.6) for n in range(1, 9)], 0.003)


def piano(pitch, seconds):
    modes = [(1, 0.8, 1), (1.002, 0.2, 1), (2, 0.35, 0.7), (3.003, 0.14, 0.45), (4.01, 0.07, 0.3), (5.02, 0.03, 0.2)]
    return fade(struck(pitch, 1.2 + 2 * seconds, modes, 0.005), release=0.3)


def flute(pitch, seconds):
    length = seconds + 0.04
    return 0.5 * fade(tone(length, vibrato(length, pitch, 5, 0.004), (1, 0.22, 0.1, 0.02)), 0.035, 0.1)


def bass(pitch, seconds):
    """Rich enough in overtones to be heard on a phone."""
    return fade(shape(tone(seconds, pitch, (1, 0.55, 0.22, 0.08)), [1, 0.6, 0.4, 0.25]), 0.012, 0.08)


def pad(pitch, seconds):
    voices = (tone(seconds + 0.3, pitch * detune, (1, 0.25, 0.1)) * gain for detune, gain in ((1, 1), (1.004, 0.4)))
    return fade(sum(voices), 0.35, 0.5)


def run(instrument, notes, step, seconds=0.1):
    """Plays notes such as "C5 E5 G5" one after another."""
    return sequence(step, [instrument(hertz(note), seconds) for note in notes.split()])


def glass(pitch, seconds):
    return struck(pitch, seconds, [(1, 1, 1), (2.32, 0.4, 0.6), (4.25, 0.2, 0.3)])


def knock(pitch, seconds=0.09):
    return mix(struck(pitch, seconds, [(1, 1, 1), (1.6, 0.4, 0.6), (2.7, 0.2, 0.35)]), 0.25 * snap(0.012))


def snap(seconds=0.02, low=1200, high=6000):
    return decay(noise(seconds, low, high), 0.0003)


def blip(pitch, seconds=0.1):
    return decay(tone(seconds, pitch, (1, 0.15)), 0.002)


def bubble(low, high):
    """A bubble rings higher as it nears the surface."""
    pitch = random.uniform(low, high)
    return blip([pitch, pitch * 1.9], random.uniform(0.04, 0.09))
