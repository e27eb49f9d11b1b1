"""The one palette every picture draws from: the screen colours, plus skin and hair tones and a
few tints of them for scenery and clothes."""

PAPER = "#F4F1EA"
SURFACE = "#FFFFFF"
INK = "#2F3A4A"
INK_SOFT = "#6B7380"
BLUE = "#4A90D9"
SAND = "#E9E4DA"
GREY = "#B8B8B8"
GREEN = "#7EBF6D"
ORANGE = "#F5A623"
RED = "#C8564C"
BORDER = "#E3DED3"

# Tints and shades of the colours above, for light, shadow and fabric.
BLUE_LIGHT = "#A9CBEF"
BLUE_PALE = "#DCE9F7"
BLUE_DARK = "#2F6DB0"
NIGHT = "#27324A"
NIGHT_DEEP = "#1C2436"
GREEN_LIGHT = "#BFE0B4"
GREEN_DARK = "#4F8F45"
TEAL = "#5FAFA8"
ORANGE_LIGHT = "#FBD38A"
ORANGE_PALE = "#FCEBC7"
RED_LIGHT = "#E8A29B"
RED_PALE = "#F6D9D4"
INK_LIGHT = "#8C95A3"
WOOD = "#C89B6D"
WOOD_DARK = "#9A6E47"
LAVENDER = "#A99BD6"
HEALTH = "#E8734A"  # the health bar's red-orange

SKIN = ["#F6D5BC", "#EFC4A2", "#E2AF88", "#C98F68"]
SKIN_SHADE = {"#F6D5BC": "#E9BFA2", "#EFC4A2": "#DDAD89", "#E2AF88": "#CC9770", "#C98F68": "#B07A55"}
BLUSH = "#EE9B8E"

HAIR = {
    "black": "#2A2A33",
    "dark": "#3B2F2A",
    "brown": "#6B4A33",
    "chestnut": "#8A5A3B",
    "grey": "#9EA3AA",
    "salt": "#6F747C",
    "dyed": "#C8564C",
}
