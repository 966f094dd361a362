# Shared by the sound tests that time what reaches the sound server's null
# sink: tests/tools/zemiko_listen plays the steps through the program's own
# output and prints, per sound, figures such as
#   sound 2 file:WAVE\SHORT.wav: first=3.1 missed=0.0 heard=400.0 lost=0.0 own=400.0 gap=0.0 gaps=0 stop=2.0
# Sourced with `listen` set to that program; runs in the test's work folder.

if ! pactl info >/dev/null 2>&1 || ! pactl list short sinks | grep -q $'\tnull\t'; then
    echo "FAIL: no sound server with a null sink (scripts/services.sh starts one)"
    exit 1
fi

failures=0
figures=""

# hear NAME STEPS...: plays the steps; the figures stay in $figures.
hear() {
    local name=$1
    shift
    echo "== $name"
    if ! figures=$("$listen" "$@"); then
        echo "FAIL: $name: the listener did not finish: $figures"
        failures=$((failures + 1))
        figures=""
    fi
}

# figure N KEY: the figure KEY of sound N in $figures ("-" when it has none).
figure() {
    echo "$figures" | awk -v sound="$1" -v key="$2" '
        $1 == "sound" && $2 == sound { for (i = 4; i <= NF; i++) { split($i, f, "="); if (f[1] == key) print f[2] } }'
}

# expect WHAT N KEY OP LIMIT: sound N's figure KEY compares with the limit
# (OP: <= or >=); says PASS or FAIL with WHAT and the sound's whole line.
expect() {
    local what=$1 sound=$2 key=$3 op=$4 limit=$5 value line
    value=$(figure "$sound" "$key")
    line=$(echo "$figures" | awk -v sound="$sound" '$1 == "sound" && $2 == sound')
    if [ -n "$value" ] && awk -v v="$value" -v op="$op" -v l="$limit" \
        'BEGIN { exit !(v != "-" && (op == "<=" ? v + 0 <= l : v + 0 >= l)) }'; then
        echo "PASS: $what ($key=$value)"
    else
        echo "FAIL: $what: wanted $key $op $limit; ${line:-sound $sound not played}"
        failures=$((failures + 1))
    fi
}

# whole WHAT N: sound N played to its last sample without a break. A sound
# that starts on a stream that ran dry comes to the sink's monitor a few
# milliseconds short at its start (the recordings start with as much near
# silence): up to 5 ms pass.
whole() {
    expect "$1: starts whole" "$2" missed "<=" 5
    expect "$1: no silence inside" "$2" gaps "<=" 0
    local own
    own=$(figure "$2" own)
    expect "$1: plays to its end" "$2" heard ">=" "$(awk -v o="${own:-1e9}" -v m="$(figure "$2" missed)" \
        'BEGIN { print o - (m == "-" ? 0 : m) - 0.15 }')"
}
