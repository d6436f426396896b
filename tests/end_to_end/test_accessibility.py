# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

"""The launcher as a screen reader sees it, over the real desktop stack.

Run inside a session bus of its own on an X server of its own (see tests/CMakeLists.txt):
    xvfb-run -a dbus-run-session -- /usr/bin/python3 test_accessibility.py PROGRAM FACTS
where FACTS prints the window's controls as its definition has them (form1_facts).
It starts the accessibility bus, the registry, a window manager and the program, reads the tree
with pyatspi as a screen reader does, drives the window with xdotool and checks the tree and the
events a screen reader receives.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

from checks import check, exit_status

PROGRAM = sys.argv[1]
FACTS = json.loads(subprocess.run([sys.argv[2]], capture_output=True, check=True).stdout)
CONTROLS = {control["control"]: control for control in FACTS["controls"]}
ROLES = {"label": pyatspi.ROLE_LABEL, "text": pyatspi.ROLE_TEXT,
         "push button": pyatspi.ROLE_PUSH_BUTTON, "image": pyatspi.ROLE_IMAGE}
LAUNCH_PAD = "The rocket is on the launch pad"
FLYING = "The rocket is flying"
OUT_OF_SIGHT = "The rocket is out of sight"
PROMPT = "Enter speed then press Launch"

def pump(seconds):
    """Lets libatspi deliver the events that arrive meanwhile."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.005)


def eventually(condition, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        pump(0.05)
    return condition()


def describe(event):
    try:
        source = "%s %r" % (event.source.getRoleName(), event.source.name)
    except Exception:  # the source may be gone
        source = "(gone)"
    data = event.any_data if isinstance(event.any_data, (str, int)) else ""
    return "%s %s %d %d %r" % (event.type, source, event.detail1, event.detail2, data)


class EventLog:
    """Every event a screen reader listening to objects, windows and focus receives."""

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self.receive, "object", "window", "focus")

    def receive(self, event):
        self.events.append((event.type, describe(event), event.source))

    def since(self, mark):
        return self.events[mark:]

    def mark(self):
        return len(self.events)


# Whether the program announces with Qt's own event: known once it is on the bus.
announces_by_event = False


def qt_announces_by_event(application):
    """Qt from 6.8 announces with an event of its own, object:announcement from the window, polite
    (1), the message its data. Older Qt has none: there the program shows a notification of the
    message, a child of the window whose name is the message."""
    version = tuple(int(part) for part in application.toolkitVersion.split(".")[:2])
    return version >= (6, 8)


def announcements(events):
    if announces_by_event:
        return [line for kind, line, source in events if kind == "object:announcement"]
    return [line for kind, line, source in events
            if kind == "object:state-changed:showing" and source.getRole() == pyatspi.ROLE_NOTIFICATION]


def announced(text):
    if announces_by_event:
        return "object:announcement frame 'Form1' 1 0 %r" % text
    return "object:state-changed:showing notification %r 1 0 ''" % text


def start(command, **kwargs):
    return subprocess.Popen(command, stdout=subprocess.DEVNULL, **kwargs)


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True,
                          text=True).stdout.strip()


def window_manager_runs():
    found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
    return "window id" in found.stdout


def find_application(name):
    for _ in range(200):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == name:
                return application
        time.sleep(0.05)
    return None


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def role_of(accessible):
    """The role of an accessible, or None if it is gone: while a window closes, its application
    may still count it among its children, which then reads as None or answers with an error."""
    try:
        return accessible.getRole() if accessible is not None else None
    except Exception:
        return None


def child(frame, role, name):
    for control in children(frame):
        if control.getRole() == role and control.name == name:
            return control
    return None


def targets(accessible, relation_type):
    return [relation.getTarget(i) for relation in accessible.getRelationSet()
            if relation.getRelationType() == relation_type for i in range(relation.getNTargets())]


def key_bindings(accessible):
    action = accessible.queryAction()
    return {action.getName(i): action.getKeyBinding(i) for i in range(action.nActions)}


def has_state(accessible, state):
    return accessible.getState().contains(state)


def click(accessible):
    x, y, width, height = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2), "click", "1")


def retype(text):
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", text)


TEXT_BOUNDARIES = ("CHAR", "WORD_START", "WORD_END", "SENTENCE_START", "SENTENCE_END",
                   "LINE_START", "LINE_END")


def unanswered_text_questions(text):
    """The questions of the text's items, before, at and after every offset, that get no answer
    or one that is no part of the text."""
    length = text.characterCount
    whole = text.getText(0, -1)
    unanswered = []
    for name in TEXT_BOUNDARIES:
        boundary = getattr(pyatspi, "TEXT_BOUNDARY_" + name)
        for offset in range(length + 1):
            for question in (text.getTextBeforeOffset, text.getTextAtOffset,
                             text.getTextAfterOffset):
                asked = "%s(%d, %s)" % (question.__name__, offset, name)
                try:
                    item, start, end = question(offset, boundary)
                except Exception as error:  # a program that does not answer in time
                    unanswered.append("%s: %s" % (asked, error))
                    if len(unanswered) > 2:
                        return unanswered  # each costs the bus's timeout
                    continue
                if item and item != whole[start:end]:
                    unanswered.append("%s: %r at %d-%d" % (asked, item, start, end))
    return unanswered


def main():
    runtime = tempfile.mkdtemp()
    environment = dict(os.environ, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # The accessibility bus first and the registry on it, as a desktop session starts them.
    services = [start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=environment)]
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.a11y.Bus.GetAddress"], check=True, stdout=subprocess.DEVNULL)
    services.append(start(["/usr/libexec/at-spi2-registryd"], env=environment))
    # A window manager: it gives the window the focus, as a desktop does.
    services.append(start(["openbox", "--sm-disable"], env=environment, stderr=subprocess.DEVNULL))
    check(eventually(window_manager_runs), "the window manager runs")
    program = None
    try:
        log = EventLog()
        program = start([PROGRAM], env=environment)
        application = find_application(os.path.basename(PROGRAM))
        if not check(application is not None, "the program is on the accessibility bus"):
            return
        global announces_by_event
        announces_by_event = qt_announces_by_event(application)
        print("Qt %s: announcements by %s" % (application.toolkitVersion,
                                              "event" if announces_by_event else "notification"))
        frames = children(application)
        check([(f.getRole(), f.name) for f in frames] == [(pyatspi.ROLE_FRAME, "Form1")],
              "the window is one frame named Form1")
        frame = frames[0]
        check(eventually(lambda: has_state(frame, pyatspi.STATE_ACTIVE)), "the window is active")

        found = {name: child(frame, ROLES[control["role"]], control["name"])
                 for name, control in CONTROLS.items()}
        missing = [name for name, accessible in found.items() if accessible is None]
        if not check(not missing, "the definition's controls, by role and name: %r missing from %r"
                     % (missing, [(c.getRoleName(), c.name) for c in children(frame)])):
            return
        check(len(children(frame)) == len(CONTROLS), "the window holds its controls and no more")
        heading, speed_label, speed_box, start_button, launch, quit_button, rocket = (
            found[name] for name in ("lblPrompt", "Label1", "txtSpeed", "cmdStart", "cmdLaunch",
                                     "cmdQuit", "imgRocket"))
        controls = list(found.values())

        check(targets(speed_box, pyatspi.RELATION_LABELLED_BY) == [speed_label],
              "the speed box is labelled by Label1")
        check(targets(speed_label, pyatspi.RELATION_LABEL_FOR) == [speed_box],
              "Label1 is the label for the speed box")
        check(speed_box.description == heading.name, "the speed box is described by the heading")
        check(key_bindings(start_button).get("Press") == "Esc",
              "Esc is the key binding of Start's press: %r" % key_bindings(start_button))
        check(key_bindings(quit_button).get("Press") == "", "Quit has no key binding")
        check(eventually(lambda: has_state(start_button, pyatspi.STATE_FOCUSED)), "Start has the focus")

        print("\n== Esc, which is Start")
        mark = log.mark()
        xdotool("key", "Escape")
        check(eventually(lambda: announcements(log.since(mark))), "Esc is announced")
        pump(0.5)
        check(announcements(log.since(mark)) == [announced(LAUNCH_PAD)],
              "one announcement: the rocket is on the launch pad")
        check(announces_by_event != any(c.getRole() == pyatspi.ROLE_NOTIFICATION for c in children(frame)),
              "notifications in the window only where Qt has no announcement event")
        check(speed_box.description == PROMPT, "the speed box is described by the prompt")
        check(any(kind == "object:property-change:accessible-description" and source == speed_box
                  for kind, line, source in log.since(mark)),
              "the new description is an event of the speed box")
        check(has_state(speed_box, pyatspi.STATE_FOCUSED), "the speed box has the focus")

        print("\n== a flight at 15 twips a step: its events, as a screen reader receives them")
        retype("15")
        check(eventually(lambda: speed_box.queryText().getText(0, -1) == "15"), "15 is typed")
        started = time.monotonic()
        unanswered = unanswered_text_questions(speed_box.queryText())
        check(not unanswered, "every question of the speed box's characters, words, sentences and "
              "lines is answered: %r" % unanswered)
        check(speed_box.queryText().getText(0, -1) == "15"
              and has_state(speed_box, pyatspi.STATE_FOCUSED),
              "the program still answers after %.1f s of questions" % (time.monotonic() - started))
        mark = log.mark()
        click(launch)
        check(eventually(lambda: len(announcements(log.since(mark))) >= 2), "the flight ends")
        pump(0.5)
        flight = log.since(mark)
        for kind, line, source in flight:
            print("  " + line)
        check(announcements(flight) == [announced(FLYING), announced(OUT_OF_SIGHT)],
              "one announcement as the flight starts and one as it ends")
        # 534 steps: anything sent a step would come hundreds of times.
        check(len(flight) < 20, "no event comes a step: %d events in the flight" % len(flight))
        check(not any(source == rocket for kind, line, source in flight),
              "the rocket's moves send nothing")

        print("\n== Start after the flight")
        mark = log.mark()
        click(start_button)
        check(eventually(lambda: announcements(log.since(mark))), "Start is announced")
        pump(0.5)
        check(announcements(log.since(mark)) == [announced(LAUNCH_PAD)],
              "one announcement: the rocket is on the launch pad again")

        print("\n== a bad speed")
        retype("abc")
        check(eventually(lambda: speed_box.queryText().getText(0, -1) == "abc"), "abc is typed")
        mark = log.mark()
        click(launch)

        def alert():
            for window in children(application):
                if role_of(window) == pyatspi.ROLE_ALERT:
                    return window
            return None

        message = eventually(alert) and alert()
        if check(message, "the failure message is an alert"):
            texts = [message.name] + [c.name for c in children(message)]
            check(any("abc" in text and "number" in text for text in texts),
                  "the alert names the problem: %r" % texts)
            check(announcements(log.since(mark)) == [], "a flight that failed at once is not announced")
            xdotool("key", "Return")
            check(eventually(lambda: alert() is None), "Return dismisses the alert")
            check(eventually(lambda: has_state(speed_box, pyatspi.STATE_FOCUSED)),
                  "after the alert the speed box has the focus, not %r" % [
                      c.name for c in controls if has_state(c, pyatspi.STATE_FOCUSED)])
            text = speed_box.queryText()
            check(text.getNSelections() == 1 and text.getSelection(0) == (0, 3),
                  "after the alert the speed box's text is selected, so that typing replaces it")

        print("\n== Quit, pressed through its action as a screen reader does")
        action = quit_button.queryAction()
        action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))
        try:
            check(program.wait(timeout=20) == 0, "Quit ends the program")
        except subprocess.TimeoutExpired:
            check(False, "Quit ends the program")
    finally:
        if program:
            program.kill()
            program.wait()
        # Terminated, not killed: the bus launcher then ends the bus it started.
        for service in reversed(services):
            service.terminate()
            service.wait()
        shutil.rmtree(runtime, ignore_errors=True)


# Set here, after main() however it was left: a check that fails returns from it early.
main()
sys.exit(exit_status())
