"""The palette and outline written down in assets/STYLE.md."""

INK = "#3B2A5C"
OUTLINE = 12
WHITE = "#FFFFFF"

# Each candy colour: (light, base, dark).
CHERRY = ("#FF9EBB", "#FF5C8A", "#D63D6C")
LEMON = ("#FFEE99", "#FFD23F", "#E9A820")
LIME = ("#C2F58F", "#7ED957", "#4BAA3A")
BLUE = ("#A8E2FF", "#3FB8FF", "#2382D6")
GRAPE = ("#D2B8FF", "#A173F2", "#7548C9")
ORANGE = ("#FFCB8F", "#FF9A3C", "#E2702A")
ICE = ("#EFFBFF", "#B5E9FB", "#6CC4E8")
CREAM = ("#FFFBF2", "#FFF1D6", "#F2D7A7")
MUTED = ("#EEEAF3", "#C9C1D8", "#9C92B1")

SKY_TOP = "#4FC3FF"
SKY_BOTTOM = "#D4F4FF"
SEA = ("#7FD6F5", "#38B6E8", "#1E92CF")
SAND = ("#FFF0C4", "#FFE19A", "#F2C56B")
