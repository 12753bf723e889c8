#!/usr/bin/env bash
# Checks the unpacked Debian package: the program, zensurex-calc with its
# manual page, the desktop entry, icons and AppStream file where a desktop
# looks for them and valid by the desktop's own validators, and a
# dependency list that brings every file the program loads at run time.
# Usage: check_deb.sh DEB_DIR APP_ID VERSION DESIGN_FONTS_SOURCE
set -euo pipefail
dir=$1
id=$2
version=$3
fonts_source=$4
root=$dir/root
deb=$(echo "$dir"/*.deb)
fail() { echo "FAIL: $*" >&2; exit 1; }

program=$root/usr/bin/zensurex
[ -x "$program" ] || fail "no usr/bin/zensurex"
[[ $(readelf -d "$program") != *PATH* ]] || fail "the program carries a library path (RPATH or RUNPATH)"

calc=$root/usr/bin/zensurex-calc
[ -x "$calc" ] || fail "no usr/bin/zensurex-calc"
page=$root/usr/share/man/man1/zensurex-calc.1.gz
[ -f "$page" ] || fail "no manual page usr/share/man/man1/zensurex-calc.1.gz"
MANWIDTH=100 man -l "$page" 2>/dev/null | grep -q '^ *--scores FILE' || fail "the manual page shows no options"

desktop=$root/usr/share/applications/$id.desktop
[ -f "$desktop" ] || fail "no desktop entry $id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Exec=zensurex %f' "$desktop" || fail "the entry does not start usr/bin/zensurex with the file"
grep -qx 'MimeType=application/x-zensurex-arbeit;' "$desktop" || fail "the entry does not open test files"

mime=$root/usr/share/mime/packages/$id.xml
[ -f "$mime" ] || fail "no MIME type $id.xml"
xmllint --noout "$mime" || fail "the MIME type is no XML"
mime_db=$(mktemp -d)
mkdir "$mime_db/packages"
cp "$mime" "$mime_db/packages/"
update-mime-database "$mime_db" || fail "update-mime-database"
grep -q '^application/x-zensurex-arbeit:\*\.arbeit$' "$mime_db/globs" || fail "the MIME type does not claim *.arbeit"
rm -rf "$mime_db"
grep -qx "Icon=$id" "$desktop" || fail "the entry does not name the icon $id"

metainfo=$root/usr/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo $id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo lacks release $version"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo names another entry"
# The guide ships with the pictures the metainfo names, under the same names.
guide=$root/usr/share/doc/zensurex
[ -s "$guide/anleitung.md" ] || fail "the package lacks the guide"
for picture in $(sed -n 's|.*<image>.*/\([^/<]*\.png\)</image>.*|\1|p' "$metainfo"); do
    [ "$(file -b --mime-type "$guide/bilder/$picture")" = image/png ] || fail "the guide lacks its picture $picture"
    grep -q "(bilder/$picture)" "$guide/anleitung.md" || fail "the guide does not show $picture"
done

icons=$root/usr/share/icons/hicolor
for size in 16 22 24 32 48 64 128 256; do
    png=$icons/${size}x${size}/apps/$id.png
    [ -f "$png" ] || fail "no ${size}x${size} icon"
    [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "the ${size}x${size} icon has another size"
done
grep -q '<svg' "$icons/scalable/apps/$id.svg" || fail "no scalable icon"

[[ $(dpkg-deb -f "$deb" Version) == "$version".* ]] || fail "package version is not $version.*"

# Every file the program loads at run time (dlopen, fonts, translations,
# xdg-open) comes from a package the .deb depends on; a library scan finds
# only the linked libraries.
depends=$(dpkg-deb -f "$deb" Depends)
needs() {
    local package=${1%%:*}
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package ($2): $depends"
}
for file in '*/qt6/plugins/platforms/libqxcb.so' '*/qt6/plugins/imageformats/libqjpeg.so' \
            '*/qt6/plugins/imageformats/libqico.so' '*/qt6/translations/qtbase_de.qm' '*/libgio-2.0.so.0' \
            '*/libxlsxwriter.so.4' /usr/bin/xdg-open; do
    needs "$(dpkg -S "$file" | head -1 | cut -d' ' -f1)" "$file"
done
families=$(sed -n 's/.*insertSubstitution(QStringLiteral("[^"]*"), QStringLiteral("\([^"]*\)")).*/\1/p' "$fonts_source" | sort -u)
[ -n "$families" ] || fail "no font substitutes found in $fonts_source"
while IFS= read -r family; do
    [ "$(fc-match -f '%{family}' "$family")" = "$family" ] || fail "font $family is not installed here"
    needs "$(dpkg -S "$(fc-match -f '%{file}' "$family")" | cut -d' ' -f1)" "font $family"
done <<<"$families"
needs libqt6widgets6 "linked"
