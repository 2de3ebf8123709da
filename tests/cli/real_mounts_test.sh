#!/bin/bash
# camtune-cli watch and write --all on real kernel mounts: small ext4 images
# on loop devices, made to read as removable, in a private mount namespace.
#   real_mounts_test.sh CLI SCRATCH_DIR
# Exits 77 (skipped) with the reason where root, loop devices or a private mount
# namespace are missing.
set -u
cli=$1
scratch=$(realpath -m "$2")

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
  local name=$1 device
  shift
  eval "device=\$device_$name"
  mount "$@" "$device" "$scratch/mnt/$name" || exit 1
  mounted+=("$scratch/mnt/$name")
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

start_watch() {
  : >"$scratch/out"
  : >"$scratch/err"
  "$cli" watch --set-clock NO "$@" >"$scratch/out" 2>"$scratch/err" &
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

[ $failures = 0 ] && echo "all cases passed"
exit $((failures > 0))
