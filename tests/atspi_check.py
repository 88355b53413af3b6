# SPDX-License-Identifier: GPL-3.0-or-later
# The checks of tests/atspi-check, run on its buses: see there.
import os
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def role(o):
    return o.getRoleName()


def text_of(o):
    try:
        t = o.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return None


def walk(o, depth=0):
    yield o, depth
    for i in range(o.childCount):
        c = o.getChildAtIndex(i)
        if c is not None:
            yield from walk(c, depth + 1)


def showing(o):
    return o.getState().contains(pyatspi.STATE_SHOWING)


def find_app(seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        desk = pyatspi.Registry.getDesktop(0)
        for i in range(desk.childCount):
            a = desk.getChildAtIndex(i)
            if a is not None and (a.name or "").lower().startswith("quelmar") and a.childCount:
                return a
        time.sleep(0.2)
    return None


def press(o):
    a = o.queryAction()
    for i in range(a.nActions):
        if a.getName(i).lower() == "press":
            return a.doAction(i)
    raise SystemExit("no press action on %s %r" % (role(o), o.name))


def describe(o, depth):
    parts = ["  " * depth + "[%s]" % role(o), "name=%r" % (o.name or "")]
    if o.description:
        parts.append("desc=%r" % o.description)
    t = text_of(o)
    if t is not None and t != o.name:
        parts.append("text=%r" % t)
    try:
        a = o.queryAction()
        acts = ["%s%s" % (a.getName(i), "(%s)" % a.getKeyBinding(i) if a.getKeyBinding(i) else "")
                for i in range(a.nActions)]
        if acts:
            parts.append("actions=%s" % ",".join(acts))
    except NotImplementedError:
        pass
    if not showing(o):
        parts.append("(not showing)")
    return " ".join(parts)


app = find_app()
if app is None:
    print("FAIL Quelmar is not on the accessibility bus", flush=True)
    sys.exit(1)

windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
main = next((w for w in windows if w is not None and w.name == "Quelmar"), None)
check(main is not None and role(main) in ("frame", "window"), "the main window is a frame or window named Quelmar")
if main is None:
    sys.exit(1)
objects = list(walk(main))
by_name = {}
for o, _ in objects:
    by_name.setdefault(o.name, o)
start = by_name.get("Commencer")
check(start is not None and role(start) == "push button", "\"Commencer\" is a push button named without its &")
if start is not None:
    a = start.queryAction()
    check(any(a.getKeyBinding(i) == "Alt+C" for i in range(a.nActions)), "\"Commencer\" tells its access letter")
web = [o for o, _ in objects if role(o) == "link"]
check(len(web) == 1 and web[0].queryAction().nActions >= 1, "the web address is a link with an action")
labels = [o for o, _ in objects if role(o) in ("label", "static") and showing(o)]
check(len(labels) >= 50 and all(o.name and text_of(o) for o in labels), "every label shown has a name and a text")
dots = [o for o, _ in objects if role(o) == "push button" and o.name not in
        ("Commencer", "Je passe", "Voir ---->", "Fermer", "À propos...")]
check(len(dots) == 54, "54 dots are buttons (%d)" % len(dots))

# Press "Commencer", then a dot, as a screen reader user would, and listen meanwhile.
heard = []


def listen(event):
    try:
        heard.append((event.type, event.source.name or "", text_of(event.source) or "", str(event.any_data or "")))
    except Exception:
        pass


# As a screen reader does: Qt's bridge sends the changes of state only to those who ask.
for kind in ("object:property-change:accessible-name", "object:text-changed", "object:state-changed"):
    pyatspi.Registry.registerEventListener(listen, kind)
state = {}


def step_start():
    press(start)
    return False


def step_answer():
    objects = list(walk(main))
    state["question"] = next((text_of(o) for o, _ in objects if showing(o) and (text_of(o) or "").startswith("Où ")), None)
    # An unanswered dot is "Point" with where it lies ("Point, nord-ouest"), never a country.
    state["points"] = [o for o, _ in objects if role(o) == "push button" and showing(o)
                       and (o.name == "Point" or o.name.startswith("Point, "))]
    state["heard_before"] = len(heard)
    if state["points"]:
        press(state["points"][len(state["points"]) // 2])
    return False


GLib.timeout_add(300, step_start)
GLib.timeout_add(1500, step_answer)
GLib.timeout_add(3000, lambda: (pyatspi.Registry.stop(), False)[1])
pyatspi.Registry.start()

question = state.get("question")
check(question is not None, "after \"Commencer\" the question is there: %r" % question)
check(len(state.get("points", [])) >= 52, "the dots are named \"Point\" and their place while a country is asked (%d)" % len(state.get("points", [])))
check(any(q == question for _, n, q, _ in heard[:state.get("heard_before", 0)] if q.startswith("Où ")),
      "an event carried the first question")
after = [(t, n, q, d) for t, n, q, d in heard[state.get("heard_before", 0):] if (n or q).startswith("Où ")]
nexts = {n or q for _, n, q, _ in after} - {question}
check(bool(nexts), "an event carried the next question after an answer: %s" % sorted(nexts))

objects = list(walk(main))
hidden_named = [o.name for o, _ in objects if not showing(o) and o.name and role(o) == "label"]
check(not hidden_named, "no hidden label tells its name: %s" % hidden_named[:5])

# The About window, from its button: a window named after its title, its two credits links.
press(by_name["À propos..."])
about = None
for _ in range(30):
    time.sleep(0.1)
    about = next((app.getChildAtIndex(i) for i in range(app.childCount)
                  if app.getChildAtIndex(i) is not None and app.getChildAtIndex(i).name == "Auteur"), None)
    if about is not None:
        break
check(about is not None and role(about) in ("frame", "window"), "the About window is a window named Auteur")
if about is not None:
    links = [o for o, _ in walk(about) if role(o) == "link"]
    check(len(links) == 2 and all(o.queryAction().nActions for o in links), "the About window has two links with an action")

if os.environ.get("ATSPI_DUMP"):
    for o, depth in walk(app):
        print(describe(o, depth))
if failures:
    print("atspi-check: %d checks failed" % len(failures), flush=True)
    sys.exit(1)
print("atspi-check: passed", flush=True)
