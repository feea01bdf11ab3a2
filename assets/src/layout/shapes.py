"""The shapes every picture is rendered at, and the manifest that tells the game about them.

    python3 shapes.py screens        one line per full-screen picture: NAME EXT
    python3 shapes.py sizes          one line per screen shape: W H (the plain file first)
    python3 shapes.py plates NAME    one line per plate shape of NAME: W H (the plain file first)
    python3 shapes.py manifest DIR   write DIR/pictures.json
"""
import json, os, sys

# Full-screen pictures, stretched over the whole play area by the screens.
SCREENS = [("env1", "jpg"), ("tavro1", "jpg"), ("tavro2", "jpg"), ("tavro3", "jpg"), ("tavro4", "jpg"),
           ("tavro5", "jpg"), ("startPage", "png"), ("title", "png")]

# The shapes of play area players have, in content units. The first is the plain file.
# 2:3, 3:4 tablets, the 820 x 1180 tablet, 16:10, 9:16, 19.5:9 and 20:9 phones.
SCREEN_SHAPES = [(800, 1200), (900, 1200), (834, 1200), (800, 1280), (800, 1423), (800, 1734), (800, 1778)]

# Pictures with lettering that the screens draw at more than one size: one drawing per size.
PLATES = {"review-button": [(420, 100), (350, 70)]}

# Nine-slice insets (left, top, right, bottom) in pixels of the plain file: the corners keep
# their size, the edges and the centre stretch. Every inset clears the plate's rounded or
# notched corner and its inner gold lines.
SLICES = {
    "template": (24, 24, 24, 24),
    "review-button": (22, 22, 22, 22),
    "next1": (24, 24, 24, 24),
    "start": (24, 24, 24, 24),
}


def variant(name, ext, w, h, first):
    """File name of one shape: the plain name for the first shape, NAME-WxH otherwise."""
    return f"{name}.{ext}" if (w, h) == first else f"{name}-{w}x{h}.{ext}"


def manifest():
    return {
        "screenShapes": {f"{n}.{e}": [list(s) for s in SCREEN_SHAPES] for n, e in SCREENS},
        "plateShapes": {f"{n}.png": [list(s) for s in shapes] for n, shapes in PLATES.items()},
        "slices": {f"{n}.png": list(v) for n, v in SLICES.items()},
    }


def write_manifest(folder):
    m = manifest()
    lines = ["{"]
    groups = list(m.items())
    for gi, (key, entries) in enumerate(groups):
        lines.append(f'  "{key}": {{')
        items = list(entries.items())
        for i, (name, value) in enumerate(items):
            comma = "," if i < len(items) - 1 else ""
            lines.append(f'    "{name}": {json.dumps(value, separators=(",", ":"))}{comma}')
        lines.append("  }" + ("," if gi < len(groups) - 1 else ""))
    lines.append("}")
    text = "\n".join(lines) + "\n"
    assert json.loads(text) == m
    with open(os.path.join(folder, "pictures.json"), "w") as out:
        out.write(text)


if __name__ == "__main__":
    what = sys.argv[1] if len(sys.argv) > 1 else ""
    if what == "screens":
        print("\n".join(f"{n} {e}" for n, e in SCREENS))
    elif what == "sizes":
        print("\n".join(f"{w} {h}" for w, h in SCREEN_SHAPES))
    elif what == "plates":
        print("\n".join(f"{w} {h}" for w, h in PLATES[sys.argv[2]]))
    elif what == "manifest":
        write_manifest(sys.argv[2])
    else:
        sys.exit(__doc__)
