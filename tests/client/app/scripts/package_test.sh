#!/usr/bin/env bash
# The installation and the Debian package: the install tree holds the program, its private
# library, the desktop entry, the icons and the metainfo; the installed program starts from its
# own folder (its library found next to it, nothing from the build tree); Debian's tools accept
# the entry, the metainfo and the package (lintian's overrides are listed in
# packaging/linux/lintian-overrides).
#   package_test.sh <build-dir>
set -uo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR="$work/root" cmake --install "$build_dir" --prefix /usr >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "install"; }
root="$work/root/usr"
app=com.velquor.Velquor
for file in bin/Velquor lib/velquor/libvelquor.so.0 lib/velquor/libvelquor_web_engine_hooks.so \
            lib/velquor/velquor-alert-script \
            share/applications/$app.desktop \
            share/metainfo/$app.metainfo.xml share/man/man1/Velquor.1.gz \
            share/doc/velquor/copyright share/doc/velquor/changelog.Debian.gz; do
  [ -e "$root/$file" ] || fail "missing $file"
done
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$root/share/icons/hicolor/${size}x${size}/apps/$app.png"
  [ -s "$icon" ] || fail "missing the ${size}px icon"
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "the ${size}px icon is $(file -b "$icon")"
done

desktop-file-validate "$root/share/applications/$app.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/share/metainfo/$app.metainfo.xml" || fail "appstreamcli"

# The installed program, moved away from the build tree, still finds its library.
version=$(env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen "$root/bin/Velquor" --version 2>&1) ||
  fail "the installed program does not start: $version"
echo "$version" | grep -q "^Velquor v" || fail "unexpected --version output: $version"
found=$(env -u LD_LIBRARY_PATH ldd "$root/bin/Velquor" | awk '/libvelquor/ {print $3}')
[ "$(realpath "$found")" = "$(realpath "$root/lib/velquor/libvelquor.so.0")" ] ||
  fail "the library is not the installed one: $found"

(cd "$work" && cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work/package" \
  >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
package=$(ls "$work"/package/velquor_*.deb 2>/dev/null | head -n 1)
[ -n "$package" ] || fail "no package"
dpkg-deb -f "$package" Depends | grep -q "libqt6core6" || fail "dependencies were not computed"
lintian --fail-on error,warning "$package" ||
  fail "lintian"
echo "PASS: $(basename "$package"), $(stat -c %s "$package") bytes"
