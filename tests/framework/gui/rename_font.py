"""rename_font.py SOURCE TARGET: copies a font with "Test" for "Open" in its names."""
import sys
from pathlib import Path

font = Path(sys.argv[1]).read_bytes()
for encoding in ("ascii", "utf-16-be"):
    font = font.replace("Open".encode(encoding), "Test".encode(encoding))
Path(sys.argv[2]).write_bytes(font)
