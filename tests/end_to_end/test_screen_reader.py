# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

"""What a blind user hears: Debian's own screen reader, Orca, reading the launcher.

Run inside a session bus of its own on an X server of its own (see tests/CMakeLists.txt):
    xvfb-run -a dbus-run-session -- /usr/bin/python3 test_screen_reader.py PROGRAM QT_VERSION FACTS
It starts the accessibility bus and registry, a window manager, speech-dispatcher with a module
that records what it is given instead of playing it, and Orca, in a process namespace of its own
where no other Orca is in sight, which writes every utterance to its debug file as it hands it to
speech. The program is driven with real keys, as a person who cannot see the screen drives it,
and the test checks what Orca says, in English and in German. Where the focus is, it asks AT-SPI,
since Orca's speech may lag a key behind; FACTS prints the window's controls as its definition has
them (form1_facts).

What is said differs in form, not in meaning, between the versions of Debian's desktop:
- AT-SPI, whose role names Orca speaks, calls a push button a "button" ("Knopf") from 2.56 on
  (Debian 13) and a "push button" ("Druckknopf") before (Debian 12, 2.46).
- The program makes its announcements with Qt's own announcement event from Qt 6.8 on, which Orca
  speaks as the bare text; older Qt has no such event, and the program adds notification children,
  which Orca speaks as objects, by role and with a final period.
- Typing over a selected text, Orca 43 says the selection was deleted; Orca 48 says the selection
  went, as it reads the change of selection that comes with the deletion.
- Orca 48 says the window's name and role as no sentence, with no final period, and a text box's
  name after its label where the two differ; Orca 43 says the label alone.
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from checks import check, exit_status  # noqa: E402

PROGRAM = sys.argv[1]
QT_VERSION = tuple(int(part) for part in sys.argv[2].split("."))
CONTROLS = json.loads(subprocess.run([sys.argv[3]], capture_output=True,
                                     check=True).stdout)["controls"]
# What the speed box is called: its label's caption, which every message about it names too.
SPEED_LABEL = next(control["name"] for control in CONTROLS if control["control"] == "txtSpeed")
# AT-SPI tells its version from 2.50 on; the older one Debian has is 2.46.
ATSPI_VERSION = tuple(Atspi.get_version()) if hasattr(Atspi, "get_version") else (2, 46, 0)
ORCA_VERSION = int(re.match(r"(?:Orca version )?(\d+)\.",
                            subprocess.run(["orca", "--version"], capture_output=True,
                                           text=True, check=True).stdout).group(1))
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{'established'")
# Orca writes a key event over lines: its type first, the key's name later.
KEY_EVENT = re.compile(r"KEYBOARD_EVENT: +type=(\w+)")
# Orca 43 writes keyval_name=(Escape), Orca 47 keyval_name='Escape'.
KEY_NAME = re.compile(r"^ +keyval_name=[(']([^)']*)[)']")
INTERRUPTED = "Interrupting presentation"

def start(command, environment, **kwargs):
    return subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, **kwargs)


def eventually(condition, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.05)
    return condition()


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, capture_output=True)


def key(*names):
    xdotool("key", "--delay", "150", *names)


def type_text(text):
    xdotool("type", "--delay", "120", text)


class Speech:
    """What Orca says: the utterances of its debug output, as Orca writes them. Orca is handed a
    terminal for its debug file, since Python buffers a file's writes by the block but a
    terminal's by the line."""

    def __init__(self):
        self.terminal, self.debug_output = os.openpty()
        tty.setraw(self.debug_output)
        self.debug_file = os.ttyname(self.debug_output)
        self.spoken = []
        self.spoken_at = []  # when Orca said each
        self.heard = 0
        self.pressed = []  # the keys Orca hears pressed, and when
        self.interruptions = 0  # how often Orca cut its speech short
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        pending = b""
        key_type = None
        while True:
            try:
                received = os.read(self.terminal, 65536)
            except OSError:  # Orca has ended
                return
            if not received:
                return
            *lines, pending = (pending + received).split(b"\n")
            for line in lines:
                line = line.decode("utf-8", errors="replace")
                match = SPOKEN.search(line)
                if match:
                    self.spoken_at.append(time.monotonic())
                    self.spoken.append(match.group(1))
                if INTERRUPTED in line:
                    self.interruptions += 1
                key_event, key_name = KEY_EVENT.search(line), KEY_NAME.search(line)
                if key_event:
                    key_type = key_event.group(1)
                elif key_name and "PRESSED" in key_type:  # ATSPI_KEY_PRESSED_EVENT
                    self.pressed.append((key_name.group(1), time.monotonic()))

    def all(self):
        return list(self.spoken)

    def after(self, action, last=None, quiet=1.0, patience=5.0, seconds=20):
        """What is said from the action on: up to the utterance `last`, if any, and what follows
        before speech has stopped for `quiet` seconds. Short of `last`, whatever
        is said until speech has stopped for `patience` seconds, within `seconds` in all, so that
        what was not said fails soon. The longest silence between two expected utterances, a
        flight's start and its end, is under 2 s."""
        started = time.monotonic()
        action()
        said = []
        end = time.monotonic() + seconds
        last_change = time.monotonic()
        while time.monotonic() < end:
            now = self.all()[self.heard:]
            if now != said:
                said, last_change = now, time.monotonic()
            silent = time.monotonic() - last_change
            if (last is None or last in said) and silent >= quiet or silent >= patience:
                break
            time.sleep(0.05)
        self.heard += len(said)
        shown = [u if len(u) <= 200 else "%s… (%d characters)" % (u[:40], len(u)) for u in said]
        print("     heard in %.1f s: %r" % (time.monotonic() - started, shown), flush=True)
        return said

    def catch_up(self):
        self.heard = len(self.all())


class Desktop:
    """The accessibility bus and registry, a window manager, speech and Orca, in XDG_RUNTIME_DIR
    and a home of their own."""

    def __init__(self, root):
        self.root = root
        self.services = []
        self.orca = None
        home = os.path.join(root, "home")
        runtime = os.path.join(root, "runtime")
        speech_config = os.path.join(root, "speech-dispatcher")
        os.makedirs(os.path.join(speech_config, "modules"))
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        self.recorded = os.path.join(root, "recorded")
        # The languages' own locales, for Orca's and the accessibility libraries' texts, which
        # follow the C library's locale.
        locales = os.path.join(root, "locales")
        os.makedirs(locales)
        for language in ("en_US", "de_DE"):
            subprocess.run(["localedef", "-i", language, "-f", "UTF-8",
                            os.path.join(locales, language + ".UTF-8")], check=True)
        socket = os.path.join(runtime, "speechd.sock")
        self.environment = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
                                XDG_CONFIG_HOME=os.path.join(home, ".config"),
                                SPEECHD_ADDRESS="unix_socket:" + socket, LOCPATH=locales)
        for name in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY"):
            self.environment.pop(name, None)  # Qt is to notice the screen reader by itself
        # A module that writes down what it would say; the sound goes nowhere.
        with open(os.path.join(speech_config, "speechd.conf"), "w") as config:
            config.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                         'AddModule "recorder" "sd_generic" "recorder.conf"\n'
                         'DefaultModule recorder\n'
                         'LanguageDefaultModule "en" "recorder"\n'
                         'LanguageDefaultModule "de" "recorder"\n')
        with open(os.path.join(speech_config, "modules", "recorder.conf"), "w") as config:
            config.write('GenericExecuteSynth "printf \'%%s\\\\n\' \\\'$DATA\\\' >> %s"\n'
                         'AddVoice "en" "MALE1" "recorder"\n'
                         'AddVoice "de" "MALE1" "recorder"\n' % self.recorded)

        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.a11y.Bus.GetAddress"], check=True,
                       stdout=subprocess.DEVNULL)
        self.start(["/usr/libexec/at-spi2-registryd"])
        self.start(["openbox", "--sm-disable"])
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0",
                    "--config-dir", speech_config, "--socket-path", socket, "--log-dir", root])
        check(eventually(lambda: os.path.exists(socket)), "speech-dispatcher listens")

    def start(self, command, **environment):
        service = start(command, dict(self.environment, **environment))
        self.services.append(service)
        return service

    def start_orca(self, language):
        """Orca in the given language, with a new user's settings but for the echo of keys, which
        is not the program's speech; returns what it says."""
        speech = Speech()
        settings = os.path.join(self.root, "orca-" + language)
        os.makedirs(settings)
        with open(os.path.join(settings, "user-settings.conf"), "w") as config:
            json.dump({"general": {"enableKeyEcho": False},
                       "profiles": {"default": {"profile": ["Default", "default"]}},
                       "pronunciations": {}, "keybindings": {}}, config)
        self.orca = self.start(IN_A_PROCESS_NAMESPACE + ["orca", "--user-prefs", settings,
                                                         "--debug-file", speech.debug_file],
                               LANG=language, LANGUAGE="", LC_ALL=language)
        check(eventually(lambda: speech.all()), "Orca speaks (%s)" % language)
        speech.catch_up()
        return speech

    def stop_orca(self):
        """Orca is asked to end; unshare, which passes on no signal, ends with it."""
        self.services.remove(self.orca)
        with open("/proc/%d/task/%d/children" % (self.orca.pid, self.orca.pid)) as children:
            for orca in children.read().split():
                os.kill(int(orca), signal.SIGTERM)
        try:
            self.orca.wait(timeout=5)
        except subprocess.TimeoutExpired:  # Orca says goodbye first, at times for long
            self.orca.kill()  # and Orca with it
            self.orca.wait()

    def end(self):
        if self.orca in self.services:
            self.stop_orca()
        # Terminated, not killed: the bus launcher then ends the bus it started.
        for service in reversed(self.services):
            service.terminate()
            try:
                service.wait(timeout=10)
            except subprocess.TimeoutExpired:
                service.kill()
                service.wait()


# Orca refuses to start while another Orca of the same user runs where it can see, which it
# cannot from a process namespace of its own. unshare mounts the namespace's /proc over the
# machine's, made private first, and leaves the rest of the mounts as they are: making the root's
# private fails in a chroot. Without root it takes a user namespace as well, which maps the user
# to itself, so that the buses still know it.
IN_A_PROCESS_NAMESPACE = (["unshare", "--pid", "--fork", "--kill-child", "--mount-proc",
                           "--propagation", "unchanged"] +
                          ([] if os.geteuid() == 0 else ["--map-current-user"]) + ["--"])


def run_program(desktop, language):
    return desktop.start([PROGRAM], LANG=language, LC_ALL=language, LANGUAGE="",
                         QT_QPA_PLATFORM="xcb")


# The roles the definition's facts name, as AT-SPI has them: its names for them change between
# versions ("push button" is "button" from AT-SPI 2.5x), and a line edit may be an entry.
ROLES = {"label": {Atspi.Role.LABEL}, "text": {Atspi.Role.TEXT, Atspi.Role.ENTRY},
         "push button": {Atspi.Role.PUSH_BUTTON}, "image": {Atspi.Role.IMAGE}}


def controls_in_focus():
    """The program's controls that have the focus, as AT-SPI tells it: (role, name) of each."""
    desktop = Atspi.get_desktop(0)
    for application in (desktop.get_child_at_index(i) for i in range(desktop.get_child_count())):
        if application is None or application.get_name() != os.path.basename(PROGRAM):
            continue
        for window in (application.get_child_at_index(i)
                       for i in range(application.get_child_count())):
            for control in (window.get_child_at_index(i)
                            for i in range(window.get_child_count())):
                if control.get_state_set().contains(Atspi.StateType.FOCUSED):
                    return [(control.get_role(), control.get_name())]
    return []


def focus_on(role, name=None, backwards=False):
    """Tab, or Shift+Tab, until the control of the role (and the name) has the focus, as a keyboard
    user moves to it, however many controls lie between."""
    def there():
        return any(r in ROLES[role] and (name is None or n == name)
                   for r, n in controls_in_focus())

    for _ in range(len(CONTROLS) + 1):
        if there():
            return True
        before = controls_in_focus()
        key("shift+Tab" if backwards else "Tab")
        eventually(lambda: controls_in_focus() not in ([], before), seconds=5)
    return check(there(), "%s %r takes the focus" % (role, name))


def press(role, name=None):
    """The control reached by focus_on, then Space on it."""
    return lambda: focus_on(role, name) and key("space")


def first_tab_stop_after(control):
    """Where Tab goes from the control in the first window, by the definition: the next of the
    tab order that is shown and enabled and takes the focus."""
    stops = sorted((c for c in CONTROLS if c["tabIndex"] is not None and c["visible"] and
                    c["enabled"] and c["role"] != "label"), key=lambda c: c["tabIndex"])
    names = [c["control"] for c in stops]
    return stops[(names.index(control) + 1) % len(stops)]


def quit_program(program, speech, quit_button):
    """Quit, reached by Tab from where the focus is, as a keyboard user reaches it."""
    speech.after(press("push button", "Quit"), quit_button)
    try:
        return check(program.wait(timeout=20) == 0, "Quit ends the program")
    except subprocess.TimeoutExpired:
        return check(False, "Quit ends the program")


PROMPT = "Enter speed then press Launch."


def announced(text, role):
    """An announcement of the program's, as Orca says it: the bare text of Qt's announcement
    event, or a notification child, said by its role and as a sentence."""
    if QT_VERSION >= (6, 8):
        return text
    return "%s %s%s" % (role, text, "" if text.endswith(".") else ".")


def orca_48_or(newer, older):
    return newer if ORCA_VERSION >= 48 else older


class Said:
    """What Orca says of the program in one language. The captions are the program's own and stay
    English; roles, states and the program's messages are the language's."""

    def __init__(self, locale, frame, button_role, box_label, selected, typed_over, notification,
                 alert, announcements, not_a_number):
        self.locale = locale
        self.window = orca_48_or(frame, frame + ".")
        # A push button's role as AT-SPI names it: button_role is (from 2.56 on, before).
        role = button_role[0] if ATSPI_VERSION >= (2, 56) else button_role[1]
        self.button = lambda name: "%s %s." % (name, role)
        self.start, self.launch, self.quit, self.ok = (
            self.button(name) for name in ("Start", "Launch", "Quit", "OK"))
        self.box = [box_label, "0 %s." % selected, PROMPT]
        self.abc_selected = "abc %s." % selected
        self.typed_over = typed_over
        self.alert = "%s Form1." % alert
        self.pad, self.flying, self.out_of_sight, self.refused = (
            announced(text, notification) for text in announcements)
        self.not_a_number = not_a_number


# The speed box is named by its label alone, whose caption is the program's own, and every message
# about the box names it so.
ENGLISH = Said(
    "en_US.UTF-8", "Form1 frame", ("button", "push button"), "%s text." % SPEED_LABEL, "selected",
    orca_48_or("Text unselected.", "Selection deleted."), "notification", "alert",
    ("The rocket is on the launch pad", "The rocket is flying", "The rocket is out of sight",
     "The box \u201C%s\u201D holds at most 10000 characters. The text was not entered."
     % SPEED_LABEL),
    "The box \u201C%s\u201D must hold a number, not \u201Cabc\u201D." % SPEED_LABEL)

GERMAN = Said(
    "de_DE.UTF-8", "Form1 Rahmen", ("Knopf", "Druckknopf"), "%s Text." % SPEED_LABEL,
    "ausgew\u00E4hlt",
    orca_48_or("Text ist nicht mehr ausgew\u00E4hlt.", "Auswahl gel\u00F6scht."),
    "Benachrichtigung", "Alarm",
    ("Die Rakete steht auf der Startrampe", "Die Rakete fliegt", "Die Rakete ist au\u00DFer Sicht",
     "Das Feld \u201E%s\u201C fasst h\u00F6chstens 10000 Zeichen. Der Text wurde "
     "nicht \u00FCbernommen." % SPEED_LABEL),
    "Das Feld \u201E%s\u201C muss eine Zahl enthalten, nicht \u201Eabc\u201C." % SPEED_LABEL)


def hear_the_program(desktop, said):
    """From the first window to Quit, with the keys alone, as a person who cannot see the screen
    uses it; every step checked against what Orca says of it. Whatever happens, the program and
    Orca end with it, so that the next language starts afresh."""
    speech = desktop.start_orca(said.locale)
    program = run_program(desktop, said.locale)
    try:
        hear(program, speech, said)
    except Exception as error:  # a step that could not be taken: xdotool, AT-SPI
        check(False, "the %s run goes to its end: %r" % (said.locale, error))
    finally:
        desktop.services.remove(program)
        if program.poll() is None:
            program.kill()
        program.wait()
        desktop.stop_orca()


def hear(program, speech, said):
    box, pad, flying, out_of_sight = said.box, said.pad, said.flying, said.out_of_sight
    start, launch, ok = said.start, said.launch, said.ok

    print("\n== the first window")
    check(speech.after(lambda: None, start) == [said.window, start],
          "the window, then Start, which has the focus")

    print("\n== Tab")
    next_stop = said.button(first_tab_stop_after("cmdStart")["name"])
    check(speech.after(lambda: key("Tab"), next_stop) == [next_stop],
          "Tab skips the greyed Launch and the hidden speed box")

    print("\n== Start")
    speech.after(lambda: focus_on("push button", "Start", backwards=True), start)
    check(speech.after(lambda: key("space"), pad) == box + [pad],
          "Start: the speed box the focus moved to, its text selected and the prompt, then the pad")

    print("\n== typing")
    check(speech.after(lambda: type_text("15"), quiet=2) == [said.typed_over],
          "typing a speed over the selected 0 announces nothing of the program's")

    print("\n== Ctrl+Left and Ctrl+Right, to the end of the text")
    words = speech.after(lambda: key("ctrl+Left", "ctrl+Right", "ctrl+Right"), quiet=1)
    check("15" in words, "the word is said, and the program goes on: %r" % words)

    print("\n== a flight at 15 twips a step")
    speech.after(lambda: focus_on("push button", "Launch"), launch)
    check(speech.after(lambda: key("space"), out_of_sight) == [flying, out_of_sight],
          "a flight is heard as it starts and once the rocket is out of sight, and never a step")

    print("\n== Esc, from Launch")
    check(speech.after(lambda: key("Escape"), pad) == box + [pad],
          "Esc is Start: the speed box the focus moved to, then the pad")

    print("\n== ten fast Esc presses in the speed box, its 0 selected")
    pressed, interruptions, spoken = len(speech.pressed), speech.interruptions, len(speech.spoken)
    burst = speech.after(lambda: xdotool("key", "--delay", "100", *["Escape"] * 10), pad)
    keys = [name for name, when in speech.pressed[pressed:]]
    check(keys == ["Escape"] * 10, "Orca hears each Esc pressed: %r" % keys)
    check(speech.interruptions - interruptions >= 10, "each Esc cuts the speech short, as any key")
    check(said.typed_over not in burst, "an Esc deletes nothing")
    last_press = speech.pressed[-1][1] if keys else 0
    after_the_last = [u for u, when in zip(speech.spoken[spoken:], speech.spoken_at[spoken:])
                      if when > last_press]
    # Orca may hear the press before the announcement of the Start before it.
    check(set(burst) == {pad} and 1 <= len(after_the_last) <= 2,
          "no speech queued: only the pad, after the last Esc at most twice: %r" % after_the_last)

    print("\n== a flight at speed 0, and Start during it")
    speech.after(lambda: focus_on("push button", "Launch"), launch)
    check(speech.after(lambda: key("space"), quiet=2) == [],
          "a flight in which the rocket does not move is not announced as flying")
    check(speech.after(lambda: key("Escape"), pad) == box + [pad],
          "Start during the flight: the speed box the focus moved to, then the pad")
    check(speech.after(lambda: type_text("15"), out_of_sight) ==
          [said.typed_over, flying, out_of_sight],
          "a typed speed that sets the held rocket moving is heard as a flight")

    print("\n== Launch again, the rocket already out of sight")
    speech.after(lambda: focus_on("push button", "Launch"), launch)
    check(speech.after(lambda: key("space"), quiet=2) == [],
          "a flight that shows nothing says nothing")

    print("\n== typing past the box's limit")
    # A full box: its limit's worth of digits, from a clipboard that serves them until ended.
    clipboard = subprocess.Popen(["xclip", "-selection", "clipboard"], stdin=subprocess.PIPE,
                                 stdout=subprocess.DEVNULL)
    clipboard.communicate(("1" * 10000).encode())
    speech.after(lambda: focus_on("text", backwards=True) and key("ctrl+a", "ctrl+v"), quiet=2)
    full = speech.after(lambda: type_text("2"), said.refused)
    check(full == [said.refused], "a key refused is told, and nothing moves the focus: %r" % full)
    again = speech.after(lambda: type_text("2"), said.refused)
    check(again == [said.refused], "and the next key refused again: %r" % again)
    check(speech.after(lambda: key("Tab"), start)[-1:] == [start],
          "the keyboard is still the form's")
    key("Tab")

    print("\n== a bad speed")
    speech.after(lambda: (focus_on("text", backwards=True), key("ctrl+a"), type_text("abc")),
                 quiet=2)
    check(speech.after(press("push button", "Launch"), ok)[-3:] ==
          [said.alert, said.not_a_number, ok],
          "the failure is an alert that names the text, with the focus on its OK")
    check(speech.after(lambda: key("Return"), PROMPT)[-3:] == [box[0], said.abc_selected, PROMPT],
          "its dismissal puts the focus back on the speed box, its text selected")

    quit_program(program, speech, said.quit)


def main():
    root = tempfile.mkdtemp()
    desktop = Desktop(root)
    try:
        hear_the_program(desktop, ENGLISH)
        hear_the_program(desktop, GERMAN)
    finally:
        desktop.end()
        if not os.environ.get("KEEP_SCREEN_READER_LOGS"):
            shutil.rmtree(root, ignore_errors=True)
        else:
            print("logs in " + root)


main()
sys.exit(exit_status())
