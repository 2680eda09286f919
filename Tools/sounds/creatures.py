"""Animal calls and a laugh, sung by a small formant voice."""

import numpy as np

from .dsp import Recipes, curve, fade, mix, noise, phase, reverb, sequence, shape, tone, tremolo, vibrato

RECIPES = Recipes()

# The two lowest resonances of the mouth for each vowel.
MM = (230, 600)
OO = (380, 850)
OH = (560, 1000)
AA = (950, 1550)
EH = (680, 2000)
EE = (400, 2600)


def voice(seconds, pitch, vowels, size=1.0, rough=0.0):
    """Glides through `vowels`. A smaller `size` is a smaller mouth; `rough` (0 to 1) adds a growl."""
    frequency = vibrato(seconds, pitch, 7, 0.008) * (1 + (0.01 + 0.06 * rough) * noise(seconds, 10, 120))
    angle = phase(seconds, frequency)
    formants = [curve(track, len(angle)) / size for track in zip(*vowels)]
    signal = np.zeros(len(angle))
    for number in range(1, int(7000 / frequency.max()) + 1):
        resonance = sum(1 / (1 + ((number * frequency - centre) / (90 + 0.1 * centre)) ** 2) for centre in formants)
        signal += (0.03 + resonance) * np.sin(number * angle) / number**0.7
    signal *= 1 + rough * np.sin(angle / 2) * 0.6 + rough * noise(seconds, 20, 400)
    return fade(signal / np.abs(signal).max(), seconds * 0.15, seconds * 0.35)


def meow(seconds, pitch):
    return voice(seconds, pitch, [EE, EH, AA, AA, OH, OO], size=0.7)


@RECIPES
def meo_keu():
    """A cat's plain meow."""
    return meow(0.65, [480, 680, 700, 600, 450])


@RECIPES
def cute_cat_meow():
    """A sweet, questioning meow."""
    return meow(0.5, [620, 720, 700, 800, 980])


@RECIPES
def kitten_meow_1():
    """A kitten's short mew."""
    return meow(0.3, [850, 1100, 900])


@RECIPES
def kitten_meow_2():
    """A kitten's rising mew."""
    return meow(0.38, [780, 900, 1250])


@RECIPES
def kitten_meow_3():
    """A kitten's long, falling mew."""
    return meow(0.6, [950, 1150, 1000, 850, 720])


@RECIPES
def kitten_meow_4():
    """A kitten mewing twice."""
    return mix(meow(0.2, [900, 1100, 950]), (0.26, meow(0.3, [950, 1200, 900])))


@RECIPES
def kitten_meow_5():
    """A kitten's trill."""
    return tremolo(meow(0.42, [650, 720, 1000, 1050]), 27, 0.7)


@RECIPES
def angry_cat_meow():
    """A cross yowl and a hiss."""
    yowl = voice(0.8, [330, 520, 620, 560, 380], [OO, AA, AA, EH, OO], rough=0.6)
    return mix(yowl, (0.7, 0.5 * shape(noise(0.35, 2500, 6500), [0, 1, 0.5, 0])))


@RECIPES
def cat_sound_1():
    """A cat's cheerful "mrrp"."""
    return tremolo(voice(0.28, [430, 520, 760], [OO, EH, EE]), 30, 0.6)


@RECIPES
def cat_sound_2():
    """A cat's quick, bright meow."""
    return meow(0.36, [600, 860, 780, 620])


@RECIPES
def muoi_keu():
    """A mosquito's whine."""
    pitch = vibrato(0.9, [590, 660, 610, 690, 590], 11, 0.015)
    return fade(tremolo(tone(0.9, pitch, [1 / number for number in range(1, 10)]), 3.3, 0.4), 0.1, 0.1)


@RECIPES
def ga_gay():
    """A rooster crowing."""
    calls = [(0, 0.13, [480, 560]), (0.17, 0.13, [640, 700]), (0.33, 0.15, [600, 640])]
    calls.append((0.52, 0.8, [700, 830, 820, 790, 560]))
    return mix(*((start, voice(seconds, pitch, [EH, AA, OO], rough=0.35)) for start, seconds, pitch in calls))


@RECIPES
def bo_keu():
    """A cow's moo."""
    return voice(1.1, [115, 150, 165, 160, 150, 115], [MM, MM, OO, OH, OO, MM], rough=0.15)


@RECIPES
def heo_keu():
    """A pig oinking twice."""
    return sequence(0.24, [voice(0.18, [150, top, 170], [OH, EH, EE], rough=0.9) for top in (260, 300)])


@RECIPES
def ga_con_keu():
    """A chick cheeping twice."""
    return sequence(0.14, [shape(tone(0.1, [2500, top, 2300], (1, 0.12)), [0.3, 1, 0]) for top in (3500, 3300)])


@RECIPES
def cho_keu():
    """A small dog barking twice."""
    barks = [voice(0.16, [300, top, 380, 240], [OO, AA, OH, OO], rough=0.55) for top in (480, 450)]
    return sequence(0.24, [shape(bark, [1, 1, 0.3]) for bark in barks])


@RECIPES
def ghost_bride_end_laugh():
    """A friendly ghost's echoing giggle."""
    giggles = [voice(0.13, [pitch, pitch * 1.1, pitch * 0.9], [EE, EH]) for pitch in (700, 660, 610, 560, 520)]
    sigh = voice(0.6, [520, 640, 520, 400], [OH, OO])
    return reverb(sequence(0.17, [*giggles, sigh]), 1.2, 0.25)
