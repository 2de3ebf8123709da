# Sourced by the Wine scripts that look for what a prefix still runs.
#
# wine_processes PREFIX: the /proc folders of the Wine processes of PREFIX, one
# a line: programs run by Wine's loader whose environment names the prefix, or
# (system processes started on Wine's side) that run in a folder of the prefix.
# Scripts that merely carry the prefix in their environment are not among them.
wine_processes() {
  local prefix=$1 exe dir
  for exe in $(find /proc -mindepth 2 -maxdepth 2 -name exe -lname '*/wine*' 2>/dev/null); do
    dir=${exe%/exe}
    if tr '\0' '\n' 2>/dev/null <"$dir/environ" | grep -qxF "WINEPREFIX=$prefix"; then
      echo "$dir"
    else
      case "$(readlink "$dir/cwd" 2>/dev/null)/" in "$prefix"/*) echo "$dir" ;; esac
    fi
  done
}
