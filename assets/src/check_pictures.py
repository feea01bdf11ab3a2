#!/usr/bin/env python3
"""Checks the rendered pictures against images/pictures.json: every file the manifest
names exists at its pixel size (and its @2x at twice that), every slice fits its picture,
and on the phone and tablet screens players have no full-screen picture is stretched by
more than 3 % in either direction. Then it looks at the question pictures, plain and @2x,
at every shape: behind the question column and the answer plates each must be plain
ground, with no edge stronger than EDGE_MOST (ImageMagick's convert measures them), and on
short screens the motif rising behind the question's last lines stays faint (EDGE_FAINT).
Prints the stretch table and the edge scores; exits non-zero on a fault.
A quiz's own pictures (its title, question pictures and portrait) live in its art
folder: name it, and a file is looked for there before the shared images/.

    python3 assets/src/check_pictures.py quizzes/<id>/art/images
"""
import importlib.util, json, math, os, struct, subprocess, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "layout"))
from question_layout import QuestionLayout

IMG = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "images")
# folders looked in before IMG, a quiz's own first
OWN = []

# Screens in pixels: the worked sizes of the start-up rules and today's phones and tablets.
SCREENS_PX = [(640, 960), (720, 1280), (1080, 1920), (1200, 1920), (768, 1024), (1536, 2048),
              (360, 800), (390, 844), (412, 915), (820, 1180), (1440, 3120)]
MOST_STRETCH = 0.03

# The pictures laid at 40 % behind the question and its answers, and the strongest edge
# (grey levels of 255 between pixels two apart, after a one-pixel blur that leaves out the
# print grain) they may show where the question's lines and the answer plates stand.
QUESTION_PICTURES = ["tavro1.jpg", "tavro2.jpg", "tavro3.jpg", "tavro4.jpg"]
EDGE_MOST = 24
# On short screens the motif rises behind a longer question's last lines and the clue,
# faintly: there its edges stay under this (about half a motif's own).
EDGE_FAINT = 72


def find(file):
    """Where a picture file is: the first of OWN that has it, else IMG."""
    for folder in OWN:
        if os.path.exists(os.path.join(folder, file)):
            return os.path.join(folder, file)
    return os.path.join(IMG, file)


def question_layout():
    """The question screen's layout the pictures were drawn for: a quiz whose art has its
    own (src/layout/question_band.py, for its records' texts) is checked against that."""
    for folder in OWN:
        path = os.path.join(folder, "..", "src", "layout", "question_band.py")
        if os.path.exists(path):
            spec = importlib.util.spec_from_file_location("question_band", path)
            module = importlib.util.module_from_spec(spec)
            spec.loader.exec_module(module)
            return module.QuestionLayout
    return QuestionLayout


def pixel_size(path):
    """Width and height of a PNG or baseline/progressive JPEG, read from its header."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] == b"\x89PNG\r\n\x1a\n":
        return struct.unpack(">II", data[16:24])
    if data[:2] == b"\xff\xd8":
        i = 2
        while i < len(data):
            marker, length = data[i + 1], struct.unpack(">H", data[i + 2:i + 4])[0]
            if marker in (0xC0, 0xC1, 0xC2):
                h, w = struct.unpack(">HH", data[i + 5:i + 9])
                return w, h
            i += 2 + length
    raise ValueError(f"{path}: not a PNG or JPEG")


def content_area(pw, ph):
    ratio = ph / pw
    if ratio > 1.5:
        return 800, math.ceil(800 * ratio)
    return math.ceil(1200 / ratio), 1200


def nearest(shapes, w, h):
    """The shape nearest the area's, first listed winning a tie."""
    return min(shapes, key=lambda s: abs(math.log((h / w) / (s[1] / s[0]))))


def shaped_name(name, shape, first):
    stem, ext = os.path.splitext(name)
    return name if list(shape) == list(first) else f"{stem}-{shape[0]}x{shape[1]}{ext}"


def edge_score(path, k, box):
    """The strongest edge inside box (x0, y0, x1, y1, in content units) of a picture drawn
    at k pixels a unit, measured at one pixel a unit."""
    x0, y0, x1, y1 = (round(v) for v in box)
    command = ["convert", path, "-colorspace", "gray"]
    if k != 1:
        command += ["-resize", f"{100 / k:g}%"]
    command += ["-crop", f"{x1 - x0}x{y1 - y0}+{x0}+{y0}", "+repage", "-blur", "0x1",
                "-morphology", "Edge", "Diamond:1", "-format", "%[fx:maxima]", "info:"]
    return round(255 * float(subprocess.run(command, check=True, capture_output=True, text=True).stdout))


def check_question_pictures(manifest, faults):
    print("question pictures: strongest edge behind the question column / the answer plates,")
    print("  and where the motif lies faintly behind the text on short screens")
    Layout = question_layout()
    for name in QUESTION_PICTURES:
        shapes = manifest["screenShapes"][name]
        scores, faints = [], []
        for shape in shapes:
            layout = Layout(*shape)
            stem, ext = os.path.splitext(shaped_name(name, shape, shapes[0]))
            for file, k in ((stem + ext, 1), (f"{stem}@2x{ext}", 2)):
                path = find(file)
                if not os.path.exists(path):
                    continue
                score = [edge_score(path, k, box) for box in layout.quiet()]
                scores.append(max(score))
                if max(score) > EDGE_MOST:
                    faults.append(f"{file}: an edge of {max(score)} behind the "
                                  f"{'question' if score[0] > EDGE_MOST else 'answers'} (at most {EDGE_MOST})")
                if layout.faint():
                    faint = edge_score(path, k, layout.faint())
                    faints.append(faint)
                    if faint > EDGE_FAINT:
                        faults.append(f"{file}: an edge of {faint} where the motif lies faintly behind the text "
                                      f"(at most {EDGE_FAINT})")
        faint = f"   faint {min(faints)}..{max(faints)}" if faints else ""
        print(f"  {name:<12} {min(scores)}..{max(scores)}{faint}")


def main():
    OWN[:] = sys.argv[1:]
    faults = []
    manifest = json.load(open(os.path.join(IMG, "pictures.json")))

    def expect(name, w, h):
        stem, ext = os.path.splitext(name)
        for file, k in ((name, 1), (f"{stem}@2x{ext}", 2)):
            path = find(file)
            if not os.path.exists(path):
                faults.append(f"missing {file}")
            elif pixel_size(path) != (w * k, h * k):
                faults.append(f"{file} is {pixel_size(path)}, expected {(w * k, h * k)}")

    for group in ("screenShapes", "plateShapes"):
        for name, shapes in manifest[group].items():
            for shape in shapes:
                expect(shaped_name(name, shape, shapes[0]), *shape)
    for name, (l, t, r, b) in manifest["slices"].items():
        path = find(name)
        w, h = pixel_size(path)
        if not (l + r < w and t + b < h and min(l, t, r, b) > 0):
            faults.append(f"{name}: slices {[l, t, r, b]} do not fit {w}x{h}")

    print("screen px     area       shape      stretch x / y")
    for pw, ph in SCREENS_PX:
        w, h = content_area(pw, ph)
        for name, shapes in manifest["screenShapes"].items():
            s = nearest(shapes, w, h)
            # the picture is stretched over the area: compare its two scale factors
            sx, sy = w / s[0], h / s[1]
            err = max(sx / sy, sy / sx) - 1
            if err > MOST_STRETCH:
                faults.append(f"{name} at {pw}x{ph}: stretched {err:.1%}")
        print(f"{pw:>4}x{ph:<6} {w:>4}x{h:<5}  {s[0]}x{s[1]}   {sx / sy - 1:+.2%}")

    check_question_pictures(manifest, faults)

    for fault in faults:
        print("FAULT:", fault, file=sys.stderr)
    print("pictures ok" if not faults else f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
