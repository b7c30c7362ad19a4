"""The three families of layouts, each described once and laid out at three scales."""

import art
import icons
import widgets
from canvas import Rect
from equaliser import TAB_STOPS, add_shape_icons, equaliser
from tree import Font, Sheet, Tree

MARGIN, GAP, TITLE = 10, 6, 22
CONTENT_WIDTH = 630
VIEW_NAME_RECT = Rect(128, 2, 80, 19)
VIEW_NAME = Font(10, art.TEXT_FAINT, "Left", strong=True)

# Control name, short name, parameter, icon.
MODES = (("Music", "Musi", "SOUND_MODE_MUSIC", icons.MUSIC),
         ("Movies", "Movi", "SOUND_MODE_MOVIES", icons.MOVIES),
         ("Gaming", "Game", "SOUND_MODE_GAMING", icons.GAMING),
         ("Speech", "Spch", "SOUND_MODE_SPEECH", icons.SPEECH),
         ("Recording", "Rec", "SOUND_MODE_RECORDING", icons.RECORDING))
# Outside the Advanced layouts, off is one more choice beside the sound modes.
OFF = ("Master", "Off", "MASTERBP", icons.POWER)
SIZES = ("Small", "Medium", "Large")

# One order serves all layouts: each passes over the names that it lacks.
TAB_ORDER = [
    "logo", "Balance", "Master", "Sound Mode",
    *(name for mode, *_ in MODES for name in (mode, f"{mode} By Name")),
    *TAB_STOPS,
    "Bass Switch", "Bass", "Bass Frequency", "Treble Switch", "Treble", "Treble Frequency",
    "Stereo Switch", "Stereo", "Stereo Span", "Stereo Low Frequency", "Center Switch", "Center", "Sides",
    "Volume Switch", "Volume", "Knee", "Dynamic Range", "Low Level Gain", "Noise Gate",
    "Leveler Switch", "Leveler Mode", "Speaker",
    "Output Mode Type - Internal Speakers", "Output Mode Type - Headphones", "Output Mode Type - External Speakers",
    "Disable Radio Buttons", *SIZES, "Collapse", "Reset"]


def row(top, height):
    return Rect(MARGIN, top, CONTENT_WIDTH, height)


def title_bar(s, collapse_label=None, collapse_caption=None):
    """Comes last, so that its buttons stay above the overlay."""
    s.base.rule(120, 6, art.BUTTON_LINE, height=11)
    widgets.overlay(s, TITLE, (540, 104), 13)
    rect = Rect(widgets.window_buttons(s, "TextKnob", TITLE) - 92, 1, 88, TITLE - 1)
    params = [s.param("COLLAPSE", "MouseUp")]
    if collapse_label:
        text = s.text("Label", rect.part(0, 0, rect.width - 28), Font(10, art.TEXT_DIM, "Right", strong=True))
        params.append(s.param(collapse_label, windows=[text]))
    widgets.title_button(s, "Collapse", "Toggle", params, rect, icons.UP, caption=collapse_caption)


def levels_and_balance(s, balance_kind, meter_knobs, separate_caption):
    """The top row. It looks and acts the same whichever classes of control it is made of."""
    levels, card = row(29, 32).columns(2, GAP)
    art.card(s.base, levels)
    widgets.meters(s, levels.part(10, 7, levels.width - 18, 18), meter_knobs)

    art.card(s.base, card)
    caption, track = card.part(8, 7, 58, 18), card.part(82, 8, card.width - 134, 16)
    for x, side in ((track.left - 6, "L"), (track.right + 6, "R")):
        s.base.text(side, x, track.centre[1], 9, art.TEXT_FAINT, "middle", 600)
    windows = [s.text("Value", card.part(card.width - 40, 7, 34, 18), widgets.VALUE._replace(strong=True))]
    if separate_caption:
        widgets.label(s, "Balance Caption", "BALANCE", caption)
    else:
        windows.append(s.text("Label", caption, widgets.CAPTION))

    thumb = track.part(0, 0, 16)
    halo = thumb.inset(-2)
    # From the letter L to the value: a click on a letter goes to that end.
    s.control("Balance", balance_kind, card.part(70, 7, card.width - 76, 18), "horizontal",
              [s.param("BALANCE", "MouseHorizontal", "OptionReset", windows=windows)],
              details=[s.place("BackGroundPictRect", track), s.place("ThumbMovementArea", track)],
              pictures={"BackGround": s.image(track, art.slider_track), "Value": s.image(thumb, art.slider_thumb)},
              selection={"Selected": s.image(halo, art.ring, art.ACCENT, 0.35),
                         "Active": s.image(halo, art.ring, art.ACCENT),
                         "AlphaSelection": s.image(halo, art.ring, art.TEXT)},
              flags=(*widgets.DRAGGED, "IgnoreMouseOnTextWin"), short_name="Bal")


def footer(s, rect, sized=None):
    """What the sound goes to, its size, and Reset. sized lists the layouts that offer sizes, if not all do."""
    outputs = (("Internal Speakers", "INTERNAL_SPEAKERS", icons.INTERNAL_SPEAKERS, 0, 84),
               ("Headphones", "HEADPHONES", icons.HEADPHONES, 88, 104),
               ("External Speakers", "EXTERNAL_SPEAKERS", icons.EXTERNAL_SPEAKERS, 196, 140))
    for name, param, icon, left, width in outputs:
        widgets.indicator(s, name, f"OUTPUT_MODE_TYPE_{param}", rect.part(left, 0, width), icon)
    for size, cell in zip(SIZES, rect.part(342, 0, 194).columns(3, 4)):
        widgets.radio(s, size, size[:4], f"OUTPUT_MODE_SIZE_{size.upper()}", cell, cell, widgets.BUTTON_TEXT, only=sized)
    widgets.action(s, "Reset", "RESET", rect.part(rect.width - 80, 0), icons.RESET)


def advanced(s):
    art.window(s.base, TITLE)
    widgets.logo(s)
    widgets.label(s, "View Name", "COLLAPSE_ADVANCED", VIEW_NAME_RECT, VIEW_NAME)

    levels_and_balance(s, "Slider", meter_knobs="LR", separate_caption=True)

    master, *cells = row(67, 40).columns(6, GAP)
    lamps = [s.image(master, art.button, on, icons.POWER, (None, 14), 16) for on in (False, True)]
    s.control("Master", "Toggle", master, "toggle",
              [s.param("MASTERBP", "OnOff", images=widgets.off_on("MASTERBP", *lamps))],
              flags=widgets.TINTED, selection=widgets.feedback(s, master), short_name="Mast")
    widgets.label(s, "Master Caption", "ON_STANDBY", master.part(0, 23, None, 14), widgets.BUTTON_TEXT)
    for (name, short_name, param, icon), cell in zip(MODES, cells):
        widgets.radio(s, name, short_name, param, cell, cell.part(34, 2, cell.width - 36, 36),
                      Font(11, art.TEXT, "Left", strong=True), icon, (18, None), 21)

    equaliser(s, row(113, 285))
    tone_sections(s, *row(404, 115).columns(4, GAP))
    first, _, third, fourth = row(525, 115).columns(4, GAP)
    volume_sections(s, first.part(0, 0, third.right - first.left), fourth)
    footer(s, row(646, 26))
    title_bar(s, collapse_label="COLLAPSE_BASIC")


def small_dial(body, column=0):
    return body.part(11 + 77 * column, 0, 54, 54)


def tone_sections(s, bass, treble, stereo, centre):
    for name, short_name, rect in (("Bass", "Bas", bass), ("Treble", "Trb", treble)):
        param = f"VELTO_{name.upper()}"
        body = widgets.section(s, rect, name, f"{short_name}S", f"{param}_BYPASS")
        widgets.dial(s, name, f"{short_name}I", f"{param}_INTENSITY", small_dial(body), f"{param}_BYPASS")
        widgets.number_cell(s, f"{name} Frequency", f"{short_name}F", f"{param}_FREQUENCY", body.part(72, 14, 74), "Hz")

    body = widgets.section(s, stereo, "Stereo", "SteS", "VELTO_STEREO_BYPASS")
    widgets.dial(s, "Stereo", "SteI", "VELTO_STEREO_INTENSITY", small_dial(body), "VELTO_STEREO_BYPASS")
    widgets.popup_cell(s, "Stereo Span", "Span", "STEREO_SPAN", body.part(72, 2, 74), ("Narrow", "Normal", "Wide"))
    widgets.popup_cell(s, "Stereo Low Frequency", "SteF", "STEREO_LOW_FREQ", body.part(72, 44, 74), range(11))

    body = widgets.section(s, centre, "Center", "CenS", "CENTER_ACTIVE")
    for column, (name, param) in enumerate((("Center", "CENTER_GAIN_C"), ("Sides", "CENTER_GAIN_LR"))):
        widgets.dial(s, name, name[:4], param, small_dial(body, column), "CENTER_ACTIVE", frames=51, origin=0.5)


def volume_sections(s, volume, leveler):
    body = widgets.section(s, volume, "Volume", "VolS", "VELTO_VOLUME_BYPASS")
    widgets.dial(s, "Volume", "Vol", "VELTO_VOLUME_SLIDER", small_dial(body), "VELTO_VOLUME_BYPASS")
    knee, *cells = body.part(84, 14, body.width - 98).columns(4, 12)
    widgets.popup_cell(s, "Knee", "Knee", "VOLUME_HARD_KNEE", knee, ("Soft", "Hard"))
    numbers = (("Dynamic Range", "DynR", "VOLUME_DYN_RANGE"), ("Low Level Gain", "LowG", "VOLUME_LOW_GAIN"),
               ("Noise Gate", "Gate", "VOLUME_GATE"))
    for (name, short_name, param), cell in zip(numbers, cells):
        widgets.number_cell(s, name, short_name, param, cell, "dB")

    body = widgets.section(s, leveler, "Leveler", "LevS", "LEVELLER_ACTIVE", "TextKnob")
    quiet, mode, loud = body.part(10, 12, body.width - 20, 20).columns(3, 4)
    widgets.label(s, "Quiet", "LEVELER_QUIET", quiet)
    widgets.switch(s, "Leveler Mode", "LevM", "LEVELLER_MODE", mode, "TextKnob", both_on=True)
    widgets.label(s, "Loud", "LEVELER_LOUD", loud)

    s.base.rule(body.left + 10, body.top + 48, art.CARD_LINE, width=body.width - 20)
    s.base.text("SPEAKER", body.left + 10, body.top + 68, 10.5, art.TEXT, weight=600, spacing=1.1)
    widgets.switch(s, "Speaker", "Spkr", "SPEAKER", body.part(body.width - 39, 59, 32, 18), "TextKnob")


def basic(s):
    """Basic, and Basic for all-in-ones: the second is for all-in-one computers, whose outputs have no sizes."""
    art.window(s.base, TITLE)
    widgets.logo(s, s.param("COLLAPSE_BASIC", windows=[s.text("Label", VIEW_NAME_RECT, VIEW_NAME)]))

    # The layouts at 150 % count one control more, and six rotation knobs.
    largest = s.scale == 1.5
    levels_and_balance(s, "TextKnob", meter_knobs="L" if largest else "", separate_caption=largest)

    for (name, short_name, param, icon), cell in zip((OFF, *MODES), row(67, 72).columns(6, GAP)):
        widgets.radio(s, name, short_name, param, cell, cell.part(2, 47, cell.width - 4, 17),
                      widgets.BUTTON_TEXT._replace(size=11), icon, (None, 27), 27)

    # Title, short name, switch, knob, where its arc starts, and whose label is its caption if not its own.
    sections = (("Bass", "Bas", "VELTO_BASS_BYPASS", "VELTO_BASS_INTENSITY", 0, None),
                ("Treble", "Trb", "VELTO_TREBLE_BYPASS", "VELTO_TREBLE_INTENSITY", 0, None),
                ("Stereo", "Ste", "VELTO_STEREO_BYPASS", "VELTO_STEREO_INTENSITY", 0, None),
                ("Center", "Cen", "CENTER_ACTIVE", "CENTER_GAIN_C_2", 0.5, "VELTO_VOLUME_SLIDER"),
                ("Volume", "Vol", "VELTO_VOLUME_BYPASS", "VELTO_VOLUME_SLIDER", 0, None))
    for (title, short_name, switch, knob, origin, caption), rect in zip(sections, row(145, 187).columns(5, GAP)):
        body = widgets.section(s, rect, title, f"{short_name}S", switch)
        widgets.dial(s, title, f"{short_name}I", knob, body.centred(14, 92, 92), switch, origin=origin,
                     value_size=17, caption_param=caption)

    footer(s, row(338, 26), sized=s.codes[:1])
    title_bar(s, collapse_caption="COMPACT")


def compact(s):
    """Compact, no view button, and Compact: the second has the view button, which opens a larger layout."""
    band = 74
    art.window(s.base, band)
    art.wordmark(s.base, 16, 31, 21)
    s.base.text("Studio quality sound", 49, 53, 11, art.TEXT_FAINT)

    cells = [cell for top in (87, 182) for cell in Rect(12, top, 391, 89).columns(3, GAP)]
    for (name, short_name, param, icon), cell in zip((OFF, *MODES), cells):
        # The plug-in shows the second control when the effect names the modes: their usual icons may not suit then.
        faces = ((name, icon), (f"{name} By Name", icon if param == "MASTERBP" else icons.ANY_MODE))
        for control_name, face in faces:
            widgets.radio(s, control_name, short_name, param, cell, cell.part(4, 48, cell.width - 8, 36),
                          Font(12, art.TEXT, strong=True), face, (None, 29), 29, flags=["hide_when_disabled"])

    widgets.overlay(s, band, (391, 124), 12, "Toggle")
    widgets.window_buttons(s, "HyperlinkToggle", TITLE + 2)
    widgets.action(s, "Collapse", "COLLAPSE", Rect(307, 38, 96, 26), icons.DOWN, only=s.codes[1:])


# Family, layout codes, scale, view size, id of the background, height of the drag band.
SHEETS = ((advanced, ["ORRA"], 1, (650, 679), 15000, 22),
          (advanced, ["ORRH"], 1.25, (813, 849), 15100, 27),
          (advanced, ["ORRO"], 1.5, (975, 1019), 15200, 32),
          (basic, ["ORRB", "ORRC"], 1, (650, 371), 19000, 22),
          (basic, ["ORRI", "ORRJ"], 1.25, (813, 464), 19100, 27),
          (basic, ["ORRP", "ORRQ"], 1.5, (975, 557), 19102, 32),
          (compact, ["ORRD", "ORRE"], 1, (415, 283), 9999, 74),
          (compact, ["ORRK", "ORRL"], 1.2, (498, 339), 29999, 89),
          (compact, ["ORRR", "ORRS"], 1.5, (622, 424), 15010, 111))


def build_tree():
    tree = Tree()
    add_shape_icons(tree)
    for family, *sheet in SHEETS:
        s = Sheet(tree, *sheet)
        family(s)
        s.finish()
    return tree
