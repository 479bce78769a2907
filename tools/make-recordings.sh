#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the ten cue recordings in services/suoni (or in the folder given) from
# nothing but sox and espeak-ng's Italian voice (Debian: sox, espeak-ng).
# The WAV files are committed, so building never needs these tools; run this
# again only to change a cue, and listen to the result before committing it.
#
# Every cue ends as 16-bit PCM, mono, 22,050 Hz, at most 4 s, and at the same
# loudness: a teacher keeps the sound on only if no cue is louder than the rest.
set -euo pipefail

OUT=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/services/suoni}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

# -R: the same noise on every run; -D: no dither. Together they make the files
# come out identical each time, so that a rerun changes nothing in git.
SOX=(sox -R -D -V1)
RATE=44100          # pluck needs at least 44.1 kHz; the cues are resampled at the end
FINAL_RATE=22050
TARGET_RMS_DB=-19   # loudness of every finished cue
VOICE=it+f3         # a bright Italian voice

# Notes are written as semitones from A4 (440 Hz): C5 3, E5 7, G5 10, C6 15.

# pluck FILE SECONDS SEMITONE... : a plucked note, or a chord of several.
pluck() {
    local file=$1 seconds=$2
    shift 2
    local voices=()
    for semitone in "$@"; do voices+=(pluck "%$semitone"); done
    "${SOX[@]}" -r $RATE -c $# -n -c 1 "$WORK/$file.wav" synth "$seconds" "${voices[@]}" \
        remix - fade q 0.004 "$seconds" 0.06 norm -3
}

# bell FILE SECONDS SEMITONE : a glassy note that dies away.
bell() {
    "${SOX[@]}" -r $RATE -c 2 -n -c 1 "$WORK/$1.wav" synth "$2" sine "%$3" sine "%$(($3 + 24))" \
        remix 1v0.8,2v0.2 fade q 0.003 "$2" "$2" norm -3
}

# soft FILE SECONDS SEMITONE : a round, gentle note with a slow start.
soft() {
    "${SOX[@]}" -r $RATE -c 2 -n -c 1 "$WORK/$1.wav" synth "$2" sine "%$3" triangle "%$3" \
        remix 1v0.7,2v0.3 tremolo 6 20 fade h 0.04 "$2" 0.18 norm -3
}

# drum FILE SECONDS HZ : a hand-drum stroke, a low thump with a slap of noise.
drum() {
    "${SOX[@]}" -r $RATE -c 1 -n "$WORK/$1-body.wav" synth "$2" sine "$3" fade l 0 "$2" "$2"
    "${SOX[@]}" -r $RATE -c 1 -n "$WORK/$1-slap.wav" synth 0.03 pinknoise fade l 0 0.03 0.03 \
        pad 0 "$(awk "BEGIN{print $2 - 0.03}")"
    "${SOX[@]}" -m -v 1 "$WORK/$1-body.wav" -v 0.4 "$WORK/$1-slap.wav" "$WORK/$1.wav" norm -3
}

# sequence FILE PART... : the parts one after the other.
sequence() {
    local file=$1
    shift
    local parts=()
    for part in "$@"; do parts+=("$WORK/$part.wav"); done
    "${SOX[@]}" "${parts[@]}" "$WORK/$file.wav"
}

# rest FILE SECONDS : silence.
rest() {
    "${SOX[@]}" -r $RATE -c 1 -n "$WORK/$1.wav" trim 0 "$2"
}

# tune FILE SECONDS-PER-STEP NOTE... : a melody of plucked notes; a note is
# SEMITONE or SEMITONE:STEPS, and r or r:STEPS is a rest.
tune() {
    local file=$1 step=$2
    shift 2
    local parts=() i=0
    for token in "$@"; do
        local pitch=${token%%:*} steps=1
        [[ $token == *:* ]] && steps=${token##*:}
        local seconds
        seconds=$(awk "BEGIN{print $step * $steps}")
        if [[ $pitch == r ]]; then
            rest "$file-$i" "$seconds"
        else
            pluck "$file-$i" "$seconds" "$pitch"
        fi
        parts+=("$file-$i")
        i=$((i + 1))
    done
    sequence "$file" "${parts[@]}"
}

# beat FILE SECONDS-PER-STEP PATTERN : a drum pattern; l low stroke, h high
# stroke, . nothing, one character a step.
beat() {
    local file=$1 step=$2 pattern=$3
    drum "$file-l" "$step" 110
    drum "$file-h" "$step" 190
    rest "$file-." "$step"
    local parts=()
    for ((i = 0; i < ${#pattern}; i++)); do parts+=("$file-${pattern:i:1}"); done
    sequence "$file" "${parts[@]}"
}

# word FILE PITCH TEXT : the voice saying TEXT, cleaned of its low rumble.
word() {
    espeak-ng -v "$VOICE" -p "$2" -s 150 -a 180 -w "$WORK/$1-raw.wav" "$3"
    "${SOX[@]}" "$WORK/$1-raw.wav" -r $RATE "$WORK/$1.wav" highpass 120 silence 1 0.01 0.5% reverse \
        silence 1 0.01 0.5% reverse norm -1
}

# over FILE BED BED-VOLUME LEAD DELAY : LEAD (a voice) starting DELAY seconds
# into BED (a chime), the bed held under the voice.
over() {
    "${SOX[@]}" "$WORK/$4.wav" "$WORK/$4-late.wav" pad "$5"
    "${SOX[@]}" -m -v "$3" "$WORK/$2.wav" -v 1 "$WORK/$4-late.wav" "$WORK/$1.wav"
}

# finish CUE FILE : compresses the peaks a little, brings the cue to the common
# loudness, and writes it in the committed format.
finish() {
    local cue=$1 file="$WORK/$2.wav"
    "${SOX[@]}" "$file" "$WORK/$cue-trimmed.wav" reverse silence 1 0.005 0.05% reverse
    "${SOX[@]}" "$WORK/$cue-trimmed.wav" "$WORK/$cue-even.wav" compand 0.005,0.12 -70,-70,-30,-24,0,-8 0 -60 0.005 \
        fade q 0.005 0 0.03 norm -1
    local rms gain
    rms=$(sox "$WORK/$cue-even.wav" -n stats 2>&1 | awk '/^RMS lev dB/ {print $4}')
    gain=$(awk "BEGIN{print $TARGET_RMS_DB - ($rms)}")
    "${SOX[@]}" "$WORK/$cue-even.wav" -r $FINAL_RATE -b 16 -c 1 -e signed-integer "$OUT/$cue.wav" gain "$gain"
}

# Right answers: five words of praise, each over a chime of its own.
tune chime1 0.07 15 19 22:6
word esatto-word 65 "Esatto!"
over esatto chime1 0.45 esatto-word 0.12
finish esatto esatto

tune chime2 0.045 10 12 15 17 19 22 24:6
word bravo-word 72 "Bravo!"
over bravo chime2 0.45 bravo-word 0.2
finish esatto2 bravo

bell bell3a 0.35 10
bell bell3b 0.8 15
sequence chime3 bell3a bell3b
word giusto-word 60 "Giusto!"
over giusto chime3 0.5 giusto-word 0.2
finish esatto3 giusto

tune chime4 0.06 15 19 15 19 22 27:6
word benissimo-word 68 "Benissimo!"
over benissimo chime4 0.45 benissimo-word 0.18
finish esatto4 benissimo

pluck ta5 0.12 10 15
pluck da5 0.9 15 19 22
sequence chime5 ta5 da5
word ottimo-word 75 "Ottimo!"
over ottimo chime5 0.45 ottimo-word 0.2
finish esatto5 ottimo

# A wrong answer: two soft notes going down, no voice; the screen says the rest.
soft wrong1 0.3 -2
soft wrong2 0.5 -5
sequence sbagliato wrong1 wrong2
finish sbagliato1 sbagliato

# Each press of VIA: a whoosh, noise through a band that rises and falls.
whoosh_parts=()
bands=(300 450 700 1000 1400 1900 2400 1900 1300)
for i in "${!bands[@]}"; do
    low=${bands[i]}
    "${SOX[@]}" -r $RATE -c 1 -n "$WORK/whoosh-$i.wav" synth 0.16 pinknoise \
        sinc "$low-$((low * 2))" fade h 0.08 0.16 0.08 pad "$(awk "BEGIN{print $i * 0.065}")"
    whoosh_parts+=("$WORK/whoosh-$i.wav")
done
"${SOX[@]}" -m "${whoosh_parts[@]}" "$WORK/whoosh.wav" norm -3
finish rumorevia whoosh

# The invitation to press VIA: a rising jingle, then the voice.
tune jingle 0.1 3 7 10 15 r 10 15:4
word premi-word 70 "Premi via!"
over premivia jingle 0.5 premi-word 0.95
finish premivia premivia

# The program opens: a little conga tune over hand drums.
step=0.15
tune opening-tune $step -2 3 7 10:2 7 10 15:2 12 10 7 3 5 7 3:4
beat opening-drums $step "l.hhl.hhl.hhl.hhl.hhl.h"
over conga opening-drums 0.35 opening-tune 0
finish conga conga

# The program ends: the tune going down home, with a last chord.
tune closing-tune $step 15 12 10 7 8 5 2:2 r
pluck closing-chord 1.0 -9 3 7 10
sequence closing closing-tune closing-chord
beat closing-drums $step "l.h.l.h.l.l....."
over congafine closing-drums 0.3 closing 0
finish congafine congafine
