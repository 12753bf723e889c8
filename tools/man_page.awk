# The manual page of zensurex-calc, made from its --help text on stdin:
# the usage line is the synopsis, the lines after it up to the first blank
# one the name's summary, a line ending in ':' heads a section, a line
# "  -x, --long ARG  text" is an option whose text goes on in the lines
# indented further, and other indented lines are running text.
# Usage: zensurex-calc --help | awk -v version=V -v date=D -f man_page.awk >zensurex-calc.1

# Text as roff prints it: "\-" keeps options typable as ASCII hyphens.
function roff(text) {
    gsub(/\\/, "\\e", text)
    gsub(/-/, "\\-", text)
    if (text ~ /^[.']/)
        text = "\\&" text
    return text
}

# "-h, --help" bold, "TEXT" italic, as man pages write an option's head.
function option_head(head,    words, count, i, word, out, comma) {
    count = split(head, words, " ")
    out = ""
    for (i = 1; i <= count; i++) {
        word = words[i]
        comma = sub(/,$/, "", word) ? "," : ""
        word = roff(word)
        out = out (i > 1 ? " " : "") (word ~ /^\\-/ ? "\\fB" word "\\fR" : "\\fI" word "\\fR") comma
    }
    return out
}

function trimmed(text) {
    sub(/^ +/, "", text)
    sub(/ +$/, "", text)
    return text
}

NR == 1 {
    if ($1 != "usage:")
        exit 1
    program = $2
    synopsis = trimmed(substr($0, index($0, program) + length(program)))
    summary = ""
    state = "summary"
    next
}

state == "summary" {
    if ($0 != "") {
        summary = summary (summary == "" ? "" : " ") trimmed($0)
        next
    }
    print ".TH " toupper(roff(program)) " 1 \"" date "\" \"Zensurex " version "\" \"User Commands\""
    print ".SH NAME"
    print roff(program) " \\- " roff(summary)
    print ".SH SYNOPSIS"
    print ".B " roff(program)
    print roff(synopsis)
    state = "sections"
    next
}

/^$/ { next }

/^[^ ].*:$/ {
    print ".SH " toupper(roff(substr($0, 1, length($0) - 1)))
    next
}

/^  -/ {
    line = trimmed($0)
    gap = match(line, /  +/)
    print ".TP"
    print option_head(gap ? substr(line, 1, gap - 1) : line)
    if (gap)
        print roff(trimmed(substr(line, gap)))
    next
}

{ print roff(trimmed($0)) }

END {
    if (state != "sections")
        exit 1
}
