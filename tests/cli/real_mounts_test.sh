#!/bin/bash
# camtune-cli watch and write --all on real kernel mounts: small ext4 images
# on loop devices, made to read as removable, in a private mount namespace.
#   real_mounts_test.sh CLI SCRATCH_DIR SHIM
# SHIM is the preloaded library that slows fsync and holds the program at the
# moment a race needs (slow_fsync_shim.c). Exits 77 (skipped) with the reason
# where root, loop devices or a private mount namespace are missing.
set -u
cli=$1
scratch=$(realpath -m "$2")
shim=$(realpath "$3")

skip() {
  echo "SKIPPED: $*"
  exit 77
}

if [ -z "${CAMTUNE_PRIVATE_MOUNTS:-}" ]; then
  [ "$(id -u)" = 0 ] || skip "needs root to make loop devices and mount them"
  for tool in losetup mke2fs unshare mount umount truncate; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
  done
  # Each precondition is asked of the kernel itself, as the environment does
  # not tell: a container may list /dev/loop-control and still refuse loop
  # devices, and in a chroot whose root is no mount point unshare cannot make
  # the namespace private.
  answer=$(losetup -f 2>&1) || skip "no loop device can be had here (losetup -f: $answer)"
  answer=$(unshare -m --propagation private true 2>&1) ||
    skip "no private mount namespace can be made here (unshare -m --propagation private: $answer)"
  # Every mount below lives and dies in this namespace; only the loop devices
  # are shared with the machine, and those are detached by name on the way out.
  CAMTUNE_PRIVATE_MOUNTS=1 exec unshare -m --propagation private "$0" "$@"
fi

failures=0
mounted=()  # mount points and bind targets made here, most recent last
loops=()    # loop devices attached here

cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null
  done
  for loop in "${loops[@]}"; do losetup -d "$loop"; done
  rm -rf "$scratch"
}
trap cleanup EXIT

rm -rf "$scratch"
mkdir -p "$scratch" || exit 1
printf 1 >"$scratch/removable"
"$cli" write --set-clock NO --stdout >"$scratch/expected" || exit 1

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# make_card NAME removable|fixed: an ext4 image on a loop device of its own;
# prints the device.
make_card() {
  local name=$1 kind=$2 image="$scratch/$1.img" loop
  truncate -s 8M "$image" && mke2fs -q -t ext4 -L "$name" "$image" || exit 1
  loop=$(losetup -f --show "$image") || skip "no free loop device"
  loops+=("$loop")
  if [ "$kind" = removable ]; then
    local attribute="/sys/devices/virtual/block/${loop#/dev/}/removable"
    mount --bind "$scratch/removable" "$attribute" || skip "cannot make $loop read as removable"
    mounted+=("$attribute")
  fi
  mkdir -p "$scratch/mnt/$name"
  eval "device_$name=$loop"
}

# mount_card NAME [mount options]
mount_card() {
  local name=$1
  shift
  mount_at "$name" "$scratch/mnt/$name" "$@"
}

# mount_at NAME FOLDER [mount options]: card NAME mounted somewhere else
# (over another card, say).
mount_at() {
  local name=$1 folder=$2 device
  shift 2
  eval "device=\$device_$name"
  mkdir -p "$folder"
  mount "$@" "$device" "$folder" || exit 1
  mounted+=("$folder")
}

# bind FROM TO
bind() {
  mkdir -p "$2"
  mount --bind "$1" "$2" || exit 1
  mounted+=("$2")
}

unmount_card() {
  umount "$scratch/mnt/$1" || exit 1
}

# wait_for FILE PATTERN [HOW_MANY]: a bounded poll for lines matching PATTERN.
wait_for() {
  local file=$1 pattern=$2 want=${3:-1} deadline=$((SECONDS + 20))
  while [ "$(grep -c -- "$pattern" "$file" 2>/dev/null)" -lt "$want" ]; do
    if [ $SECONDS -ge $deadline ]; then
      fail "no line \"$pattern\" (x$want) in $file after 20 s: $(cat "$file")"
      return 1
    fi
    sleep 0.02
  done
}

# wait_exit PID: the watch's exit status, after a bounded poll for its end.
wait_exit() {
  local pid=$1 deadline=$((SECONDS + 20))
  while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.02; done
  if kill -0 "$pid" 2>/dev/null; then
    fail "watch did not end within 20 s"
    kill -KILL "$pid"
  fi
  wait "$pid"
}

expect_written() {
  cmp -s "$scratch/expected" "$scratch/mnt/$1/KVXconfig.bin" || fail "card $1 does not hold the expected file"
}

expect_untouched() {
  [ ! -e "$scratch/mnt/$1/KVXconfig.bin" ] || fail "card $1 was written to"
}

# Nothing but the file system's own folder and the config file on the card.
expect_no_temporary() {
  local extra
  extra=$(ls -A "$scratch/mnt/$1" | grep -v -x -e lost+found -e KVXconfig.bin)
  [ -z "$extra" ] || fail "card $1 holds leftovers: $extra"
}

watch_env=()  # what start_watch runs the watch with: the shim and its settings
start_watch() {
  : >"$scratch/out"
  : >"$scratch/err"
  env "${watch_env[@]}" "$cli" watch --set-clock NO "$@" >"$scratch/out" 2>"$scratch/err" &
  watch_pid=$!
  wait_for "$scratch/err" "waiting for cards"
}

echo "== cards present before are left alone; new ones, and one mounted again, are written"
make_card present removable
make_card first removable
make_card second removable
make_card fixed fixed
mount_card present
start_watch --count 3
grep -q "leaving alone [1-9][0-9]* removable volume" "$scratch/err" || fail "start line: $(cat "$scratch/err")"
mount_card first
wait_for "$scratch/out" "^Verified $scratch/mnt/first/KVXconfig.bin (card 1)$"
# Unmounted and mounted again while watch is held still: to watch the table
# looks the same but for the mounting, which the kernel may number as before.
kill -STOP "$watch_pid"
unmount_card first
mount_card first
kill -CONT "$watch_pid"
wait_for "$scratch/out" "^Verified $scratch/mnt/first/KVXconfig.bin (card 2)$"
mount_card fixed
mount_card second
wait_exit "$watch_pid"
status=$?
[ $status = 0 ] || fail "--count 3 ended with $status: $(cat "$scratch/err")"
wait_for "$scratch/out" "^Verified $scratch/mnt/second/KVXconfig.bin (card 3)$"
[ "$(wc -l <"$scratch/out")" = 3 ] || fail "expected three lines: $(cat "$scratch/out")"
tail -n 1 "$scratch/err" | grep -q "3 cards written and verified, 0 failed." || fail "summary: $(cat "$scratch/err")"
expect_untouched present
expect_untouched fixed
expect_written first
expect_written second
for name in present first second fixed; do unmount_card $name; done

echo "== a read-only card is reported and the loop goes on"
make_card readonly removable
start_watch --count 1
mount_card readonly -o ro
wait_for "$scratch/err" "card $scratch/mnt/readonly ($device_readonly) failed: "
mount_card first
wait_exit "$watch_pid"
status=$?
[ $status = 1 ] || fail "a failed card should end with 1, got $status"
expect_written first
expect_untouched readonly
tail -n 1 "$scratch/err" | grep -q "1 card written and verified, 1 failed." || fail "summary: $(cat "$scratch/err")"
unmount_card readonly
unmount_card first

echo "== SIGTERM and SIGINT end the watch between writes, leaving no temporary file"
for round in 1 2 3 4 5; do
  start_watch
  mount_card first
  kill -TERM "$watch_pid"
  wait_exit "$watch_pid"
  status=$?
  [ $status = 0 ] || fail "SIGTERM, round $round: status $status: $(cat "$scratch/err")"
  grep -q "written and verified, 0 failed.$" "$scratch/err" || fail "SIGTERM, round $round: no summary: $(cat "$scratch/err")"
  expect_no_temporary first
  [ ! -e "$scratch/mnt/first/KVXconfig.bin" ] || expect_written first
  unmount_card first
done
start_watch
kill -INT "$watch_pid"
wait_exit "$watch_pid"
status=$?
[ $status = 0 ] || fail "SIGINT while waiting: status $status"
tail -n 1 "$scratch/err" | grep -q "0 cards written and verified, 0 failed." || fail "summary: $(cat "$scratch/err")"

echo "== watch --from gives a card the golden file's settings, the ones given over them"
printf '20000101000000\n3\n2\n1\n1\n0\n1\n1\n' >"$scratch/golden.bin"
start_watch --from "$scratch/golden.bin" --led ON --count 1
mount_card first
wait_exit "$watch_pid"
status=$?
[ $status = 0 ] || fail "watch --from: status $status: $(cat "$scratch/err")"
printf '20000101000000\n3\n2\n1\n1\n0\n1\n0\n' | cmp -s - "$scratch/mnt/first/KVXconfig.bin" ||
  fail "watch --from: card first holds $(od -c "$scratch/mnt/first/KVXconfig.bin")"
unmount_card first

echo "== write --all writes the three cards and nothing else"
make_card third removable
for name in first second third fixed; do mount_card $name; done
"$cli" write --all --set-clock NO >"$scratch/out" 2>"$scratch/err"
status=$?
[ $status = 0 ] || fail "write --all: status $status: $(cat "$scratch/err")"
for name in first second third; do
  grep -q -x "Wrote $scratch/mnt/$name/KVXconfig.bin" "$scratch/out" || fail "write --all: no line for $name: $(cat "$scratch/out")"
  expect_written $name
done
[ "$(wc -l <"$scratch/out")" = 3 ] || fail "write --all: expected three lines: $(cat "$scratch/out")"
expect_untouched fixed
"$cli" write --set-clock NO >"$scratch/out" 2>"$scratch/err"
status=$?
[ $status = 2 ] || fail "write without --all among three cards: status $status"
grep -q "several removable volumes" "$scratch/err" || fail "write without --all: $(cat "$scratch/err")"
for name in first second third fixed; do unmount_card $name; done

# Races with the kernel's mounts, and layouts that show one volume in more
# than one place. Each case runs a watch with the shim preloaded, and ends by
# mounting a last card and stopping once it is verified: every line the case
# caused comes before that one.
hold="$scratch/hold"

with_shim() {
  rm -rf "$hold"
  mkdir -p "$hold"
  # The sanitizers of a debug build would otherwise insist on coming first.
  watch_env=(LD_PRELOAD="$shim" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
    SHIM_HOLD_DIR="$hold" SHIM_HOLD_AT="$1")
}

wait_held() {
  local deadline=$((SECONDS + 20))
  while [ ! -d "$hold/held" ]; do
    if [ $SECONDS -ge $deadline ]; then
      fail "the watch never reached the moment held for"
      return 1
    fi
    sleep 0.02
  done
}

release() {
  mkdir -p "$hold/go"
}

# Mounts the last card, waits for its line, stops the watch: status in $status.
finish_with_last_card() {
  mount_card last
  wait_for "$scratch/out" "^Verified $scratch/mnt/last/KVXconfig.bin "
  kill -TERM "$watch_pid"
  wait_exit "$watch_pid"
  status=$?
  unmount_card last
  rm -f "$scratch/mnt/last/KVXconfig.bin"
}

# expect_out LINE...: what watch or write said on stdout, in full.
expect_out() {
  local want
  want=$(printf '%s\n' "$@")
  [ "$(cat "$scratch/out")" = "$want" ] || fail "expected stdout:
$want
got:
$(cat "$scratch/out")
stderr: $(cat "$scratch/err")"
}

verified() {
  echo "Verified $scratch/mnt/$1/KVXconfig.bin (card $2)"
}

# expect_one_failure NAME: a single failure line, for card NAME.
expect_one_failure() {
  local device
  eval "device=\$device_$1"
  [ "$(grep -c "failed: " "$scratch/err")" = 1 ] &&
    grep -q -F "card $scratch/mnt/$1 ($device) failed: " "$scratch/err" ||
    fail "expected one failure line, for card $1: $(cat "$scratch/err")"
}

# Nothing ever lands in the folder a card was mounted on.
expect_empty_folder() {
  [ -z "$(ls -A "$scratch/mnt/$1")" ] || fail "the folder under $1 holds $(ls -A "$scratch/mnt/$1")"
}

for name in a b c q s p r last; do make_card $name removable; done

race_queued_card_pulled() {
  with_shim fsync
  start_watch
  kill -STOP "$watch_pid"  # both in one look at the mount table
  mount_card a
  mount_card q
  kill -CONT "$watch_pid"
  wait_held  # a is being written, q waits its turn
  unmount_card q
  release
  finish_with_last_card
  expect_out "$(verified a 1)" "$(verified last 2)"
  expect_one_failure q
  expect_empty_folder q
  [ "$status" = 1 ] || fail "status $status, not 1 for a failed card"
  unmount_card a
}

race_pulled_before_looked_up() {
  with_shim "statx:$scratch/mnt/p"
  start_watch
  mount_card p
  wait_held  # the table lists p; its place is about to be looked up
  unmount_card p
  release
  finish_with_last_card
  expect_out "$(verified last 1)"
  expect_one_failure p
  expect_empty_folder p
}

race_card_swapped_at_its_place() {
  with_shim fsync
  start_watch
  kill -STOP "$watch_pid"
  mount_card a
  mount_card q
  kill -CONT "$watch_pid"
  wait_held
  unmount_card q
  mount_at s "$scratch/mnt/q"
  release
  finish_with_last_card
  expect_out "$(verified a 1)" "$(verified q 2)" "$(verified last 3)"
  expect_one_failure q
  umount "$scratch/mnt/q"
  mount_card q
  expect_untouched q
  unmount_card q
  unmount_card a
}

race_lazy_unmount_mid_write() {
  with_shim fsync
  start_watch
  mount_card a
  wait_held  # the temporary file is written, not yet in place
  umount -l "$scratch/mnt/a" || fail "umount -l"
  release
  finish_with_last_card
  mount_card a
  expect_no_temporary a
  [ ! -e "$scratch/mnt/a/KVXconfig.bin" ] || expect_written a
  rm -f "$scratch/mnt/a/KVXconfig.bin"
  unmount_card a
}

layout_stacked_over_a_present_card() {
  with_shim none
  mount_card a
  start_watch
  mount_at b "$scratch/mnt/a"
  wait_for "$scratch/out" "^$(verified a 1)$"
  umount "$scratch/mnt/a"  # b goes, a shows again
  finish_with_last_card
  expect_out "$(verified a 1)" "$(verified last 2)"
  expect_untouched a
  unmount_card a
  mount_card b
  expect_written b
  rm "$scratch/mnt/b/KVXconfig.bin"
  unmount_card b
}

layout_bind_of_a_present_card() {
  with_shim none
  mount_card a
  start_watch
  bind "$scratch/mnt/a" "$scratch/mnt/abind"
  finish_with_last_card
  expect_out "$(verified last 1)"
  expect_untouched a
  umount "$scratch/mnt/abind"
  unmount_card a
}

layout_bind_of_a_subfolder() {
  with_shim none
  mount_card a
  mkdir "$scratch/mnt/a/sub"
  start_watch
  bind "$scratch/mnt/a/sub" "$scratch/mnt/sub"
  finish_with_last_card
  expect_out "$(verified last 1)"
  [ ! -e "$scratch/mnt/a/sub/KVXconfig.bin" ] || fail "the subfolder was written to"
  umount "$scratch/mnt/sub"
  rmdir "$scratch/mnt/a/sub"
  unmount_card a
}

layout_remounted_read_write() {
  with_shim none
  start_watch
  mount_card r -o ro
  wait_for "$scratch/err" "card $scratch/mnt/r ($device_r) failed: "
  mount -o remount,rw "$scratch/mnt/r" || fail "remount"
  wait_for "$scratch/out" "^$(verified r 1)$"
  finish_with_last_card
  expect_out "$(verified r 1)" "$(verified last 2)"
  rm -f "$scratch/mnt/r/KVXconfig.bin"
  unmount_card r
}

for case in race_queued_card_pulled race_pulled_before_looked_up race_card_swapped_at_its_place \
  race_lazy_unmount_mid_write layout_stacked_over_a_present_card layout_bind_of_a_present_card \
  layout_bind_of_a_subfolder layout_remounted_read_write; do
  echo "== watch: ${case//_/ }"
  $case
done

echo "== write --all with one card mounted over another: the top one, once"
mount_card a
mount_at b "$scratch/mnt/a"
mount_card c
"$cli" write --all --set-clock NO >"$scratch/out" 2>"$scratch/err"
status=$?
[ $status = 0 ] || fail "write --all: status $status: $(cat "$scratch/err")"
expect_out "Wrote $scratch/mnt/a/KVXconfig.bin" "Wrote $scratch/mnt/c/KVXconfig.bin"
umount "$scratch/mnt/a"
expect_untouched a
mount_card b
expect_written b
expect_written c
for name in a b c; do unmount_card $name; done

echo "== write --all ended by a signal mid-write, its card swapped at its place meanwhile"
# The write's temporary file goes with the pulled card; the other card now at
# that place keeps its own file of the same name (another write's, say).
# SIGTERM, as a script's background job ignores SIGINT (and so then do we).
with_shim fsync
mount_card a
env "${watch_env[@]}" "$cli" write --all --set-clock NO >"$scratch/out" 2>"$scratch/err" &
writer_pid=$!
if wait_held; then
  umount -l "$scratch/mnt/a" || fail "umount -l"
  mount_at b "$scratch/mnt/a"
  printf "another write's\n" >"$scratch/mnt/a/KVXCFG~1.TMP"
  kill -TERM "$writer_pid"
fi
wait_exit "$writer_pid"
status=$?
watch_env=()
[ $status = 143 ] || fail "write --all after SIGTERM: status $status: $(cat "$scratch/err")"
[ "$(cat "$scratch/mnt/a/KVXCFG~1.TMP" 2>/dev/null)" = "another write's" ] ||
  fail "the card swapped in lost its own KVXCFG~1.TMP"
rm -f "$scratch/mnt/a/KVXCFG~1.TMP"
umount "$scratch/mnt/a"  # b
mount_card a
expect_no_temporary a
expect_untouched a
unmount_card a

echo "== a mount point with a line feed and ESC in its name is one line, escaped"
make_card odd removable
odd="$scratch/mnt/a"$'\n'"Verified /x"$'\e'"[2J"
mkdir -p "$odd"
odd_shown="$scratch/mnt/a\\x0AVerified /x\\x1B[2J"
start_watch --count 1
mount "$device_odd" "$odd" || exit 1
mounted+=("$odd")
wait_exit "$watch_pid"
status=$?
[ $status = 0 ] || fail "watch on an odd mount point: status $status: $(cat "$scratch/err")"
expected_line="Verified $odd_shown/KVXconfig.bin (card 1)"
[ "$(cat "$scratch/out")" = "$expected_line" ] || fail "watch printed: $(cat -A "$scratch/out")"
cmp -s "$scratch/expected" "$odd/KVXconfig.bin" || fail "the odd card does not hold the expected file"
"$cli" write --all --set-clock NO >"$scratch/out" 2>"$scratch/err"
[ "$(cat "$scratch/out")" = "Wrote $odd_shown/KVXconfig.bin" ] || fail "write --all printed: $(cat -A "$scratch/out")"
umount "$odd" || exit 1

echo "== a read-only KVXconfig.bin is replaced and stays read-only"
mount_card first
"$cli" write --set-clock YES --to "$scratch/mnt/first" >/dev/null || exit 1
chmod 0444 "$scratch/mnt/first/KVXconfig.bin"
unmount_card first
start_watch --count 1
mount_card first
wait_exit "$watch_pid"
status=$?
[ $status = 0 ] || fail "read-only file: status $status: $(cat "$scratch/err")"
expect_written first
mode=$(stat -c %a "$scratch/mnt/first/KVXconfig.bin")
[ "$mode" = 444 ] || fail "the read-only file came back with mode $mode"
unmount_card first

echo "== a watch stopped before its --count is reached ends with 3"
start_watch --count 3
mount_card first
wait_for "$scratch/out" "(card 1)$"
kill -TERM "$watch_pid"
wait_exit "$watch_pid"
status=$?
[ $status = 3 ] || fail "stopped after 1 of 3 cards: status $status: $(cat "$scratch/err")"
unmount_card first

echo "== nine temporary names taken by folders: the message says so"
mount_card first
rm -f "$scratch/mnt/first/KVXconfig.bin"
for n in 1 2 3 4 5 6 7 8 9; do mkdir "$scratch/mnt/first/KVXCFG~$n.TMP"; done
unmount_card first
start_watch --count 1
mount_card first
wait_for "$scratch/err" "card $scratch/mnt/first ($device_first) failed: "
kill -TERM "$watch_pid"
wait_exit "$watch_pid"
grep -q "KVXCFG~1.TMP, KVXCFG~2.TMP, KVXCFG~3.TMP, KVXCFG~4.TMP, KVXCFG~5.TMP, KVXCFG~6.TMP, KVXCFG~7.TMP, KVXCFG~8.TMP, KVXCFG~9.TMP are folders" "$scratch/err" ||
  fail "nine folders: $(cat "$scratch/err")"
grep -q "interrupted" "$scratch/err" && fail "nine folders taken for interrupted writes: $(cat "$scratch/err")"
rmdir "$scratch/mnt/first/"KVXCFG~?.TMP
unmount_card first

# watch_lost KIND SIGPIPE: watch with its standard output lost in one of these
# ways, SIGPIPE left at its default or ignored by whoever started it:
#   full    /dev/full
#   closed  a closed descriptor
#   pipe    a pipe whose reader takes one line and goes; card "third" is
#           mounted first for that line
# Then two cards at once: the first is written and its line goes to stderr,
# the second is left untouched, the summary comes last and the status is 1.
watch_lost() {
  local kind=$1 sigpipe=$2 label="$1, SIGPIPE $2" reader=
  : >"$scratch/out"
  : >"$scratch/err"
  [ "$sigpipe" = ignored ] && trap '' PIPE
  case $kind in
    full) "$cli" watch --set-clock NO >/dev/full 2>"$scratch/err" & ;;
    closed) "$cli" watch --set-clock NO >&- 2>"$scratch/err" & ;;
    pipe)
      rm -f "$scratch/pipe" && mkfifo "$scratch/pipe" || exit 1
      head -n 1 <"$scratch/pipe" >"$scratch/out" &
      reader=$!
      "$cli" watch --set-clock NO >"$scratch/pipe" 2>"$scratch/err" &
      ;;
  esac
  watch_pid=$!
  trap - PIPE
  wait_for "$scratch/err" "waiting for cards"
  if [ -n "$reader" ]; then
    mount_card third
    wait_for "$scratch/out" "(card 1)$"
    wait "$reader"
  fi
  mount_card first
  mount_card second
  wait_exit "$watch_pid"
  status=$?
  [ $status = 1 ] || fail "$label: status $status: $(cat "$scratch/err")"
  grep -q "standard output can no longer be written.*: Verified $scratch/mnt/first/KVXconfig.bin (card [12])$" "$scratch/err" ||
    fail "$label: the lost line is not on stderr: $(cat "$scratch/err")"
  tail -n 1 "$scratch/err" | grep -q "written and verified, 0 failed.$" || fail "$label: summary: $(cat "$scratch/err")"
  expect_written first
  expect_untouched second
  for name in first second third; do
    if mountpoint -q "$scratch/mnt/$name"; then
      rm -f "$scratch/mnt/$name/KVXconfig.bin"
      unmount_card $name
    fi
  done
}

echo "== output lost: watch says so, finishes the card in hand and ends with 1"
for name in first second third; do
  mount_card $name
  rm -f "$scratch/mnt/$name/KVXconfig.bin"
  unmount_card $name
done
for kind in full closed pipe; do
  for sigpipe in default ignored; do
    watch_lost $kind $sigpipe
  done
done

[ $failures = 0 ] && echo "all cases passed"
exit $((failures > 0))
