#!/bin/sh
# Runs zelvo-text as a program: exit statuses, errors on standard error, whole scripted games.
set -u
program="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# Every run names its settings file; the program's other folders stay in the scratch folder too,
# whoever runs the test and however.
mkdir "$scratch/home"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_DATA_HOME="$scratch/home/.local/share" XDG_CACHE_HOME="$scratch/home/.cache"
failures=0

expect_status() {  # expected-status description command...
    expected="$1"; shift
    description="$1"; shift
    "$@" >"$scratch/out" 2>"$scratch/err" </dev/null
    status=$?
    if [ "$status" -ne "$expected" ]; then
        echo "FAIL: $description: status $status, expected $expected"
        sed 's/^/  stderr: /' "$scratch/err"
        failures=$((failures + 1))
    fi
}

expect_in() {  # file text description
    if ! grep -qF -- "$2" "$1"; then
        echo "FAIL: $3: '$2' not in $1"
        sed 's/^/  /' "$1" | head -20
        failures=$((failures + 1))
    fi
}

settings="$scratch/settings.conf"

# A malformed board names its line and stops before anything runs.
printf 'level 5\n# comment\norder 0 1 2\n' >"$scratch/bad-order"
expect_status 2 "bad order line" "$program" --board "$scratch/bad-order" --settings "$settings" --script -
expect_in "$scratch/err" "line 3" "bad order names its line"
[ -s "$scratch/out" ] && { echo "FAIL: output before the board was checked"; failures=$((failures + 1)); }
printf '..................\n..........X.......\n' >"$scratch/bad-tile"
expect_status 2 "bad tile" "$program" --board "$scratch/bad-tile" --settings "$settings" --script -
expect_in "$scratch/err" "line 2" "bad tile names its line"
expect_status 2 "missing board file" "$program" --board "$scratch/none" --settings "$settings" --script -
expect_status 2 "bad level option" "$program" --level 11 --settings "$settings" --script -
expect_status 2 "bad seed option" "$program" --seed -4 --settings "$settings" --script -
expect_status 2 "unknown option" "$program" --colour --settings "$settings" --script -

# Bad commands are reported, skipped, and end the run with status 1.
printf 'hover 99 1\nstate\nfly\n' >"$scratch/bad-commands"
expect_status 1 "bad commands" "$program" --seed 3 --settings "$settings" --script "$scratch/bad-commands"
expect_in "$scratch/err" "error: line 1:" "bad coordinates reported"
expect_in "$scratch/err" "error: line 3:" "unknown command reported"
expect_in "$scratch/out" "counters left=234" "the script went on after the error"

# A whole game at every level, driven by a script that tries every tile until the game ends.
all_tiles="$scratch/all-tiles"
: >"$all_tiles"
for round in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30; do
    for column in 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17; do
        for row in 10 9 8 7 6 5 4 3 2 1 0; do
            printf 'hover %s %s\ntick\nclick %s %s\n' "$column" "$row" "$column" "$row" >>"$all_tiles"
        done
    done
done
echo state >>"$all_tiles"
for level in 3 4 5 6 7 8 9 10; do
    expect_status 0 "whole game at level $level" "$program" --seed "$level" --level "$level" \
        --settings "$settings" --script "$all_tiles"
    expect_in "$scratch/out" "flags over=1" "the game at level $level ended"
    expect_in "$scratch/out" "setting: Best$level=" "the best of level $level was stored"
    expect_in "$settings" "Best$level=" "the settings file holds Best$level"
done

# A deal number gives its board whatever the seed; bad numbers and a board beside it are refused.
echo state | "$program" --seed 2 --deal 1234567 --level 5 --settings "$scratch/d1.conf" --script - \
    >"$scratch/first" 2>&1
echo state | "$program" --deal 1234567 --level 5 --settings "$scratch/d2.conf" --script - \
    >"$scratch/second" 2>&1
expect_in "$scratch/first" "deal: 1234567" "the numbered deal is printed"
cmp -s "$scratch/first" "$scratch/second" || { echo "FAIL: a deal number does not give its board"; failures=$((failures + 1)); }
for bad in 0 -3 2147483648 12x; do
    expect_status 2 "bad deal option $bad" "$program" --deal "$bad" --settings "$settings" --script -
done
expect_status 2 "deal and board" "$program" --deal 5 --board "$scratch/none" --settings "$settings" --script -

# The same seed plays the same game.
"$program" --seed 11 --settings "$scratch/a.conf" --script "$all_tiles" >"$scratch/first" 2>&1
"$program" --seed 11 --settings "$scratch/b.conf" --script "$all_tiles" >"$scratch/second" 2>&1
cmp -s "$scratch/first" "$scratch/second" || { echo "FAIL: a seed does not replay"; failures=$((failures + 1)); }

# The stored level is used when no --level is given, and a stored PlaySound of 0 silences.
printf '[Zelvo]\nShapes=8\nPlaySound=0\n' >"$scratch/stored.conf"
echo state | "$program" --seed 1 --settings "$scratch/stored.conf" --script - >"$scratch/out" 2>&1
expect_in "$scratch/out" "counters left=342" "the stored level was dealt"
if grep -q '^sound:' "$scratch/out"; then echo "FAIL: sounds while PlaySound=0"; failures=$((failures + 1)); fi

# A settings file that cannot be read is never written over: the change fails with a message.
# Root reads a file of mode 0200, so root runs this part as the unprivileged user nobody.
mkdir "$scratch/locked"
locked="$scratch/locked/Zelvo.conf"
printf '[Zelvo]\nBest5=4321\nShapes=4\n' >"$locked"
cp "$locked" "$scratch/locked-before"
chmod 0200 "$locked"
as_player=""
if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$scratch"
    chown -R 65534:65534 "$scratch/locked"
    as_player="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
echo 'level 6' | $as_player "$program" --seed 1 --settings "$locked" --script - >"$scratch/out" 2>"$scratch/err"
chmod 0600 "$locked"
cmp -s "$locked" "$scratch/locked-before" || { echo "FAIL: an unreadable settings file was written over"; failures=$((failures + 1)); }
expect_in "$scratch/err" "cannot store Shapes=6" "a failed write is reported"

# A stray quote in a hand edit keeps the keys after it, through a write.
printf '[Zelvo]\nPicFile="abc\nBest5=4321\n' >"$scratch/quote.conf"
echo 'level 6' | "$program" --seed 1 --settings "$scratch/quote.conf" --script - >/dev/null 2>&1
expect_in "$scratch/quote.conf" "Best5=4321" "the key after a stray quote survives a write"

# Keys are found whatever their case.
printf '[Zelvo]\nshapes=8\nplaysound=0\n' >"$scratch/case.conf"
echo state | "$program" --seed 1 --settings "$scratch/case.conf" --script - >"$scratch/out" 2>&1
expect_in "$scratch/out" "counters left=342" "a lower-case shapes key was read"
if grep -q '^sound:' "$scratch/out"; then echo "FAIL: sounds while playsound=0"; failures=$((failures + 1)); fi

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "zelvo-text program checks passed"
