# A desktop whose links are recorded, for the scripts that run the
# program's link commands for real; source it from bash.
# `link_desktop FOLDER` puts a recording xdg-open and a recording browser
# into FOLDER/bin and makes the browser the default http handler of
# private XDG folders below FOLDER; the recorders write their calls into
# FOLDER/calls (record_call.sh).
# `in_link_desktop FOLDER COMMAND...` becomes the command on that desktop
# (exec: start it with `&` or in a subshell), in a clean environment: no
# BROWSER, DEFAULT_BROWSER or desktop session variable sends an address
# elsewhere, and no default of the machine's applies. HOME, DISPLAY, PATH
# and XDG_RUNTIME_DIR are passed on.
link_desktop() {
    local folder=$1 here recorder
    here=$(dirname "${BASH_SOURCE[0]}")
    mkdir -p "$folder"/{calls,bin,config,data,config-dirs,data-dirs}
    for recorder in xdg-open web-recorder; do
        cp "$here/record_call.sh" "$folder/bin/$recorder"
        chmod +x "$folder/bin/$recorder"
    done
    XDG_DATA_HOME=$folder/data XDG_CONFIG_HOME=$folder/config \
        sh "$here/set_default_browser.sh" "$folder/bin/web-recorder %u"
}

in_link_desktop() {
    local folder=$1
    shift
    exec env -i HOME="$HOME" DISPLAY="$DISPLAY" PATH="$folder/bin:$PATH" LANG=C.UTF-8 \
        XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" XDG_CONFIG_HOME="$folder/config" \
        XDG_DATA_HOME="$folder/data" XDG_CONFIG_DIRS="$folder/config-dirs" \
        XDG_DATA_DIRS="$folder/data-dirs" LINK_TEST_CALLS="$folder/calls" "$@"
}
