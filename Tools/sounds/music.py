"""The music loops: their scores, and the little band that plays them."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from . import dsp
from .instruments import bass, flute, marimba, music_box, pad, piano, plucked


@dataclass(frozen=True)
class Song:
    """Scores are in quavers, with "|" between bars: "-" holds the note before it and "." is a rest."""

    tempo: int  # Crotchets a minute.
    lead: Callable
    tune: str
    chords: str  # One a bar, such as "C", "Bb" or "F#m".
    backing: Callable
    figure: str  # One bar of the backing: 1, 3 and 5 are the chord's notes from the bottom, "x" strums all three.
    bass_line: str  # One bar: 1 is the root and 5 the fifth.
    swing: float = 0.0  # How late the off-beats are, in quavers.
    shaker: float = 0.0  # The strength of a shaker on the off-beats.
    sleigh_bells: bool = False  # Jingles in place of the shaker.


SONGS = {
    "menu-music": Song(
        tempo=104,
        lead=marimba,
        tune="""E5 - G5 E5 C5 - D5 E5 | D5 - G5 - B4 - . . | C5 - E5 C5 A4 - B4 C5 | A4 - C5 - F5 - . . |
                E5 - G5 E5 C6 - B5 A5 | G5 - D5 - G5 - . G5 | A5 - G5 F5 C5 - D5 E5 | D5 - - - . G4 A4 B4 |
                C5 - F5 - A5 - G5 F5 | G5 - D5 - B4 - C5 D5 | E5 - D5 E5 C5 - - - | . . D5 - G4 - B4 D5""",
        chords="C G Am F C G F G F G C G",
        backing=plucked,
        figure="x - . x . x x -",
        bass_line="1 - - . 5 - - .",
        shaker=0.05,
    ),
    "building-music": Song(
        tempo=100,
        lead=flute,
        tune="""C5 . F5 G5 A5 - F5 . | D5 . F5 G5 F5 - D5 . | C5 . F5 G5 A5 - C6 A5 | G5 - - - . E5 D5 C5 |
                D5 . F5 G5 A5 - F5 . | Bb5 - A5 G5 F5 - D5 . | E5 . G5 . C5 - D5 E5 | F5 - - - . . . .""",
        chords="F Bb F C Dm Bb C F",
        backing=marimba,
        figure=". . x . . . x .",
        bass_line="1 - . . 5 - . 5",
        swing=0.28,
        shaker=0.06,
    ),
    "bg-music-1": Song(
        tempo=80,
        lead=piano,
        tune="""B4 - D5 - G5 - - F#5 | E5 - - D5 B4 - - - | C5 - E5 - G5 - E5 C5 | D5 - - - A4 - - - |
                B4 - D5 - G5 - - A5 | B5 - A5 G5 E5 - - - | C5 - E5 - A5 - G5 E5 | F#5 - - E5 D5 - A4 -""",
        chords="G Em C D G Em Am D",
        backing=piano,
        figure="1 3 5 3 1 3 5 3",
        bass_line="1 - - - - - 5 -",
    ),
    "bg-music-2": Song(
        tempo=96,
        lead=plucked,
        tune="""F#5 - . A5 F#5 E5 D5 - | B4 - . D5 F#5 - - - | G5 - . B5 G5 F#5 E5 D5 | E5 - . C#5 A4 - - - |
                F#5 - . A5 F#5 E5 D5 - | B4 - . D5 F#5 - B5 - | G5 - E5 - B4 - E5 G5 | A5 - . E5 C#5 - D5 E5 |
                D5 - B4 D5 G5 - - - | E5 - - - . A4 C#5 E5""",
        chords="D Bm G A D Bm Em A G A",
        backing=marimba,
        figure="1 . 5 3 . 5 3 .",
        bass_line="1 - - 1 5 - - .",
        swing=0.12,
        shaker=0.04,
    ),
    "bg-noel": Song(
        tempo=108,
        lead=music_box,
        tune="""G5 - E5 G5 C6 - G5 - | A5 - C6 A5 F5 - - - | G5 - E5 G5 C6 - E6 - | D6 - B5 A5 G5 - - - |
                A5 - C6 - E6 - D6 C6 | A5 - F5 A5 C6 - A5 - | G5 - B5 - D6 - C6 B5 | C6 - - - . . E5 F5""",
        chords="C F C G Am F G C",
        backing=piano,
        figure=". . x - . . x -",
        bass_line="1 - - . 5 - - .",
        shaker=0.04,
        sleigh_bells=True,
    ),
    "music-cat-grooming": Song(
        tempo=112,
        lead=flute,
        tune="""A4 - C5 - F5 - | E5 - - D5 C5 - | D5 - F5 - Bb5 - | A5 - - - . . |
                G5 - - F5 D5 - | F5 - - E5 D5 - | Bb4 - D5 - G5 - | E5 - - - . . |
                F5 - D5 - Bb4 - | C5 - E5 - G5 - | F5 - - - - . | . . C5 - G4 -""",
        chords="F Am Bb F Gm Dm Gm C Bb C F C",
        backing=plucked,
        figure=". . x - x -",
        bass_line="1 - - - . .",
    ),
    "music-ghost-bride": Song(
        tempo=88,
        lead=music_box,
        tune="""E5 - A5 B5 C6 - | B5 - G#5 - E5 - | A5 - C6 D6 E6 - | D6 - - - A5 - |
                C6 - A5 G5 F5 - | E5 - A5 - C6 - | B5 - F5 E5 G#5 - | A5 - - - . .""",
        chords="Am E Am Dm F Am E Am",
        backing=plucked,
        figure=". . x . x .",
        bass_line="1 - - - 5 -",
    ),
}


def notes(score):
    """Yields (start, symbol, length) in quavers."""
    symbols = score.replace("|", " ").split()
    for start, symbol in enumerate(symbols):
        if symbol not in ("-", "."):
            length = 1
            while symbols[start + length : start + length + 1] == ["-"]:
                length += 1
            yield start, symbol, length


def within_octave(pitch, lowest):
    return lowest * 2 ** (np.log2(pitch / lowest) % 1)


def triad(chord):
    """The root, third and fifth of a chord, in no particular octave."""
    root = dsp.hertz(chord.rstrip("m") + "4")
    return [root * 2 ** (step / 12) for step in (0, 3 if chord.endswith("m") else 4, 7)]


def shake(song):
    if song.sleigh_bells:
        return dsp.scatter(0.05, 8, lambda: dsp.decay(dsp.tone(0.16, dsp.random.uniform(5000, 7500)))) / 2
    return dsp.decay(dsp.noise(0.09, 4000, 8000), attack=0.012)


def play_bar(song, chord, quaver):
    """Yields (start in quavers, signal) for everything that accompanies the tune in one bar."""
    bar_length = len(song.figure.split())
    root, _, fifth = triad(chord)
    # Keeping every chord within one octave makes the voices move by small steps.
    voicing = sorted(within_octave(pitch, 190) for pitch in triad(chord))
    for pitch in voicing:
        yield 0, 0.035 * pad(pitch, bar_length * quaver)
    for start, symbol, length in notes(song.figure):
        if symbol == "x":
            yield start, 0.13 * dsp.sequence(0.012, [song.backing(pitch, length * quaver) for pitch in voicing])
        else:
            yield start, 0.2 * song.backing(voicing["135".index(symbol)], length * quaver)
    for start, symbol, length in notes(song.bass_line):
        yield start, 0.24 * bass(within_octave(root if symbol == "1" else fifth, 70), length * quaver)
    for start in range(1, bar_length, 2):
        yield start, song.shaker * shake(song)


def render(song):
    """Plays a song once round. Notes that ring past the end are heard at the start, so the loop has no seam."""
    quaver = 30 / song.tempo
    bar_length = len(song.figure.split())
    chords = song.chords.split()
    if [len(bar.split()) for bar in song.tune.split("|")] != [bar_length] * len(chords):
        raise ValueError("a tune needs one full bar for each chord")

    events = [(start, 0.55 * song.lead(dsp.hertz(note), length * quaver)) for start, note, length in notes(song.tune)]
    for bar, chord in enumerate(chords):
        events += [(bar * bar_length + start, signal) for start, signal in play_bar(song, chord, quaver)]

    loop = np.zeros(dsp.count(len(chords) * bar_length * quaver))
    for start, signal in events:
        off_beat = start % 2
        # The short lead-in keeps the first attack clear of the file's edge, where the encoder would smear it.
        first = dsp.count(0.03 + (start + off_beat * song.swing) * quaver)
        strength = dsp.random.uniform(0.9, 1) * (0.85 if off_beat else 1)
        loop[(first + np.arange(len(signal))) % len(loop)] += strength * signal
    return dsp.loop_reverb(loop, 1.4, 0.12)
