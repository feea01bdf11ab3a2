#!/bin/sh
# Synthesises the game's two sounds with SoX and writes them as MP3 into
# assets/sounds:  click.mp3 (a soft, dry tap)  and  cheers.mp3 (a crowd that
# cheers and applauds, swelling and fading over about four seconds).
# Needs sox with MP3 writing (Debian: sox, libsox-fmt-mp3).  Every noise
# source and every random choice is seeded, so each run gives the same files.
set -eu

SRC=$(cd "$(dirname "$0")" && pwd)
OUT=$(dirname "$SRC")/sounds
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
mkdir -p "$OUT"
SOX="sox -R -V1"
RATE=44100

# ---------------------------------------------------------------- click ----
# A short woody tap: two damped tones and a breath of filtered noise,
# 35 ms long, peak at -12 dBFS.
$SOX -n -r $RATE -c 1 "$T/tone.wav"  synth 0.035 sine 1250 fade l 0 0.035 0.034
$SOX -n -r $RATE -c 1 "$T/tone2.wav" synth 0.020 sine 2650 fade l 0 0.020 0.019 vol 0.5
$SOX -n -r $RATE -c 1 "$T/tick.wav"  synth 0.006 pinknoise fade l 0 0.006 0.0055 lowpass 5000 vol 0.7
$SOX -m "$T/tone.wav" "$T/tone2.wav" "$T/tick.wav" "$T/click.wav" fade 0.0008 0.035 0.02 gain -n -12
$SOX "$T/click.wav" -C 192 "$OUT/click.mp3"

# --------------------------------------------------------------- cheers ----
LEN=4.2

# pseudo-random numbers from a fixed seed: rnd SEED COUNT MIN MAX
rnd() { awk -v s="$1" -v n="$2" -v lo="$3" -v hi="$4" 'BEGIN { srand(s); for (i = 0; i < n; i++) printf "%.4f\n", lo + (hi - lo) * rand() }'; }

# Applause: each clapper claps at its own pace; a clap is a short burst of
# band-limited noise.  Five clap colours, a dozen gap lengths.
i=0
for band in "600 6000 1100" "800 8000 1500" "700 9000 2000" "900 7000 2600" "500 5000 900"; do
    set -- $band
    $SOX -n -r $RATE -c 1 "$T/clap$i.wav" synth 0.025 whitenoise fade l 0.0004 0.025 0.023 \
        sinc -n 64 "$1-$2" equalizer "$3" 1.2q 8
    i=$((i + 1))
done
g=0
for gap in $(rnd 7 12 0.09 0.26); do
    $SOX -n -r $RATE -c 1 "$T/gap$g.wav" trim 0 "$gap"
    g=$((g + 1))
done
clapper() {  # clapper N SEED -> clapperN.wav, a run of claps with jittered gaps
    files=""
    n=0
    lead=$(rnd "$2" 1 0.0 0.35)
    $SOX -n -r $RATE -c 1 "$T/lead$1.wav" trim 0 "$lead"
    files="$T/lead$1.wav"
    for r in $(rnd "$2" 26 0 1); do
        c=$(awk -v r="$r" 'BEGIN { printf "%d", r * 5 }')
        q=$(awk -v r="$r" -v n="$n" 'BEGIN { printf "%d", (r * 997 + n * 7) % 12 }')
        files="$files $T/clap$c.wav $T/gap$q.wav"
        n=$((n + 1))
    done
    $SOX $files "$T/clapper$1.wav" trim 0 $LEN
}
k=0
for seed in 11 23 37 41 53 67 71 83 97 101 113 127 131 149 151 163 173 181 191 199 211 223 227 239; do
    clapper $k $seed
    k=$((k + 1))
done
left="" right=""
k=0
for vol in $(rnd 5 24 0.35 1.0); do
    $SOX -v "$vol" "$T/clapper$k.wav" "$T/c$k.wav"
    if [ $((k % 2)) = 0 ]; then left="$left $T/c$k.wav"; else right="$right $T/c$k.wav"; fi
    k=$((k + 1))
done
$SOX -m $left "$T/clapL.wav"
$SOX -m $right "$T/clapR.wav"

# Voices: a crowd shouting "yeah!" and "woo!" - sawtooth voices that rise in
# pitch and sink back, through two vowel-like resonances.  Each voice:
# low and high pitch (Hz), delay and length (s), the two resonances (Hz).
voices=""
v=0
for voice in "210 320 0.00 1.8 700 1150" "240 360 0.08 2.2 650 1100" "180 290 0.15 2.0 750 1250" \
            "300 470 0.05 1.6 800 1300" "270 420 0.20 2.4 400 950"  "330 520 0.10 1.5 700 1200" \
            "150 230 0.12 2.3 650 1050" "360 560 0.25 1.4 450 1000" "200 300 0.30 2.1 720 1180" \
            "260 400 0.02 1.9 680 1120" "230 350 0.18 2.5 380 900"  "310 480 0.22 1.7 760 1260" \
            "190 280 0.35 1.6 700 1150" "280 440 0.40 1.5 420 980"  "220 340 0.28 2.0 660 1100" \
            "340 500 0.45 1.3 780 1280"; do
    set -- $voice
    up=$(awk -v d="$4" 'BEGIN { printf "%.3f", d * 0.3 }')
    down=$(awk -v d="$4" 'BEGIN { printf "%.3f", d * 0.7 }')
    $SOX -n -r $RATE -c 1 "$T/up.wav" synth "$up" sawtooth "$1-$2"
    $SOX -n -r $RATE -c 1 "$T/down.wav" synth "$down" sawtooth "$2-$(( $1 + ($2 - $1) / 3 ))"
    $SOX "$T/up.wav" "$T/down.wav" "$T/raw.wav" tremolo 6 30 
    $SOX "$T/raw.wav" "$T/f1.wav" bandpass "$5" 160 vol 1.4
    $SOX "$T/raw.wav" "$T/f2.wav" bandpass "$6" 220
    $SOX -m "$T/f1.wav" "$T/f2.wav" "$T/v.wav" fade q 0.12 "$4" 0.9 pad "$3" vol 0.5
    $SOX "$T/v.wav" "$T/voice$v.wav" pad 0 $LEN trim 0 $LEN
    voices="$voices $T/voice$v.wav"
    v=$((v + 1))
done
$SOX -m $voices "$T/voices.wav"

# The roar of the crowd underneath: pink noise shaped round the voice band.
$SOX -n -r $RATE -c 1 "$T/roar.wav" synth $LEN pinknoise sinc -n 128 200-5000 equalizer 800 1q 6 tremolo 3.1 25 vol 0.22

# A couple of whistles from the back.
$SOX -n -r $RATE -c 1 "$T/w1.wav" synth 0.35 sine 1900-2700 fade q 0.03 0.35 0.12 pad 0.55 vol 0.08
$SOX -n -r $RATE -c 1 "$T/w2.wav" synth 0.5 sine 2300-2900 tremolo 9 20 fade q 0.05 0.5 0.2 pad 1.3 vol 0.06
$SOX -m "$T/w1.wav" "$T/w2.wav" "$T/wh.wav" pad 0 3
$SOX "$T/wh.wav" "$T/whistle.wav" trim 0 $LEN

# Left and right: the two halves of the applause, the voices slightly offset.
$SOX "$T/voices.wav" "$T/voicesR.wav" pad 0.012 trim 0 $LEN
$SOX -m -v 1.0 "$T/clapL.wav" -v 1.2 "$T/voices.wav"  -v 1 "$T/roar.wav" -v 1 "$T/whistle.wav" "$T/L.wav"
$SOX -m -v 1.0 "$T/clapR.wav" -v 1.2 "$T/voicesR.wav" -v 1 "$T/roar.wav" "$T/R.wav"
$SOX -M "$T/L.wav" "$T/R.wav" "$T/st.wav"
# swell in, hold, fade away; then peak at -1 dBFS
$SOX "$T/st.wav" "$T/cheers.wav" highpass 120 fade q 0.35 $LEN 2.8 gain -n -1
$SOX "$T/cheers.wav" -C 128 "$OUT/cheers.mp3"
echo "wrote $OUT/click.mp3 and $OUT/cheers.mp3"
