#!/bin/sh
# Renders the program icon from its SVG sources into the PNG sizes used by
# the application and the desktop entry, and into the Windows .ico.
#   16 px   app/icons/qelmaro-tiny.svg   (drawn on the pixel grid)
#   32 px   app/icons/qelmaro-small.svg  (animals reduced to dots)
#   48 px+  app/icons/qelmaro.svg
# Needs rsvg-convert (librsvg2-bin) and ImageMagick. Prints nothing on success.
set -eu

here=$(CDPATH='' cd -- "$(dirname -- "$0")" && pwd)
repo=$(dirname -- "$here")
icons=$repo/app/icons

if command -v magick >/dev/null 2>&1; then
    im=magick
elif command -v convert >/dev/null 2>&1; then
    im=convert
else
    echo "render-icons.sh: ImageMagick (magick or convert) is not installed" >&2
    exit 1
fi
command -v rsvg-convert >/dev/null 2>&1 || {
    echo "render-icons.sh: rsvg-convert (librsvg2-bin) is not installed" >&2
    exit 1
}

for size in 16 32 48 64 128 256; do
    case $size in
        16) src=$icons/qelmaro-tiny.svg ;;
        32) src=$icons/qelmaro-small.svg ;;
        *)  src=$icons/qelmaro.svg ;;
    esac
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "$icons/qelmaro-$size.png" "$src"
done

mkdir -p "$here/windows"
# -strip keeps dates out of the PNG-compressed 256 px entry, so the file
# only changes when the drawing does.
"$im" "$icons/qelmaro-16.png" "$icons/qelmaro-32.png" "$icons/qelmaro-48.png" \
    "$icons/qelmaro-64.png" "$icons/qelmaro-256.png" \
    -strip "$here/windows/qelmaro.ico"
