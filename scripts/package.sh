#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian release check, as a distribution builds and tests the package.
#
#   scripts/package.sh            as root on Debian 12: every step below, one
#                                 line each with its time; results and logs in
#                                 build-package/
#   scripts/package.sh --from STEP
#                                 the steps from STEP on (lintian, autopkgtest,
#                                 rebuild or install), on the results of an
#                                 earlier run in build-package/
#   scripts/package.sh --source-check DIR
#                                 the fast part alone (ctest's debian_source):
#                                 the source package made from the tree in DIR,
#                                 and lintian on it
#
# 1. source   the orig tarball from the committed tree less debian/ (git
#             archive: names in a fixed order, the commit's time, owner
#             root) and the source package (dpkg-source -b)
# 2. build    sbuild in a clean Debian 12 chroot unpacked afresh from a cached
#             tarball (made by mmdebstrap from the mirror apt uses here): only
#             the Build-Depends installed, the whole test suite in dh_auto_test
# 3. lintian  on the source and the binary .changes, --pedantic --display-info;
#             an error or a warning fails
# 4. autopkgtest  debian/tests on the installed package, in a fresh minimal
#             chroot brought up to date first (apt-get update, upgrade)
# 5. rebuild  the binary package again, another user, umask, time zone, locale,
#             build path and a clock 400 days ahead; the .deb files must be
#             byte-identical (diffoscope says why when they are not)
# 6. install  `apt install ./tavrel_*.deb` in a fresh minimal Debian 12, and the
#             program started as the desktop's menu starts it
#
# The base chroots are kept in /var/cache/tavrel-package (TAVREL_PACKAGE_CACHE)
# and made again when a week old. The whole check takes about nine minutes on
# two cores; run it under the build lock, e.g.
#   flock /tmp/tavrel-build.lock nice -n 5 scripts/package.sh
set -euo pipefail
export LC_ALL=C.UTF-8  # the builds set their own; this keeps the steps' times in C's digits
cd "$(dirname "$0")/.."
top=$PWD

source_name=$(dpkg-parsechangelog -S Source)
version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
arch=$(dpkg --print-architecture)
orig=${source_name}_$upstream.orig.tar.xz

# The orig tarball and the source package in $1, from the committed tree, or
# from the work tree's tracked files when they hold uncommitted changes.
make_source() {
  local out=$1 rev=HEAD
  if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    rev=$(git stash create)
    echo "uncommitted changes: the source package holds the work tree's tracked files" >&2
  fi
  rm -rf "${out:?}/$source_name-$upstream"
  # debian/ is Debian's, not part of the upstream release. The modes are
  # pinned, not taken from git's configuration (tar.umask).
  git -c tar.umask=0022 archive --format=tar --prefix="$source_name-$upstream/" "$rev" -- . ':(exclude)debian' |
    xz -6 -T1 >"$out/$orig"
  tar -C "$out" -xf "$out/$orig"
  git -c tar.umask=0022 archive --format=tar "$rev" debian | tar -C "$out/$source_name-$upstream" -xf -
  (cd "$out" && dpkg-source -b "$source_name-$upstream")
  # The .changes a source upload would carry, orig tarball included.
  (cd "$out/$source_name-$upstream" && dpkg-genchanges -S -sa -u"$out" >"$out/${source_name}_${version}_source.changes")
  rm -rf "${out:?}/$source_name-$upstream"
}

# lintian's whole output on stdout; an error or a warning fails, but one.
# An initial upload closes the bug that announced the intent to package
# (ITP); until that bug is filed its number cannot be in debian/changelog, so
# initial-upload-closes-no-bugs is shown and does not fail the check.
lintian_clean() {
  local status=0 out blocking
  out=$(lintian --allow-root --pedantic --display-info "$@" 2>&1) || status=$?
  [ -z "$out" ] || printf '%s\n' "$out"
  blocking=$(printf '%s\n' "$out" | grep '^[EW]: ' | grep -v ': initial-upload-closes-no-bugs ' || true)
  [ $status -eq 0 ] && [ -z "$blocking" ]
}

if [ "${1:-}" = --source-check ]; then
  out=$(mkdir -p "$2" && cd "$2" && pwd)
  rm -rf "${out:?}"/*
  make_source "$out" >"$out/dpkg-source.log" 2>&1 || { cat "$out/dpkg-source.log"; exit 1; }
  lintian_clean "$out/${source_name}_${version}_source.changes"
  exit
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "run as root: it makes chroots and build users" >&2
  exit 1
fi

out=$top/build-package
from=source
if [ "${1:-}" = --from ]; then from=$2; fi
steps=" source build lintian autopkgtest rebuild install "
case $steps in *" $from "*) ;; *) echo "no step $from:$steps" >&2; exit 2 ;; esac
# Whether step $1 is to run: it is $from or comes after it.
wanted() {
  local before="${steps%%" $from "*} "
  case $before in *" $1 "*) return 1 ;; esac
}
cache=${TAVREL_PACKAGE_CACHE:-/var/cache/tavrel-package}
suite=bookworm
build_chroot=tavrel-$suite-$arch-buildd  # build-essential, for sbuild
test_chroot=tavrel-$suite-$arch-minbase   # Essential and apt alone: a fresh Debian
deb=${source_name}_${version}_$arch.deb
total_start=$(date +%s)

# One line per step: its name, its time, and where its log is.
step() {
  local name=$1 log=$2 start status=0
  shift 2
  if [ "$name" != chroots ] && ! wanted "$name"; then
    printf '%-12s %9s  %s\n' "$name" "-" "from the last run"
    return
  fi
  start=$EPOCHREALTIME
  "$@" >"$log" 2>&1 || status=$?
  printf '%-12s %7.1f s  %s  %s\n' "$name" "$(awk "BEGIN { print $EPOCHREALTIME - $start }")" \
    "$([ $status -eq 0 ] && echo ok || echo "FAILED ($status)")" "${log#"$top"/}"
  if [ $status -ne 0 ]; then
    tail -n 40 "$log"
    exit 1
  fi
}

# --- 0. tools and chroots ------------------------------------------------------
scripts/install-deps.sh package >/dev/null
if [ "$from" = source ]; then rm -rf "$out"; fi
mkdir -p "$out" "$cache"

# The Debian archives apt already uses here, as sources lines for the chroots.
mirrors() {
  apt-get indextargets --format '$(ORIGIN)|deb $(SITE) $(RELEASE) $(COMPONENT)' \
    'Created-By: Packages' "Architecture: $arch" |
    awk -F'|' '$1 == "Debian" || $1 == "Debian-Security" { print $2 }' | sort -u
}

# A chroot tarball, made when missing or a week old; schroot unpacks a fresh
# copy of it for every session and throws the copy away at the end.
chroot_tarball() {
  local name=$1 variant=$2 tarball=$cache/$1.tar
  if [ ! -s "$tarball" ] || [ -n "$(find "$tarball" -mtime +7)" ]; then
    local sources=()
    mapfile -t sources < <(mirrors)
    [ ${#sources[@]} -gt 0 ] || { echo "no Debian archive in apt's sources" >&2; return 1; }
    mmdebstrap --variant="$variant" --architectures="$arch" --format=tar \
      "$suite" "$cache/$name.new.tar" "${sources[@]}"
    mv "$cache/$name.new.tar" "$tarball"
  fi
  cat >/etc/schroot/chroot.d/"$name" <<EOF
[$name]
description=Debian $suite $arch ($variant), unpacked afresh for every session
type=file
file=$tarball
groups=root,sbuild
root-groups=root,sbuild
profile=sbuild
EOF
  echo "$tarball: $(du -h "$tarball" | cut -f1), $(date -u -r "$tarball" +%F)"
}

# Builders who are not root, as on Debian's build daemons.
build_user() {
  if ! id "$1" >/dev/null 2>&1; then
    mkdir -p "$cache/home"
    useradd --system --create-home --home-dir "$cache/home/$1" --shell /bin/bash "$1"
  fi
  sbuild-adduser "$1" >/dev/null 2>&1
}

prepare() {
  chroot_tarball "$build_chroot" buildd
  chroot_tarball "$test_chroot" apt
  build_user tavrel-build
  build_user tavrel-rebuild
}
step chroots "$out/chroots.log" prepare

# --- 1. source package --------------------------------------------------------
step source "$out/source.log" make_source "$out"

# --- 2. build in the clean chroot ---------------------------------------------
# sbuild as $1 in the scratch folder $2, with the sbuild configuration $3,
# umask $4, then further sbuild options; the results are copied to $2.
run_sbuild() {
  local user=$1 dir=$2 config=$3 mask=$4
  shift 4
  rm -rf "$dir.work"
  mkdir -p "$dir" "$dir.work"
  cp "$out/${source_name}_$version.dsc" "$out/$orig" "$out/${source_name}_$version.debian.tar.xz" "$dir.work/"
  chown -R "$user:" "$dir.work"
  local status=0
  runuser -u "$user" -- env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$cache/home/$user" \
    USER="$user" LOGNAME="$user" SBUILD_CONFIG="$config" "$@" \
    sh -c 'umask "$0"; cd "$1" && shift && exec "$@"' "$mask" "$dir.work" \
    sbuild --chroot="$build_chroot" --dist="$suite" --arch="$arch" --arch-any --no-arch-all \
    --no-run-lintian --no-run-piuparts --no-run-autopkgtest --purge=always --nolog \
    "${sbuild_options[@]}" "${source_name}_$version.dsc" || status=$?
  cp "$dir.work"/*.deb "$dir.work"/*.changes "$dir.work"/*.buildinfo "$dir/" 2>/dev/null || true
  rm -rf "$dir.work"
  return $status
}

printf '$build_environment = { "TZ" => "UTC0", "LC_ALL" => "C.UTF-8", "LANG" => "C.UTF-8" };\n1;\n' \
  >"$out/sbuild-first.conf"
sbuild_options=(--build-path=/build/tavrel)
step build "$out/build.log" run_sbuild tavrel-build "$out/build" "$out/sbuild-first.conf" 0022 \
  DEB_BUILD_OPTIONS=parallel=2
if wanted build; then cp "$out"/build/* "$out/"; fi

# --- 3. lintian ---------------------------------------------------------------
step lintian "$out/lintian.log" lintian_clean "$out/${source_name}_${version}_source.changes" \
  "$out/${source_name}_${version}_$arch.changes"

# --- 4. autopkgtest -----------------------------------------------------------
run_autopkgtest() {
  rm -rf "$out/autopkgtest"
  autopkgtest --apt-upgrade --output-dir="$out/autopkgtest" \
    "$out/$deb" "$out/${source_name}_$version.dsc" -- schroot "$test_chroot"
}
step autopkgtest "$out/autopkgtest.log" run_autopkgtest

# --- 5. a second build, and the bytes compared ---------------------------------
# Another builder, umask, time zone (UTC+14, which needs no tzdata), locale,
# build path, and the clock 400 days ahead: faketime, put in front of
# dpkg-buildpackage inside the chroot (LD_PRELOAD does not pass schroot,
# which is setuid). dpkg-buildpackage --sanitize-env, which sbuild calls,
# sets the umask back to 0022, as it does on Debian's build daemons. The tests
# ran in the first build; this one is about the bytes.
cat >"$out/sbuild-second.conf" <<'EOF'
$build_environment = { "TZ" => "<+14>-14", "LC_ALL" => "fr_CH.UTF-8", "LANG" => "fr_CH.UTF-8" };
$external_commands = { "chroot-setup-commands" => [ [ "sh", "-c", q{cat >/usr/libexec/faketime-400d <<'END'
#!/bin/sh
echo "the build's clock: $(faketime -f +400d date -u '+%F %T UTC'); the real one: $(date -u '+%F %T UTC')"
exec faketime -f --exclude-monotonic +400d "$@"
END
chmod 755 /usr/libexec/faketime-400d} ] ] };
$build_env_cmnd = "/usr/libexec/faketime-400d";
1;
EOF
compare() {
  local status=0 f
  for f in "$out"/build/*.deb; do
    if cmp "$f" "$out/rebuild/${f##*/}"; then
      echo "identical: ${f##*/} $(sha256sum <"$f" | cut -d' ' -f1)"
    else
      status=1
      diffoscope --text "$out/diffoscope-${f##*/}.txt" "$f" "$out/rebuild/${f##*/}" || true
      echo "DIFFERENT: ${f##*/} (see ${out#"$top"/}/diffoscope-${f##*/}.txt)"
    fi
  done
  [ "$(ls "$out"/build/*.deb | wc -l)" -eq "$(ls "$out"/rebuild/*.deb | wc -l)" ] || status=1
  return $status
}
rebuild() {
  sbuild_options=(--build-path=/build/another/much/longer/path --profiles=nocheck
                  --add-depends=faketime,locales-all)
  run_sbuild tavrel-rebuild "$out/rebuild" "$out/sbuild-second.conf" 0002 \
    DEB_BUILD_OPTIONS="nocheck parallel=1"
  compare
}
step rebuild "$out/rebuild.log" rebuild

# --- 6. apt install in a fresh Debian 12 -------------------------------------------
install_check() {
  local session status=0
  session=$(schroot -b -c "$test_chroot")
  schroot -r -c "$session" -u root -d /root -- sh -c "cat >/root/$deb" <"$out/$deb" &&
  schroot -r -c "$session" -u root -d /root -- sh -ec '
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt install -y ./'"$deb"'
    tavrel --version
    # The launcher as the desktop menu runs it: the Exec line of the entry.
    exec_line=$(sed -n "s/^Exec=//p" /usr/share/applications/org.example.Tavrel.desktop)
    apt-get install -y -q --no-install-recommends xvfb xauth xdotool >/dev/null
    xvfb-run -a sh -ec "$exec_line & timeout 30 xdotool search --sync --onlyvisible --name ^Tavrel >/dev/null; kill \$!"
    echo "the menu entry ($exec_line) opened the window"
  ' || status=$?
  schroot -e -c "$session"
  return $status
}
step install "$out/install.log" install_check

echo "total        $(($(date +%s) - total_start)) s"
cd "$out"
ls -l -- *.dsc *.orig.tar.xz *.debian.tar.xz *.deb | awk '{ printf "%-44s %9d bytes\n", $NF, $5 }'
