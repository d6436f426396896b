# Installs the Debian packages a command needs; sourced by the scripts beside it.
# As root it installs them; otherwise it prints the line that would, and stops.

require_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    if [ "$(id -u)" -ne 0 ]; then
        echo "These Debian packages are missing. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}" >&2
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
}

# What building the program takes.
build_packages=(cmake ninja-build g++ qt6-base-dev fonts-dejavu-core pkg-config libxcb1-dev)

# What running the tests takes beyond the build: an X server of their own, real input, a clipboard.
test_packages=(xvfb xauth xdotool xclip)

# Configures and builds into the given directory (build/ unless told), with any further CMake
# options given; warnings as errors where CI runs it.
build_program() {
    local directory=${1:-build}
    local options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
    [ -n "${CI:-}" ] && options+=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
    cmake -S . -B "$directory" "${options[@]}" "${@:2}" >/dev/null
    cmake --build "$directory"
}
