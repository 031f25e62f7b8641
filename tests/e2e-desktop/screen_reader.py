#!/usr/bin/python3
"""What a screen reader gets from the running monitor, read over AT-SPI as Orca reads it.

Drives the router simulator through its command fifo (argument 1) and checks, on the main
window: the pictures' names, the links' fields named by their states and the events that
tell their changes, the router-information values labelled by their labels (labelled-by) in
screen order; then presses "Options" through its accessible action and checks the settings
dialog's fields, and that no password box sends its text out in a change event.
"""
import sys
import time

import pyatspi
from gi.repository import GLib

FIFO = sys.argv[1]
TITLE = "Wavecastor 6851 Control Utility"
PC_LINK, ISP_LINK = "PC to router link", "Router to Internet link"
VALUE_LABELS = ["Connection Type:", "Name:", "Network name:", "Channel:", "WEP Encryption:",
                "IP Address:"]
events = []  # the new name of every name change announced
password_events = []  # (event type, text) of every text event of a password box


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def sim(command):
    with open(FIFO, "w") as fifo:
        fifo.write(command + "\n")
    print("sim: " + command, flush=True)


def pump(seconds):
    """Lets the reader's events arrive for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def until(seconds, what, condition, seen=lambda: ""):
    """CONDITION's first true value within SECONDS; SEEN says what was there instead."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        pump(0.1)
    fail(f"no {what} within {seconds} s {seen()}")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "linkpanel":
            return app
    return None


def top_level(app, name):
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.name == name:
            return window
    return None


def named(window, name):
    for node in walk(window):
        if node.name == name:
            return node
    return None


def labelled_by(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return []


def on_name(event):
    # Qt's event carries no value: the reader reads the name again, as Orca does.
    events.append(event.source.name)


def on_text(event):
    if event.source.getRoleName() == "password text":
        password_events.append((event.type, str(event.any_data)))


def link_field(link):
    """The link's field, whatever its state: its name starts with the link's."""
    for node in walk(window):
        if node.name.startswith(link + ": "):
            return node
    return None


def links_seen():
    return (f"(fields: {[getattr(link_field(l), 'name', None) for l in (PC_LINK, ISP_LINK)]},"
            f" announced: {events})")


def link_announced(link, state, since):
    """The link's field says STATE, and a change to it was announced after event SINCE."""
    said = f"{link}: {state}"
    return link_field(link).name == said and said in events[since:]


pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
pyatspi.Registry.registerEventListener(on_text, "object:text-changed",
                                       "object:text-selection-changed")
app = until(15, "linkpanel on the accessibility bus", application)
window = until(5, "main window", lambda: top_level(app, TITLE))

for name in ["PC", "Router", "ISP", "Logo"]:
    named(window, name) or fail(f'nothing named "{name}" in the main window')
for link in [PC_LINK, ISP_LINK]:
    link_field(link) or fail(f'no field for "{link}" in the main window')
print("ok: pictures, logo and link fields named", flush=True)

# Connected: the router answers PASS from the start.
until(20, "both links connected",
      lambda: all(link_field(l).name == f"{l}: connected" for l in (PC_LINK, ISP_LINK)),
      links_seen)
print("ok: both links connected", flush=True)

# The values, in the order of the screen, each labelled by its label; the ones the simulator
# reports (tests/lib/sim.sh) named by their values.
KNOWN = {"Name:": "Wavecastor", "Network name:": "wireless", "Channel:": "6",
         "IP Address:": "192.168.2.1"}


def values():
    found = []
    for node in walk(window):
        label = next((l for l in VALUE_LABELS if labelled_by(node) == [l]), None)
        if label is not None and node.getRoleName() == "label":
            found.append((label, node))
    if [l for l, _ in found] != VALUE_LABELS:
        return None
    if any(n.name != KNOWN[l] for l, n in found if l in KNOWN):
        return None
    return found


def labels_seen():
    return [(n.name, labelled_by(n)) for n in walk(window) if n.getRoleName() == "label"]


until(10, "router information in screen order", values, labels_seen)
print("ok: values labelled by their labels, in screen order", flush=True)

# Two lost results clear the Internet link; the PC still reaches the router.
mark = len(events)
sim("status FAIL")
until(25, "Router to Internet link announced not connected",
      lambda: link_announced(ISP_LINK, "not connected", mark), links_seen)
if link_field(PC_LINK).name != f"{PC_LINK}: connected":
    fail("the PC to router link went with the Internet")
print("ok: Internet link announced not connected", flush=True)
mark = len(events)
sim("status PASS")
until(15, "Router to Internet link announced connected",
      lambda: link_announced(ISP_LINK, "connected", mark), links_seen)
print("ok: Internet link announced connected again", flush=True)

# The router goes silent: both links go.
mark = len(events)
sim("silent all")
until(30, "both links announced not connected",
      lambda: link_announced(PC_LINK, "not connected", mark) and
      link_announced(ISP_LINK, "not connected", mark), links_seen)
print("ok: both links announced not connected", flush=True)

# "Options" through its accessible action opens the settings dialog.
options = named(window, "Options")
action = options.queryAction()
press = next(i for i in range(action.nActions) if action.getName(i) in ("Press", "press"))
action.doAction(press)
dialog = until(10, "settings dialog", lambda: top_level(app, "Settings"))
fields = {}
for node in walk(dialog):
    fields.setdefault(node.getRoleName(), []).append(node)
passwords = sorted(n.name for n in fields.get("password text", []))
if passwords != ["New Password:", "ReType New Password:"]:
    fail(f"password boxes named {passwords}")
texts = [n.name for n in fields.get("text", []) if n.getState().contains(pyatspi.STATE_SHOWING)]
if texts != ["SSID:"]:
    fail(f"shown edits named {texts}")
lists = fields.get("combo box", [])
if len(lists) != 1 or labelled_by(lists[0]) != ["Channel:"]:
    fail(f"channel box labelled by {[labelled_by(n) for n in lists]}")
print("ok: settings fields named by their labels", flush=True)
# The settings reply puts the placeholder into both password boxes: not one event tells it.
pump(3)
if password_events:
    fail(f"password boxes sent text events: {password_events}")
print("ok: no text event from a password box", flush=True)
print("passed", flush=True)
