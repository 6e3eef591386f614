# SPDX-License-Identifier: GPL-3.0-or-later
# The tools the tests need beyond the build itself. A machine set up only to
# build and run Tavrel lacks them: the tests that need a missing tool are left
# out, and one line at the end of the configure names them. The test command
# sets TAVREL_REQUIRE_TEST_TOOLS, so that CI stops at the configure instead of
# passing with tests silently missing.
#
# Every tool is found with its Debian package named, and the packages of the
# tools a package build requires are kept in one list: the check
# debian_build_depends holds debian/control's Build-Depends to it.

include(FeatureSummary)

if(TAVREL_REQUIRE_TEST_TOOLS)
  set(TAVREL_TEST_TOOL_NEED REQUIRED)
else()
  set(TAVREL_TEST_TOOL_NEED "")
endif()

# Notes `package` as one a package build needs for its tests.
function(tavrel_test_package package)
  set_property(GLOBAL APPEND PROPERTY TAVREL_TEST_PACKAGES ${package})
endfunction()

# Notes `package` as one the desktop sessions' tests need, when they run.
function(tavrel_desktop_session_package package)
  if(TAVREL_DESKTOP_SESSION_TESTS)
    tavrel_test_package(${package})
  endif()
endfunction()

# Finds `program` into the cache variable `var`; `tests` names what is left
# out without it and `package` the Debian package that brings it.
function(tavrel_find_test_tool var program package tests)
  tavrel_test_package(${package})
  find_program(${var} ${program} ${TAVREL_TEST_TOOL_NEED})
  add_feature_info("${tests}" ${var} "needs ${program} from ${package}")
endfunction()

# The same for a tool that only checks of a git checkout use (a source
# package is made from one): a package build, from the source package, has
# no such checks.
function(tavrel_find_checkout_tool var program package tests)
  find_program(${var} ${program} ${TAVREL_TEST_TOOL_NEED})
  add_feature_info("${tests}" ${var} "needs ${program} from ${package}")
endfunction()

# The same for a tool of the real desktops' sessions (GNOME Shell, KWin, the
# Orca screen reader), which only builds with TAVREL_DESKTOP_SESSION_TESTS
# look for. A package build runs those sessions only in its build profile
# pkg.tavrel.desktops (debian/rules says why), so their packages are
# Build-Depends of that profile alone.
function(tavrel_find_desktop_session_tool var program package tests)
  if(TAVREL_DESKTOP_SESSION_TESTS)
    tavrel_desktop_session_package(${package})
    find_program(${var} ${program} ${TAVREL_TEST_TOOL_NEED})
    add_feature_info("${tests}" ${var} "needs ${program} from ${package}")
  else()
    set(${var} "" CACHE FILEPATH "" FORCE)
    add_feature_info("${tests}" ${var} "left out with TAVREL_DESKTOP_SESSION_TESTS=OFF")
  endif()
endfunction()

# Records whether `tests` can be built, for the summary line.
function(tavrel_test_feature tests found need)
  add_feature_info("${tests}" ${found} "needs ${need}")
endfunction()

# The one line naming every test left out, printed after all were looked for.
function(tavrel_test_summary)
  feature_summary(VAR left_out WHAT DISABLED_FEATURES QUIET_ON_EMPTY)
  # Its " * name, description" lines, joined into one.
  string(REGEX MATCHALL "\\* [^\n]*" items "${left_out}")
  list(TRANSFORM items REPLACE "^\\* " "")
  list(JOIN items "; " line)
  if(line)
    message(STATUS "Tests left out (install-deps.sh test installs their tools): ${line}")
  endif()
endfunction()

# ctest's debian_build_depends: every package a package build needs for its
# tests is in debian/control's Build-Depends. It reads the list made while
# configuring, so it needs nothing built. Called last, once every tool was
# looked for.
function(tavrel_build_depends_check)
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/debian/control)
    return()
  endif()
  get_property(packages GLOBAL PROPERTY TAVREL_TEST_PACKAGES)
  list(REMOVE_DUPLICATES packages)
  list(JOIN packages "," packages)
  add_test(NAME debian_build_depends
           COMMAND ${CMAKE_COMMAND} -DCONTROL=${PROJECT_SOURCE_DIR}/debian/control "-DPACKAGES=${packages}"
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckBuildDepends.cmake)
endfunction()
