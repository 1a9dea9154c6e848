#!/usr/bin/env bash
# Installs the build into a staging folder (as `make install DESTDIR=...` does) and runs the
# installed velmora-cli there: it must find its tables, texts and help pages under
# share/velmora and seed a new workspace from them. Also validates the desktop entry and the
# AppStream metainfo that the install carries.
# Usage: installed-programs.sh BUILD_DIR
set -euo pipefail
build_dir=$1
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT

DESTDIR="$staging" cmake --install "$build_dir" --prefix /opt/velmora >/dev/null
root="$staging/opt/velmora"

fail() { echo "FAIL: $*" >&2; exit 1; }

for path in bin/velmora bin/velmora-cli share/velmora/city.dbf share/velmora/analyse.ENG \
            share/velmora/help/index.html share/applications/org.velmora.Velmora.desktop \
            share/metainfo/org.velmora.Velmora.metainfo.xml \
            share/icons/hicolor/scalable/apps/velmora.svg \
            share/icons/hicolor/48x48/apps/velmora.png share/man/man1/velmora-cli.1; do
    [ -e "$root/$path" ] || fail "not installed: $path"
done
[ -e "$root/share/velmora/README.md" ] && fail "the data folder's notes were installed"

# A workspace seeded by the installed program holds the installed tables.
workspace="$staging/workspace"
listing=$("$root/bin/velmora-cli" --workdir "$workspace" report listing \
    --date 1990-06-15 --time 14:30 --place Seattle)
grep -q '^SEATTLE ' <<<"$listing" || fail "the installed program did not find Seattle"
cmp -s "$workspace/city.dbf" "$root/share/velmora/city.dbf" || fail "workspace not seeded"

desktop-file-validate "$root/share/applications/org.velmora.Velmora.desktop" ||
    fail "desktop entry"
appstreamcli validate --no-net "$root/share/metainfo/org.velmora.Velmora.metainfo.xml" \
    >/dev/null || fail "metainfo"
echo "installed programs: ok"
