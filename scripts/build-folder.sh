# shellcheck shell=bash
# Sourced by the build scripts: configures a build folder of the checkout in the current folder.
# CMake refuses a build folder made for another path (the checkout was moved or renamed, or the
# folder copied from another checkout); such a folder is configured afresh instead, and its
# next build rebuilds everything once.

# Prints the value of entry $2 in the CMake cache of build folder $1.
cache_entry() {
    sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"
}

# Whether build folder $1 was configured in its place for this checkout, as CMake checks it: the
# same files, whatever links lead to them.
configured_here() {
    [[ $(cache_entry "$1" CMAKE_CACHEFILE_DIR)/CMakeCache.txt -ef $1/CMakeCache.txt
        && $(cache_entry "$1" CMAKE_HOME_DIRECTORY)/CMakeLists.txt -ef CMakeLists.txt ]]
}

# Configures build folder $1 with Ninja and the CMake options that follow, quietly.
configure_build_folder() {
    local folder=$1
    shift
    local fresh=()
    if [[ -e $folder/CMakeCache.txt ]] && ! configured_here "$folder"; then
        echo "$folder/ was configured for another path: configuring it afresh," \
            "without the options given to that configuration" >&2
        fresh=(--fresh)
    fi
    cmake "${fresh[@]}" -S . -B "$folder" -G Ninja "$@" >/dev/null
}
