#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian release check, as a distribution builds and tests the package,
# for each release users run: Debian 12 (bookworm), Debian 13 (trixie), and a
# build on unstable (sid), where an upload goes first.
#
#   scripts/package.sh            as root on Debian 12: every step below, one
#                                 line each with its suite and time; results
#                                 and logs in build-package/<suite>/
#   scripts/package.sh --from STEP
#                                 the steps from STEP on (lintian, autopkgtest,
#                                 rebuild or install), on the results of an
#                                 earlier run in build-package/
#   scripts/package.sh --source-check DIR
#                                 the fast part alone (ctest's debian_source):
#                                 the source package made from the tree in DIR,
#                                 and lintian on it
#   TAVREL_PACKAGE_SUITES="bookworm trixie sid"
#                                 the suites checked, all three unless set
#
# 1. source   the orig tarball from the committed tree less debian/ (git
#             archive: names in a fixed order, the commit's time, owner
#             root) and the source package (dpkg-source -b), once for all
# Then, for each suite:
# 2. build    sbuild in a clean chroot of the suite unpacked afresh from a
#             cached tarball (made by mmdebstrap from the mirror apt uses
#             here): only the Build-Depends installed, the whole test suite in
#             dh_auto_test; on Debian 13 with the build profile
#             pkg.tavrel.desktops, so that the tests in private GNOME Shell,
#             KWin and Orca sessions run there too
# 3. lintian  on the source and the binary .changes, --pedantic
#             --display-info, by the suite's own lintian; an error or a
#             warning fails
# 4. autopkgtest  debian/tests on the installed package, in a fresh minimal
#             chroot of the suite brought up to date first
# 5. rebuild  (Debian 12) the binary package again, another user, umask, time
#             zone, locale, build path and a clock 400 days ahead; the .deb
#             files must be byte-identical (diffoscope says why when not)
# 6. install  `apt install ./tavrel_*.deb` in a fresh minimal root of the
#             suite, and the program started as the desktop's menu starts it
# Unstable gets the build alone. Its archive is now and then broken for a
# while (a package that cannot be installed there); when its chroot cannot be
# made or the Build-Depends cannot be installed, the step says so and the
# check goes on. A failure of the build or of a test there fails the check.
#
# The base chroots are kept in /var/cache/tavrel-package (TAVREL_PACKAGE_CACHE)
# and made again when a week old. Run it under the build lock, e.g.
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
read -r -a suites <<<"${TAVREL_PACKAGE_SUITES:-bookworm trixie sid}"
cache=${TAVREL_PACKAGE_CACHE:-/var/cache/tavrel-package}
deb=${source_name}_${version}_$arch.deb
total_start=$(date +%s)
# This machine's own release, whose apt sources the chroots take.
host_suite=$(. /etc/os-release && echo "$VERSION_CODENAME")

# What a failed build's tests printed, which the log's tail does not hold
# (the log may stay behind on a machine gone by the time the run is read):
# ctest's list of failures, then each failed test's own lines (debhelper
# runs ctest --verbose, which puts "N: " before every line of test N).
failed_tests() {
  local number
  grep -q 'tests failed out of' "$1" || return 0
  sed -n '/^The following tests FAILED/,/^Errors while running CTest/p' "$1"
  sed -n '/^The following tests FAILED/,/^Errors while running CTest/s/^[[:space:]]*\([0-9]\+\) - .*/\1/p' "$1" |
    while read -r number; do
      echo "--- test $number: its failures and its last 40 lines"
      grep -E "^$number: .*(FAIL|QFATAL|Totals|[Ee]rror)" "$1" | head -n 40
      grep -E "^$number: " "$1" | tail -n 40
    done
}

# The tests of a build that failed once and passed when run again (see
# debian/rules), named after the step's verdict: a fault that shows now and
# then is still a fault.
passed_when_run_again() {
  local names
  names=$(grep -E '^[0-9/ ]*Test +#[0-9]+: [^ ]+ .*\*\*\*(Failed|Timeout|Exception)' "$1" |
    sed -E 's/^.*Test +#[0-9]+: ([^ ]+) .*/\1/' | sort -u | paste -sd' ' -) || true
  [ -z "$names" ] || printf '; failed once, passed run again: %s' "$names"
}

# One line per step: its suite, name, time, and where its log is. A step that
# ends with status 3 was not run, for a reason its log's last line gives.
step() {
  local suite=$1 name=$2 log=$3 start status=0
  shift 3
  if [ "$name" != chroots ] && ! wanted "$name"; then
    printf '%-9s %-12s %9s  %s\n' "$suite" "$name" "-" "from the last run"
    return
  fi
  start=$EPOCHREALTIME
  "$@" >"$log" 2>&1 || status=$?
  local verdict="FAILED ($status)"
  case $status in
    0) verdict="ok$(passed_when_run_again "$log")" ;;
    3) verdict="not run: $(tail -n 1 "$log")" ;;
  esac
  printf '%-9s %-12s %7.1f s  %s  %s\n' "$suite" "$name" "$(awk "BEGIN { print $EPOCHREALTIME - $start }")" \
    "${log#"$top"/}" "$verdict"
  if [ $status -ne 0 ] && [ $status -ne 3 ]; then
    failed_tests "$log"
    tail -n 40 "$log"
    exit 1
  fi
  return $status
}

# --- 0. tools ------------------------------------------------------------------
scripts/install-deps.sh package >/dev/null
if [ "$from" = source ]; then rm -rf "$out"; fi
mkdir -p "$out" "$cache"

# The Debian archives apt already uses here, as sources lines for a chroot of
# suite $1: the same mirrors, with this release's name changed for the
# suite's. Unstable has neither updates nor security archives.
mirrors() {
  local suite=$1 deb_word site release component
  apt-get indextargets --format '$(ORIGIN)|deb $(SITE) $(RELEASE) $(COMPONENT)' \
    'Created-By: Packages' "Architecture: $arch" |
    awk -F'|' '$1 == "Debian" || $1 == "Debian-Security" { print $2 }' | sort -u |
    while read -r deb_word site release component; do
      case $release in
        "$host_suite") echo "$deb_word $site $suite $component" ;;
        "$host_suite"-*) [ "$suite" = sid ] || echo "$deb_word $site $suite-${release#"$host_suite"-} $component" ;;
      esac
    done
}

# A chroot tarball of suite $2, made when missing or a week old; schroot
# unpacks a fresh copy of it for every session and throws the copy away at
# the end.
chroot_tarball() {
  local name=$1 suite=$2 variant=$3 tarball=$cache/$1.tar
  if [ ! -s "$tarball" ] || [ -n "$(find "$tarball" -mtime +7)" ]; then
    local sources=() options=()
    mapfile -t sources < <(mirrors "$suite")
    [ ${#sources[@]} -gt 0 ] || { echo "no Debian archive in apt's sources" >&2; return 1; }
    # Unstable's Release file on a mirror can be past its Valid-Until date.
    [ "$suite" != sid ] || options=(--aptopt='Acquire::Check-Valid-Until "false"')
    mmdebstrap --variant="$variant" --architectures="$arch" --format=tar "${options[@]}" \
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
build_chroot() { echo "tavrel-$1-$arch-buildd"; }  # build-essential, for sbuild
test_chroot() { echo "tavrel-$1-$arch-minbase"; }  # Essential and apt alone: a fresh Debian

# Builders who are not root, as on Debian's build daemons.
build_user() {
  if ! id "$1" >/dev/null 2>&1; then
    mkdir -p "$cache/home"
    useradd --system --create-home --home-dir "$cache/home/$1" --shell /bin/bash "$1"
  fi
  sbuild-adduser "$1" >/dev/null 2>&1
}
build_user tavrel-build
build_user tavrel-rebuild

# --- 1. source package --------------------------------------------------------
step all source "$out/source.log" make_source "$out"

# --- 2. build in the clean chroot ---------------------------------------------
# sbuild for suite $1 as $2, with the sbuild configuration $4, umask $5,
# then further sbuild options; the results are copied to $3. The builder
# works in a scratch folder of its own under the cache: a clone may sit in a
# folder other users cannot enter (mktemp -d makes it 0700).
run_sbuild() {
  local suite=$1 user=$2 dir=$3 config=$4 mask=$5 work
  shift 5
  mkdir -p "$dir"
  work=$(mktemp -d "$cache/sbuild.XXXXXX")
  chmod 755 "$work"
  cp "$out/${source_name}_$version.dsc" "$out/$orig" "$out/${source_name}_$version.debian.tar.xz" "$work/"
  cp "$config" "$work/sbuild.conf"
  chown -R "$user:" "$work"
  local status=0
  runuser -u "$user" -- env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$cache/home/$user" \
    USER="$user" LOGNAME="$user" SBUILD_CONFIG="$work/sbuild.conf" "$@" \
    sh -c 'umask "$0"; cd "$1" && shift && exec "$@"' "$mask" "$work" \
    sbuild --chroot="$(build_chroot "$suite")" --dist="$suite" --arch="$arch" --arch-any --no-arch-all \
    --no-run-lintian --no-run-piuparts --no-run-autopkgtest --purge=always --nolog \
    "${sbuild_options[@]}" "${source_name}_$version.dsc" || status=$?
  cp "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo "$dir/" 2>/dev/null || true
  rm -rf "$work"
  return $status
}

printf '$build_environment = { "TZ" => "UTC0", "LC_ALL" => "C.UTF-8", "LANG" => "C.UTF-8" };\n1;\n' \
  >"$out/sbuild-first.conf"
first_build() {
  local suite=$1 status=0
  sbuild_options=(--build-path=/build/tavrel)
  # Debian 13's build also runs the tests in GNOME Shell's, KWin's and Orca's
  # private sessions; Debian 12's run in the test command on this machine.
  [ "$suite" != trixie ] || sbuild_options+=(--profiles=pkg.tavrel.desktops)
  run_sbuild "$suite" tavrel-build "$out/$suite" "$out/sbuild-first.conf" 0022 DEB_BUILD_OPTIONS=parallel=2 ||
    status=$?
  # Unstable's archive broken: sbuild could not install what the build needs.
  if [ $status -ne 0 ] && [ "$suite" = sid ] && grep -q '^Fail-Stage: install-deps' "$out/$suite/build.log"; then
    echo "unstable's archive cannot install the Build-Depends now (see the log above)"
    return 3
  fi
  return $status
}

# --- 3. lintian ---------------------------------------------------------------
# The suite's own lintian, in a fresh minimal root of it, on the same files.
lintian_in_suite() {
  local suite=$1 session status=0
  shift
  session=$(schroot -b -c "$(test_chroot "$suite")")
  (cd "$out" && tar -cf - -- *.dsc *.orig.tar.xz *.debian.tar.xz *_source.changes \
    "$suite"/*.deb "$suite"/*.changes "$suite"/*.buildinfo) |
    schroot -r -c "$session" -u root -d /root -- sh -ec 'mkdir -p /root/check && tar -C /root/check -xf -' &&
  schroot -r -c "$session" -u root -d /root/check -- bash -ec "
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q >/dev/null
    apt-get install -y -q --no-install-recommends lintian >/dev/null
    echo \"lintian \$(dpkg-query -W -f='\${Version}' lintian)\"
    $(declare -f lintian_clean)
    lintian_clean $*" || status=$?
  schroot -e -c "$session"
  return $status
}
run_lintian() {
  local suite=$1 changes=("${source_name}_${version}_source.changes" "$suite/${source_name}_${version}_$arch.changes")
  if [ "$suite" = "$host_suite" ]; then
    (cd "$out" && lintian_clean "${changes[@]}")
  else
    lintian_in_suite "$suite" "${changes[@]}"
  fi
}

# --- 4. autopkgtest -----------------------------------------------------------
run_autopkgtest() {
  local suite=$1
  rm -rf "$out/$suite/autopkgtest"
  autopkgtest --apt-upgrade --output-dir="$out/$suite/autopkgtest" \
    "$out/$suite/$deb" "$out/${source_name}_$version.dsc" -- schroot "$(test_chroot "$suite")"
}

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
  local first=$1 second=$2 status=0 f
  for f in "$first"/*.deb; do
    if cmp "$f" "$second/${f##*/}"; then
      echo "identical: ${f##*/} $(sha256sum <"$f" | cut -d' ' -f1)"
    else
      status=1
      diffoscope --text "$second/diffoscope-${f##*/}.txt" "$f" "$second/${f##*/}" || true
      echo "DIFFERENT: ${f##*/} (see ${second#"$top"/}/diffoscope-${f##*/}.txt)"
    fi
  done
  [ "$(ls "$first"/*.deb | wc -l)" -eq "$(ls "$second"/*.deb | wc -l)" ] || status=1
  return $status
}
rebuild() {
  local suite=$1
  sbuild_options=(--build-path=/build/another/much/longer/path --profiles=nocheck
                  --add-depends=faketime,locales-all)
  run_sbuild "$suite" tavrel-rebuild "$out/$suite/rebuild" "$out/sbuild-second.conf" 0002 \
    DEB_BUILD_OPTIONS="nocheck parallel=1"
  compare "$out/$suite" "$out/$suite/rebuild"
}

# --- 6. apt install in a fresh root of the suite --------------------------------
install_check() {
  local suite=$1 session status=0
  session=$(schroot -b -c "$(test_chroot "$suite")")
  schroot -r -c "$session" -u root -d /root -- sh -c "cat >/root/$deb" <"$out/$suite/$deb" &&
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

# --- each suite -------------------------------------------------------------------
for suite in "${suites[@]}"; do
  dir=$out/$suite
  mkdir -p "$dir"
  if [ "$suite" = sid ]; then
    # Unstable: the build with its tests, nothing more.
    prepare_sid() {
      chroot_tarball "$(build_chroot sid)" sid buildd && return
      echo "unstable's archive cannot make a build chroot now (see the log above)"
      return 3
    }
    step "$suite" chroots "$dir/chroots.log" prepare_sid || continue
    step "$suite" build "$dir/build.log" first_build "$suite" || true
    continue
  fi
  prepare() {
    chroot_tarball "$(build_chroot "$1")" "$1" buildd
    chroot_tarball "$(test_chroot "$1")" "$1" apt
  }
  step "$suite" chroots "$dir/chroots.log" prepare "$suite"
  step "$suite" build "$dir/build.log" first_build "$suite"
  step "$suite" lintian "$dir/lintian.log" run_lintian "$suite"
  step "$suite" autopkgtest "$dir/autopkgtest.log" run_autopkgtest "$suite"
  # Debian 12's build is made twice; a second build on each release would
  # add some five minutes for what the same source and tools decide.
  if [ "$suite" = bookworm ]; then
    step "$suite" rebuild "$dir/rebuild.log" rebuild "$suite"
  fi
  step "$suite" install "$dir/install.log" install_check "$suite"
done

echo "total              $(($(date +%s) - total_start)) s"
cd "$out"
ls -l -- *.dsc *.orig.tar.xz *.debian.tar.xz ./*/*.deb 2>/dev/null | awk '{ printf "%-52s %9d bytes\n", $NF, $5 }'
