#!/bin/sh
# Plays the recorded games of recorded/games.table and compares zelvo-text's output with the
# recorded output byte for byte; with --record as the third argument it writes the outputs anew.
set -u
program="$(realpath "$1")"
folder="$2/recorded"
record="${3:-}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
games=0

# Every tile in turn, 30 times over, with the state after every sixth round.
: >"$scratch/sweep.script"
for round in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30; do
    for column in 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17; do
        for row in 10 9 8 7 6 5 4 3 2 1 0; do
            printf 'hover %s %s\ntick\nclick %s %s\n' "$column" "$row" "$column" "$row"
        done
    done >>"$scratch/sweep.script"
    [ $((round % 6)) -eq 0 ] && echo state >>"$scratch/sweep.script"
done

# The score page's game id and code are made from the clock; everything else is the same on every run.
while IFS= read -r line; do
    case "$line" in '#'* | '') continue ;; esac
    name="${line%%:*}"
    set -- ${line#*:}
    parts="$1"; shift
    : >"$scratch/game.script"
    for part in $(echo "$parts" | tr '+' ' '); do
        if [ "$part" = sweep ]; then
            cat "$scratch/sweep.script" >>"$scratch/game.script"
        else
            cat "$folder/$part.script" >>"$scratch/game.script"
        fi
    done
    rm -f "$scratch/settings.conf"
    (cd "$folder" && "$program" "$@" --settings "$scratch/settings.conf" --script "$scratch/game.script") \
        2>&1 | sed 's/&GameID=[^&]*&GameCode=[^&]*&/\&GameID=ID\&GameCode=CODE\&/' >"$scratch/out"
    games=$((games + 1))
    if [ "$record" = "--record" ]; then
        cp "$scratch/out" "$folder/$name.out"
    elif ! cmp -s "$scratch/out" "$folder/$name.out"; then
        echo "FAIL: $name prints other lines than recorded:"
        diff "$folder/$name.out" "$scratch/out" | head -20
        failures=$((failures + 1))
    fi
done <"$folder/games.table"

if [ "$failures" -ne 0 ]; then
    echo "$failures of $games recorded games differ"
    exit 1
fi
echo "$games recorded games print what they printed when recorded"
