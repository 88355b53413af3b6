# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the first questions of a game by keys alone with Orca listening, and checks what it says.

Run by tests/orca-check, which starts Orca, the program and the buses, and hands over the speech
log, the board's dots (tests/dotplaces) and the program's id. The ring is steered to a dot with
the arrows by the same rule as the program's (the nearest dot within 45 degrees, else the one
most nearly ahead), so that a question can be answered right or wrong on purpose.
"""
import math
import os
import re
import subprocess
import sys
import time

LOG = os.environ["ORCA_CHECK_LOG"]
PID = os.environ["ORCA_CHECK_PID"]
QUESTIONS = int(os.environ.get("ORCA_CHECK_QUESTIONS", "5"))

dots = {}  # country -> (x, y) of its dot's centre in the window
texts = {}  # question text without its " ?" -> country
for line in open(os.environ["ORCA_CHECK_PLACES"], encoding="utf-8"):
    n, x, y, question = line.rstrip("\n").split("\t")
    dots[int(n)] = (int(x), int(y))
    texts[question.rstrip(" ?")] = int(n)
order = sorted(dots)

failures = []
transcript = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL: " + what, flush=True)


def speech_lines():
    try:
        with open(LOG, encoding="utf-8") as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return []


def spoken(lines):
    """Orca's utterances, its echo of the pressed keys left out."""
    out = []
    for line in lines:
        line = re.sub(r"^[0-9.]+ ", "", line)
        m = re.match(r"^SPEECH OUTPUT: '(.*)'( voice=[a-z]+)?$", line)
        if not m or re.search(r"' \{.*\}$", line):
            continue
        if m.group(1).strip():
            out.append(m.group(1))
    return out


def act(label, *xdotool, until=None, quiet=0.7, longest=8.0):
    """Does one thing and returns what Orca said of it: once it has said what matches until and
    been quiet a while, or, without until, once it has been quiet a while."""
    mark = len(speech_lines())
    subprocess.run(["xdotool", *xdotool], check=False)
    start = time.monotonic()
    last_len, last_change = mark, start
    while True:
        time.sleep(0.1)
        now = time.monotonic()
        lines = speech_lines()
        if len(lines) != last_len:
            last_len, last_change = len(lines), now
        heard = " | ".join(spoken(lines[mark:]))
        settled = now - last_change > quiet and now - start > 0.4
        if now - start > longest or (settled and (until is None or re.search(until, heard))):
            break
    said = " | ".join(spoken(speech_lines()[mark:]))
    transcript.append("%s -> %s" % (label, said or "(nothing)"))
    print(transcript[-1], flush=True)
    return said


def next_dot(frm, key, candidates):
    dx, dy = {"Left": (-1, 0), "Right": (1, 0), "Up": (0, -1), "Down": (0, 1)}[key]
    in_cone = ahead = None
    best_cone = best_ahead = math.inf
    for n in candidates:
        vx, vy = dots[n][0] - frm[0], dots[n][1] - frm[1]
        along = vx * dx + vy * dy
        across = abs(vx * dy - vy * dx)
        if along <= 0:
            continue
        if across <= along:
            d = math.hypot(along, across)
            if d < best_cone:
                best_cone, in_cone = d, n
        elif along + 2.0 * across < best_ahead:
            best_ahead, ahead = along + 2.0 * across, n
    return in_cone or ahead


def route(frm, to):
    """The shortest list of arrows from one dot to another."""
    seen, frontier = {frm: []}, [frm]
    while frontier and to not in seen:
        nxt = []
        for d in frontier:
            for key in ("Left", "Right", "Up", "Down"):
                e = next_dot(dots[d], key, order)
                if e and e not in seen:
                    seen[e] = seen[d] + [key]
                    nxt.append(e)
        frontier = nxt
    return seen[to]


QUESTION = r"Où (?:est|sont) (.+?) \?"


def asked(said):
    m = re.search(QUESTION, said)
    return texts.get(m.group(1)) if m else None


shown = set()  # countries whose name the board shows


def bare(text):
    """A country's name without its article: "le Niger" is "Niger"."""
    return re.sub(r"^(les |le |la |l'|l’)", "", text)


def walk(frm, to):
    """Moves the ring, checking that a dot whose country is hidden names none."""
    at = frm
    for key in route(frm, to):
        at = next_dot(dots[at], key, order)
        said = act(key, "key", key, until=r"bouton", quiet=0.3)
        if at not in shown:
            check(said.startswith("Point, "), "an unanswered dot says %r, not 'Point, ...'" % said)
            named = [t for t in texts if bare(t) in said]
            check(not named, "an unanswered dot names %s: %r" % (named, said))
    return at


# The window up, with the focus.
for _ in range(100):
    if subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", PID], capture_output=True).stdout:
        break
    time.sleep(0.1)
time.sleep(1)
act("start", "mousemove", "698", "113", "click", "1", until=r"Commencer", quiet=0.5, longest=3.0)

if os.environ.get("ORCA_CHECK_ANSWER") == "choose":
    # The country marked on the map is heard by its description, never its name, then the four
    # names with their keys; a key chooses, and the result names the country that was asked.
    CHOICES = r"1 ([^,]+), 2 ([^,]+), 3 ([^,]+), 4 ([^.]+)\."
    said = act("key c", "key", "c", until=CHOICES)
    for q in range(1, QUESTIONS + 1):
        flat = said.replace("\u00a0", " ")
        check("Quel est ce pays ?" in flat, "the question to name is not said: %r" % said)
        check(re.search(r"Un (pays|État insulaire)", flat) is not None, "the marked country is not described: %r" % said)
        m = re.search(CHOICES, flat)
        check(m is not None, "the four names are not said: %r" % said)
        if m is None:
            break
        description = flat[flat.index("Quel est ce pays ?"):m.start()]
        key = str(1 + (q % 4))
        said = act("key " + key, "key", key, until=CHOICES if q < QUESTIONS else r"Choisi")
        flat = said.replace("\u00a0", " ")
        right = re.search(r"Choisi : ([^.]+)\. Bonne réponse\.", flat)
        wrong = re.search(r"Choisi : [^.]+\. Non : c'étai(?:en)?t ([^.]+)\.", flat)
        check(bool(right or wrong), "a choice's result is not said: %r" % said)
        name = bare((right or wrong).group(1)) if (right or wrong) else None
        if name:
            check(re.search(r"\b%s\b" % re.escape(name), description) is None,
                  "the description names the country asked (%s): %r" % (name, description))
    said = act("key F2", "key", "F2", until=r"bonnes réponses")
    check("Quel est ce pays ?" in said.replace("\u00a0", " "), "the score key does not say the question: %r" % said)
    print("orca-check: %d passed, %d failed" % (1 if not failures else 0, 1 if failures else 0))
    sys.exit(1 if failures else 0)

said = act("key c", "key", "c", until=QUESTION)
country = asked(said)
check(country is not None, "the first question is not spoken after 'c': %r" % said)
if country is None:
    sys.exit(1)

# The ring starts on the dot nearest the middle of the map.
ring = min(order, key=lambda n: (math.hypot(dots[n][0] - 298, dots[n][1] - 274), order.index(n)))
rights = errors = 0
for q in range(1, QUESTIONS + 1):
    plan = "pass" if q == 3 else "wrong" if q == 2 else "right"
    if plan == "pass":
        said = act("key p", "key", "p", until=QUESTION)
        # The ring goes back to the map, on the dot it was on, and says it; then the question.
        nxt = asked(said)
        check(nxt is not None and nxt != country, "a pass does not put the next question: %r" % said)
    else:
        if plan == "right":
            target = country
        else:
            # The nearest dot of another country still unanswered.
            target = min((n for n in order if n != country and n not in shown), key=lambda n: len(route(ring, n)))
        ring = walk(ring, target)
        said = act("key Return", "key", "Return", until=QUESTION if q < len(order) else r"terminé")
        nxt = asked(said)
        if plan == "right":
            rights += 1
            shown.add(country)
            check(said.startswith("Bonne réponse."), "a right answer is not said: %r" % said)
        else:
            errors += 1
            shown.add(country)
            name = [t for t, n in texts.items() if n == country][0]
            check(re.search(r"Non[ \u00a0]: c'étai(en)?t %s\." % re.escape(name), said) is not None,
                  "a wrong answer does not name the right country (%s): %r" % (name, said))
        last = q == QUESTIONS == len(order)
        if not last:
            check(nxt is not None, "no next question after an answer: %r" % said)
    check(said.count("Où est") + said.count("Où sont") <= 1, "a question is said twice: %r" % said)
    if q == 3:
        said = act("key F2", "key", "F2", until=r"bonnes réponses")
        check("Nombre d'erreurs : %d. Nombre de bonnes réponses : %d." % (errors, rights) in said.replace("\u00a0", " ")
              and asked(said) == nxt, "the score key says %r" % said)
    if nxt is None:
        break
    country = nxt

if os.environ.get("ORCA_CHECK_TRANSCRIPT"):
    with open(os.environ["ORCA_CHECK_TRANSCRIPT"], "w", encoding="utf-8") as f:
        f.write("\n".join(transcript) + "\n")
print("orca-check: %d passed, %d failed" % (1 if not failures else 0, 1 if failures else 0))
sys.exit(1 if failures else 0)
