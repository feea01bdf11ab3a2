#!/bin/sh
# Renders the SVG sources in this folder into the pictures the game ships
# (assets/images, assets/icon). Needs rsvg-convert (librsvg2-bin) and
# ImageMagick's convert. Run from anywhere:  sh assets/src/render.sh
set -eu

SRC=$(cd "$(dirname "$0")" && pwd)
ASSETS=$(dirname "$SRC")
IMG="$ASSETS/images"
ICON="$ASSETS/icon"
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

# png NAME WIDTH HEIGHT  -> NAME.png and NAME@2x.png (8-bit RGBA)
png() {
    for k in 1 2; do
        suffix=""; [ "$k" = 2 ] && suffix="@2x"
        rsvg-convert -w $(($2 * k)) -h $(($3 * k)) "$SRC/$1.svg" -o "$TMP/$1.png"
        convert "$TMP/$1.png" -strip -define png:compression-level=9 PNG32:"$IMG/$1$suffix.png"
    done
}

# jpg NAME WIDTH HEIGHT  -> NAME.jpg and NAME@2x.jpg (quality 85)
jpg() {
    for k in 1 2; do
        suffix=""; [ "$k" = 2 ] && suffix="@2x"
        rsvg-convert -w $(($2 * k)) -h $(($3 * k)) -b black "$SRC/$1.svg" -o "$TMP/$1.png"
        convert "$TMP/$1.png" -strip -alpha remove -quality 85 -sampling-factor 2x2 -interlace none "$IMG/$1$suffix.jpg"
    done
}

for name in ${*:-all}; do
    case $name in
        all) set -- env1 tavro1 tavro2 tavro3 tavro4 tavro5 startPage title start review-button template hints next1 icon
             exec sh "$0" "$@" ;;
        env1|tavro1|tavro2|tavro3|tavro4|tavro5) jpg "$name" 800 1200 ;;
        startPage|title) png "$name" 800 1200 ;;
        start) png start 400 120 ;;
        review-button) png review-button 420 100 ;;
        template) png template 700 100 ;;
        hints) png hints 120 100 ;;
        next1) png next1 420 130 ;;
        icon)
            for s in 48 128 256 512; do
                out="$ICON/houdini-trivia-$s.png"; [ "$s" = 256 ] && out="$ICON/houdini-trivia.png"
                rsvg-convert -w $s -h $s "$ICON/houdini-trivia.svg" -o "$TMP/icon.png"
                convert "$TMP/icon.png" -strip -define png:compression-level=9 PNG32:"$out"
            done ;;
        *) echo "unknown picture: $name" >&2; exit 1 ;;
    esac
    echo "rendered $name"
done
