"""Writing SVG documents and the basic shapes and path data they are made of.

Only what SDL_image's SVG reader draws well is offered here: path, rect,
circle, ellipse, polygon, solid fills and strokes, and linear or radial
gradients given as attributes.
"""

import math


def num(v):
    s = "%.1f" % v
    return s[:-2] if s.endswith(".0") else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        key = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (key, num(v) if isinstance(v, (int, float)) else v))
    return " ".join(out)


class Svg:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self.count = 0

    def _id(self):
        self.count += 1
        return "g%d" % self.count

    def linear(self, stops, x1, y1, x2, y2):
        """Gradient in canvas units from (x1, y1) to (x2, y2)."""
        gid = self._id()
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, num(x1), num(y1), num(x2), num(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, cx, cy, r, fx=None, fy=None):
        gid = self._id()
        focus = "" if fx is None else ' fx="%s" fy="%s"' % (num(fx), num(fy))
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                         % (gid, num(cx), num(cy), num(r), focus, self._stops(stops)))
        return "url(#%s)" % gid

    @staticmethod
    def _stops(stops):
        out = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1.0
            out.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (num(offset), colour, num(opacity)))
        return "".join(out)

    def add(self, element):
        self.body.append(element)

    def group(self, elements, **kw):
        self.body.append("<g %s>" % attrs(**kw))
        self.body.extend(elements)
        self.body.append("</g>")

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (self.width, self.height, self.width, self.height))
        parts = [head]
        if self.defs:
            parts.append("<defs>")
            parts.extend(self.defs)
            parts.append("</defs>")
        parts.extend(self.body)
        parts.append("</svg>")
        return "\n".join(parts) + "\n"


def circle(cx, cy, r, **kw):
    return "<circle %s/>" % attrs(cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return "<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def rect(x, y, w, h, r=0, **kw):
    return "<rect %s/>" % attrs(x=x, y=y, width=w, height=h, rx=r if r else None, ry=r if r else None, **kw)


def path(d, **kw):
    return "<path %s/>" % attrs(d=d, **kw)


def polygon(points, **kw):
    return "<polygon %s/>" % attrs(points=" ".join("%s,%s" % (num(x), num(y)) for x, y in points), **kw)


def pts(points):
    """Path data through points: 'M x,y L x,y ...'."""
    head, *rest = points
    return "M%s,%s " % (num(head[0]), num(head[1])) + " ".join("L%s,%s" % (num(x), num(y)) for x, y in rest)


def rounded_rect_d(x, y, w, h, r):
    return ("M%s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s Z"
            % tuple(num(v) for v in (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h,
                                     x + r, r, r, x, y + h - r, y + r, r, r, x + r, y)))


def ring_d(cx, cy, rx, ry):
    return "M%s,%s A%s,%s 0 1 1 %s,%s A%s,%s 0 1 1 %s,%s Z" % tuple(
        num(v) for v in (cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy))


def star_d(cx, cy, outer, inner, points=5, turn=-90.0):
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / points)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts(out) + " Z"


def sparkle_d(cx, cy, r):
    """A four-pointed twinkle with curved sides."""
    k = r * 0.22
    return ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z"
            % tuple(num(v) for v in (cx, cy - r, cx + k, cy - k, cx + r, cy, cx + k, cy + k, cx, cy + r,
                                     cx - k, cy + k, cx - r, cy, cx - k, cy - k, cx, cy - r)))


def heart_d(cx, cy, s):
    return ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(num(v) for v in (
        cx, cy + s * 0.85, cx - s * 1.25, cy + s * 0.05, cx - s * 0.85, cy - s * 1.0, cx, cy - s * 0.45,
        cx + s * 0.85, cy - s * 1.0, cx + s * 1.25, cy + s * 0.05, cx, cy + s * 0.85)))
