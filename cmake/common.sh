# What ./run, ./test and ./bench share. They source it from the project's root.

install_missing_packages() {
    local package missing=() as_root=()
    while read -r package; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done < <(grep -Ev '^(#|$)' cmake/packages.txt)
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: builds into build/, or for another preset than "default" into build-PRESET/.
build() {
    local preset=$1 folder=build
    shift
    [ "$preset" = default ] || folder=build-$preset
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset" >&2
    cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:-all}" >&2
}
