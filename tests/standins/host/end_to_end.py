"""end_to_end.py FOLDER TREE

Uses the programs in FOLDER as a person would. TREE is the generated GUI tree, which says where the controls are.
It needs a Wine prefix and a display of its own: it wipes the settings and moves the pointer.
"""

import subprocess
import sys
from pathlib import Path

from desktop import Effect, Layout, Panel, wait_until, xdotool

# The effect's parameter ids.
BASS, BASS_ACTIVE, TREBLE, BAND_3_FREQUENCY, BAND_6_GAIN = 4, 6, 7, 61, 92
# From the effect stand-in's presets for internal speakers.
MUSIC_BASS, MOVIES_BASS, MOVIES_TREBLE = 55, 70, 30
MUSIC_BAND_6 = (1024, -1)

CLICK, WHEEL_UP = 1, 4


def wipe_settings():
    subprocess.run(["wine32", "reg", "delete", r"HKLM\SOFTWARE\Tresk Audio", "/f"], capture_output=True, check=False)


def expect_same_picture(first, second, after):
    xdotool("mousemove", 0, 0)
    try:
        wait_until(f"both panels show the same after {after}", lambda: first.picture() == second.picture())
    except AssertionError as failure:
        failure.add_note(keep_pictures(first, second))
        raise


def keep_pictures(first_panel, second_panel):
    """Saves both panels' pictures as PNGs in the working folder, and says where they are and where they differ."""
    _, _, width, height = first_panel.picture_rect()
    first, second = pictures = first_panel.picture(), second_panel.picture()
    files = [str(Path.cwd() / f"end_to_end_{name}.png") for name in ("first", "second")]
    for file, picture in zip(files, pictures):
        subprocess.run(["convert", "-size", f"{width}x{height}", "-depth", "8", "rgb:-", file], input=picture, check=True)
    differing = [i // 3 for i in range(0, min(len(first), len(second)), 3) if first[i:i + 3] != second[i:i + 3]]
    where = "nowhere"
    if differing:
        xs, ys = [i % width for i in differing], [i // width for i in differing]
        where = f"{len(differing)} pixels in x {min(xs)}..{max(xs)}, y {min(ys)}..{max(ys)} (below the meters)"
    return f"the pictures are in {', '.join(files)}; they differ at {where}"


def change_music(panel, effect):
    layout = panel.layout
    # The whole scale takes a drag of 30 % of the view's width.
    panel.drag(layout.controls["Bass"].centre, 0, -40)
    effect.expect(BASS, MUSIC_BASS + 100 * 40 / (0.3 * layout.view.width), tolerance=1)

    x, y = layout.graph_point(*MUSIC_BAND_6)
    beside_marker = x + 14
    curve = wait_until("the curve is drawn", lambda: panel.curve_height(beside_marker))
    rise = y - layout.graph_point(MUSIC_BAND_6[0], 12)[1]
    panel.drag((x, y), 0, -rise)
    effect.expect(BAND_6_GAIN, 12, tolerance=0.6)
    wait_until("the curve rises", lambda: (panel.curve_height(beside_marker) or curve) < curve - rise / 2)

    panel.click("Band 3 Freq")
    xdotool("key", "1", "5", "9", "BackSpace", "0", "Return")
    effect.expect(BAND_3_FREQUENCY, 150, tolerance=1)


def try_movies(panel, effect, follower):
    """Each step is clicked in one panel, and the other must come to show the same."""
    steps = [
        # who clicks, where and with which button, and what the effect then receives, within how much
        (panel, [("Movies", CLICK)], BASS, MOVIES_BASS, 0),
        (panel, [("Master", CLICK)], BASS_ACTIVE, 0, 0),
        (follower, [("Master", CLICK)], BASS_ACTIVE, 1, 0),
        (panel, [("Bass", CLICK), ("Treble", WHEEL_UP)], TREBLE, MOVIES_TREBLE + 1, 0),
        (panel, [("Reset", CLICK)], TREBLE, MOVIES_TREBLE, 0),
        (panel, [("Music", CLICK)], BAND_3_FREQUENCY, 150, 1),
    ]
    for clicker, clicks, parameter, value, tolerance in steps:
        other = follower if clicker is panel else panel
        xdotool("mousemove", 0, 0)
        before = clicker.picture()
        for control, button in clicks:
            clicker.click(control, button)
        effect.expect(parameter, value, tolerance=tolerance)
        # Until then the other panel could match a picture that still shows the settings before the step.
        xdotool("mousemove", 0, 0)
        wait_until("the clicking panel shows the step", lambda: clicker.picture() != before)
        who = "the first panel" if clicker is panel else "the follower"
        expect_same_picture(clicker, other, f"{who}'s {' and '.join(control for control, _ in clicks)}")


def collapse(panel, layout, corner):
    panel.click("Collapse")
    wait_until(f"the next layout opens at {corner}", lambda: panel.place() == (*corner, *layout.view[2:]))
    panel.layout = layout


def main(folder, tree):
    advanced, basic, compact = (Layout(tree, code) for code in ("ORRA", "ORRB", "ORRE"))
    with Effect(folder) as effect, Panel(folder, advanced) as panel:
        change_music(panel, effect)
        panel.drag_window_to(20, 40)
        with Panel(folder, advanced) as follower:
            follower.drag_window_to(800, 40)
            try_movies(panel, effect, follower)
            kept = follower.picture()
            follower.close()
        panel.close()
        effect.stop()

    with Effect(folder), Panel(folder, advanced) as panel:
        xdotool("mousemove", 0, 0)
        wait_until("the settings are back", lambda: panel.picture() == kept)
        corner = panel.place()[:2]
        collapse(panel, basic, corner)
        collapse(panel, compact, corner)
        screen_height = int(xdotool("getdisplaygeometry").split()[1])
        panel.drag_window_to(20, screen_height - compact.view.height)
        collapse(panel, advanced, (20, screen_height - advanced.view.height))
        xdotool("mousemove", 0, 0)
        wait_until("the largest layout is as it was", lambda: panel.picture() == kept)
        panel.close()


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    wipe_settings()
    try:
        main(Path(sys.argv[1]), sys.argv[2])
    finally:
        xdotool("mouseup", 1)
        wipe_settings()
