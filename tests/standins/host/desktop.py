"""The delivered programs as a user meets them: through the X display's pointer, keyboard and pixels."""

import math
import signal
import subprocess
import threading
import time
from typing import NamedTuple
from xml.etree import ElementTree

# Only a failure waits this long.
PATIENCE = 60


def wait_until(what, condition):
    """Answers the condition's first true result."""
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting until {what}")
        time.sleep(0.05)
    return result


def xdotool(*arguments, check=True):
    return subprocess.run(["xdotool", *map(str, arguments)], stdout=subprocess.PIPE, text=True, check=check).stdout


class Rect(NamedTuple):
    left: int
    top: int
    width: int
    height: int

    @property
    def centre(self):
        return self.left + self.width // 2, self.top + self.height // 2


class Layout:
    """Where the GUI tree puts things in one layout."""

    def __init__(self, tree_file, code):
        tree = ElementTree.parse(tree_file)

        def own(tag):
            return [element for element in tree.iter(tag) if code in element.get("SubComp").split(";")]

        def rect(element):
            return Rect(*(int(element.get(field)) for field in Rect._fields))

        self.view = rect(own("ViewRect")[0].find("Rect"))
        self.band_height = int(own("DragClient")[0].get("CaptionSize"))
        self.controls = {control.get("Name"): rect(control.find("ControlRect")) for control in own("cCONTROLLER")}

    def graph_point(self, hertz, decibels):
        plot = self.controls["Graph"]
        return (round(plot.left + math.log(hertz / 16) / math.log(22000 / 16) * (plot.width - 1)),
                round(plot.top + (18 - decibels) / 36 * (plot.height - 1)))


class Program:
    """As a context, it leaves no process behind."""

    def __init__(self, path, *arguments, **options):
        self.process = subprocess.Popen(["wine32", path, *arguments], stdin=subprocess.DEVNULL, **options)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()

    def expect_clean_end(self):
        assert self.process.wait(PATIENCE) == 0, f"{self.process.args[1]} ended with {self.process.returncode}"


class Effect(Program):
    def __init__(self, folder):
        super().__init__(folder / "VeltoAudioEffect.exe", stdout=subprocess.PIPE, text=True)
        self.values = {}  # the last value received for each parameter id
        first = self.process.stdout.readline()
        assert first.startswith("ready:"), first
        threading.Thread(target=self._listen, daemon=True).start()

    def _listen(self):
        for line in self.process.stdout:
            kind, *pairs = line.split()
            if kind.startswith("parameter"):
                self.values.update((int(number), float(value)) for number, value in (pair.split("=") for pair in pairs))

    def expect(self, parameter, value, tolerance=0):
        wait_until(f"the effect receives {parameter}={value}",
                   lambda: abs(self.values.get(parameter, math.inf) - value) <= tolerance)

    def stop(self):
        self.process.send_signal(signal.SIGINT)
        self.expect_clean_end()


class Panel(Program):
    """Points are in the window's coordinates."""

    CURVE_COLOUR = (0, 255, 228)

    def __init__(self, folder, layout):
        others = self._windows()
        super().__init__(folder / "VeltoAudioHost.exe")
        self.layout = layout
        self.window = wait_until("the panel opens", lambda: self._windows() - others).pop()

    @staticmethod
    def _windows():
        return set(xdotool("search", "--onlyvisible", "--name", "^VeltoAudio$", check=False).split())

    def place(self):
        fields = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", self.window).split())
        return Rect(*(int(fields[name]) for name in ("X", "Y", "WIDTH", "HEIGHT")))

    def point_at(self, x, y):
        place = self.place()
        xdotool("mousemove", place.left + x, place.top + y)

    def click(self, control, button=1):
        self.point_at(*self.layout.controls[control].centre)
        xdotool("click", button)

    def drag(self, start, right, down):
        self.point_at(*start)
        xdotool("mousedown", 1, *["mousemove_relative", "--", right // 2, down // 2] * 2, "mouseup", 1)

    def drag_window_to(self, left, top):
        place = self.place()
        x, y = place.width // 2, self.layout.band_height // 2
        self.point_at(x, y)
        # The band answers only while the button is down, so it stays down until the window has followed.
        xdotool("mousedown", 1, "mousemove", left + x, top + y)
        wait_until("the window follows the pointer", lambda: self.place()[:2] == (left, top))
        xdotool("mouseup", 1)

    def close(self):
        self.click("Close Window")
        self.expect_clean_end()

    def pixels(self, rect):
        """Three bytes each, row by row."""
        crop = f"{rect.width}x{rect.height}+{rect.left}+{rect.top}"
        return subprocess.check_output(
            ["import", "-silent", "-window", self.window, "-crop", crop, "-depth", "8", "rgb:-"])

    def picture_rect(self):
        """All that is below the meters, which never rest."""
        view, meter = self.layout.view, self.layout.controls["Meter R"]
        top = meter.top + meter.height
        return view._replace(top=top, height=view.height - top)

    def picture(self):
        return self.pixels(self.picture_rect())

    def curve_height(self, x):
        """The first row of the graph in which that column has the curve's colour, or None."""
        plot = self.layout.controls["Graph"]
        column = self.pixels(plot._replace(left=x, width=1))
        for row in range(len(column) // 3):
            if math.dist(column[3 * row:3 * row + 3], self.CURVE_COLOUR) < 40:
                return plot.top + row
        return None
