# Gives the game a scratch folder for its settings, and neither a display nor a sound card.
set -euo pipefail
game=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null

fail() {
    echo "$*" >&2
    exit 1
}
