#!/usr/bin/env bash
# End-to-end cases for zensurex-calc: stdout, stderr and exit status of the
# built program. Usage: zensurex_calc_test.sh PATH-TO-zensurex-calc
set -u
calc=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check NAME STATUS STDOUT STDERR -- ENV-ASSIGNMENTS... -- ARGS...
# The program runs with a clean environment plus the assignments given.
# STDERR "usage" stands for any usage text.
check() {
    local name=$1 status=$2 out=$3 err=$4
    shift 5
    local env=()
    while [ "$1" != "--" ]; do env+=("$1"); shift; done
    shift
    env -i "${env[@]}" "$calc" "$@" >"$work/out" 2>"$work/err"
    local actual=$?
    local ok=1
    [ "$actual" -eq "$status" ] || { echo "$name: exit status $actual, expected $status"; ok=0; }
    printf '%s' "$out" | cmp -s - "$work/out" || { echo "$name: stdout differs:"; cat "$work/out"; ok=0; }
    if [ "$err" = usage ]; then
        grep -q '^usage: zensurex-calc' "$work/err" || { echo "$name: no usage text"; ok=0; }
    else
        printf '%s' "$err" | cmp -s - "$work/err" || { echo "$name: stderr differs:"; cat "$work/err"; ok=0; }
    fi
    [ $ok -eq 1 ] || failures=$((failures + 1))
}

sixty_de=$'\n  Gleichverteilte Notenkalkulation...\n\n  1       50,5 -   60,0\n  2       40,5 -   50,0\n  3       30,5 -   40,0\n  4       20,5 -   30,0\n  5       10,5 -   20,0\n  6        0,0 -   10,0\n'
sixty_en=${sixty_de//,/.}

check german-locale 0 "$sixty_de" "" -- LANG=de_DE.UTF-8 --
check no-locale 0 "$sixty_en" "" -- --
check lc-all-first 0 "$sixty_en" "" -- LC_ALL=C LC_NUMERIC=de_DE LANG=de_DE.UTF-8 --
check empty-lc-all-skipped 0 "$sixty_de" "" -- LC_ALL= LC_NUMERIC=de_AT.UTF-8 LANG=C --
check separator-option 0 "$sixty_de" "" -- LANG=C -- --decimal-separator ,
check last-option-wins 0 "$sixty_en" "" -- -- --points 30 --points 60

check anchored 0 $'\n  Notenkalkulation mit Note 4   bei 50%...\n\n  1       55.0 -   60.0\n  2       47.0 -   54.5\n  3       38.5 -   46.5\n  4       30.5 -   38.0\n  5       10.5 -   30.0\n  6        0.0 -   10.0\n' "" \
    -- -- --kind 1 --grade-at-half "4  " --bonus 5 --minimum 10

check grade-utf8-falls-back 0 $'\n  Notenkalkulation mit Note äöü bei 50%...\n\n  1       52.5 -   60.0\n  2       45.5 -   52.0\n  3       37.5 -   45.0\n  4       30.5 -   37.0\n  5       15.5 -   30.0\n  6        0.0 -   15.0\n' "" \
    -- -- --kind 1 --grade-at-half "äöü"

printf '85\t100\r\n70\t84,5\r\n55\t69,5\r\n40\t54,5\r\n20\t39,5\r\n0\t19,5\n' >"$work/table"
check table-file 0 $'\n  Benutzerdefinierte Verteilung\n\n  1       51,5 -   60,0\n  2       42,5 -   50,5\n  3       33,5 -   41,5\n  4       24,5 -   32,5\n  5       12,5 -   23,5\n  6        0,5 -   11,5\n' "" \
    -- LANG=de_DE.UTF-8 -- --kind 2 --table "$work/table"

printf '50,5\n\t60\tx\n' >"$work/raw"
check show-table-raw 0 $'\t50,5\t\n\t\t60\tx\n' "" -- -- --table "$work/raw" --show-table
check show-table-prefilled 0 $'1  \t   6.0\t   7.0\n2  \t   5.0\t   5.5\n3  \t   3.5\t   4.5\n4  \t   2.5\t   3.0\n5  \t   1.5\t   2.0\n6  \t   0.0\t   1.0\n' "" \
    -- -- --kind 2 --points 7 --show-table
check show-table-reset 0 $'\t\t\n' "" -- -- --show-table

check error-keeps-rows 1 $'\n  Notenkalkulation mit Note 1 bei 50%...\n\n  1       55,0 -   60,0\n' $'Fehler: Gleitkommadivision durch Null.\n' \
    -- LANG=de_DE.UTF-8 -- --kind 1 --grade-at-half 1 --bonus -5 --bonus 5
check message-only 0 "" $'Meldung: Sie haben eine ungültige maximale Punktzahl eingegeben!\n' -- -- --points 5,5
check no-scheme-message 0 $'\n  Gleichverteilte Notenkalkulation...\n\n' $'Meldung: Diese Funktion ist noch nicht vorhanden!\n' -- -- --scheme -1

# Class results after the report: the block, every grade with --grades.
# Dora has a name and no points: absent. A quoted name loses its quotes.
printf 'Name;Punkte;Note\r\nAnna Maria;60;1\r\n;\r\n"Ben";50,25\r\nCarl;x\r\nDora; \r\n;12.5\r\n' >"$work/scores"
check scores-with-grades 0 "$sixty_de"$'Anna Maria\t60\t1\nBen\t50,25\t2 (Lücke)\nCarl\tx\tnicht lesbar\nDora\t\tfehlt\n\t12.5\t5\n\nNotenspiegel\n1\t1\n2\t1\n3\t0\n4\t0\n5\t1\n6\t0\nBewertet\t3\nDurchschnitt Punkte\t40,92\nNotendurchschnitt\t2,67\nSchlechter als ausreichend\t1 von 3 (33,3 %)\nIn einer Lücke\t1\nNicht bewertet\t2\nLücken im Schlüssel\tkeine\nÜberschneidungen im Schlüssel\tkeine\n' "" \
    -- LANG=de_DE.UTF-8 -- --scores "$work/scores" --grades
# Scores files are read as the window opens a class list: quoted fields
# hold separators and quotes, a file of commas with decimal points is
# comma separated. Every file grades 12,5 and 40 points. Rows: name, the
# file and the grades, both as printf's %b reads them.
two_scores_block=$'\nNotenspiegel\n1\t0\n2\t0\n3\t1\n4\t0\n5\t1\n6\t0\nBewertet\t2\nDurchschnitt Punkte\t26,25\nNotendurchschnitt\t4,00\nSchlechter als ausreichend\t1 von 2 (50,0 %)\nHinweis\tMehr als ein Drittel der Arbeiten ist schlechter als ausreichend.\nIn einer Lücke\t0\nNicht bewertet\t0\nLücken im Schlüssel\tkeine\nÜberschneidungen im Schlüssel\tkeine\n'
csv_cases=(
    'separator-in-quotes|Name;Punkte\r\n"Schüler1; Ä";12,5\r\nBen;40\r\n|Schüler1; Ä\t12,5\t5\nBen\t40\t3\n'
    'quotes-leave-the-name|Name;Punkte\n"B, C";40\n"Meier ""Mo""";12,5\n|B, C\t40\t3\nMeier "Mo"\t12,5\t5\n'
    'comma-separated|Name,Punkte\nAnna,12.5\n"B, C",40\n|Anna\t12.5\t5\nB, C\t40\t3\n'
    'tab-separated-grade-column|Name\tPunkte\tNote\nAnna\t12,5\t5\nBen\t40\t3\n|Anna\t12,5\t5\nBen\t40\t3\n'
)
for case in "${csv_cases[@]}"; do
    IFS='|' read -r name file expected <<<"$case"
    printf '%b' "$file" >"$work/csv-$name"
    printf -v expected '%b' "$expected"
    check "csv-$name" 0 "$sixty_de$expected$two_scores_block" "" -- LANG=de_DE.UTF-8 -- --scores "$work/csv-$name" --grades
done
# Excel's plain CSV: Windows-1252 without BOM; names come out as UTF-8.
printf 'Name;Punkte\r\nM\374ller;60\r\n\204G\366\337\223;40\r\n' >"$work/cp1252scores"
check scores-windows-1252 0 "$sixty_de"$'Müller\t60\t1\n„Göß“\t40\t3\n\nNotenspiegel\n1\t1\n2\t0\n3\t1\n4\t0\n5\t0\n6\t0\nBewertet\t2\nDurchschnitt Punkte\t50,00\nNotendurchschnitt\t2,00\nSchlechter als ausreichend\t0 von 2 (0,0 %)\nIn einer Lücke\t0\nNicht bewertet\t0\nLücken im Schlüssel\tkeine\nÜberschneidungen im Schlüssel\tkeine\n' "" \
    -- LANG=de_DE.UTF-8 -- --scores "$work/cp1252scores" --grades
# Points with more digits than the extended type holds meet the maximum and
# the bounds digit by digit.
printf 'Name;Punkte\r\nAnna;60,0000000000000000000001\r\nBen;50,00000000000000000001\r\nCarl;50,5\r\nDora;-0,0000000000000000000000001\r\n' >"$work/exactscores"
check scores-past-the-extended-type 0 "$sixty_de"$'Anna\t60,0000000000000000000001\tüber dem Maximum\nBen\t50,00000000000000000001\t2 (Lücke)\nCarl\t50,5\t1\nDora\t-0,0000000000000000000000001\tnegativ\n\nNotenspiegel\n1\t1\n2\t1\n3\t0\n4\t0\n5\t0\n6\t0\nBewertet\t2\nDurchschnitt Punkte\t50,25\nNotendurchschnitt\t1,50\nSchlechter als ausreichend\t0 von 2 (0,0 %)\nIn einer Lücke\t1\nNicht bewertet\t2\nLücken im Schlüssel\tkeine\nÜberschneidungen im Schlüssel\tkeine\n' "" \
    -- LANG=de_DE.UTF-8 -- --scores "$work/exactscores" --grades
# A name may begin with U+FEFF: only the file's own byte order mark goes.
bom=$'\357\273\277'
printf '%sName;Punkte\r\n%s%sAnna;60\r\nBen;40\r\n%sCem;12,5\r\n' "$bom" "$bom" "$bom" "$bom" >"$work/bomscores"
check scores-names-keep-byte-order-marks 0 "$sixty_de$bom$bom"$'Anna\t60\t1\nBen\t40\t3\n'"$bom"$'Cem\t12,5\t5\n\nNotenspiegel\n1\t1\n2\t0\n3\t1\n4\t0\n5\t1\n6\t0\nBewertet\t3\nDurchschnitt Punkte\t37,50\nNotendurchschnitt\t3,00\nSchlechter als ausreichend\t1 von 3 (33,3 %)\nIn einer Lücke\t0\nNicht bewertet\t0\nLücken im Schlüssel\tkeine\nÜberschneidungen im Schlüssel\tkeine\n' "" \
    -- LANG=de_DE.UTF-8 -- --scores "$work/bomscores" --grades
printf '37,5\n0\n46\n' >"$work/gapscores"
check scores-key-with-gaps 0 $'\n  Benutzerdefinierte Verteilung\n\n  1       51,5 -   60,0\n  2       42,5 -   50,5\n  3       33,5 -   41,5\n  4       24,5 -   32,5\n  5       12,5 -   23,5\n  6        0,5 -   11,5\n\nNotenspiegel\n1\t0\n2\t1\n3\t1\n4\t0\n5\t0\n6\t1\nBewertet\t3\nDurchschnitt Punkte\t27,83\nNotendurchschnitt\t3,67\nSchlechter als ausreichend\t1 von 3 (33,3 %)\nIn einer Lücke\t1\nNicht bewertet\t0\nLücken im Schlüssel\t0,0; 12,0; 24,0; 33,0; 42,0; 51,0\nÜberschneidungen im Schlüssel\tkeine\n' "" \
    -- LANG=de_DE.UTF-8 -- --kind 2 --table "$work/table" --scores "$work/gapscores"
printf '50,5\t60\n40,5\t45\n30,5\t40\n20,5\t30\n10,5\t20\n0\t12\n' >"$work/gappy"
check scores-runs-and-overlaps 0 $'\n  Benutzerdefinierte Verteilung\n\n  1       50,5 -   60,0\n  2       40,5 -   45,0\n  3       30,5 -   40,0\n  4       20,5 -   30,0\n  5       10,5 -   20,0\n  6        0,5 -   12,0\n\nNotenspiegel\n1\t0\n2\t0\n3\t0\n4\t0\n5\t0\n6\t0\nBewertet\t0\nIn einer Lücke\t0\nNicht bewertet\t0\nLücken im Schlüssel\t0,0; 45,5–50,0\nÜberschneidungen im Schlüssel\t10,5–12,0\n' "" \
    -- LANG=de_DE.UTF-8 -- --kind 2 --table "$work/gappy" --scores /dev/null
check scores-no-block-after-message 0 "" $'Meldung: Sie haben eine ungültige maximale Punktzahl eingegeben!\n' -- -- --points 0 --scores "$work/scores"
check scores-no-block-after-error 1 $'\n  Notenkalkulation mit Note 1 bei 50%...\n\n  1       55,0 -   60,0\n' $'Fehler: Gleitkommadivision durch Null.\n' \
    -- LANG=de_DE.UTF-8 -- --kind 1 --grade-at-half 1 --bonus 5 --scores "$work/scores"

# The notice rule changes the notice line alone. 4 of 7 fail: above every
# share; 4 of 13: above 30 % (3,9) but not above a third (4,33).
printf '0\n0\n0\n0\n60\n60\n60\n' >"$work/seven"
printf '0\n0\n0\n0\n60\n60\n60\n60\n60\n60\n60\n60\n60\n' >"$work/thirteen"
seven=$sixty_de$'\nNotenspiegel\n1\t3\n2\t0\n3\t0\n4\t0\n5\t0\n6\t4\nBewertet\t7\nDurchschnitt Punkte\t25,71\nNotendurchschnitt\t3,86\nSchlechter als ausreichend\t4 von 7 (57,1 %)\n'
thirteen=$sixty_de$'\nNotenspiegel\n1\t9\n2\t0\n3\t0\n4\t0\n5\t0\n6\t4\nBewertet\t13\nDurchschnitt Punkte\t41,54\nNotendurchschnitt\t2,54\nSchlechter als ausreichend\t4 von 13 (30,8 %)\n'
after_notice=$'In einer Lücke\t0\nNicht bewertet\t0\nLücken im Schlüssel\tkeine\nÜberschneidungen im Schlüssel\tkeine\n'
third_notice=$'Hinweis\tMehr als ein Drittel der Arbeiten ist schlechter als ausreichend.\n'
percent_notice=$'Hinweis\tMehr als 30 % der Arbeiten sind schlechter als ausreichend.\n'
half_notice=$'Hinweis\tMehr als die Hälfte der Arbeiten ist schlechter als ausreichend.\n'
check notice-default-third 0 "$seven$third_notice$after_notice" "" -- LANG=de_DE.UTF-8 -- --scores "$work/seven"
check notice-third 0 "$seven$third_notice$after_notice" "" -- LANG=de_DE.UTF-8 -- --scores "$work/seven" --notice third
check notice-30 0 "$seven$percent_notice$after_notice" "" -- LANG=de_DE.UTF-8 -- --scores "$work/seven" --notice 30
check notice-half 0 "$seven$half_notice$after_notice" "" -- LANG=de_DE.UTF-8 -- --scores "$work/seven" --notice half
check notice-off 0 "$seven$after_notice" "" -- LANG=de_DE.UTF-8 -- --notice off --scores "$work/seven"
check notice-third-not-above 0 "$thirteen$after_notice" "" -- LANG=de_DE.UTF-8 -- --scores "$work/thirteen" --notice third
check notice-30-above 0 "$thirteen$percent_notice$after_notice" "" -- LANG=de_DE.UTF-8 -- --scores "$work/thirteen" --notice 30
check notice-last-wins 0 "$thirteen$after_notice" "" -- LANG=de_DE.UTF-8 -- --notice 30 --notice half --scores "$work/thirteen"

# Points per task: a header naming tasks with their maxima makes each line's
# points the sum of its task cells; the tasks' block follows the class block.
# A header without tasks leaves everything as it was. Rows: name, locale (de
# or en, for the 60-point report before the block), options, the file and
# stdout after the report, both as printf's %b reads them.
third_notice_row='Hinweis\tMehr als ein Drittel der Arbeiten ist schlechter als ausreichend.\n'
no_notice_tail='In einer Lücke\t0\nNicht bewertet\t0\nLücken im Schlüssel\tkeine\nÜberschneidungen im Schlüssel\tkeine\n'
task_header='\nAufgabe\tMaximum\tDurchschnitt\tLösungsquote\tVolle Punkte\tNull Punkte\n'
task_cases=(
    "grades-and-counts|de|--grades|Name;A1 (10);A2 (20);A3 (28);Punkte;Note\r\nAnna;10;20;28;58;1\r\nBen;0;0;0\r\nCarl;10;;15,5\r\nDora;;;\r\nEmil;5;x;-3\r\nFritz;10,5;1;1\r\nGreta;-0;19,75;3,25\r\n|Anna\t58\t1\nBen\t0\t6\nCarl\t25,5\t4\nDora\t\tfehlt\nEmil\t\tA2 nicht lesbar\nFritz\t\tA1 über dem Maximum\nGreta\t23\t4\n\nNotenspiegel\n1\t1\n2\t0\n3\t0\n4\t2\n5\t0\n6\t1\nBewertet\t4\nDurchschnitt Punkte\t26,63\nNotendurchschnitt\t3,75\nSchlechter als ausreichend\t1 von 4 (25,0 %)\nIn einer Lücke\t0\nNicht bewertet\t3\nLücken im Schlüssel\tkeine\nÜberschneidungen im Schlüssel\tkeine\n${task_header}A1\t10,0\t5,00\t50,0 %\t2\t2\nA2\t20,0\t9,94\t49,7 %\t1\t2\nA3\t28,0\t11,69\t41,7 %\t1\t1\nGesamt\t58,0\t26,63\t45,9 %\t1\t1\nHinweis\tDie Aufgaben ergeben 58,0 von 60 Punkten.\n"
    "above-the-key|en|--grades|Name\tA1 (40)\tA2 (30,25)\nAnna\t40\t20,25\nBen\t12\t0.5\n|Anna\t60.25\tüber dem Maximum\nBen\t12.5\t5\n\nNotenspiegel\n1\t0\n2\t0\n3\t0\n4\t0\n5\t1\n6\t0\nBewertet\t1\nDurchschnitt Punkte\t12.50\nNotendurchschnitt\t5.00\nSchlechter als ausreichend\t1 von 1 (100.0 %)\n${third_notice_row}In einer Lücke\t0\nNicht bewertet\t1\nLücken im Schlüssel\tkeine\nÜberschneidungen im Schlüssel\tkeine\n${task_header}A1\t40.0\t12.00\t30.0 %\t0\t0\nA2\t30.3\t0.50\t1.7 %\t0\t0\nGesamt\t70.3\t12.50\t17.8 %\t0\t0\nHinweis\tDie Aufgaben ergeben 70.3 von 60 Punkten.\n"
    "maxima-add-up-none-graded|de||Name;A1 (30);A2 (30)\n|\nNotenspiegel\n1\t0\n2\t0\n3\t0\n4\t0\n5\t0\n6\t0\nBewertet\t0\n${no_notice_tail}${task_header}A1\t30,0\t-\t-\t0\t0\nA2\t30,0\t-\t-\t0\t0\nGesamt\t60,0\t-\t-\t0\t0\n"
    "windows-1252|de|--grades|Sch\0374ler;Aufgabe 1 (\0334bung) (5);Aufgabe 2 (5)\r\nM\0374ller;5;2,5\r\n|Müller\t7,5\t6\n\nNotenspiegel\n1\t0\n2\t0\n3\t0\n4\t0\n5\t0\n6\t1\nBewertet\t1\nDurchschnitt Punkte\t7,50\nNotendurchschnitt\t6,00\nSchlechter als ausreichend\t1 von 1 (100,0 %)\n${third_notice_row}${no_notice_tail}${task_header}Aufgabe 1 (Übung)\t5,0\t5,00\t100,0 %\t1\t0\nAufgabe 2\t5,0\t2,50\t50,0 %\t0\t0\nGesamt\t10,0\t7,50\t75,0 %\t0\t0\nHinweis\tDie Aufgaben ergeben 10,0 von 60 Punkten.\n"
    "totals-past-the-extended-type|de|--grades|Name;A1 (50);A2 (20)\nAnna;50;0,0000000000000000000001\nBen;50;10,0000000000000000000001\n|Anna\t50,0000000000000000000001\t2 (Lücke)\nBen\t60,0000000000000000000001\tüber dem Maximum\n\nNotenspiegel\n1\t0\n2\t1\n3\t0\n4\t0\n5\t0\n6\t0\nBewertet\t1\nDurchschnitt Punkte\t50,00\nNotendurchschnitt\t2,00\nSchlechter als ausreichend\t0 von 1 (0,0 %)\nIn einer Lücke\t1\nNicht bewertet\t1\nLücken im Schlüssel\tkeine\nÜberschneidungen im Schlüssel\tkeine\n${task_header}A1\t50,0\t50,00\t100,0 %\t1\t0\nA2\t20,0\t0,00\t0,0 %\t0\t0\nGesamt\t70,0\t50,00\t71,4 %\t0\t0\nHinweis\tDie Aufgaben ergeben 70,0 von 60 Punkten.\n"
    "names-keep-byte-order-marks|de|--grades|\0357\0273\0277Name;\0357\0273\0277\0357\0273\0277A1 (30);A2 (30)\r\n\0357\0273\0277\0357\0273\0277Anna;30;20,5\r\n\0357\0273\0277Ben;x;1\r\n|\0357\0273\0277\0357\0273\0277Anna\t50,5\t1\n\0357\0273\0277Ben\t\t\0357\0273\0277\0357\0273\0277A1 nicht lesbar\n\nNotenspiegel\n1\t1\n2\t0\n3\t0\n4\t0\n5\t0\n6\t0\nBewertet\t1\nDurchschnitt Punkte\t50,50\nNotendurchschnitt\t1,00\nSchlechter als ausreichend\t0 von 1 (0,0 %)\nIn einer Lücke\t0\nNicht bewertet\t1\nLücken im Schlüssel\tkeine\nÜberschneidungen im Schlüssel\tkeine\n${task_header}\0357\0273\0277\0357\0273\0277A1\t30,0\t30,00\t100,0 %\t1\t0\nA2\t30,0\t20,50\t68,3 %\t0\t0\nGesamt\t60,0\t50,50\t84,2 %\t0\t0\n"
    "no-task-before-punkte|de|--grades|Name (Klasse 5a);Punkte;Zusatz (5)\nAnna;12;5\nBen;30 (5);1\n|Anna\t12\t5\nBen\t30 (5)\tnicht lesbar\n\nNotenspiegel\n1\t0\n2\t0\n3\t0\n4\t0\n5\t1\n6\t0\nBewertet\t1\nDurchschnitt Punkte\t12,00\nNotendurchschnitt\t5,00\nSchlechter als ausreichend\t1 von 1 (100,0 %)\n${third_notice_row}In einer Lücke\t0\nNicht bewertet\t1\nLücken im Schlüssel\tkeine\nÜberschneidungen im Schlüssel\tkeine\n"
)
for case in "${task_cases[@]}"; do
    IFS='|' read -r name locale options file expected <<<"$case"
    printf '%b' "$file" >"$work/tasks-$name"
    printf -v expected '%b' "$expected"
    if [ "$locale" = de ]; then report=$sixty_de locale_env=LANG=de_DE.UTF-8; else report=$sixty_en locale_env=LANG=C; fi
    # shellcheck disable=SC2086 # options are words
    check "tasks-$name" 0 "$report$expected" "" -- "$locale_env" -- --scores "$work/tasks-$name" $options
done

# Percentage keys. A printed key brings its scale: the scheme options must not matter.
check percent-ihk 0 $'\n  Prozentschlüssel IHK\n\n  1       46,0 -   50,0\n  2       40,5 -   45,5\n  3       33,5 -   40,0\n  4       25,0 -   33,0\n  5       15,0 -   24,5\n  6        0,0 -   14,5\n' "" \
    -- LANG=de_DE.UTF-8 -- --kind 3 --percent-key ihk --points 50 --scheme 2 --plus-minus
# Six half points for sixteen grades: some grades cannot be reached, and
# 75 % of 3 (2,25) goes up to 2,5 as a half.
check percent-oberstufe-nearest 0 $'\n  Prozentschlüssel Oberstufe\n\n  15       3,0 -    3,0\n  14       2,5 -    2,5\n  13       2,5 -    2,0 (nicht erreichbar)\n  12       2,5 -    2,0 (nicht erreichbar)\n  11       2,5 -    2,0 (nicht erreichbar)\n  10       2,0 -    2,0\n   9       2,0 -    1,5 (nicht erreichbar)\n   8       2,0 -    1,5 (nicht erreichbar)\n   7       1,5 -    1,5\n   6       1,5 -    1,0 (nicht erreichbar)\n   5       1,5 -    1,0 (nicht erreichbar)\n   4       1,0 -    1,0\n   3       1,0 -    0,5 (nicht erreichbar)\n   2       1,0 -    0,5 (nicht erreichbar)\n   1       0,5 -    0,5\n   0       0,0 -    0,0\n' "" \
    -- LANG=de_DE.UTF-8 -- --kind 3 --percent-key oberstufe --round-nearest --points 3 --middle-steps

# The teacher's own percentages; every file gives the same key. Labels are
# not read, only the text after a line's last TAB.
printf 'sehr gut\t87,5\r\n75\r\n3\tbefriedigend\t62.5\r\n\204ausreichend\223\t50\r\nmangelhaft\t25\r\nungen\374gend\t0\r\n\r\n \t\r\n' >"$work/percent-mixed"
{ printf '\357\273\277'; printf '%s\n' 87.5 75 62,5 50 25; printf 0; } >"$work/percent-bom"
own37=$'\n  Prozentschlüssel\n\n  1       32,5 -   37,0\n  2       28,0 -   32,0\n  3       23,5 -   27,5\n  4       18,5 -   23,0\n  5        9,5 -   18,0\n  6        0,0 -    9,0\n'
for file in percent-mixed percent-bom; do
    check "$file" 0 "$own37" "" -- LANG=de_DE.UTF-8 -- --kind 3 --percent-key "$work/$file" --points 37
done

# Bad percentages: the message alone, as for a bad maximum; no key, no class block.
bad_percents=(
    'blank-line-inside|90\n\n70\n50\n30\n0\n|Prozentwert für Note 2   ist keine gültige Zahl'
    'label-without-percent|1\t90\n2\t80\n3\t70\n4\t50\n5\t30\n6\t\n|Prozentwert für Note 6   ist keine gültige Zahl'
    'too-few|90\n80\n70\n50\n30\n\n\n|Prozentwert für Note 6   ist keine gültige Zahl'
    'too-many|90\n80\n70\n60\n50\n30\n0\n|Die Prozenttabelle hat 7 Zeilen, die Notenskala 6 Noten'
    'rising|90\n95\n70\n50\n30\n0\n|Die Prozentwerte müssen von Note zu Note fallen (Note 2  )'
    'worst-above-zero|90\n80\n70\n50\n30\n5\n|Die schlechteste Note beginnt bei 0 % (Note 6  )'
)
for case in "${bad_percents[@]}"; do
    IFS='|' read -r name lines message <<<"$case"
    printf "$lines" >"$work/$name"
    check "percent-$name" 0 "" "Meldung: $message"$'\n' -- -- --kind 3 --percent-key "$work/$name" --scores "$work/scores"
done

# Graded by the Oberstufe's points, whatever scheme was asked for: 11,5 is
# 0 points and below ausreichend.
printf 'Anna\t57\nBen\t30\nCarl\t11,5\nDora\t56,5\n' >"$work/points-scores"
check percent-oberstufe-scores 0 $'\n  Prozentschlüssel Oberstufe\n\n  15      57,0 -   60,0\n  14      54,0 -   56,5\n  13      51,0 -   53,5\n  12      48,0 -   50,5\n  11      45,0 -   47,5\n  10      42,0 -   44,5\n   9      39,0 -   41,5\n   8      36,0 -   38,5\n   7      33,0 -   35,5\n   6      30,0 -   32,5\n   5      27,0 -   29,5\n   4      24,0 -   26,5\n   3      20,0 -   23,5\n   2      16,5 -   19,5\n   1      12,0 -   16,0\n   0       0,0 -   11,5\nAnna\t57\t15\nBen\t30\t6\nCarl\t11,5\t0\nDora\t56,5\t14\n\nNotenspiegel\n15\t1\n14\t1\n13\t0\n12\t0\n11\t0\n10\t0\n9\t0\n8\t0\n7\t0\n6\t1\n5\t0\n4\t0\n3\t0\n2\t0\n1\t0\n0\t1\nBewertet\t4\nDurchschnitt Punkte\t38,75\nNotendurchschnitt\t8,75\nSchlechter als ausreichend\t1 von 4 (25,0 %)\n'"$after_notice" "" \
    -- LANG=de_DE.UTF-8 -- --kind 3 --percent-key oberstufe --scheme 0 --scores "$work/points-scores" --grades

# The key for every maximum, both roundings, the printed keys and an own key
# with hundredths, worked out independently with exact fractions.
python3 "$(dirname "${BASH_SOURCE[0]}")/percent_key_check.py" "$calc" || failures=$((failures + 1))

check usage-equals-form 2 "" usage -- -- --points=60
check usage-positional 2 "" usage -- -- 60
check usage-unknown 2 "" usage -- -- --hilfe
check usage-missing-value 2 "" usage -- -- --points
check usage-kind-range 2 "" usage -- -- --kind 4
check usage-percent-key-missing 2 "" usage -- -- --kind 3 --points 50
check usage-percent-key-other-kind 2 "" usage -- -- --percent-key ihk
check usage-percent-key-kind-changed 2 "" usage -- -- --kind 3 --percent-key ihk --kind 1
check usage-round-nearest-other-kind 2 "" usage -- -- --kind 0 --round-nearest
check usage-percent-file-missing 2 "" usage -- -- --kind 3 --percent-key ihk --percent-key "$work/none"
check usage-percent-file-directory 2 "" usage -- -- --kind 3 --percent-key "$work"
check usage-percent-key-missing-value 2 "" usage -- -- --kind 3 --percent-key
check usage-long-grade 2 "" usage -- -- --grade-at-half "4+  "
check usage-long-grade-utf8 2 "" usage -- -- --grade-at-half "äöüß"
check usage-table-and-prefill 2 "" usage -- -- --table "$work/table" --prefill 60
check usage-table-directory 2 "" usage -- -- --table "$work"
check usage-table-missing 2 "" usage -- -- --table "$work/none"
check usage-scores-missing 2 "" usage -- -- --scores "$work/none"
check usage-scores-directory 2 "" usage -- -- --scores "$work"
check usage-grades-alone 2 "" usage -- -- --grades
check usage-notice-unknown 2 "" usage -- -- --notice quarter --scores "$work/seven"
check usage-notice-percent-sign 2 "" usage -- -- --notice 30%
check usage-notice-german 2 "" usage -- -- --notice Drittel
check usage-notice-missing-value 2 "" usage -- -- --notice

# A test written with --write-test prints with --test exactly what the
# same key and scores print when calculated: the key as saved, the grades,
# the class block and, with tasks, the tasks' block.
test_cases=(
    'plain|Name;Punkte\r\nAnna;55\r\nBen;12,5\r\nCem;\r\n|--plus-minus'
    'tasks|Name;A1 (40);A2 (20)\nAnna;30;15\nBen;10,5;x\n|--kind 1 --bonus 5'
)
for case in "${test_cases[@]}"; do
    IFS='|' read -r name file options <<<"$case"
    printf '%b' "$file" >"$work/test-$name.csv"
    # shellcheck disable=SC2086
    env -i LANG=de_DE.UTF-8 "$calc" $options --scores "$work/test-$name.csv" --grades >"$work/test-$name.expected"
    # shellcheck disable=SC2086
    check "write-test-$name" 0 "$(cat "$work/test-$name.expected")"$'\n' "" \
        -- LANG=de_DE.UTF-8 -- $options --scores "$work/test-$name.csv" --grades --write-test "$work/$name.arbeit" --title "Probe $name"
    check "print-test-$name" 0 "$(cat "$work/test-$name.expected")"$'\n' "" \
        -- LANG=de_DE.UTF-8 -- --test "$work/$name.arbeit" --grades
    grep -qx "Titel=Probe $name" "$work/$name.arbeit" || { echo "write-test-$name: no title in the file"; failures=$((failures + 1)); }
done
printf 'Name;Punkte\nAnna;12\n' >"$work/foreign.arbeit"
check test-foreign 1 "" "Fehler: $work/foreign.arbeit: Zeile 1: keine Arbeit von Zensurex"$'\n' -- -- --test "$work/foreign.arbeit"
check test-missing 1 "" "Fehler: $work/none.arbeit kann nicht gelesen werden"$'\n' -- -- --test "$work/none.arbeit"
check usage-test-with-scores 2 "" usage -- -- --test "$work/plain.arbeit" --scores "$work/test-plain.csv"
check usage-title-alone 2 "" usage -- -- --title Probe

# A term overview follows the tests beside it (the first written above,
# graded 2, 3 and fehlt); a test that has gone leaves its stored marks and
# a line on stderr. Rows: the 1 : 1 rule with two tests, a third's worth,
# the band, a missing category, an unreadable mark, a decision that differs.
printf 'Name;Punkte\nMüller, Jan;50\nEva;35\nOle;\n' >"$work/term-ka1.csv"
env -i "$calc" --scores "$work/term-ka1.csv" --write-test "$work/ka1.arbeit" >/dev/null
printf 'Zensurex-Übersicht 1\nTitel=7b\nSkala=Noten mit Tendenzen\nTendenz=1/3\nBand=41-59\n\n[Kategorien]\nSchriftlich\t1\t2\t2\nSonstige Leistungen\t1\t\t1\n\n[Leistungen]\n1. KA\t1\t1\tka1.arbeit\n2. KA\t1\t1\tka2.arbeit\nMündlich\t2\t1\t\n\n[Schüler]\nMu\xcc\x88ller, Jan\t2\nEva\t\nOle\t4\n\n[Noten]\n1\t\t2-\t3+\n2\t\t4\t\n3\t\t3\tgut\n\n[Ende]\n' >"$work/7b.uebersicht"
term_header=$'Name\t1. KA\t2. KA\tMündlich\tSchriftlich\tSonstige Leistungen\tSchnitt\tVorschlag\t?\tNote\t!\tHinweis\n'
check term 0 "$term_header"$'Mu\xcc\x88ller, Jan\t2\t2-\t3+\t2,17\t2,67\t2,42\t2\t?\t2\t\t\nEva\t3\t4\t\t3,50\t\t3,50\t4\t?\t\t\tohne Sonstige Leistungen\nOle\tfehlt\t3\tgut\t3,00\t\t3,00\t3\t\t4\t!\tohne Sonstige Leistungen; nicht lesbar: Mündlich\n' \
    $'Hinweis: Arbeit „ka2.arbeit“ nicht gefunden; gespeicherte Noten\n' -- LANG=de_DE.UTF-8 -- --term "$work/7b.uebersicht"
printf 'Zensurex-Übersicht 1\n[Schüler]\nAnna\n[Ende]\n' >"$work/broken.uebersicht"
check term-damaged 1 "" "Fehler: $work/broken.uebersicht: Zeile 3: 2 oder mehr Felder erwartet, 1 gefunden"$'\n' -- -- --term "$work/broken.uebersicht"
check term-foreign 1 "" "Fehler: $work/ka1.arbeit: Zeile 1: keine Übersicht von Zensurex"$'\n' -- -- --term "$work/ka1.arbeit"
check usage-term-with-scores 2 "" usage -- -- --term "$work/7b.uebersicht" --scores "$work/term-ka1.csv"

# Asked for, the usage goes to stdout whole, as an error shows it after its
# first line; nothing after the request is read.
usage_text=$(env -i "$calc" --hilfe 2>&1 >/dev/null | tail -n +2; echo .)
usage_text=${usage_text%.}
case $usage_text in
usage:\ zensurex-calc*) ;;
*) echo "no usage text to compare with"; failures=$((failures + 1)) ;;
esac
check help 0 "$usage_text" "" -- -- --help
check help-short 0 "$usage_text" "" -- -- -h
check help-after-options 0 "$usage_text" "" -- LANG=de_DE.UTF-8 -- --kind 1 --points 30 --help
check help-ends-the-options 0 "$usage_text" "" -- -- -h --kind 9 --grades

[ $failures -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
