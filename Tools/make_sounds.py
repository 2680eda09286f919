#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loops into Assets/Resources/Audio.

Needs numpy and vorbis-tools. The same tools always give the same bytes. Each file is decoded again and measured;
the exit status is 1 if one clips, strays in loudness or would click where it loops.
"""

import argparse
import subprocess
import sys
from pathlib import Path

import numpy as np

from sounds import creatures, dsp, foley, music, tones

AUDIO_FOLDER = Path(__file__).resolve().parent.parent / "Assets" / "Resources" / "Audio"
RECIPES = {**tones.RECIPES, **foley.RECIPES, **creatures.RECIPES}
RAW_FORMAT = ["--quiet", "--raw"]  # Signed 16-bit little-endian samples.

LOUDNESS = -18.0  # dB, as dsp.loudness measures it.
LOUDNESS_TOLERANCE = 4.0  # dB. The shortest clicks reach the ceiling before they reach LOUDNESS.
CEILING = -2.0  # dB before encoding, which overshoots a little.
DECODED_CEILING = -0.5
SEAM_LIMIT = 0.01  # The step from a loop's last sample to its first, in full scale.
SOUND_QUALITY = 2
MUSIC_QUALITY = 1


def level(signal):
    """Brings a signal to the common loudness, or as near as the ceiling allows."""
    gain = min(LOUDNESS - dsp.loudness(signal), CEILING - dsp.peak(signal))
    return signal * 10 ** (gain / 20)


def encode(signal, path, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    options = ["--raw-chan=1", f"--raw-rate={dsp.RATE}", f"--quality={quality}", "--serial=1", f"--output={path}"]
    samples = np.round(signal * 32767).astype("<i2")
    subprocess.run(["oggenc", *RAW_FORMAT, *options, "-"], input=samples.tobytes(), check=True)


def decode(path):
    result = subprocess.run(["oggdec", *RAW_FORMAT, "--output=-", str(path)], stdout=subprocess.PIPE, check=True)
    return np.frombuffer(result.stdout, "<i2") / 32768


def make(name):
    """Writes one clip, prints its measurements and tells whether they are within the limits."""
    dsp.seed(name)
    is_loop = name in music.SONGS
    signal = music.render(music.SONGS[name]) if is_loop else dsp.trim(RECIPES[name]())
    path = AUDIO_FOLDER / ("Music" if is_loop else "Sounds") / f"{name}.ogg"
    encode(level(signal), path, MUSIC_QUALITY if is_loop else SOUND_QUALITY)

    decoded = decode(path)
    peak, loudness, seam = dsp.peak(decoded), dsp.loudness(decoded), abs(decoded[-1] - decoded[0])
    passed = peak <= DECODED_CEILING and abs(loudness - LOUDNESS) <= LOUDNESS_TOLERANCE
    line = f"{name:26} {len(decoded) / dsp.RATE:5.2f} s  peak {peak:5.1f}  rms {dsp.rms(decoded):5.1f}"
    line += f"  loudness {loudness:5.1f}"
    if is_loop:
        passed = passed and seam <= SEAM_LIMIT and len(decoded) == len(signal)
        line += f"  seam {seam:.4f}"
    print(line if passed else f"{line}  OUT OF LIMITS")
    return passed


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("clips", nargs="*", help="clips to make, such as level-complete (default: all)")
    known = [*RECIPES, *music.SONGS]
    names = parser.parse_args().clips or known
    unknown = [name for name in names if name not in known]
    if unknown:
        parser.error(f"no such clip: {', '.join(unknown)}")
    failed = [name for name in names if not make(name)]
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
