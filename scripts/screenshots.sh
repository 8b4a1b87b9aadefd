#!/usr/bin/env bash
# Takes the island's screenshots for the README: the closed island (at rest, playing music, agents at
# work, one waiting), the card on each tab, with a backdrop, the settings, and Vaxo summoned, on a
# private Xvfb with a window manager and a compositor, a private session bus and a real player. Usage:
# scripts/screenshots.sh [OUT_DIR] (default docs/); SCALE=2 for a device pixel ratio of 2. Needs a
# build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -n "${VAXO_SHOTS_BUS:-}" ] || exec env VAXO_SHOTS_BUS=1 dbus-run-session -- bash "$0" "$@"
out=${1:-docs}
scale=${SCALE:-1}
suffix=$([ "$scale" = 1 ] && echo "" || echo "@${scale}x")
program=build/src/app/vaxo-island
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }
mkdir -p "$out"

unset DISPLAY
# A screen of the same size in points at every scale, as a display of twice the pixels would be.
export VAXO_XVFB_SCREEN="$((1920 * scale))x$((1080 * scale))"
source scripts/xvfb.sh
vaxo_start_xvfb wm 2>/dev/null
xcompmgr >/dev/null 2>&1 &
compositor=$!
home=$(mktemp -d)
trap 'kill $compositor ${pid:-} ${player:-} $VAXO_XVFB_PID ${VAXO_WM_PID:-} 2>/dev/null; rm -rf "$home"' EXIT
hsetroot -add '#2d3b5e' -add '#7a5c7e' -gradient 20 >/dev/null # a desktop to hang the island against
support="$home/data/VAXO Island"
sessions="$support/sessions"
mkdir -p "$sessions" "$support/Backgrounds" "$home/music" "$home/.claude"
now=$(date +%s)

# A track of our own with its cover beside it, also offered as a backdrop.
sox -n -r 44100 -c 2 --comment "TITLE=Midnight Compile" --comment "ARTIST=The Linkers" "$home/music/track.flac" \
  synth 240 sine 220 vol 0.05
convert -size 600x600 xc:'#101828' \( -size 600x600 radial-gradient:'#ff7a59-#101828' \) -compose screen \
  -composite -fill '#ffd166' -draw "circle 300,300 300,200" -fill '#101828' -draw "rectangle 0,330 600,600" \
  -fill '#2ec4b6' -draw "rectangle 0,360 600,372" -draw "rectangle 0,392 600,400" -draw "rectangle 0,420 600,425" \
  "$home/music/cover.png"
cp "$home/music/cover.png" "$support/Backgrounds/Sunset.png"

# session ID STATUS LABEL STARTED_AGO [EXTRA_JSON]
session() {
  local extra=${5:-}
  printf '{"id":"%s","agent":"claude","label":"%s","status":"%s","started":%s,"updated":%s%s}' \
    "$1" "$3" "$2" "$((now - $4))" "$now.$RANDOM" "${extra:+,$extra}" >"$sessions/.$1.tmp"
  mv "$sessions/.$1.tmp" "$sessions/$1.json"
}
shot() { # NAME X Y W H (logical pixels)
  sleep 1.2
  import -window root -crop "$(($4 * scale))x$(($5 * scale))+$(($2 * scale))+$(($3 * scale))" "$out/$1$suffix.png"
  echo "$out/$1$suffix.png"
}
at() { xdotool mousemove "$(($1 * scale))" "$(($2 * scale))"; }
click() { at "$1" "$2"; xdotool click 1; }

# SPEECHD_ADDRESS: a socket that nothing serves, so that she shows her line without speaking it.
env QT_SCALE_FACTOR="$scale" SPEECHD_ADDRESS="unix_socket:$home/no-speech" HOME="$home" XDG_DATA_HOME="$home/data" \
  XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" "$program" >/dev/null 2>&1 &
pid=$!
w=1920; mid=$((w / 2)); left=$((mid - 250)); right=$((mid + 250))
at 200 700
shot island-at-rest $((mid - 160)) 0 320 70

mpv --no-video --ao=null --no-terminal "$home/music/track.flac" >/dev/null 2>&1 &
player=$!
sleep 22 # the next poll of what plays
shot island-music $((mid - 200)) 0 400 70

session a working "api-server" 420 '"last_prompt":"Add rate limiting to the login endpoint","last_action":"Bash npm test -- auth"'
session b working "docs-site" 3700 '"tasks":{"done":2,"in_progress":1,"open":1,"items":[{"subject":"Write the install guide","status":"completed"},{"subject":"Add screenshots","status":"in_progress"},{"subject":"Proofread","status":"pending"}]}'
shot island-working $((mid - 220)) 0 440 80

# Other programs copy: an address, a secret, a command, a sentence.
for text in 'https://github.com/vaxo/island/pull/42' 'export API_TOKEN="ghp_0123456789abcdefghijABCDEFGHIJ012345"' \
  'docker compose up -d --build' 'The quick brown fox jumps over the lazy dog'; do
  printf '%s' "$text" | xclip -selection clipboard
  sleep 1.6
done

at "$mid" 12
shot card-agents $((mid - 290)) 0 580 880
click $((left + 132)) 16 # the music tab
shot card-music $((mid - 290)) 0 580 880
click $((left + 217)) 16 # the clipboard tab
shot card-clipboard $((mid - 290)) 0 580 880
click $((right - 26)) 16 # the gear
click $((right - 29)) 171 # the next backdrop: the only one
shot card-settings $((mid - 290)) 0 580 540
click $((left + 24)) 16 # back
click $((left + 54)) 16 # the agents tab
shot card-backdrop $((mid - 290)) 0 580 880
at 200 700
sleep 0.5

session c waiting "web-app" 95 '"waiting_for":"Claude needs your permission to use Bash","ask_tool":"Bash","ask_target":"rm -rf node_modules && npm install --no-audit --prefer-offline","ask_id":"toolu_01"'
shot card-waiting $((mid - 290)) 0 580 880
click 200 700 # elsewhere: the card closes, the session still waits
shot island-waiting $((mid - 220)) 0 440 80

xdotool key super+alt+i # Vaxo on her own
shot summon-panel $((mid - 150)) 12 300 300
