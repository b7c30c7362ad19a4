"""generate.py RENDERER FOLDER FONT...

Writes the GUI tree, its pictures and Skin.rc, which lists them with the fonts, into FOLDER. RENDERER is rsvg-convert.
"""

import hashlib
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from layouts import TAB_ORDER, build_tree


def render(renderer, folder, svg):
    """A picture is named for its source, so one that exists already is up to date."""
    source = svg.encode()
    picture = folder / f"{hashlib.sha1(source).hexdigest()}.png"
    if not picture.exists():
        picture.write_bytes(subprocess.run([renderer], input=source, stdout=subprocess.PIPE, check=True).stdout)
    return picture


def main(renderer, folder, *fonts):
    folder = Path(folder).resolve()
    (folder / "pictures").mkdir(parents=True, exist_ok=True)
    tree = build_tree()
    (folder / "GUITree.xml").write_bytes(tree.xml(TAB_ORDER))
    with ThreadPoolExecutor() as pool:
        pictures = list(pool.map(lambda svg: render(renderer, folder / "pictures", svg), tree.images.values()))

    resources = [(1000, "XGUI", folder / "GUITree.xml"),
                 *((number, "TTF", Path(font)) for number, font in enumerate(fonts, 1)),
                 *((number, "PNG", picture) for number, picture in zip(tree.images, pictures))]
    lines = [f'{number} {kind} "{path.as_posix()}"\n' for number, kind, path in resources]
    (folder / "Skin.rc").write_text("LANGUAGE 0, 0\n" + "".join(lines))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
