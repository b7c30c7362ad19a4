"""make_icon.py RENDERER SVG ICO

Renders SVG at each size that Windows asks for and writes the pictures as one icon file. RENDERER is rsvg-convert.
"""

import struct
import subprocess
import sys
from pathlib import Path

SIZES = (16, 20, 24, 32, 40, 48, 64, 256)
HEADER, ENTRY = struct.Struct("<3H"), struct.Struct("<4B2H2I")


def main(renderer, source, icon):
    pictures = [subprocess.check_output([renderer, f"--width={size}", f"--height={size}", source]) for size in SIZES]
    directory = HEADER.pack(0, 1, len(SIZES))
    offset = HEADER.size + ENTRY.size * len(SIZES)
    for size, picture in zip(SIZES, pictures):
        side = size % 256  # 0 stands for 256
        directory += ENTRY.pack(side, side, 0, 0, 1, 32, len(picture), offset)
        offset += len(picture)
    Path(icon).write_bytes(directory + b"".join(pictures))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
