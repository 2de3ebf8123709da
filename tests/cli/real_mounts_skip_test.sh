#!/bin/bash
# The real-mounts test on machines that lack what it needs: each case puts a
# stand-in for one tool first on PATH that fails as that machine's tool does,
# and the test must skip (77) naming what is missing, having made nothing.
#   real_mounts_skip_test.sh REAL_MOUNTS_TEST CLI SHIM SCRATCH_DIR
set -u
real_mounts_test=$1
cli=$2
shim=$3
scratch=$(realpath -m "$4")

# The preconditions are only asked of the kernel as root; elsewhere the test
# skips before, for want of root.
if [ "$(id -u)" != 0 ]; then
  echo "SKIPPED: needs root, as the test it checks does"
  exit 77
fi

# tool|what it prints and exits with|what the skip must say
cases=(
  "unshare|unshare: cannot change root filesystem propagation: Invalid argument|no private mount namespace"
  "losetup|losetup: cannot find an unused loop device: No such file or directory|no loop device"
)

failures=0
for entry in "${cases[@]}"; do
  IFS='|' read -r tool message reason <<<"$entry"
  rm -rf "$scratch"
  mkdir -p "$scratch/bin"
  printf '#!/bin/sh\necho "%s" >&2\nexit 1\n' "$message" >"$scratch/bin/$tool"
  chmod +x "$scratch/bin/$tool"
  status=0
  output=$(PATH="$scratch/bin:$PATH" bash "$real_mounts_test" "$cli" "$scratch/run" "$shim" 2>&1) || status=$?
  if [ "$status" != 77 ] || ! grep -q "^SKIPPED: .*$reason" <<<"$output"; then
    echo "FAILED: with $tool failing as \"$message\": status $status, output:"
    echo "$output"
    failures=$((failures + 1))
  elif [ -e "$scratch/run" ]; then
    echo "FAILED: with $tool failing, the skipped test left $scratch/run behind"
    failures=$((failures + 1))
  else
    echo "ok: $tool failing: $(grep '^SKIPPED' <<<"$output")"
  fi
done
rm -rf "$scratch"
[ "$failures" = 0 ]
