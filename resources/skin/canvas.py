"""Rectangles and a vector canvas. Everything is given in design units: the pixels of a layout at 100 %."""

import math
from typing import NamedTuple


def nearest(value):
    """Rounds halves up; round() would send neighbouring edges in different directions."""
    return math.floor(value + 0.5)


class Rect(NamedTuple):
    left: float
    top: float
    width: float
    height: float

    @property
    def right(self):
        return self.left + self.width

    @property
    def bottom(self):
        return self.top + self.height

    @property
    def centre(self):
        return self.left + self.width / 2, self.top + self.height / 2

    def part(self, left, top, width=None, height=None):
        """A rectangle placed relative to this one. A size that is left out reaches to this one's edge."""
        return Rect(self.left + left, self.top + top, width or self.width - left, height or self.height - top)

    def centred(self, top, width, height):
        return self.part((self.width - width) / 2, top, width, height)

    def inset(self, amount):
        return self.part(amount, amount, self.width - 2 * amount, self.height - 2 * amount)

    def columns(self, count, gap):
        width = (self.width - gap * (count - 1)) / count
        return [self.part(index * (width + gap), 0, width) for index in range(count)]

    def pixels(self, scale):
        """Rounds the edges, so that rectangles that touch or line up in the design still do."""
        left, top, right, bottom = (nearest(edge * scale) for edge in (self.left, self.top, self.right, self.bottom))
        return Rect(left, top, right - left, bottom - top)


class Canvas:
    """An SVG picture of a size in pixels. Boxes and rules are moved onto whole pixels, so every scale is crisp."""

    def __init__(self, width, height, scale):
        self.size = width, height
        self.scale = scale
        self.pixel = 1 / scale
        self.rect = Rect(0, 0, width / scale, height / scale)
        self._shapes = []

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.size[0]}" height="{self.size[1]}">'
                f'<g transform="scale({self.scale})" fill="none" stroke-linejoin="round" font-family="Open Sans">'
                f'{"".join(self._shapes)}</g></svg>')

    def add(self, tag, content="", **attributes):
        def text(value):
            return f"{value:.6g}" if isinstance(value, float) else value

        listed = "".join(f' {name.replace("_", "-")}="{text(value)}"'
                         for name, value in attributes.items() if value is not None)
        self._shapes.append(f"<{tag}{listed}>{content}</{tag}>")

    def gradient(self, name, top, bottom):
        """Defines a vertical gradient and answers the fill that uses it."""
        self.add("linearGradient", f'<stop stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>',
                 id=name, x2=0, y2=1)
        return f"url(#{name})"

    def snap(self, rect):
        return Rect(*(value * self.pixel for value in rect.pixels(self.scale)))

    def box(self, rect, radius=0, fill=None, line=None, opacity=None):
        """The line is one pixel wide and lies inside the rectangle."""
        rect = self.snap(rect).inset(self.pixel / 2 if line else 0)
        self.add("rect", x=rect.left, y=rect.top, width=rect.width, height=rect.height, rx=radius, fill=fill,
                 stroke=line, stroke_width=self.pixel, opacity=opacity)

    def rule(self, left, top, colour, width=None, height=None):
        """A horizontal or vertical line, one pixel thick."""
        self.box(Rect(left, top, width or self.pixel, height or self.pixel), fill=colour)

    def disc(self, centre, radius, fill=None, line=None, width=1, opacity=None):
        self.add("circle", cx=centre[0], cy=centre[1], r=radius, fill=fill, stroke=line, stroke_width=width,
                 opacity=opacity)

    def path(self, data, colour, width, opacity=None, transform=None):
        self.add("path", d=data, stroke=colour, stroke_width=width, stroke_linecap="round", opacity=opacity,
                 transform=transform)

    def icon(self, data, centre, size, colour, width=1.4):
        """data is a path on a grid of 24 by 24; width is that of its line on the canvas."""
        factor = size / 24
        self.path(data, colour, width / factor,
                  transform=f"translate({centre[0] - size / 2:.6g} {centre[1] - size / 2:.6g}) scale({factor:.6g})")

    def text(self, text, x, middle, size, colour, anchor="start", weight=400, spacing=None):
        """Capitals and digits are centred on the height middle."""
        baseline = nearest((middle + size * 0.357) * self.scale) * self.pixel
        self.add("text", text, x=x, y=baseline, font_size=size, fill=colour, text_anchor=anchor, font_weight=weight,
                 letter_spacing=spacing)

    def stack(self, frames):
        """A canvas that holds frames of this one's size, the first at the top."""
        strip = Canvas(self.size[0], self.size[1] * len(frames), self.scale)
        for index, frame in enumerate(frames):
            strip.add("g", "".join(frame._shapes), transform=f"translate(0 {index * self.rect.height:.9g})")
        return strip
