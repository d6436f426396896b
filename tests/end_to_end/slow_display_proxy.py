#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

"""A display far away: a Unix socket that passes everything on to a display server's socket and
back, its answers late. Requests go through at once; each answer of the server's reaches the
client DELAY seconds after the server gave it, and none before HOLD seconds after the first
client connected, as from a display that takes that long to wake; with --stall-after, none that
the server gives later than that many seconds after the first client connected, as from a link
that stalls or a server that hangs. File descriptors go with the bytes they came with
(SCM_RIGHTS), both ways: X's shared memory and every Wayland buffer pass that way.

    slow_display_proxy.py --x-display FIRST SERVER_SOCKET [--delay S] [--hold S] [--stall-after S]
    slow_display_proxy.py --wayland PATH SERVER_SOCKET [--delay S] [--hold S] [--stall-after S]

With --x-display it takes the first free X display number from FIRST, as an X server does (its
lock file and its socket in /tmp/.X11-unix), and prints the number; with --wayland it listens at
PATH and prints "ready". It runs until it is terminated.
"""

import argparse
import os
import queue
import signal
import socket
import sys
import threading
import time

MOST_FDS = 253  # the kernel's limit for one message


def pass_on(source, destination, due):
    """Passes what source says on to destination, each piece at the time due() gives it, or
    never if it gives None."""
    pieces = queue.Queue()

    def send():
        while (piece := pieces.get()) is not None:
            at, data, fds = piece
            if at is None:
                threading.Event().wait()  # held for ever, and all that follows it
            time.sleep(max(0.0, at - time.monotonic()))
            try:
                socket.send_fds(destination, [data], fds)
            except OSError:
                break
            finally:
                for fd in fds:
                    os.close(fd)
        destination.close()

    sender = threading.Thread(target=send, daemon=True)
    sender.start()
    while True:
        try:
            data, fds, _, _ = socket.recv_fds(source, 1 << 16, MOST_FDS)
        except OSError:
            break
        if not data:
            break
        pieces.put((due(), data, fds))
    pieces.put(None)


def serve(listening, server_path, delay, hold, stall_after):
    first_connection = None
    while True:
        client, _ = listening.accept()
        if first_connection is None:
            first_connection = time.monotonic()
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            server.connect(server_path)
        except OSError:
            client.close()
            continue

        def answer_due():
            if time.monotonic() > first_connection + stall_after:
                return None
            return max(time.monotonic() + delay, first_connection + hold)

        threading.Thread(target=pass_on, args=(client, server, time.monotonic), daemon=True).start()
        threading.Thread(target=pass_on, args=(server, client, answer_due), daemon=True).start()


def take_x_display(first):
    """The first free X display number from first: its lock file, its socket and its paths."""
    os.makedirs("/tmp/.X11-unix", mode=0o1777, exist_ok=True)
    for number in range(first, first + 100):
        lock = f"/tmp/.X{number}-lock"
        try:
            descriptor = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        except FileExistsError:
            continue
        os.write(descriptor, b"%10d\n" % os.getpid())
        os.close(descriptor)
        path = f"/tmp/.X11-unix/X{number}"
        if os.path.exists(path):
            os.unlink(path)  # left by a server that is gone: its lock file went with it
        listening = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        listening.bind(path)
        return number, listening, [path, lock]
    sys.exit("no free X display number")


def main():
    parser = argparse.ArgumentParser()
    where = parser.add_mutually_exclusive_group(required=True)
    where.add_argument("--x-display", type=int, metavar="FIRST")
    where.add_argument("--wayland", metavar="PATH")
    parser.add_argument("server")
    parser.add_argument("--delay", type=float, default=0.0)
    parser.add_argument("--hold", type=float, default=0.0)
    parser.add_argument("--stall-after", type=float, default=float("inf"))
    arguments = parser.parse_args()

    if arguments.x_display is not None:
        number, listening, made = take_x_display(arguments.x_display)
        said = str(number)
    else:
        listening = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        listening.bind(arguments.wayland)
        made, said = [arguments.wayland], "ready"
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        listening.listen(16)
        print(said, flush=True)
        serve(listening, arguments.server, arguments.delay, arguments.hold, arguments.stall_after)
    finally:
        for path in made:
            os.unlink(path)


if __name__ == "__main__":
    main()
