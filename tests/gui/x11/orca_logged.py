#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the system's Orca with its debug log written line by line to LOG, so
that what it speaks can be read as it speaks it ("SPEECH OUTPUT: '...'").
Under a process name of its own, so that Orca's check for another Orca of the
same user neither refuses to start nor stops one.

usage: orca_logged.py LOG [orca arguments]
"""
import ctypes
import sys

log_path = sys.argv[1]
sys.argv = ["/usr/bin/orca"] + sys.argv[2:]
orca_main = {"__name__": "orca_logged", "__file__": "/usr/bin/orca"}
with open("/usr/bin/orca") as script:
    exec(compile(script.read(), "/usr/bin/orca", "exec"), orca_main)

from orca import debug  # noqa: E402  imported by /usr/bin/orca above

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log_path, "w", buffering=1)


def own_process_name(_name):
    sys.argv[0] = "orca-logged"
    ctypes.cdll.LoadLibrary("libc.so.6").prctl(15, ctypes.create_string_buffer(b"orca-logged"), 0, 0, 0)
    return True


orca_main["setProcessName"] = own_process_name
orca_main["otherOrcas"] = lambda: []
sys.exit(orca_main["main"]())
