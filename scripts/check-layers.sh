#!/usr/bin/env bash
# Checks that every project include points down the layer table of the design: a file may include
# its own layer and the layers listed for it below, nothing else. Also checks that no header of a
# library layer includes Qt, OpenSSL or OS headers (only .cpp files of the platform, the kit and
# the program do). Prints each offending include and fails if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
    [platform/rtl]=""
    [platform/graphics]="platform/rtl"
    [platform/editors]="platform/rtl platform/graphics"
    [platform/forms]="platform/rtl platform/graphics"
    [platform/editcontrols]="platform/rtl platform/graphics platform/editors platform/forms"
    [authkit]="platform/rtl"
    [barcode/core]="platform/rtl platform/graphics platform/editors"
    [barcode/qrcode]="platform/rtl platform/graphics platform/editors barcode/core"
    [barcode/linear]="platform/rtl platform/graphics platform/editors barcode/core"
    [barcode]="platform/rtl platform/graphics platform/editors barcode/core barcode/qrcode barcode/linear"
    [barcode/control]="platform/rtl platform/graphics platform/editors platform/forms
                       platform/editcontrols barcode/core barcode/qrcode barcode/linear barcode"
)

# A row may run over several lines: each list becomes single blanks between its folders.
for layer in "${!allowed[@]}"; do
    read -r -d '' -a folders <<<"${allowed[$layer]}" || true
    allowed[$layer]="${folders[*]}"
done

# Sets layer to the layer of a path: its folder, where that folder is one of the table's. It sets a
# variable rather than printing, because a command substitution for each include would start a
# subshell each time, and those took seconds of the check.
layer_of() {
    local dir=${1%/*}
    if [[ -n ${allowed[$dir]+set} || $dir == app || $dir == tests* || $dir == bench || $dir == fuzz ]]; then
        layer=$dir
    else
        layer="?"
    fi
}

faults=0
fault() {
    echo "$1"
    faults=$((faults + 1))
}

sources() { git ls-files -- '*.h' '*.cpp' 2>/dev/null || find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||'; }

while IFS=: read -r file target; do
    layer_of "$file"
    from=$layer
    [[ -n ${allowed[$from]+set} ]] || continue
    layer_of "$target"
    to=$layer
    if [[ ! -f $target ]]; then
        fault "$file: includes \"$target\", which is not a path from the repository root"
    elif [[ $to != "$from" && " ${allowed[$from]} " != *" $to "* ]]; then
        fault "$file: $from may not include $to (\"$target\")"
    fi
done < <(sources | xargs grep -H '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
    sed 's/^\([^:]*\):[^"]*"\([^"]*\)".*/\1:\2/')

while IFS= read -r header; do
    layer_of "$header"
    [[ -n ${allowed[$layer]+set} ]] &&
        fault "$header: a header of a library layer includes a Qt, OpenSSL or OS header"
done < <(sources | grep '\.h$' | xargs grep -El '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(Q|openssl/|sys/|unistd|dlfcn)' || true)

if ((faults > 0)); then
    echo "$faults include(s) against the layer table"
    exit 1
fi
echo "every include points down the layer table"
