#!/bin/bash
# Many camtune-cli writes started at once into one folder, as a script that
# provisions one camera per process does: every one succeeds, the folder ends
# with one whole KVXconfig.bin, and no temporary file is left.
#   many_writers_test.sh CLI WRITERS SCRATCH_DIR [RUNNER...]
# RUNNER (Wine for the Windows build) runs CLI; the paths given to it are
# relative to SCRATCH_DIR, so that they mean the same folder under Wine.
set -u
cli=$(realpath -m "$1") writers=$2 scratch=$(realpath -m "$3")
shift 3
runner=("$@")

command -v flock >/dev/null || { echo "SKIPPED: flock (util-linux) is not installed"; exit 77; }

rm -rf "$scratch"
mkdir -p "$scratch/card" || exit 1
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
"${runner[@]}" "$cli" write --set-clock NO --stdout >expected || exit 1

# The writers are held at a shared lock until all of them are started, then
# let go together.
exec 9>start.lock
flock -x 9
for ((i = 1; i <= writers; i++)); do
  (
    flock -s 8
    "${runner[@]}" "$cli" write --set-clock NO --to card >"out.$i" 2>"err.$i"
    echo $? >"status.$i"
  ) 8<start.lock &
done
flock -u 9
wait

failures=0
for ((i = 1; i <= writers; i++)); do
  status=$(cat "status.$i" 2>/dev/null)
  if [ "$status" != 0 ]; then
    failures=$((failures + 1))
    [ $failures -le 3 ] && echo "FAILED: writer $i ended with status ${status:-none}: $(cat "err.$i")"
  fi
done
[ $failures = 0 ] || echo "FAILED: $failures of $writers writers"
left=$(ls -A card)
[ "$left" = KVXconfig.bin ] || { echo "FAILED: the folder holds: $left"; failures=$((failures + 1)); }
cmp -s expected card/KVXconfig.bin || { echo "FAILED: KVXconfig.bin is not the whole file"; failures=$((failures + 1)); }
[ $failures = 0 ] && echo "$writers writers into one folder: all succeeded"
exit $((failures > 0))
