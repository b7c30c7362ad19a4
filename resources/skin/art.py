"""The look of the panel. Each function paints one picture, or one part of a background, on a canvas."""

import math

import icons
from canvas import Rect

ACCENT = "#00ffe4"
ACCENT_DEEP = "#0f3537"
ACCENT_LINE = "#12a99d"
SURFACE = "#0e1217"
TITLE_BAR = "#090c10"
CARD = "#171d24"
CARD_LINE = "#232b34"
WELL = "#0b0f13"
BUTTON = "#1d252d"
BUTTON_LINE = "#303a45"
TRACK = "#2c3641"
GRID = "#161d24"
GRID_STRONG = "#27313b"
TEXT = "#e6edf2"
TEXT_DIM = "#9aa8b5"
TEXT_FAINT = "#6f7d8a"
ALERT = "#ffb454"
DANGER = "#d9404a"

RADIUS = 5
CARD_HEADER = 26


def nothing(_canvas):
    pass


def window(c, title_height):
    c.box(c.rect, fill=SURFACE)
    c.box(c.rect.part(0, 0, None, title_height), fill=TITLE_BAR)
    c.rule(0, title_height, CARD_LINE, width=c.rect.width)
    c.box(c.rect, line=BUTTON_LINE)


def card(c, rect, title=None):
    c.box(rect, 7, CARD, CARD_LINE)
    if title:
        c.text(title, rect.left + 10, rect.top + CARD_HEADER / 2 + 1, 10.5, TEXT, weight=600, spacing=1.1)


def wordmark(c, left, middle, size, colour=TEXT):
    c.icon(icons.LOGO, (left + size * 0.55, middle), size * 1.1, ACCENT, size / 8)
    c.text(f'VELTO<tspan font-weight="400" fill="{ACCENT}">AUDIO</tspan>', left + size * 1.55, middle, size, colour,
           weight=700, spacing=size * 0.06)


def logo(c, colour):
    wordmark(c, 2, c.rect.height / 2, 12.5, colour)


def tint(c, colour, opacity, radius=RADIUS):
    c.box(c.rect, radius, colour, opacity=opacity)


def cue(c, radius=RADIUS):
    c.box(c.rect, radius, line=TEXT)


def button(c, on, icon=None, icon_at=None, icon_size=0):
    """icon_at is the icon's centre; a coordinate of None is the button's middle."""
    c.box(c.rect, RADIUS, ACCENT_DEEP if on else BUTTON, ACCENT_LINE if on else BUTTON_LINE)
    if icon:
        centre = [middle if given is None else given for given, middle in zip(icon_at, c.rect.centre)]
        c.icon(icon, centre, icon_size, ACCENT if on else TEXT_DIM)


def title_button(c, icon, fill=None, caption=None):
    """Flat until the pointer gives it a fill. The icon stands in a square at the right end."""
    if fill:
        c.box(c.rect, fill=fill)
    side = min(c.rect.width, 30)
    c.icon(icon, (c.rect.right - side / 2, c.rect.height / 2), 16, TEXT if fill else TEXT_DIM, 1.2)
    if caption:
        c.text(caption, c.rect.right - side + 2, c.rect.height / 2, 10, TEXT_DIM, "end", 600)


def indicator(c, icon, lit):
    c.icon(icon, (11, c.rect.height / 2), 17, ACCENT if lit else "#46525e", 1.25)


def switch(c, on, both_on=False):
    """both_on is for a choice between two things, neither of which is off."""
    lit = on or both_on
    track = c.snap(c.rect.inset(2))
    radius = track.height / 2
    c.box(track, radius, ACCENT_DEEP if lit else WELL, ACCENT_LINE if lit else "#3c4854")
    c.disc((track.right - radius if on else track.left + radius, track.centre[1]), radius - 2.5,
           ACCENT if lit else TEXT_FAINT)


def field(c, unit=None, menu=False):
    c.box(c.rect, 4, WELL, CARD_LINE)
    if unit:
        c.text(unit, c.rect.right - 19, c.rect.height / 2, 10, TEXT_FAINT)
    if menu:
        c.icon(icons.DOWN, (c.rect.right - 10, c.rect.height / 2), 11, TEXT_DIM, 1.2)


class Dial:
    """The measures of a knob that fills a canvas. Its positions run from 0 to 1 over 270 degrees."""

    def __init__(self, c):
        self.centre = c.rect.centre
        radius = min(c.rect.width, c.rect.height) / 2
        self.thickness = 2 + radius / 22
        self.arc_radius = radius - self.thickness - 0.5
        self.body_radius = radius * 0.8 - self.thickness - 1

    def point(self, position, distance):
        angle = math.radians(135 + 270 * position)
        return f"{self.centre[0] + distance * math.cos(angle):.3f} {self.centre[1] + distance * math.sin(angle):.3f}"

    def arc(self, start, end):
        radius, large = self.arc_radius, int((end - start) * 270 > 180)
        return f"M{self.point(start, radius)}A{radius:.3f} {radius:.3f} 0 {large} 1 {self.point(end, radius)}"


def dial_body(c):
    """All that does not turn. Keeping it out of the frames keeps the strips small."""
    dial = Dial(c)
    c.path(dial.arc(0, 1), TRACK, dial.thickness)
    c.disc((dial.centre[0], dial.centre[1] + 1.2), dial.body_radius + 0.8, "#000000", opacity=0.4)
    c.disc(dial.centre, dial.body_radius, c.gradient("body", "#37424e", "#1e252d"), "#46525f", 0.8)


def dial_frame(c, position, origin):
    dial = Dial(c)
    c.path(dial.arc(min(origin, position), max(origin, position) + 0.0001), ACCENT, dial.thickness)
    inner, outer = (dial.point(position, dial.body_radius * part) for part in (0.42, 0.82))
    c.path(f"M{inner}L{outer}", TEXT, dial.thickness * 0.66)


def dial_glow(c, opacity):
    c.disc(c.rect.centre, Dial(c).body_radius, "#ffffff", opacity=opacity)


def dial_cue(c):
    c.disc(c.rect.centre, Dial(c).body_radius + 0.5, line=TEXT, width=1.5)


def meter(c, fraction, segments):
    pitch = c.rect.width / segments
    for index in range(segments):
        lit = index < round(fraction * segments)
        colour = TRACK if not lit else ALERT if index >= segments - 2 else ACCENT
        c.box(Rect(index * pitch, 0, pitch - 2, c.rect.height), 1, colour)


def slider_track(c):
    x, y = c.rect.centre
    c.box(Rect(2, y - 2, c.rect.width - 4, 4), 2, TRACK)
    c.box(Rect(x - 1, y - 6, 2, 12), 1, "#46525e")


def slider_thumb(c):
    c.disc(c.rect.centre, 6, ACCENT_DEEP, ACCENT, 1.5)
    c.disc(c.rect.centre, 2, ACCENT)


def band_lamp(c, number, on):
    button(c, on)
    c.text(number, *c.rect.centre, 10.5, ACCENT if on else TEXT_FAINT, "middle", 700)


def band_shape(c, shape):
    button(c, False)
    c.icon(shape, c.rect.centre, 17, TEXT, 1.2)


def menu_icon(c, shape):
    # Readable on light and on dark menus.
    c.icon(shape, c.rect.centre, 20, "#0b9488", 1.7)


def marker(c, number, on):
    c.disc(c.rect.centre, c.rect.width / 2 - 2.5, ACCENT if on else BUTTON, WELL if on else TEXT_FAINT)
    c.text(number, *c.rect.centre, 9.5, WELL if on else TEXT_DIM, "middle", 700, -0.5 if number > 9 else None)


def ring(c, colour, opacity=None):
    c.disc(c.rect.centre, c.rect.width / 2 - 1, line=colour, width=1.3, opacity=opacity)


def graph_grid(c, plot, lowest, highest, decibels):
    """The plot's first and last pixels are the ends of both scales."""
    plot = c.snap(plot)
    c.box(plot.inset(-c.pixel), 3, WELL, CARD_LINE)

    for hertz in (digit * 10**power for power in range(1, 5) for digit in range(1, 10)):
        if lowest < hertz < highest:
            x = plot.left + math.log(hertz / lowest) / math.log(highest / lowest) * (plot.width - c.pixel)
            c.rule(x, plot.top, GRID_STRONG if str(hertz)[0] == "1" else GRID, height=plot.height)
            if str(hertz)[0] in "125":
                name = f"{hertz // 1000}k" if hertz >= 1000 else hertz
                c.text(name, x + c.pixel / 2, plot.bottom + 10, 9.5, TEXT_FAINT, "middle")

    for gain in range(-decibels, decibels + 1, 6):
        y = plot.top + (decibels - gain) / (2 * decibels) * (plot.height - c.pixel)
        if abs(gain) < decibels:
            c.rule(plot.left, y, GRID if gain else "#3a4652", width=plot.width)
        name = f"{gain:+}".replace("-", "\u2212") if gain else "0 dB"
        c.text(name, plot.left - 8, y + c.pixel / 2, 9.5, TEXT_FAINT, "end")


def notice(c, panel):
    """Dims all that it covers, and frames the status text in panel."""
    c.box(c.rect, fill=SURFACE, opacity=0.72)
    c.box(panel, 8, CARD, BUTTON_LINE)
    c.icon(icons.WARNING, (panel.centre[0], panel.top + 27), 26, ALERT, 1.6)
