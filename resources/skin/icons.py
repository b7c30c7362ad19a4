"""Line drawings on a grid of 24 by 24."""


def _circle(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0"


def _box(x, y, width, height, radius):
    across, down, arc = width - 2 * radius, height - 2 * radius, f"a{radius} {radius} 0 0 1 "
    return (f"M{x + radius} {y}h{across}{arc}{radius} {radius}v{down}{arc}{-radius} {radius}"
            f"h{-across}{arc}{-radius} {-radius}v{-down}{arc}{radius} {-radius}z")


LOGO = "M3 10v4M7.5 5v14M12 9v12M16.5 5v14M21 10v4"
POWER = "M12 3v9M7 6.2a8 8 0 1 0 10 0"
RESET = "M4.5 13a7.6 7.6 0 1 0 2.2-6.4L4 9.2M4 4.2v5h5"
WARNING = "M12 3.5l9.5 16.5h-19zM12 10v4.5M12 17.3v.1"
CLOSE = "M6 6l12 12M18 6L6 18"
MINIMISE = "M6 12h12"
UP = "M6 15l6-6 6 6"
DOWN = "M6 9l6 6 6-6"

MUSIC = "M9 17.5V6l11-2.5V15.5M9 10l11-2.5" + _circle(6.4, 17.8, 2.6) + _circle(17.4, 15.8, 2.6)
MOVIES = _box(2.5, 4.5, 19, 15, 2.5) + "M10 8.8l5.2 3.2-5.2 3.2z"
GAMING = ("M7.5 6.5h9c3 0 4.6 2.5 5.3 7.5c.6 4.2-2.7 5.3-4.7 2.7l-1-1.2H7.9l-1 1.2"
          "c-2 2.6-5.3 1.5-4.7-2.7C2.9 9 4.5 6.5 7.5 6.5zM8 9.3v3.4M6.3 11h3.4"
          "M15.2 12v.1M17.3 9.9v.1")
SPEECH = "M6 4.5h12a3 3 0 0 1 3 3v6a3 3 0 0 1-3 3h-6.5L7 20.5v-4H6a3 3 0 0 1-3-3v-6a3 3 0 0 1 3-3zM8 9h8M8 12.3h5"
RECORDING = _box(9, 2.5, 6, 12, 3) + "M5.5 11.5a6.5 6.5 0 0 0 13 0M12 18v3.5M9 21.5h6"
ANY_MODE = "M2.5 12c2.5-9 5-9 6.5-2s3.5 13 6 4s4.5-7 6.5-2"

INTERNAL_SPEAKERS = _box(4.5, 5, 15, 10.5, 1.5) + "M2 19h20"
HEADPHONES = "M4 15v-3a8 8 0 0 1 16 0v3" + _box(4, 13.5, 4, 6.5, 1.5) + _box(16, 13.5, 4, 6.5, 1.5)
EXTERNAL_SPEAKERS = _box(6, 3, 12, 18, 2) + _circle(12, 14.5, 3) + "M12 7.3v.1"

# In the order of a band's type values.
FILTER_SHAPES = {
    "Bell": "M2 17h2c5 0 5-10 8-10s3 10 8 10h2",
    "Low Shelf": "M2 7h5c5 0 5 10 10 10h5",
    "High Shelf": "M2 17h5c5 0 5-10 10-10h5",
    "Low Pass": "M2 7h9c5 0 7 4 9 11",
    "High Pass": "M22 7h-9c-5 0-7 4-9 11",
}
