#!/usr/bin/env bash
# Takes the island's screenshots for the README: the closed island (at rest, agents at work, one
# waiting), the card on each tab and the settings, on a private Xvfb with a window manager and a
# compositor. Usage: scripts/screenshots.sh [OUT_DIR] (default docs/); SCALE=2 for a device pixel
# ratio of 2. Needs a build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs}
scale=${SCALE:-1}
suffix=$([ "$scale" = 1 ] && echo "" || echo "@${scale}x")
program=build/src/app/vaxo-island
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }
mkdir -p "$out"

unset DISPLAY
source scripts/xvfb.sh
vaxo_start_xvfb wm 2>/dev/null
xcompmgr >/dev/null 2>&1 &
compositor=$!
home=$(mktemp -d)
trap 'kill $compositor ${pid:-} $VAXO_XVFB_PID ${VAXO_WM_PID:-} 2>/dev/null; rm -rf "$home"' EXIT
hsetroot -add '#2d3b5e' -add '#7a5c7e' -gradient 20 >/dev/null # a desktop to hang the island against
sessions="$home/data/VAXO Island/sessions"
mkdir -p "$sessions" "$home/.claude"
now=$(date +%s)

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
hover() { xdotool mousemove "$(($1 * scale))" "$(($2 * scale))"; }

env QT_SCALE_FACTOR="$scale" HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
  XDG_CACHE_HOME="$home/cache" "$program" >/dev/null 2>&1 &
pid=$!
w=$((1920 / scale)); mid=$((w / 2))
hover 200 700
shot island-at-rest $((mid - 160)) 0 320 70

session a working "api-server" 420 '"last_prompt":"Add rate limiting to the login endpoint","last_action":"Bash npm test -- auth"'
session b working "docs-site" 3700 '"tasks":{"done":2,"in_progress":1,"open":1,"items":[{"subject":"Write the install guide","status":"completed"},{"subject":"Add screenshots","status":"in_progress"},{"subject":"Proofread","status":"pending"}]}'
shot island-working $((mid - 220)) 0 440 80

# Other programs copy: a command, an address, a secret.
for text in 'https://github.com/vaxo/island/pull/42' 'export API_TOKEN="ghp_0123456789abcdefghijABCDEFGHIJ012345"' \
  'docker compose up -d --build' 'The quick brown fox jumps over the lazy dog'; do
  printf '%s' "$text" | xclip -selection clipboard
  sleep 1.6
done

hover "$mid" 12
shot card-agents $((mid - 290)) 0 580 880
tab() { xdotool mousemove "$((($mid + $1) * scale))" "$((16 * scale))" click 1; }
tab -118
shot card-music $((mid - 290)) 0 580 880
tab -33
shot card-clipboard $((mid - 290)) 0 580 880
tab 224
shot card-settings $((mid - 290)) 0 580 500
tab -226 # back
tab -196 # the agents tab again
hover 200 700
sleep 0.5

session c waiting "web-app" 95 '"waiting_for":"Claude needs your permission to use Bash","ask_tool":"Bash","ask_target":"rm -rf node_modules && npm install --no-audit --prefer-offline","ask_id":"toolu_01"'
shot card-waiting $((mid - 290)) 0 580 880
xdotool mousemove "$((($mid - 250 + 240) * scale))" "$((170 * scale))" click 1 # deny
hover 200 700
sleep 1
shot island-waiting $((mid - 220)) 0 440 80
