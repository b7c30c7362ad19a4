"""The kinds of control that the layouts are made of. Each takes the sheet to put it on first."""

import art
import icons
from canvas import Rect
from tree import Font, bitmaps, element

CAPTION = Font(10, art.TEXT_DIM)
VALUE = Font(11, art.TEXT)
BUTTON_TEXT = Font(10, art.TEXT, strong=True)

DRAGGED = ("DisplayCursor", "ReciveTextEntery")
# Puts the tints of feedback() above the pictures of the value.
TINTED = ("params_before_selection",)
METER_FRAMES = 27


def feedback(s, rect, radius=art.RADIUS):
    """What a control shows under the pointer, while pressed and with the keyboard cue."""
    return {"Selected": s.image(rect, art.tint, "#ffffff", 0.07, radius),
            "Active": s.image(rect, art.tint, art.ACCENT, 0.16, radius),
            "AlphaSelection": s.image(rect, art.cue, radius)}


def off_on(param, off, on):
    """Two pictures in the order of the parameter's states.

    Only for the master does 0 mean on. The sections' _BYPASS parameters, despite their names, hold the effect's
    "active" values.
    """
    return [on, off] if param == "MASTERBP" else [off, on]


def veils(s, rect, colour, *switches):
    """Parameters that fade a control's picture while one of the switches is off."""
    faded, clear = s.image(rect, art.tint, colour, 0.62, 0), s.image(Rect(0, 0, 1, 1), art.nothing)
    return [s.param(switch, images=off_on(switch, faded, clear)) for switch in switches]


def label(s, name, param, rect, font=CAPTION):
    s.control(name, "TextKnob", rect, "none", [s.param(param, windows=[s.text("Label", rect, font)])])


def switch(s, name, short_name, param, rect, kind="Toggle", both_on=False):
    images = off_on(param, *(s.image(rect, art.switch, on, both_on) for on in (False, True)))
    s.control(name, kind, rect, "toggle", [s.param(param, "OnOff", images=images)], flags=TINTED,
              selection=feedback(s, rect, rect.height / 2), short_name=short_name)


def section(s, rect, title, short_name, param, kind="Toggle"):
    """A titled card with its switch. Answers the room below the title."""
    art.card(s.base, rect, title.upper())
    switch(s, f"{title} Switch", short_name, param, rect.part(rect.width - 39, 5, 32, 18), kind)
    return rect.part(0, art.CARD_HEADER)


def radio(s, name, short_name, param, rect, text_rect, font, *icon, flags=(), only=None):
    """icon is what art.button takes for one."""
    images = [s.image(rect, art.button, on, *icon) for on in (False, True)]
    s.control(name, "Toggle", rect, "toggle",
              [s.param(param, "MouseUp", images=images, windows=[s.text("Label", text_rect, font)])],
              flags=(*TINTED, *flags), selection=feedback(s, rect), short_name=short_name, only=only)


def action(s, name, param, rect, icon, only=None):
    """A button with an icon before the parameter's label."""
    text = s.text("Label", rect.part(28, 0, rect.width - 34), BUTTON_TEXT._replace(size=11))
    faces = {"Released": s.image(rect, art.button, False, icon, (19, None), 15),
             "Pushed": s.image(rect, art.button, True, icon, (19, None), 15)}
    s.control(name, "Toggle", rect, "toggle", [s.param(param, "MouseUp", windows=[text])], details=bitmaps(faces),
              flags=TINTED, selection=feedback(s, rect), only=only)


def title_button(s, name, kind, params, rect, icon, fill=art.BUTTON_LINE, caption=None):
    faces = {"Idle": None, "Selected": fill, "Active": art.ACCENT_DEEP}
    selection = {state: s.image(rect, art.title_button, icon, colour, caption) for state, colour in faces.items()}
    s.control(name, kind, rect, "toggle", params, selection={**selection, "AlphaSelection": s.image(rect, art.cue, 0)})


def window_buttons(s, kind, height):
    """Minimise and close, in the top right corner. Answers the left edge of the two."""
    minimise, close = Rect(s.base.rect.right - 61, 1, 60, height - 1).columns(2, 0)
    title_button(s, "hide", kind, [s.param("MINIMIZE", "MouseUp")], minimise, icons.MINIMISE)
    title_button(s, "Close Window", kind, [s.param("CLOSE", "MouseUp")], close, icons.CLOSE, art.DANGER)
    return minimise.left


def logo(s, *more_params):
    rect = Rect(9, 2, 108, 19)
    s.control("logo", "HyperlinkToggle", rect, "toggle", [s.param("TRESK_WEB", "MouseUp"), *more_params],
              flags=["IgnoreMouseOnTextWin"],
              selection={"Idle": s.image(rect, art.logo, art.TEXT), "Selected": s.image(rect, art.logo, art.ACCENT),
                         "AlphaSelection": s.image(rect.centred(0, rect.width + 8, rect.height), art.cue)})


def dial(s, name, short_name, param, rect, switch_param, frames=71, origin=0, value_size=12, caption_param=None):
    """A knob with its value and, as a control of its own, its caption below it."""
    rect = s.square(rect)
    value = rect.centred(rect.height - 3, min(rect.width, 60), value_size + 5)
    text = s.text("Value", value, Font(value_size, art.TEXT, strong=True))
    s.control(name, "RotationKnob", rect, "vertical",
              [s.param(param, "MouseVertical", "OptionReset", windows=[text]),
               *veils(s, rect, art.CARD, switch_param, "MASTERBP")],
              details=s.strip(rect, frames, art.dial_frame, origin), flags=DRAGGED + TINTED, short_name=short_name,
              pictures={"BackGround": s.image(rect, art.dial_body)},
              selection={"Selected": s.image(rect, art.dial_glow, 0.07), "Active": s.image(rect, art.dial_glow, 0.13),
                         "AlphaSelection": s.image(rect, art.dial_cue)})
    label(s, f"{name} Caption", caption_param or param, value.centred(value.height, 62, 14))


def number(s, name, short_name, param, rect, unit=None, windows=()):
    """A value to drag or type."""
    if unit:
        value = s.text("Value", rect.part(2, 1, rect.width - 24, rect.height - 2), VALUE._replace(justification="Right"))
    else:
        value = s.text("Value", rect.inset(1), VALUE)
    s.control(name, "TextKnob", rect, "vertical",
              [s.param(param, "MouseVertical", "OptionReset", windows=[value, *windows])],
              flags=(*DRAGGED, "IgnoreMouseOnTextWin"), pictures={"BackGround": s.image(rect, art.field, unit)},
              selection=feedback(s, rect, 4), short_name=short_name)


def menu_items(texts, icon_ids=None):
    items = zip(texts, icon_ids or [None] * len(texts))
    return [element("MenuItemList", [element("MenuItem", text, CIcon=icon) for text, icon in items])]


def captioned(s, cell):
    """Splits a cell into a field and the label window above it."""
    return cell.part(0, 15, None, 20), s.text("Label", cell.part(0, 0, None, 14), CAPTION)


def number_cell(s, name, short_name, param, cell, unit):
    rect, caption = captioned(s, cell)
    number(s, name, short_name, param, rect, unit, [caption])


def popup_cell(s, name, short_name, param, cell, texts):
    rect, caption = captioned(s, cell)
    value = s.text("Value", rect.part(3, 1, rect.width - 19, rect.height - 2), VALUE)
    s.control(name, "Popup", rect, "toggle", [s.param(param, "PopUp", "OptionReset", windows=[value, caption])],
              details=menu_items(texts), flags=["IgnoreMouseOnTextWin"], selection=feedback(s, rect, 4),
              pictures={"BackGround": s.image(rect, art.field, None, True)}, short_name=short_name)


def indicator(s, name, param, rect, icon):
    """Lit while its parameter is enabled."""
    text = s.text("Label", rect.part(24, 0), BUTTON_TEXT._replace(justification="Left"))
    s.control(name, "TextKnob", rect, "none", [s.param(param, windows=[text])],
              selection={"Idle": s.image(rect, art.indicator, icon, True),
                         "Disabled": s.image(rect, art.indicator, icon, False)})


def meters(s, rect, knobs):
    """The two output meters, one above the other, with their letters. Those named in knobs use a frame strip."""
    for top, side in ((0, "L"), (rect.height - 7, "R")):
        bar = rect.part(12, top, None, 7)
        s.base.text(side, rect.left + 3, bar.centre[1], 9, art.TEXT_FAINT, "middle", 600)
        frames = (bar, METER_FRAMES, art.meter, METER_FRAMES - 1)
        name, param = f"Meter {side}", f"VU_OUT_{side}"
        if side in knobs:
            s.control(name, "RotationKnob", bar, "none", [s.param(param)], details=s.strip(*frames))
        else:
            s.control(name, "TextKnob", bar, "none", [s.param(param, images=s.sequence(*frames))])


def overlay(s, top, panel_size, font_size, layer_kind="TextKnob"):
    """Covers everything below top while the effect cannot work, and says why."""
    rect = s.base.rect.part(1, top + 1, s.base.rect.width - 2, s.base.rect.height - top - 2)
    panel = rect.centred((rect.height - panel_size[1]) * 0.45, *panel_size)
    hidden = {"flags": ["hide_when_disabled"], "selectable": False}
    picture = s.image(rect, art.notice, panel._replace(left=panel.left - rect.left, top=panel.top - rect.top))
    s.control("DisableLayer", layer_kind, rect, "toggle", [s.param("NON_ACTIVE_LAYER")],
              pictures={"BackGround": picture}, **hidden)
    text = panel.part(8, 44, panel.width - 16, panel.height - 54)
    s.control("DisableText", "TextKnob", text, "none",
              [s.param("LABEL_NOT_ACTIVE", windows=[s.text("Label", text, Font(font_size, art.TEXT))])], **hidden)
