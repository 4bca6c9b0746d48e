# Shared by ./play, ./test and .ci/run. Source it from the project's root.

# install_missing PACKAGE...
install_missing() {
    local missing=() package
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    local packages
    mapfile -t packages < <(grep -v '^#' tools/packages.txt)
    install_missing "${packages[@]}"
    cmake --preset "$preset" --log-level=WARNING -DGRIDLASH_WERROR="${CI:-OFF}" >/dev/null
    ninja -C "$folder" "$@" >&2
}
