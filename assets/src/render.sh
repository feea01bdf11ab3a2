#!/bin/sh
# Renders the SVG sources in this folder into the pictures the game ships
# (assets/images, assets/icon) and writes images/pictures.json. Needs python3,
# rsvg-convert (librsvg2-bin) and ImageMagick's convert. Run from anywhere:
#   sh assets/src/render.sh            every picture, the icon and the manifest
#   sh assets/src/render.sh tavro2     one picture (every shape of it)
set -eu

SRC=$(cd "$(dirname "$0")" && pwd)
ASSETS=$(dirname "$SRC")
IMG="$ASSETS/images"
ICON="$ASSETS/icon"
LAYOUT="$SRC/layout"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# Lettering uses the fonts bundled in assets/fonts; point fontconfig at them
# so the result does not depend on what fonts the machine has installed.
cat > "$TMP/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$ASSETS/fonts</dir>
  <cachedir>$TMP/fontcache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE="$TMP/fonts.conf"

mkdir -p "$IMG" "$ICON"

# picture EXT SVG OUT W H  -> OUT.EXT and OUT@2x.EXT from one SVG:
# PNG as 8-bit RGBA, JPEG at quality 85 on black.
picture() {
    for k in 1 2; do
        suffix=""; [ "$k" = 2 ] && suffix="@2x"
        raster="$TMP/$(basename "$3")$suffix.png"
        if [ "$1" = jpg ]; then
            rsvg-convert -w $(($4 * k)) -h $(($5 * k)) -b black "$2" -o "$raster"
            convert "$raster" -strip -alpha remove -quality 85 -sampling-factor 2x2 -interlace none "$3$suffix.jpg"
        else
            rsvg-convert -w $(($4 * k)) -h $(($5 * k)) "$2" -o "$raster"
            convert "$raster" -strip -define png:compression-level=9 PNG32:"$3$suffix.png"
        fi
    done
}

# screen NAME EXT -> every shape of a full-screen picture. Its layout script
# composes the drawing afresh for each shape; the plain 800 x 1200 drawing is
# kept beside this script as NAME.svg, the others are drawn only to render.
screen() {
    python3 "$LAYOUT/shapes.py" sizes > "$TMP/sizes"
    first=$(head -n 1 "$TMP/sizes")
    pids=""
    while read -r w h; do
        if [ "$w $h" = "$first" ]; then svg="$SRC/$1.svg"; out="$IMG/$1"
        else svg="$TMP/$1-${w}x$h.svg"; out="$IMG/$1-${w}x$h"; fi
        ( python3 "$LAYOUT/$1.py" "$w" "$h" "$svg" && picture "$2" "$svg" "$out" "$w" "$h" ) &
        pids="$pids $!"
    done < "$TMP/sizes"
    for pid in $pids; do wait "$pid"; done
}

# plate NAME -> every drawn size of a button with lettering (buttons.py writes
# one SVG per size; the first size is the plain file).
plate() {
    python3 "$LAYOUT/shapes.py" plates "$1" > "$TMP/plates"
    first=$(head -n 1 "$TMP/plates")
    while read -r w h; do
        base="$1"; [ "$w $h" = "$first" ] || base="$1-${w}x$h"
        picture png "$SRC/$base.svg" "$IMG/$base" "$w" "$h"
    done < "$TMP/plates"
}

icon() {
    for s in 48 128 192 256 512; do
        out="$ICON/houdini-trivia-$s.png"; [ "$s" = 256 ] && out="$ICON/houdini-trivia.png"
        rsvg-convert -w $s -h $s "$ICON/houdini-trivia.svg" -o "$TMP/icon.png"
        convert "$TMP/icon.png" -strip -define png:compression-level=9 PNG32:"$out"
    done
    # for platforms that cut the icon to their own shape: motif in the central 80 %
    rsvg-convert -w 512 -h 512 "$ICON/houdini-trivia-maskable.svg" -o "$TMP/icon.png"
    convert "$TMP/icon.png" -strip -define png:compression-level=9 PNG32:"$ICON/houdini-trivia-maskable-512.png"
}

for name in ${*:-all}; do
    case $name in
        all) set -- env1 tavro1 tavro2 tavro3 tavro4 tavro5 startPage title start review-button template hints next1 icon
             exec sh "$0" "$@" ;;
        env1|tavro1|tavro2|tavro3|tavro4|tavro5) screen "$name" jpg ;;
        startPage|title) screen "$name" png ;;
        review-button) plate review-button ;;
        start) picture png "$SRC/start.svg" "$IMG/start" 400 120 ;;
        template) picture png "$SRC/template.svg" "$IMG/template" 700 100 ;;
        hints) picture png "$SRC/hints.svg" "$IMG/hints" 120 100 ;;
        next1) picture png "$SRC/next1.svg" "$IMG/next1" 420 130 ;;
        icon) icon ;;
        *) echo "unknown picture: $name" >&2; exit 1 ;;
    esac
    echo "rendered $name"
done

python3 "$LAYOUT/shapes.py" manifest "$IMG"
python3 "$SRC/check_pictures.py"
