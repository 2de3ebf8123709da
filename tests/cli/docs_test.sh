#!/usr/bin/env bash
# docs_test.sh CLI DOCS SCRATCH
#
# camtune-cli's man page and bash completion against the program itself: every
# line of "camtune-cli --help" that lists a command, setting, value or option
# must show in the rendered man page, roff must find nothing to warn about,
# and the completion must offer what a user expects at each point of a line.
set -euo pipefail
cli=$1 docs=$2 scratch=$3
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rm -rf "$scratch"
mkdir -p "$scratch/card" "$scratch/cards" && : >"$scratch/KVXconfig.bin"
trap 'rm -rf "$scratch"' EXIT

# --- the man page ---------------------------------------------------------
"$docs" man >"$scratch/camtune-cli.1"
if ! command -v groff >/dev/null; then
  echo "SKIP: groff is missing (package groff-base); the man page was not rendered" >&2
  exit 77
fi
warnings=$(groff -man -Tutf8 -ww -z "$scratch/camtune-cli.1" 2>&1 || true)
[ -z "$warnings" ] || fail "roff warns about the man page: $warnings"

squeeze() { tr -s ' ' | sed 's/^ //; s/ $//'; }
# Hyphens as plain ASCII (roff's \- becomes U+2212 with some devices) and no
# overstriking, so that the rendered text compares with --help byte for byte.
rendered=$(groff -man -Tascii -P-cbou "$scratch/camtune-cli.1" 2>/dev/null | squeeze)
checked=0
while IFS= read -r line; do
  [[ $line == " "* ]] || continue   # the indented lines: usage, settings, values, options
  wanted=$(printf '%s\n' "$line" | squeeze)
  checked=$((checked + 1))
  grep -qxF -- "$wanted" <<<"$rendered" || fail "the man page lacks the help line: $wanted"
done < <("$cli" --help)
[ "$checked" -gt 10 ] || fail "only $checked indented lines in --help: is it the right program?"
grep -q "^camtune-cli - " <<<"$rendered" || fail "no NAME line in the man page"
version=$("$cli" --version | awk '{print $2}')
grep -q "camtune $version" <<<"$rendered" || fail "the man page does not name version $version"

# --- the bash completion --------------------------------------------------
"$docs" bash-completion >"$scratch/completion.bash"
# complete LINE: what completion offers for the last word of LINE (sorted, one
# line), run from the scratch folder so that file names are known.
complete_line() {
  (cd "$scratch" && bash -c '
    source ./completion.bash
    read -r -a COMP_WORDS <<<"$1"
    [[ $1 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _camtune_cli
    printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " " | sed "s/ $//"' _ "$1")
}

# line typed so far | what completion must offer
cases=(
  "camtune-cli |--help --version show watch write"
  "camtune-cli w|watch write"
  "camtune-cli watch --co|--count"
  "camtune-cli write --l|--led --loop"
  "camtune-cli write --video |1080P30 1080P60 2.7K 4K 720P"
  "camtune-cli write --video 4K --auto-off |1MIN 3MIN 5MIN NO"
  "camtune-cli write --flicker 6|60Hz"
  "camtune-cli write --set-clock |NO YES"
  "camtune-cli write --st|--stdout"
  "camtune-cli write --to |card cards"
  "camtune-cli write --to car|card cards"
  "camtune-cli show |KVXconfig.bin card cards completion.bash camtune-cli.1"
  "camtune-cli show K|KVXconfig.bin"
  "camtune-cli show --j|--json"
  "camtune-cli show --json |KVXconfig.bin card cards completion.bash camtune-cli.1"
  "camtune-cli watch --fr|--from"
  "camtune-cli write --from K|KVXconfig.bin"
  "camtune-cli watch --from |KVXconfig.bin card cards completion.bash camtune-cli.1"
)
for case in "${cases[@]}"; do
  line=${case%%|*} expected=${case#*|}
  expected=$(tr ' ' '\n' <<<"$expected" | sort | tr '\n' ' ' | sed 's/ $//')
  actual=$(complete_line "$line")
  [ "$actual" = "$expected" ] || fail "completing \"$line\": got \"$actual\", expected \"$expected\""
done

# Every option the help names is offered after its command, or on its own.
all_offered="$(complete_line "camtune-cli ") $(complete_line "camtune-cli write --") $(complete_line "camtune-cli watch --") $(complete_line "camtune-cli show --")"
for option in $("$cli" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -qw -- "$option" <<<"$all_offered" || fail "completion never offers $option"
done

[ "$failures" -eq 0 ] || exit 1
echo "man page: $checked help lines found; completion: ${#cases[@]} cases"
