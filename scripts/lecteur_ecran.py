#!/usr/bin/env python3
"""What a screen reader finds in the main window, read through the desktop's
accessibility bus (AT-SPI) with pyatspi: the window's tree, the two edit boxes
by their names, and the output memo read back by range after 22/26753.

Usage: lecteur_ecran.py PROGRAM (run by lecteur_ecran.sh, under Xvfb and a
D-Bus session of its own)."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

NUMERATEUR = "22"
DENOMINATEUR = "26753"


def attendre(condition, secondes, pas=0.2):
    fin = time.monotonic() + secondes
    contexte = GLib.MainContext.default()
    while time.monotonic() < fin:
        while contexte.pending():  # the events received meanwhile
            contexte.iteration(False)
        r = condition()
        if r:
            return r
        time.sleep(pas)
    return None


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def parcourir(acc, profondeur=0, lignes=None, tous=None):
    """The tree below acc, one line per object: role, name, states that matter."""
    if lignes is None:
        lignes, tous = [], []
    etat = acc.getState()
    marques = [nom for nom, s in (("modifiable", pyatspi.STATE_EDITABLE),
                                  ("multiligne", pyatspi.STATE_MULTI_LINE),
                                  ("uniligne", pyatspi.STATE_SINGLE_LINE),
                                  ("focus", pyatspi.STATE_FOCUSED)) if etat.contains(s)]
    lignes.append("%s%s « %s »%s" % ("  " * profondeur, acc.getRoleName(), acc.name,
                                     " [" + ", ".join(marques) + "]" if marques else ""))
    tous.append(acc)
    for i in range(acc.childCount):
        enfant = acc.getChildAtIndex(i)
        if enfant is not None:
            parcourir(enfant, profondeur + 1, lignes, tous)
    return lignes, tous


def trouver_sortie(tous):
    """The output memo: the window's one editable multi-line text (its accessible name is
    the label's, not the component's)."""
    return next((a for a in tous if a.getState().contains(pyatspi.STATE_MULTI_LINE)
                 and a.getState().contains(pyatspi.STATE_EDITABLE)), None)


def extrait(t, n=60):
    return t if len(t) <= n else t[:n] + "…"


def essayer(programme, essai):
    """Starts the program with its accessibility on, runs essai(application, main window)
    on what the bus shows of it, and stops it; the exit status."""
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    env.pop("QT_ACCESSIBILITY", None)
    proc = subprocess.Popen([programme], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        app = attendre(lambda: application(proc.pid), 30)
        if app is None:
            print("ÉCHEC : le programme n'apparaît pas sur le bus d'accessibilité")
            return 1
        ok = essai(app, attendre(lambda: app.childCount and app.getChildAtIndex(0), 10))
        print("RÉUSSI" if ok else "ÉCHEC")
        return 0 if ok else 1
    finally:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()


def lire(app, fenetre):
    """What a screen reader finds in the window; True when all is as expected."""
    print("Application « %s » (pid %d), fenêtre « %s »" % (app.name, app.get_process_id(), fenetre.name))
    lignes, tous = parcourir(fenetre)
    print("Arbre de la fenêtre :")
    for l in lignes:
        print("  " + l)

    def par_nom(nom):
        return next((a for a in tous if a.name == nom), None)

    sortie = trouver_sortie(tous)
    num, den = par_nom("Numérateur"), par_nom("Dénominateur")
    ok = True
    for nom, acc in (("Sortie", sortie), ("Numérateur", num), ("Dénominateur", den)):
        if acc is None:
            print("ÉCHEC : « %s » introuvable" % nom)
            return False
    print("Sortie : texte modifiable multiligne nommé « %s » (%s), %d caractère(s)"
          % (sortie.name, sortie.getRoleName(), sortie.queryText().characterCount))

    # The fraction typed into the boxes found by name, as speech input would.
    for acc, valeur in ((num, NUMERATEUR), (den, DENOMINATEUR)):
        acc.queryEditableText().setTextContents(valeur)
    for acc in (num, den):
        t = acc.queryText()
        print("Boîte « %s » : texte « %s »" % (acc.name, t.getText(0, t.characterCount)))
        ok = ok and t.getText(0, t.characterCount) in (NUMERATEUR, DENOMINATEUR)

    calcul = next(a for a in tous if a.getRoleName() == "menu item" and a.name == "Calcul")
    actions = calcul.queryAction()
    print("Élément de menu « %s », raccourci « %s »" % (calcul.name, actions.getKeyBinding(0)))
    recus = []

    def recevoir(e):
        if e.source == sortie:
            recus.append((e.type, e.detail1, e.detail2, e.any_data if isinstance(e.any_data, str) else ""))

    for genre in ("object:text-changed:insert", "object:text-changed:delete", "object:text-caret-moved"):
        pyatspi.Registry.registerEventListener(recevoir, genre)
    depart = time.monotonic()
    actions.doAction(0)
    texte = sortie.queryText()
    entete = "%s/%s = " % (NUMERATEUR, DENOMINATEUR)
    # The result is one long line after the first empty one: done when its line break is there.
    fini = attendre(lambda: texte.characterCount > 1000
                    and texte.getText(texte.characterCount - 1, texte.characterCount) == "\n", 300, 0.5)
    if not fini:
        print("ÉCHEC : pas de résultat après 300 s")
        return False
    n = texte.characterCount
    print("Résultat affiché après %.1f s : %d caractères dans Sortie" % (time.monotonic() - depart, n))
    lus = {}
    for nom, (a, b) in (("début", (0, 80)), ("milieu", (n // 2, n // 2 + 60)), ("fin", (n - 61, n))):
        t0 = time.monotonic()
        lus[nom] = texte.getText(a, b)
        print("  texte [%d, %d) (%s, lu en %.1f ms) : %r" % (a, b, nom, (time.monotonic() - t0) * 1000,
                                                             extrait(lus[nom], 80)))
    ok = ok and lus["début"].startswith("\n" + entete + "1/")
    for nom, frontiere in (("mot", pyatspi.TEXT_BOUNDARY_WORD_START),
                           ("ligne", pyatspi.TEXT_BOUNDARY_LINE_START)):
        t0 = time.monotonic()
        mot, a, b = texte.getTextAtOffset(n // 2, frontiere)
        print("  %s à %d : [%d, %d), %d caractères, lu en %.1f ms : %r"
              % (nom, n // 2, a, b, len(mot), (time.monotonic() - t0) * 1000, extrait(mot)))
        ok = ok and a <= n // 2 < b and len(mot) <= 2 * 4096
    attendre(lambda: any(r[0] == "object:text-caret-moved" for r in recus), 5)
    print("Curseur à %d ; événements reçus de Sortie :" % texte.caretOffset)
    for genre, d1, d2, donnees in recus:
        print("  %s : position %d, %d caractère(s) portés : %r" % (genre, d1, d2, extrait(donnees, 40)))
    insertions = [r for r in recus if r[0] == "object:text-changed:insert"]
    # The header, then the result in slices (a long one goes in between events): insertions
    # from position 1 onwards, in order, none carrying more than a bounded extract.
    positions = [r[1] for r in insertions]
    ok = (ok and insertions and positions[0] == 1 and positions == sorted(positions)
          and all(len(r[3]) <= 4096 for r in insertions))
    return ok


def main():
    return essayer(sys.argv[1], lire)


if __name__ == "__main__":
    sys.exit(main())
