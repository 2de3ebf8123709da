#!/usr/bin/env bash
# bench/startup.sh [BUILD_DIR] [RUNS]
#
# Start-up time and footprint of the release camtune.exe, run by hand (not part
# of the tests). Times camtune.exe against a baseline that creates the same
# windows from the same resources with none of camtune's work, alternating the
# two in one go under Wine, and prints the median ratio (target: at most 1.02).
# Then prints the size of camtune.exe (target: at most 256 KiB) and the DLLs it
# imports (target: only DLLs that ship with Windows).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build/windows}
runs=${2:-31}

cmake --preset windows -S "$repo" -B "$build" >/dev/null
cmake --build "$build" --target camtune camtune_baseline camtune_startup_timer -j 2 >/dev/null
build=$(cd "$build" && pwd)
exe=$build/app/camtune.exe

# Leave a session that was already up (tests may be using it) as it was.
session_was_up=no
[ -s "$build/wine-session/display" ] && session_was_up=yes
"$repo/scripts/wine/wine-session" start "$build"
stop_session() { [ "$session_was_up" = yes ] || "$repo/scripts/wine/wine-session" stop "$build"; }
trap stop_session EXIT

windows_path() { printf 'Z:%s' "${1//\//\\}"; }

echo "Start-up, process creation to visible main window ($runs runs each):"
echo "  A = camtune.exe, B = baseline with the same windows and no logic"
# camtune prints its NvUSB.dll notice on standard output; it is not ours to show.
CAMTUNE_BUILD_DIR=$build "$repo/scripts/wine/wine-run" "$build/bench/camtune_startup_timer.exe" "$runs" \
  "$(windows_path "$exe")" "$(windows_path "$build/bench/camtune_baseline.exe")" |
  grep -v '^Cannot find NvUSB.dll' | sed 's/^/  /'
echo "  target: median ratio at most 1.020"

size=$(stat -c %s "$exe")
echo
echo "Size of camtune.exe: $size bytes ($(( (size + 1023) / 1024 )) KiB; target: at most 256 KiB)"

# DLLs that are part of every Windows installation.
system_dlls=(advapi32 comctl32 comdlg32 gdi32 imm32 kernel32 msvcrt ntdll ole32 oleaut32 rpcrt4
  shell32 shlwapi user32 uxtheme version winmm ws2_32)
ships_with_windows() {
  local name=${1,,}
  [[ $name == api-ms-win-* ]] && return 0
  for known in "${system_dlls[@]}"; do [[ $name == "$known.dll" ]] && return 0; done
  return 1
}
echo "Imported DLLs (target: only DLLs that ship with Windows):"
x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ {print $3}' | while read -r dll; do
  if ships_with_windows "$dll"; then echo "  $dll (ships with Windows)"; else echo "  $dll (NOT part of Windows)"; fi
done
