#!/usr/bin/env python3
"""The X11 habits of the output memo tried with the real mouse (xdotool) on the
real X server (Xvfb): a selection made with the mouse pasted by a middle click,
a triple click, a drag that moves the selection and one with Ctrl that copies
it. The memo is found, filled and read back through the accessibility bus.

Usage: habitudes_x11.py PROGRAM (run by lecteur_ecran.sh --x11)."""

import subprocess
import sys
import time

import pyatspi

from lecteur_ecran import essayer, parcourir, trouver_sortie

TEXTE = "un deux trois\nquatre cinq"


def souris(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)
    time.sleep(0.15)


def essayer_habitudes(app, fenetre):
    """The habits tried one after the other; True when all worked."""
    _, tous = parcourir(fenetre)
    sortie = trouver_sortie(tous)
    texte, edition = sortie.queryText(), sortie.queryEditableText()

    def point(offset, dx=0.5):
        """The point of the screen inside the character at offset (dx: how far into it)."""
        x, y, l, h = texte.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
        return int(x + l * dx), int(y + h / 2)

    def remplir():
        edition.setTextContents(TEXTE)
        texte.setCaretOffset(0)
        time.sleep(0.2)

    def lu():
        return texte.getText(0, texte.characterCount)

    def choisi():
        a, b = texte.getSelection(0) if texte.getNSelections() else (0, 0)
        return texte.getText(a, b)

    ok = True

    def verifier(quoi, obtenu, attendu):
        nonlocal ok
        bon = obtenu == attendu
        ok = ok and bon
        print("%s %s : %r" % ("oui" if bon else "NON", quoi, obtenu) + ("" if bon else " (attendu %r)" % attendu))

    remplir()
    # Dragged over "deux" with the mouse, then a middle click after "cinq".
    souris("mousemove", *point(3, 0.1))
    souris("mousedown", 1)
    souris("mousemove", *point(6, 0.9))
    souris("mouseup", 1)
    verifier("choisi à la souris", choisi(), "deux")
    souris("mousemove", *point(texte.characterCount - 1, 0.95))
    souris("click", 2)
    verifier("clic du milieu : la sélection primaire collée sous la souris", lu(),
             "un deux trois\nquatre cinqdeux")

    remplir()
    souris("mousemove", *point(5))
    souris("click", "--repeat", 3, "--delay", 60, 1)
    verifier("triple clic : le paragraphe", choisi(), "un deux trois\n")

    for ctrl, attendu in ((False, "un trois\nquatre deux cinq"), (True, "un deux trois\nquatre deux cinq")):
        remplir()
        texte.setSelection(0, 3, 8)  # "deux "
        time.sleep(0.2)
        souris("mousemove", *point(4))
        souris("mousedown", 1)
        if ctrl:
            souris("keydown", "ctrl")
        depart, arrivee = point(4), point(21, 0.1)  # before "cinq"
        for i in range(1, 11):
            souris("mousemove", depart[0] + (arrivee[0] - depart[0]) * i // 10,
                   depart[1] + (arrivee[1] - depart[1]) * i // 10)
        souris("mouseup", 1)
        if ctrl:
            souris("keyup", "ctrl")
        verifier("glisser-déposer" + (" avec Ctrl (copie)" if ctrl else " (déplacement)"), lu(), attendu)
    return ok


def main():
    return essayer(sys.argv[1], essayer_habitudes)


if __name__ == "__main__":
    sys.exit(main())
