#!/usr/bin/env python3
"""One timed start of a program: prints "FIRST WHOLE KILOBYTES", the seconds from just before it is
started to the line on its standard error that says its first frame is presented, the seconds to
its end, and its peak resident memory (the kernel's figure, as GNU time reads it). The kernel keeps
the larger of the program's peak and that of the launcher it was forked from (about 14 MiB), far
under any SDL window's.

    first_present.py [--no-mark] PROGRAM [ARGUMENT ...]

With --no-mark the program is not expected to say so (FIRST is nan): its whole run alone.

The clock is taken after this launcher's own start-up, so that costs no program anything. Without
that line, or when the program fails, its standard error is passed on and the launcher fails."""
import os
import subprocess
import sys
import time

MARK = b"first frame presented"


def main():
    if len(sys.argv) < 2 or sys.argv[1] in ("-h", "--help"):
        print(__doc__, file=sys.stderr)
        return 2
    args = sys.argv[1:]
    marked = args[0] != "--no-mark"
    if not marked:
        args = args[1:]
    if not args:
        print(__doc__, file=sys.stderr)
        return 2
    said = []
    first = None
    start = time.monotonic()
    child = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    # Read line by line as they come: the mark's moment is when its line reaches the pipe.
    for line in child.stderr:
        if marked and first is None and MARK in line:
            first = time.monotonic() - start
        said.append(line)
    _, status, usage = os.wait4(child.pid, 0)
    whole = time.monotonic() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0 or (marked and first is None):
        sys.stderr.buffer.write(b"".join(said))
        why = f"ended with {child.returncode}" if child.returncode != 0 else "never said its first frame was presented"
        print(f"first_present.py: {os.path.basename(args[0])} {why}", file=sys.stderr)
        return 1
    print(f"{first if first is not None else float('nan'):.6f} {whole:.6f} {usage.ru_maxrss}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
