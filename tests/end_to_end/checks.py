# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

"""The checks an end-to-end script makes, each printed as it is made, and the status it ends with."""

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def exit_status():
    """1 if any check failed, else 0."""
    print()
    if failures:
        print("%d checks failed" % len(failures))
        return 1
    print("all checks passed")
    return 0
