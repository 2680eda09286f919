"""Interface sounds, rewards and cartoon knocks."""

from .dsp import Recipes, decay, fade, hertz, mix, noise, reverb, sequence, shape, swept_noise, tone, vibrato
from .instruments import blip, flute, glass, knock, marimba, music_box, piano, plucked, run, snap

RECIPES = Recipes()


@RECIPES
def click():
    """A short wooden button click."""
    return mix(knock(1150, 0.06), 0.6 * blip([620, 480], 0.07))


@RECIPES
def level_complete():
    """The win: a rising fanfare that ends in sparkles."""
    chord = mix(run(piano, "C4 G4 E5 G5", 0.012, 0.2), 1.5 * flute(hertz("C6"), 0.55))
    sparkles = run(music_box, "E6 G6 C7 E7 G7", 0.07)
    return reverb(mix(run(marimba, "G4 C5 E5 G5 E5 G5", 0.11), (0.72, 0.6 * chord), (0.9, 0.25 * sparkles)), 0.8)


@RECIPES
def chon_vat_the():
    """Picking a thing up: a round, rising blip."""
    return blip([380, 760, 820], 0.14)


@RECIPES
def chon_vat_the_2():
    """Picking a thing up: two quick marimba notes."""
    return run(marimba, "E5 A5", 0.05, 0)


@RECIPES
def chon_dung():
    """A right choice: two bright chimes."""
    return reverb(run(music_box, "G5 C6", 0.09, 0.05))


@RECIPES
def chon_dung_2():
    """A right choice: three rising marimba notes."""
    return reverb(run(marimba, "E5 G5 C6", 0.07))


@RECIPES
def ghep_manh():
    """A piece snapping into place."""
    return mix(0.6 * knock(700), (0.055, knock(1050)), (0.06, 0.3 * marimba(hertz("G5"), 0)))


@RECIPES
def loai_bo_vat_the():
    """A thing removed: a falling blip and a puff."""
    return mix(blip([950, 420, 260], 0.24), 0.4 * decay(noise(0.25, 600, 2800), 0.02))


@RECIPES
def pop():
    """A round cork-like pop."""
    return mix(blip([260, 900, 1250], 0.08), 0.35 * snap(0.01, 600, 3500))


@RECIPES
def bong_bong_vo():
    """A bubble or balloon bursting: a sharp pop."""
    return mix(0.9 * snap(0.06, 500, 5000), blip([1100, 450, 300], 0.08))


@RECIPES
def suction_pop():
    """A suction cup stretching and letting go."""
    return mix(0.3 * shape(swept_noise(0.18, [400, 1300], 250), [0.2, 1]), (0.17, blip([180, 620, 760], 0.12)))


@RECIPES
def pew():
    """A toy laser shot."""
    return decay(tone(0.22, [1900, 900, 500, 320], (1, 0.1, 0.2)))


@RECIPES
def ban_sung():
    """A pop-gun shot."""
    return mix(snap(0.16, 300, 3500), blip([420, 150, 90], 0.16))


@RECIPES
def no():
    """A soft cartoon explosion."""
    return mix(decay(noise(0.9, 60, 600), 0.004), 0.5 * snap(0.25, 400, 3000), 0.6 * blip([170, 60, 45], 0.5))


@RECIPES
def bong_thuy_tinh():
    """A glass ball clinking."""
    return mix(glass(2100, 0.35), (0.09, 0.4 * glass(2240, 0.3)))


@RECIPES
def ting():
    """One clear bell."""
    return reverb(glass(hertz("G6"), 0.8))


@RECIPES
def beep():
    """One electronic beep."""
    return fade(tone(0.13, hertz("B5"), (1, 0, 0.12)))


@RECIPES
def tick_tack():
    """A clock ticking for three seconds."""
    return sequence(0.5, [knock(pitch, 0.1) for pitch in (1300, 950) * 3])


@RECIPES
def time_over():
    """Time is up: four sinking notes."""
    droop = shape(tone(0.6, vibrato(0.6, [330, 330, 300], 6, 0.015), (1, 0.5, 0.3, 0.1)), [1, 0.8, 0])
    return reverb(mix(run(plucked, "G4 F#4 F4", 0.22, 0), (0.66, 0.5 * droop)))


@RECIPES
def touch_item_effect():
    """A small twinkle."""
    return reverb(run(music_box, "C6 G6 E6 C7", 0.04, 0))


@RECIPES
def pluck_checkpoint_complete():
    """A checkpoint: a rising harp strum."""
    return reverb(run(plucked, "C5 E5 G5 A5 C6", 0.05, 0.2))


@RECIPES
def step_completed():
    """A step done: a rising chime."""
    return reverb(run(music_box, "C5 G5 C6 E6", 0.08))


@RECIPES
def wrong_step():
    """A mistake: a low, gentle "uh-oh"."""
    return sequence(0.17, [shape(tone(0.15, pitch, (1, 0.5, 0.4, 0.15, 0.1)), [1, 0.9, 0.4]) for pitch in (311, 233)])


@RECIPES
def hold_building():
    """One hammer tap on wood."""
    return mix(knock(480, 0.13), 0.25 * glass(1750, 0.09))


@RECIPES
def pickup():
    """Collecting: a coin's two-note ring."""
    return mix(0.7 * blip(hertz("B5"), 0.12), (0.06, glass(hertz("E6"), 0.4)))


@RECIPES
def pickup_1():
    """Lifting a tool: a light pluck."""
    return mix(plucked(hertz("G4"), 0), 0.4 * blip([400, 800], 0.07))


@RECIPES
def pickup_2():
    """Lifting a tool: a higher, springy blip."""
    return decay(tone(0.2, vibrato(0.2, [560, 1100], 28, 0.08)), 0.003)


@RECIPES
def beat():
    """A padded thump."""
    return mix(blip([300, 140, 100], 0.2), 0.5 * snap(0.05, 250, 1800))


@RECIPES
def moleling_hit():
    """A mallet bonk with a wobble."""
    return mix(knock(420, 0.12), (0.02, 0.6 * decay(tone(0.35, vibrato(0.35, [620, 330], 19, 0.13), (1, 0.3)))))


@RECIPES
def button_on():
    """A switch flicked on."""
    return mix(0.6 * knock(1400, 0.04), (0.045, knock(2000, 0.06)))


@RECIPES
def bam_nut_nuoc_soi():
    """A kettle's chunky switch."""
    return mix(knock(620, 0.07), (0.08, 0.8 * knock(1250, 0.07)))


@RECIPES
def bao_soi():
    """Water has boiled: three beeps."""
    return sequence(0.24, [fade(tone(seconds, hertz("G6"))) for seconds in (0.12, 0.12, 0.35)])


@RECIPES
def cam_dien():
    """A plug going in, and a short hum."""
    hum = shape(tone(0.3, 120, (0.5, 1, 0.7, 0.4, 0.3, 0.2)), [1, 0.6, 0])
    return mix(0.4 * snap(0.06), (0.05, knock(520)), (0.1, 0.1 * hum))


@RECIPES
def hot_pot_btn_clicked():
    """A cooker's button: a click and a pip."""
    return mix(knock(1500, 0.03), (0.015, 0.4 * fade(tone(0.08, hertz("E6")))))


@RECIPES
def ball_bounces():
    """A rubber ball bouncing, low."""
    return mix(blip([200, 290, 340], 0.2), 0.3 * knock(420, 0.05))


@RECIPES
def ball_bounces_2():
    """A rubber ball bouncing, middle."""
    return mix(blip([250, 365, 430], 0.18), 0.3 * knock(530, 0.05))


@RECIPES
def ball_bounces_3():
    """A rubber ball bouncing, high."""
    return mix(blip([300, 435, 510], 0.16), 0.3 * knock(630, 0.05))


@RECIPES
def ping_pong_ball_hit():
    """A hollow ping-pong "tock"."""
    return knock(880, 0.09)
