# shellcheck shell=bash
# The recipe of every effect: some layers, then `finish NAME LOUDNESS [sox effects]`.
# A layer begins with its start in seconds and its gain in dB. `render` defines layer, score, finish and finish_loop.

# ---- Instruments ----

# A layer that falls by about 60 dB over its length. decaying START GAIN LENGTH WAVE SOX_EFFECTS...
decaying() {
    local span
    span=$(calc "$3 * 1.7")
    layer "$1" "$2" synth "$3" "${@:4}" pad 0 "$3" fade l 0 "$span" "$(calc "$span - 0.002")" trim 0 "$3" fade q 0.002
}

# A sine that dies away. tone START GAIN LENGTH HZ (or FROM/TO for a glide; other waves need FROM:TO)
tone() { decaying "$1" "$2" "$3" sine "${@:4}"; }

# A burst of noise around a frequency. puff START GAIN LENGTH HZ Q
puff() { decaying "$1" "$2" "$3" pinknoise gain -6 bandpass "$4" "$5q" "${@:6}"; }

# Noise that swells and fades. whoosh START GAIN LENGTH HZ
whoosh() {
    layer "$1" "$2" synth "$3" pinknoise gain -6 bandpass "$4" 1.4q \
        fade h "$(calc "$3 * 0.4")" "$3" "$(calc "$3 * 0.58")"
}

# Partials of a struck body; each is shorter and softer than the last. struck START GAIN LENGTH HZ RATIO...
struck() {
    local start=$1 gain=$2 length=$3 pitch=$4 ratio
    for ratio in "${@:5}"; do
        tone "$start" "$gain" "$length" "$(calc "$pitch * $ratio")"
        gain=$(calc "$gain - 4")
        length=$(calc "$length * 0.75")
    done
}
bell() { struck "$@" 1 2 3.01; }
metal() { struck "$@" 1 1.59 2.31 3.14 4.47; }
wood() { struck "$@" 1 2.57 4.2; }
glass() { struck "$@" 1 1.47 2.09; }

# A cartoon syllable: a buzz through two formants. voice START GAIN LENGTH FROM:TO VOWEL
declare -A formants=([ah]="780 1250" [oh]="520 880" [oo]="340 760" [eh]="560 1850" [ee]="320 2300" [uh]="620 1150")
voice() {
    local first second
    read -r first second <<<"${formants[$5]}"
    layer "$1" "$2" synth "$3" sawtooth "$4" gain -32 equalizer "$first" 3q 20 equalizer "$second" 4q 18 \
        lowpass 3000 lowpass 3600 fade h 0.02 "$3" "$(calc "$3 * 0.55")" "${@:6}"
}

# A ball or a fist landing. thump START GAIN HZ
thump() {
    tone "$1" "$2" 0.26 "$(calc "$3 * 1.7")/$(calc "$3 * 0.3")"
    puff "$1" "$(calc "$2 - 5")" 0.09 "$(calc "$3 * 6")" 0.9
}

# boom START GAIN LENGTH HZ, where HZ is how bright the blast is
boom() {
    tone "$1" "$2" "$(calc "$3 * 0.6")" 170/25 overdrive 8
    decaying "$1" "$2" "$3" pinknoise gain -9 lowpass "$4" gain -n -9 overdrive 12 lowpass "$(calc "$4 * 2")"
    puff "$1" "$(calc "$2 - 5")" 0.25 "$(calc "$4 * 1.6")" 0.7
}

# The referee's pea whistle. whistle START GAIN LENGTH HZ
whistle() {
    layer "$1" "$2" synth "$3" sine "$4" tremolo 36 70 fade h 0.015 "$3" 0.05
    layer "$1" "$(calc "$2 - 7")" synth "$3" sine "$4" pitch 130 tremolo 36 90 fade h 0.015 "$3" 0.05
    layer "$1" "$(calc "$2 - 15")" synth "$3" pinknoise gain -6 bandpass 2300 3q fade h 0.015 "$3" 0.05
}

# A steady layer of a loop. Its frequencies are whole hertz, so that it repeats exactly. hum GAIN WAVE HZ
hum() { layer 0 "$1" synth "$((3 * loop_seconds))" "$2" "$3" gain -6 "${@:4}"; }

# ---- Screens ----

tone 0 0 0.11 480/1100; wood 0 -12 0.06 1250
finish snd_button -19

score snd_splashscreen
finish snd_splashscreen -18

# Quiet, because a level starts it twice at once.
whistle 0 0 0.1 2150; whistle 0.16 0 0.36 2200
finish snd_level_start -25 reverb 30

score snd_win
finish snd_win -16 fade h 0 2.8 1

score snd_lose
finish snd_lose -17

score snd_achievement
finish snd_achievement -17 fade h 0 2.2 1.2

tone 0 -6 0.1 400/800; bell 0.02 0 0.9 784
finish snd_star_1 -17 reverb 35

tone 0 -6 0.1 500/1000; bell 0.02 -5 0.4 784; bell 0.07 0 1 1047
finish snd_star_2 -17 reverb 35

tone 0 -6 0.1 600/1300; bell 0.02 -5 0.4 1047; bell 0.07 -2 0.9 1319; bell 0.13 0 1.3 1568; bell 0.2 -5 1.3 2093
finish snd_star_3 -16 reverb 45

wood 0 0 0.14 880; tone 0 -8 0.3 1320
finish snd_time_end -20

# ---- Shots ----

whoosh 0 -4 0.2 900; layer 0 0 synth 0.18 triangle 260:470 lowpass 1400 fade h 0.05 0.18 0.09
finish snd_start_aiming -24

thump 0 0 150; tone 0 -9 0.16 410/330; puff 0 -5 0.05 2200 0.8; whoosh 0.02 -17 0.28 1700
finish snd_lighting_bolt_start -16

thump 0 -2 200; struck 0 -3 0.2 470 1 1.63 2.3
finish snd_lighting_bolt_ricochet_1 -19

thump 0 -2 245; struck 0 -3 0.18 590 1 1.58 2.4
finish snd_lighting_bolt_ricochet_2 -19

puff 0 0 0.06 1700 0.7; tone 0 -3 0.09 620/160; puff 0.03 -10 0.45 3600 1.2
finish snd_ball_burst -21

metal 0 -12 0.12 1900; whoosh 0.02 0 0.3 700; whoosh 0.1 -5 0.26 1500
finish snd_grenade_throw -20

metal 0 0 0.16 690; thump 0 -4 170
finish snd_grenade_hit_the_wall -21

boom 0 0 1.3 1300; puff 0.14 -18 0.3 2600 2; puff 0.27 -22 0.3 1900 2
finish snd_grenade_explode -14 reverb 25

metal 0 0 0.35 240; thump 0 0 120
finish snd_bazooka_touch_wall -19

tone 0 -8 0.2 1400/200; boom 0.03 0 1.6 950; boom 0.17 -6 1.1 1700
finish snd_bazooka_explode -14 reverb 35

# ---- Figures ----

thump 0 -2 170; voice 0.04 0 0.22 270:150 oo; puff 0.2 -18 0.22 1800 0.8
finish snd_death_enemy_1 -17

thump 0 -2 190; voice 0.04 0 0.15 330:400 ah; voice 0.14 -1 0.22 390:210 oo
finish snd_death_enemy_2 -17

wood 0 0 0.2 520; voice 0.05 0 0.2 300:190 uh; tone 0.2 -13 0.2 1900/3000; tone 0.32 -15 0.2 2100/3200
finish snd_death_enemy_3 -17

thump 0 -2 210; voice 0.04 -2 0.09 300:420 oh; voice 0.11 0 0.24 440:330 ee
finish snd_death_enemy_4 -17

thump 0 -2 160; voice 0.04 0 0.42 380:170 eh tremolo 17 60
finish snd_death_enemy_5 -17

thump 0 0 105; voice 0.05 0 0.45 150:80 oh; thump 0.42 -4 85
finish snd_death_BIG_1 -16

thump 0 0 115; voice 0.05 0 0.2 125:160 uh; voice 0.2 -1 0.4 155:70 oo
finish snd_death_BIG_2 -16

wood 0 0 0.3 230; voice 0.05 0 0.6 170:75 ah tremolo 11 65
finish snd_death_BIG_3 -16

# The whistle goes down with him.
thump 0 0 180; whistle 0.04 -7 0.12 2300; whistle 0.19 -7 0.6 2300/750
finish snd_death_hostage -18

puff 0 -3 0.35 1500 0.8 tremolo 55 90; tone 0.08 0 0.18 240/900; thump 0.26 -7 130; thump 0.38 -12 160
finish snd_suit_takedown -18

puff 0 0 0.13 1000 0.7; thump 0 -2 120; tone 0.1 -3 0.22 520/140; tone 0.24 -5 0.16 200/620
finish snd_ball_eater -18

struck 0 0 0.45 390 1 2.14 2.9 3.8; puff 0 -3 0.06 2000 1; thump 0 -6 180
finish snd_knight_hit -18

whoosh 0 -9 0.3 1500; tone 0 -5 0.2 330/880; bell 0.08 -4 0.3 698; bell 0.15 -2 0.3 880; bell 0.22 0 0.6 1175
finish snd_revive -20

# ---- Goals ----

# The net, a horn, and the crowd.
puff 0 -3 0.35 2600 0.8; thump 0 -5 130
for pitch in 349 440 523; do
    layer 0.08 -7 synth 0.12 sawtooth "$pitch" lowpass 1900 fade h 0.015 0.12 0.03
    layer 0.23 -7 synth 0.55 sawtooth "$pitch" lowpass 1900 fade h 0.02 0.55 0.25
done
for pitch in 190:250 233:290 262:345 311:370 370:450; do voice 0.12 -14 1.3 "$pitch" eh fade h 0.3; done
whoosh 0.05 -6 1.6 1000
finish snd_goal -16 reverb 50

hum 0 sawtooth 164 lowpass 1100 tremolo 24 45; hum -3 sawtooth 167 lowpass 900; hum -14 triangle 662 tremolo 3 40
finish_loop snd_drone_loop -31

metal 0 0 0.3 820; puff 0 -2 0.3 2400 0.8
layer 0.03 -6 synth 0.7 sawtooth 520:70 lowpass 1600 tremolo 22 70 fade h 0.01 0.7 0.45
finish snd_drone_shot -17

# ---- Props ----

boom 0 0 2 700; wood 0.02 -10 0.2 310; wood 0.25 -20 0.15 440; wood 0.4 -24 0.15 370
finish snd_tnt_explode -13 reverb 35

puff 0 0 0.3 1300 0.7 tremolo 70 80; thump 0 -3 130
wood 0 -2 0.16 300; wood 0.06 -6 0.14 450; wood 0.13 -8 0.13 370; wood 0.22 -12 0.12 560; wood 0.3 -17 0.1 480
finish snd_wood_chest_destroy -17

metal 0 0 0.7 310; puff 0 -6 0.05 2500 1
finish snd_hit_metal_box -19

metal 0 0 1 205; puff 0 0 0.6 1900 0.6; thump 0 -1 110
metal 0.12 -7 0.45 530; metal 0.24 -10 0.4 770; metal 0.37 -15 0.35 640
finish snd_hit_metal_box_destroy -16 reverb 25

puff 0 0 0.3 4300 1; glass 0 -2 0.4 1850; glass 0.05 -6 0.3 2730; glass 0.11 -8 0.3 2280
glass 0.18 -11 0.3 3340; glass 0.27 -15 0.25 2950
finish snd_hit_glass -19 reverb 25

wood 0 0 0.15 235; puff 0 -4 0.08 750 1
finish snd_physical_object_hit -22

puff 0 0 0.07 2600 1.2; tone 0.01 -2 0.22 520/170; whoosh 0.03 -9 0.2 1400
finish snd_rope_cut -20

# ---- Mechanisms ----

for pitch in 160:640 243:965; do layer 0 0 synth 0.42 triangle "$pitch" tremolo 26 55 fade h 0.08 0.42 0.2; done
finish snd_force_field_activate -21 reverb 35

for pitch in 600:110 905:168; do layer 0 0 synth 0.48 triangle "$pitch" tremolo 17 65 fade h 0.01 0.48 0.36; done
finish snd_force_field_deactivate -21 reverb 35

hum 0 triangle 110; hum -4 sine 221; hum -10 sine 330 tremolo 4 60; hum -22 sine 880 tremolo 7 70
finish_loop snd_laser_idle_loop -33

hum 0 sawtooth 93 bandpass 1400 1q lowpass 3500 tremolo 31 70; hum -3 square 141 bandpass 2200 2q lowpass 3500 tremolo 13 90
hum -12 triangle 187
finish_loop snd_laser_collision_loop -30

layer 0 0 synth 0.3 sawtooth 900:110 lowpass 3200 tremolo 60 90 fade h 0.004 0.3 0.2
puff 0 -3 0.25 3000 1 tremolo 45 90
finish snd_zap -20

thump 0 -5 110; layer 0 0 synth 0.5 triangle 150:520 tremolo 19 75 lowpass 1800 fade h 0.006 0.5 0.42
finish snd_trampoline_jump -18

wood 0 -2 0.07 700; bell 0.04 -2 0.25 659; bell 0.12 0 0.45 880
finish snd_activate_button_in_level -19

wood 0 -8 0.05 620; wood 0.04 -7 0.05 740; wood 0.08 -6 0.05 880; metal 0.13 0 0.25 560; thump 0.13 -6 190
finish snd_lever_on -19

wood 0 -6 0.05 800; wood 0.04 -7 0.05 660; wood 0.08 -8 0.05 540; metal 0.13 0 0.22 370; thump 0.13 -4 140
finish snd_lever_off -19

glass 0 -8 0.12 2640; bell 0 -3 0.2 1175; bell 0.045 -3 0.25 1480; bell 0.09 0 0.55 1760
finish snd_coin -20
