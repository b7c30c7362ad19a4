"""Collects controls and their pictures and writes them as the GUI tree; framework/gui/GUI_TREE.md has the format."""

from typing import NamedTuple
from xml.etree.ElementTree import Element, tostring

from canvas import Canvas, nearest


def element(tag, *content, **attributes):
    """content is elements, lists of them, a text, or None for nothing."""
    made = Element(tag, {name: str(value) for name, value in attributes.items() if value is not None})
    for item in content:
        if isinstance(item, (Element, list)):
            made.extend([item] if isinstance(item, Element) else item)
        elif item is not None:
            made.text = str(item)
    return made


def bitmaps(images):
    return [element("Bitmap", Type=kind, ResID=image) for kind, image in (images or {}).items()]


class Font(NamedTuple):
    size: float
    colour: str
    justification: str = "Center"
    strong: bool = False


class Tree:
    FIRST_FREE_ID = 1000

    def __init__(self):
        self.images = {}  # resource id to SVG text
        self.views, self.bases, self.captions, self.controls = [], [], [], []
        self._ids = {}

    def add_image(self, canvas, resource_id=None):
        """Equal pictures share an id, unless one is asked for."""
        svg = canvas.svg()
        resource_id = resource_id or self._ids.setdefault(svg, self.FIRST_FREE_ID + len(self._ids))
        assert self.images.setdefault(resource_id, svg) == svg, f"two pictures have the id {resource_id}"
        return resource_id

    def xml(self, tab_order):
        stops = [element("Control", Name=name) for name in tab_order]
        return tostring(element(
            "GUITree",
            element("Flag_List", element("NoSelectRect"), element("SceneGraph")),
            element("ViewRect_List", self.views),
            element("Pict_List", self.bases, version=3),
            element("PluginSpecificData", self.captions),
            element("TabOrder_List", element("TabHORIZ", stops), element("TabVERT", stops)),
            element("Control_List", self.controls, version=3),
            version=3))


class Sheet:
    """The layouts of one family at one scale. They share a background, which the family paints on base."""

    def __init__(self, tree, codes, scale, size, base_id, caption):
        self.tree, self.codes, self.scale = tree, codes, scale
        self.base = Canvas(*size, scale)
        self._base_id, self._caption = base_id, caption

    def finish(self):
        group = ";".join(self.codes)
        width, height = self.base.size
        view = element("Rect", left=0, top=0, width=width, height=height)
        self.tree.views.append(element("ViewRect", view, SubComp=group))
        self.tree.add_image(self.base, self._base_id)
        self.tree.bases.append(element("Bitmap", Type="Base", ResID=self._base_id, SubComp=group))
        self.tree.captions.append(element("DragClient", CaptionSize=self._caption, SubComp=group))

    def square(self, rect, odd=False):
        """A square whose side in pixels does not depend on its place, so that equal squares share their pictures."""
        side = (nearest(rect.width * self.scale) | odd) / self.scale
        return self.base.snap(rect)._replace(width=side, height=side)

    def paint(self, rect, painter, *arguments):
        canvas = Canvas(*rect.pixels(self.scale)[2:], self.scale)
        painter(canvas, *arguments)
        return canvas

    def image(self, rect, painter, *arguments):
        """The id of a picture as large as rect."""
        return self.tree.add_image(self.paint(rect, painter, *arguments))

    def frames(self, rect, count, painter, *arguments):
        """The painter's second argument runs from 0 to 1."""
        return [self.paint(rect, painter, index / (count - 1), *arguments) for index in range(count)]

    def sequence(self, *frames):
        """The ids of the frames as single pictures."""
        return [self.tree.add_image(frame) for frame in self.frames(*frames)]

    def strip(self, *frames):
        """The frames as one picture, described for a rotation knob."""
        painted = self.frames(*frames)
        return [element("Steps", len(painted)),
                element("BitmapSequence", ResID=self.tree.add_image(painted[0].stack(painted)))]

    def place(self, tag, rect):
        return element(tag, **rect.pixels(self.scale)._asdict())

    def text(self, kind, rect, font):
        red, green, blue = bytes.fromhex(font.colour[1:])
        face = element("Font", element("ForeColor", red=red, green=green, blue=blue),
                       FontName="Open Sans Semibold" if font.strong else "Open Sans", Style="Normal",
                       Size=nearest(font.size * self.scale), SizeType="Logical", Justification=font.justification)
        return element("TextWin", face, self.place("PositionRect", rect), Type=kind)

    def param(self, name, *uses, images=None, anchor=None, windows=(), modifier=None, shown=True):
        """images has one picture a state, centred on anchor or else on the control."""
        pictures = images and element(
            "BitmapWin", element("ImageSequence", [element("Image", image) for image in images]),
            anchor and self.place("PositionRect", anchor), Type="AlgBitmap")
        return element("Param", [element("RegisterType", use, Modifiers=modifier) for use in uses or ["None"]],
                       pictures, list(windows), Name=f"PARAM_{name}", UpdateGraphics="true" if shown else "false")

    def control(self, name, kind, rect, direction, params, *, details=(), flags=(), pictures=None, selection=None,
                short_name=None, selectable=True, dependents=(), only=None):
        """A control with a short name can be automated. only lists the layouts that have it, if not all do."""
        flags = [*flags, *["Automatable"] * bool(short_name)]
        states = selection and element("Selection", bitmaps(selection))
        self.tree.controls.append(element(
            "cCONTROLLER",
            element("Class", list(details), Type=kind),
            element("MaxSelection", 3 if selectable and direction != "none" else 0),
            element("Direction", direction),
            short_name and element("NameList", element("Name", short_name, NumChars=4)),
            self.place("ControlRect", rect),
            element("Flags", [element(flag) for flag in flags]) if flags else None,
            element("BitmapList", bitmaps(pictures), states) if pictures or selection else None,
            element("DependentsList", [element("Dependent", marker, Class="Marker") for marker in dependents])
            if dependents else None,
            element("ParameterList", params),
            SubComp=";".join(only or self.codes), Name=name))
