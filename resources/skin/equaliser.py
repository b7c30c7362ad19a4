"""The equaliser's card: the graph with its markers, and a column of fields for each band."""

import art
import icons
import widgets
from canvas import Canvas
from tree import bitmaps

BANDS = range(1, 11)
# The scales of a band's frequency and gain parameters.
LOWEST_HZ, HIGHEST_HZ, RANGE_DB = 16, 22000, 18
FIRST_SHAPE_ICON = 130
# Control name, parameter, letter of the short name.
FIELDS = (("Gain", "GAIN", "G"), ("Freq", "FREQ", "F"), ("Q", "Q", "Q"))

# The arrow keys also change the shape from the band's switch, but the shape's own button opens its menu, so it takes
# the keyboard like every other menu.
TAB_STOPS = ["Equaliser Switch",
             *(f"Band {band} {stop}" for band in BANDS
               for stop in ("Switch", "Shape Menu", *(field[0] for field in FIELDS)))]


def add_shape_icons(tree):
    for index, shape in enumerate(icons.FILTER_SHAPES.values()):
        canvas = Canvas(22, 16, 1)
        art.menu_icon(canvas, shape)
        tree.add_image(canvas, FIRST_SHAPE_ICON + index)


def equaliser(s, rect):
    body = widgets.section(s, rect, "Equaliser", "EQ", "PEQ_BYPASS")
    table = body.part(44, body.height - 94, body.width - 56, 86)
    graph(s, body.part(44, 6, table.width, table.top - body.top - 29))

    rows = [table.part(0, 22 * row, None, 19) for row in range(4)]
    for row, heading in zip(rows, ("Band", "dB", "Hz", "Q")):
        s.base.text(heading, table.left - 8, row.centre[1], 10, art.TEXT_DIM, "end")
    for band, head, *cells in zip(BANDS, *(row.columns(len(BANDS), 4) for row in rows)):
        band_head(s, band, *head.columns(2, 2))
        for cell, (name, param, letter) in zip(cells, FIELDS):
            widgets.number(s, f"Band {band} {name}", f"B{band}{letter}", f"BAND_{band}_{param}", cell)


def graph(s, plot):
    art.graph_grid(s.base, plot, LOWEST_HZ, HIGHEST_HZ, RANGE_DB)
    names = [f"Band {band} Marker" for band in BANDS]
    s.control("Graph", "Graph", plot, "none",
              [s.param("GRAPH_PEQ"), *widgets.veils(s, plot, art.WELL, "PEQ_BYPASS", "MASTERBP")], dependents=names)

    # An odd number of pixels has a middle one to put on the band's point.
    rect = s.square(plot.part(0, 0, 20, 20), odd=True)
    rings = {"Selected": s.image(rect, art.ring, art.ACCENT, 0.45), "Active": s.image(rect, art.ring, art.ACCENT),
             "AlphaSelection": s.image(rect, art.ring, art.TEXT)}
    for band, name in zip(BANDS, names):
        faces = {"On": s.image(rect, art.marker, band, True), "Off": s.image(rect, art.marker, band, False)}
        s.control(name, "Marker", rect, "omni",
                  [s.param(f"BAND_{band}_STATE", "OnOff"),
                   s.param(f"BAND_{band}_TYPE", "MouseDown", modifier="Primary", shown=False),
                   s.param(f"BAND_{band}_GAIN", "MouseVertical"),
                   s.param(f"BAND_{band}_FREQ", "MouseHorizontal"),
                   s.param(f"BAND_{band}_Q", "MouseHorizontal", modifier="Alt", shown=False)],
                  details=bitmaps(faces), flags=["child_control", "DisplayCursor"], selection=rings)


def band_head(s, band, lamp, shape):
    state, kind = f"BAND_{band}_STATE", f"BAND_{band}_TYPE"
    lamps = [s.image(lamp, art.band_lamp, band, on) for on in (False, True)]
    s.control(f"Band {band} Switch", "Toggle", lamp, "toggle",
              [s.param(state, "OnOff", images=lamps), s.param(kind, "PopUp", shown=False)],
              flags=widgets.TINTED, selection=widgets.feedback(s, lamp), short_name=f"B{band}S")

    shapes = [s.image(shape, art.band_shape, path) for path in icons.FILTER_SHAPES.values()]
    s.control(f"Band {band} Shape", "Toggle", shape, "none",
              [s.param(kind, images=shapes), *widgets.veils(s, shape, art.CARD, state)])
    icon_ids = range(FIRST_SHAPE_ICON, FIRST_SHAPE_ICON + len(shapes))
    s.control(f"Band {band} Shape Menu", "Popup", shape, "toggle", [s.param(kind, "PopUp", "OptionReset")],
              details=widgets.menu_items(icons.FILTER_SHAPES, icon_ids), selection=widgets.feedback(s, shape),
              short_name=f"B{band}T")
