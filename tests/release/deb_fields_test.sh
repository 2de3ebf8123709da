#!/usr/bin/env bash
# deb_fields_test.sh VERSION
#
# The Debian package's Maintainer and changelog as scripts/release makes them
# (scripts/deb-fields): the Maintainer from DEBFULLNAME and DEBEMAIL or the
# default, refused when it would be malformed; the changelog from a
# CHANGELOG.md, refused when its newest section is not the version built or
# the sections are out of order; and the project's own CHANGELOG.md turned
# into a changelog that Debian's parser reads back as VERSION.
set -euo pipefail
version=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/deb-fields"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# --- Maintainer -----------------------------------------------------------
# DEBFULLNAME | DEBEMAIL | the Maintainer, or "error"
maintainer_cases=(
  "||camtune maintainers <maintainers@camtune.invalid>"
  "Alice Example|alice@example.org|Alice Example <alice@example.org>"
  "|Bob Example <bob@example.org>|Bob Example <bob@example.org>"
  "|Bob Example<bob@example.org>|Bob Example <bob@example.org>"
  "Alice Example|Bob Example <bob@example.org>|Alice Example <bob@example.org>"
  "|bob@example.org|error"
  "Alice Example||error"
  "Alice Example|not an address|error"
  "Alice Example|alice@localhost|error"
  "Alice Example|alice@example.org, bob@example.org|error"
  "Alice <Example>|alice@example.org|error"
  "Example, Alice|alice@example.org|error"
)
for row in "${maintainer_cases[@]}"; do
  IFS='|' read -r fullname email want <<<"$row"
  if got=$(DEBFULLNAME=$fullname DEBEMAIL=$email deb_maintainer 2>/dev/null); then :; else got=error; fi
  [ "$got" = "$want" ] ||
    fail "DEBFULLNAME='$fullname' DEBEMAIL='$email': got '$got', want '$want'"
done

# --- changelog ------------------------------------------------------------
maintainer="A Tester <tester@example.org>"
two_sections='# Changes
Some words before the first section.

## 2.0 (2027-03-01)

- Second: a list item
  that goes on.
- Another.

## 1.0 (2026-12-14)

- First.'
# markdown | version built | first line of the changelog, or "error"
changelog_cases=(
  "$two_sections|2.0|camtune (2.0) unstable; urgency=medium"
  "$two_sections|1.0|error"
  "$two_sections|3.0|error"
  $'## 1.0 (2026-12-14)\n- a\n## 2.0 (2027-03-01)\n- b|1.0|error'
  $'## 1.0 (2026-12-14)\n- a\n## 1.0 (2026-12-01)\n- b|1.0|error'
  $'## 1.0\n- no date|1.0|error'
  $'## 1.0 (14 Dec 2026)\n- a date of another form|1.0|error'
  "# No section at all|1.0|error"
)
for row in "${changelog_cases[@]}"; do
  want=${row##*|} rest=${row%|*}
  built=${rest##*|} markdown=${rest%|*}
  if got=$(deb_changelog "$built" "$maintainer" <<<"$markdown" 2>/dev/null); then
    got=$(head -n 1 <<<"$got")
  else
    got=error
  fi
  [ "$got" = "$want" ] || fail "changelog for $built: got '$got', want '$want' from: $markdown"
done

# The whole of one: Debian's parser reads every entry, item and trailer back.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
deb_changelog 2.0 "$maintainer" <<<"$two_sections" >"$scratch/two"
parsed=$(dpkg-parsechangelog -l "$scratch/two" --all -S Changes)
# (dpkg-parsechangelog gives the field's value: an empty first line, then the
# lines without their leading space.)
expected_changes='
camtune (2.0) unstable; urgency=medium
.
  * Second: a list item
    that goes on.
  * Another.
.
camtune (1.0) unstable; urgency=medium
.
  * First.'
[ "$parsed" = "$expected_changes" ] ||
  fail "the changes read back are:"$'\n'"$parsed"$'\n'"not:"$'\n'"$expected_changes"
for field in "Maintainer|$maintainer" "Date|Mon, 01 Mar 2027 00:00:00 +0000"; do
  got=$(dpkg-parsechangelog -l "$scratch/two" -S "${field%%|*}")
  [ "$got" = "${field#*|}" ] || fail "${field%%|*} of the newest entry: got '$got', want '${field#*|}'"
done

# --- the project's own CHANGELOG.md ---------------------------------------
if deb_changelog "$version" "$DEB_DEFAULT_MAINTAINER" <"$root/CHANGELOG.md" >"$scratch/own"; then
  got=$(dpkg-parsechangelog -l "$scratch/own" -S Version)
  [ "$got" = "$version" ] || fail "CHANGELOG.md's newest entry reads back as '$got', not $version"
  long=$(awk 'length > 80 && !/^ -- /' "$scratch/own")
  [ -z "$long" ] || fail "changelog lines longer than 80 columns: $long"
else
  fail "CHANGELOG.md gives no changelog for version $version (see above)"
fi

[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "deb fields: ${#maintainer_cases[@]} maintainer cases, ${#changelog_cases[@]} changelog cases and CHANGELOG.md ($version) pass"
