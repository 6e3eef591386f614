# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a package the tests need in a package build (PACKAGES, comma-
# separated) is missing from the Build-Depends of debian/control (CONTROL):
# sbuild installs only those, so the configure there would stop at the
# missing tool.
#   cmake -DCONTROL=debian/control -DPACKAGES=xvfb,xdotool -P CheckBuildDepends.cmake

cmake_minimum_required(VERSION 3.25)
file(READ ${CONTROL} control)
# The field runs from "Build-Depends:" to the next line that starts a field.
if(NOT control MATCHES "\nBuild-Depends:([^\n]*(\n[ \t][^\n]*)*)")
  message(FATAL_ERROR "${CONTROL} has no Build-Depends")
endif()
string(REGEX REPLACE "\n[ \t]+" " " field "${CMAKE_MATCH_1}")
# Each relation's first package name, without version or profile.
string(REPLACE "," ";" relations "${field}")
set(declared "")
foreach(relation IN LISTS relations)
  if(relation MATCHES "^[ \t]*([a-z0-9][a-z0-9.+-]*)")
    list(APPEND declared ${CMAKE_MATCH_1})
  endif()
endforeach()

string(REPLACE "," ";" needed "${PACKAGES}")
set(missing "")
foreach(package IN LISTS needed)
  if(NOT package IN_LIST declared)
    list(APPEND missing ${package})
  endif()
endforeach()
if(missing)
  list(JOIN missing ", " missing)
  message(FATAL_ERROR "the tests need, but debian/control's Build-Depends lacks: ${missing}")
endif()
list(LENGTH needed count)
message(STATUS "all ${count} packages the tests need are Build-Depends")
