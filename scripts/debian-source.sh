# Debian source packages through apt, from the archive the machine already
# uses, with deb-src entries in a private apt state of their own: the
# machine's sources, package lists and caches stay as they are. Sourced by
# build-windows-qt and build-windows-libs.

# debian_source_fetch WORK PACKAGE=VERSION...: the packages' files into
# WORK/download. The private state (WORK/apt) is gone afterwards; callers
# remove it from their EXIT trap as well, for the ways out in between.
debian_source_fetch() {
    local work=$1
    shift
    local apt_state=$work/apt
    rm -rf "$apt_state"
    mkdir -p "$apt_state/lists/partial" "$apt_state/cache" "$apt_state/sources.list.d" "$work/download" || return 1
    # apt's download user reads and writes in here when apt runs as root.
    chmod 755 "$work" "$apt_state" "$work/download" || return 1
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
            >"$apt_state/sources.list.d/debian-src.sources" || return 1
        : >"$apt_state/sources.list"
    else
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt_state/sources.list" || return 1
    fi
    local options=(
        -o "Dir::Etc::SourceList=$apt_state/sources.list"
        -o "Dir::Etc::SourceParts=$apt_state/sources.list.d"
        -o "Dir::State::Lists=$apt_state/lists"
        -o "Dir::Cache=$apt_state/cache"
    )
    apt-get -q "${options[@]}" update >"$apt_state/update.log" 2>&1 ||
        { cat "$apt_state/update.log" >&2; return 1; }
    (cd "$work/download" && apt-get -q "${options[@]}" source --download-only "$@") || return 1
    rm -rf "$apt_state"
}

# debian_source_unpack DSC SHA256 DEST: checks the source description
# against its pinned checksum and the files it names against theirs, then
# unpacks it with Debian's patches into DEST (which must not exist).
debian_source_unpack() {
    local dsc=$1 sha256=$2 dest=$3
    local folder
    folder=$(dirname "$dsc")
    echo "$sha256  $dsc" | sha256sum --check --quiet ||
        { echo "checksum of $dsc: not the pinned source description" >&2; return 1; }
    # The Checksums-Sha256 field: one "checksum size name" line per file.
    local list
    list=$(sed -n '/^Checksums-Sha256:/,/^[^ ]/{/^ /p}' "$dsc" | awk -v folder="$folder" '{ print $1 "  " folder "/" $3 }')
    [ -n "$list" ] || { echo "no checksums in $dsc" >&2; return 1; }
    echo "$list" | sha256sum --check --quiet || { echo "checksums of the files $dsc names" >&2; return 1; }
    dpkg-source -x "$dsc" "$dest" >"$dest.unpack.log" 2>&1 || { cat "$dest.unpack.log" >&2; return 1; }
    rm -f "$dest.unpack.log"
}
