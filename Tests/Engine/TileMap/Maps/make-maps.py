#!/usr/bin/env python3
"""Writes the yard in each layer format and tileset form that Tiled offers, and has Tiled export each as JSON, with
the other maps that the tests read.

yard-csv.tmx, ground.tsx and props.tsx are drawn by hand, and so are shown.tmx (layers that are hidden, grouped,
moved, faded or tinted), sheet.tmx and sheet.tsx (a sheet with a margin and spacing, and no tile count); everything
else here is made from them. Needs Debian's tiled and zstd.
"""

import base64
import gzip
import os
import re
import struct
import subprocess
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent

# Layer encoding and compression, the form of the tilesets, and whether the export embeds them.
FORMS = {
    "yard-base64": ("base64", None, "tsj", False),
    "yard-zlib": ("base64", "zlib", "tsx", True),
    "yard-gzip": ("base64", "gzip", "tsx", False),
    "yard-zstd": ("base64", "zstd", "tsj", False),
}


def compress(data: bytes, compression: str | None) -> bytes:
    if compression == "zlib":
        return zlib.compress(data)
    if compression == "gzip":
        return gzip.compress(data, mtime=0)
    if compression == "zstd":
        return subprocess.run(["zstd", "-q", "-c"], input=data, capture_output=True, check=True).stdout
    return data


def encode_layer(match: re.Match, compression: str | None) -> str:
    cells = [int(cell) for cell in match.group(1).replace("\n", "").split(",")]
    data = compress(struct.pack(f"<{len(cells)}I", *cells), compression)
    attributes = 'encoding="base64"' + (f' compression="{compression}"' if compression else "")
    return f"<data {attributes}>\n{base64.b64encode(data).decode()}\n</data>"


def write_png(path: Path, width: int, height: int) -> None:
    """One colour all over: the tests read only the size, which the tileset states too."""
    rows = b"".join(b"\0" + bytes((200, 120, 60, 255)) * width for _ in range(height))

    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
                     chunk(b"IEND", b""))


def tiled(*arguments: str) -> None:
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.run(["tiled", *arguments], cwd=HERE, env=environment, check=True, capture_output=True)


def main() -> None:
    for tileset in ("ground", "props"):
        tiled("--export-tileset", "json", f"{tileset}.tsx", f"{tileset}.tsj")

    master = (HERE / "yard-csv.tmx").read_text()
    tiled("--export-map", "json", "yard-csv.tmx", "yard-csv.tmj")
    for name, (encoding, compression, tilesets, embed) in FORMS.items():
        text = re.sub(r'<data encoding="csv">\s*(.*?)\s*</data>', lambda m: encode_layer(m, compression), master,
                      flags=re.S)
        text = text.replace(".tsx", f".{tilesets}")
        (HERE / f"{name}.tmx").write_text(text)
        tiled("--export-map", "json", *(["--embed-tilesets"] if embed else []), f"{name}.tmx", f"{name}.tmj")

    tiled("--export-map", "json", "shown.tmx", "shown.tmj")

    # The editor works the count out from the picture's size when it embeds the sheet, and the file leaves it out.
    write_png(HERE / "sheet.png", 53, 37)
    tiled("--export-map", "json", "sheet.tmx", "sheet-external.tmj")
    tiled("--export-map", "json", "--embed-tilesets", "sheet.tmx", "sheet-embedded.tmj")


if __name__ == "__main__":
    main()
