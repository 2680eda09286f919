"""Air, water, cloth, tools and machines.

Most are asked for again and again while a finger moves, so they are short and soft at both ends.
"""

from .dsp import (
    Recipes, decay, fade, mix, noise, random, scatter, sequence, shape, swept_noise, tone, tremolo, vibrato,
)
from .instruments import blip, bubble, glass, knock, snap

RECIPES = Recipes()


def strokes(number, seconds, low, high, grain):
    """Rubbing to and fro. `grain` is how many times a second the surface catches."""
    pitches = [0.8 if index % 2 else 1 for index in range(number)]
    rubs = [tremolo(noise(seconds * 1.1, low * pitch, high * pitch), grain, 0.45) for pitch in pitches]
    return sequence(seconds, [shape(rub, [0, 1, 0.7, 0]) for rub in rubs])


def crackle(seconds, number, low, high):
    return scatter(seconds, number, lambda: snap(random.uniform(0.01, 0.04), low, high))


def water(seconds, bubbles, low, high):
    wash = shape(noise(seconds + 0.05, low * 1.5, high * 3), [0.6, 1, 1, 0.5])
    return mix(scatter(seconds, bubbles, lambda: bubble(low, high)), 0.15 * wash)


def motor(seconds, pitch, rasp):
    buzz = tone(seconds, pitch, [number**-0.8 for number in range(1, 22)])
    return fade(buzz + 4 * rasp * tremolo(noise(seconds, 1800, 5000), pitch, 1), 0.08, 0.08)


def snip(pitch):
    shear = shape(swept_noise(0.08, [pitch, pitch * 1.8], 2000), [0.1, 1])
    return mix(0.5 * shear, (0.07, 0.7 * snap(0.03)), (0.07, 0.5 * glass(pitch, 0.08)))


@RECIPES
def gio_vut():
    """A quick whoosh."""
    return shape(swept_noise(0.28, [450, 1100, 1900, 800], 800), [0, 0.35, 1, 0.3, 0])


@RECIPES
def lat_la_bai():
    """A card flipping over."""
    return mix(0.5 * shape(swept_noise(0.09, [1500, 3600], 2000), [0, 1]), (0.08, snap(0.05, 600, 4000)))


@RECIPES
def sot_soat():
    """Leaves or paper rustling."""
    return crackle(0.38, 45, 1500, 6500)


@RECIPES
def keo_vat_the():
    """A thing sliding over a table."""
    return shape(tremolo(noise(0.33, 220, 1100), 32, 0.35), [0, 1, 1, 0])


@RECIPES
def cong_to_cat_toc():
    """Hair clippers humming."""
    return motor(0.48, 115, 0.15)


@RECIPES
def clipper_buzzing():
    """Pet clippers buzzing, higher."""
    return motor(0.48, 155, 0.25)


@RECIPES
def razor_shaving():
    """A razor rasping through stubble."""
    return shape(tremolo(noise(0.36, 1800, 5500), [95, 70], 0.8), [0, 1, 0.8, 0])


@RECIPES
def cat_long():
    """Fur being cut: two soft snips."""
    return mix(snip(2300), (0.16, 0.8 * snip(2100)), 0.1 * crackle(0.3, 25, 2000, 6000))


@RECIPES
def scissor_snip():
    """One scissor snip."""
    return snip(2700)


@RECIPES
def cat_mong():
    """A nail clipper's crisp clip."""
    return mix(0.4 * snap(), (0.04, snap(0.04, 1800, 6500)), (0.04, 0.5 * glass(3000, 0.09)))


@RECIPES
def dua_mong():
    """A nail file, to and fro."""
    return strokes(3, 0.11, 2800, 6500, 140)


@RECIPES
def son_mong():
    """A small wet brush stroke."""
    return mix(strokes(1, 0.3, 1100, 3000, 25), 0.15 * water(0.2, 3, 1100, 1700))


@RECIPES
def sua_roi():
    """A squirt of milk landing in a pail."""
    return mix(0.5 * decay(swept_noise(0.22, [3400, 2000], 1400), 0.02), (0.06, water(0.18, 6, 500, 1100)))


@RECIPES
def gas():
    """Air puffing into a balloon."""
    return shape(swept_noise(0.32, [1100, 1700], 350) + 0.6 * noise(0.32, 1500, 5000), [0, 1, 0.9, 0])


@RECIPES
def dang_an():
    """Three crunchy bites."""
    return sequence(0.19, [mix(decay(crackle(0.13, 24, 700, 4000), 0.004), 0.15 * blip([300, 170])) for _ in range(3)])


@RECIPES
def scratch_claw_attack_sfx():
    """Three quick claw swipes."""
    swipes = [tremolo(swept_noise(0.14, [4000, 1700], 1800), 120, 0.6) for _ in range(3)]
    return sequence(0.09, [shape(swipe, [0, 1, 0.4, 0]) for swipe in swipes])


@RECIPES
def bottle_spray():
    """One squeeze of a trigger spray."""
    return mix(0.4 * knock(900, 0.04), (0.02, shape(noise(0.28, 2500, 7500), [1, 0.8, 0.3, 0])))


@RECIPES
def tap_spray():
    """A tap running."""
    return fade(water(0.55, 45, 600, 1900), 0.08, 0.12)


@RECIPES
def object_bathroom_spray():
    """Foam cleaner fizzing out."""
    return fade(mix(0.5 * noise(0.5, 1500, 5000), crackle(0.47, 60, 2500, 7000)), 0.06, 0.1)


@RECIPES
def shower_spray():
    """A shower or rain pattering."""
    return fade(mix(noise(0.6, 900, 6000), 0.5 * water(0.52, 40, 1400, 3200)), 0.1, 0.1)


@RECIPES
def moisture_spray():
    """A fine, soft mist."""
    return shape(noise(0.38, 4000, 8500), [0, 1, 0.7, 0.3, 0])


@RECIPES
def mask_spray():
    """Two small puffs of mist."""
    return sequence(0.17, [shape(noise(0.15, 3000, 7500), [0.6, 1, 0.3, 0]) for _ in range(2)])


@RECIPES
def spray():
    """An aerosol's steady hiss."""
    return fade(noise(0.43, 3000, 7500), 0.07, 0.08)


@RECIPES
def spray_2():
    """A lower, sputtering spray."""
    return fade(tremolo(noise(0.43, 1400, 4800), 24, 0.45), 0.07, 0.08)


@RECIPES
def carpet():
    """A rug being beaten: a dusty thud."""
    return mix(snap(0.16, 100, 700), 0.5 * blip([190, 100], 0.14), 0.15 * decay(noise(0.35, 800, 3000), 0.03))


@RECIPES
def carpet_cleaning():
    """A stiff brush on a rug."""
    return strokes(2, 0.22, 500, 2400, 55)


@RECIPES
def scrub_floor_scratching():
    """Hard scratching or scraping."""
    return strokes(3, 0.11, 1100, 4200, 85)


@RECIPES
def scrub_toilet():
    """Wet, sudsy scrubbing."""
    return mix(strokes(2, 0.2, 800, 3200, 45), 0.35 * water(0.35, 10, 500, 1300))


@RECIPES
def cotton_pad():
    """A soft cotton wipe."""
    return strokes(1, 0.34, 500, 1900, 10)


@RECIPES
def brushing_teeth():
    """Quick toothbrush strokes."""
    return strokes(4, 0.1, 1700, 5000, 170)


@RECIPES
def brushing_hair():
    """One long stroke of a hairbrush."""
    return strokes(1, 0.45, 1500, 5000, 65)


@RECIPES
def phui_long_meo():
    """Fur being dusted off: two light sweeps."""
    return strokes(2, 0.18, 900, 3400, 12)


@RECIPES
def rubbing():
    """A cloth squeaking on glass."""
    squeaks = [tone(0.15, vibrato(0.15, pitch, 55, 0.02), (1, 0.3)) for pitch in ([950, 1350], [1250, 900])]
    return mix(strokes(2, 0.17, 600, 2200, 30), 0.5 * sequence(0.17, [shape(each, [0, 1, 0]) for each in squeaks]))


@RECIPES
def smearing():
    """Cream being spread."""
    return mix(shape(swept_noise(0.38, [500, 1200, 700], 500), [0, 1, 0.8, 0]), 0.4 * crackle(0.33, 12, 900, 2800))


@RECIPES
def squeeze():
    """A squelch from a tube."""
    squelch = tremolo(swept_noise(0.3, [350, 600, 1300], 300), [26, 48], 0.9)
    return mix(shape(squelch, [0.2, 1, 0.7]), (0.26, 0.6 * bubble(350, 450)))


@RECIPES
def peeling():
    """Skin or tape peeling away."""
    return shape(tremolo(swept_noise(0.38, [1200, 3000], 1800), [40, 130], 0.95), [0.2, 0.8, 1, 0])


@RECIPES
def go_nap_mi():
    """A foil lid being torn off."""
    return mix(crackle(0.4, 50, 2200, 7000), 0.5 * peeling(), (0.42, 0.7 * snap(0.04)))


@RECIPES
def rattling():
    """Small things shaken in a jar."""
    return sequence(0.16, [scatter(0.08, 6, lambda: knock(random.uniform(1300, 2900), 0.035)) for _ in range(2)])


@RECIPES
def toilet_flush():
    """A flush that swirls and gurgles away."""
    swirl = shape(swept_noise(1.7, [700, 1500, 1100, 600, 350], 1100), [0, 1, 0.9, 0.5, 0])
    return mix(0.5 * knock(600), (0.05, swirl), (0.2, 0.5 * water(0.9, 35, 400, 1300)), (1, water(0.7, 9, 180, 420)))


@RECIPES
def unclog():
    """A plunge and a big splash."""
    splash = mix(decay(noise(0.6, 600, 5500), 0.012), (0.06, 0.45 * shape(water(0.55, 22, 600, 2000), [1, 0.6, 0.1])))
    return mix(0.7 * blip([150, 330, 520], 0.15), (0.05, splash))


@RECIPES
def do_nuoc_soi():
    """Water pouring into a cup."""
    return fade(mix(water(0.65, 30, 380, 950), 0.25 * swept_noise(0.7, [700, 1100], 200)), 0.06, 0.14)


@RECIPES
def dun_nuoc():
    """A pot bubbling on the boil."""
    return fade(mix(water(1.2, 26, 190, 560), 0.2 * noise(1.25, 120, 600)), 0.1, 0.15)


@RECIPES
def hut_bui():
    """A vacuum cleaner."""
    return fade(noise(0.6, 250, 2200) + 0.16 * tone(0.6, 520, (1, 0.4, 0.25)), 0.1, 0.1)


@RECIPES
def hair_dryer():
    """A hair dryer."""
    return fade(noise(0.6, 500, 4000) + 0.1 * tone(0.6, 260, (1, 0.6, 0.3, 0.5)), 0.1, 0.1)


@RECIPES
def ui_do():
    """An iron gliding and letting off steam."""
    return mix(0.6 * strokes(1, 0.4, 300, 1200, 8), (0.1, shape(noise(0.5, 2500, 6500), [0, 1, 0.5, 0])))


@RECIPES
def hit_fire():
    """A flame flaring and crackling."""
    return mix(shape(swept_noise(0.55, [250, 650, 300], 500), [0, 1, 0.5, 0.2, 0]), 0.9 * crackle(0.6, 12, 1200, 5000))


@RECIPES
def hot_pot_spoiled():
    """Food burning: a sizzle and a sinking whistle."""
    sizzle = shape(mix(0.4 * noise(1.4, 2200, 7000), crackle(1.35, 80, 1500, 6000)), [0.6, 1, 0.6, 0])
    return mix(sizzle, (0.2, 0.25 * shape(tone(0.9, vibrato(0.9, [800, 260], 7, 0.03)), [0, 1, 0.8, 0])))
