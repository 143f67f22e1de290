#!/usr/bin/env python3
"""Makes Sorvanta3's demo vocabulary and its pictures from sanat.py.

Writes, under content/sorvanta3: Tehtavat/sanasto.txt (one word a line, the
vocabulary source of the content tool), Aihepiir.txt (the topics), the word
pictures (Kuvat/QorWP, one for every noun), the level and topic pictures
(Kuvat/QorSWEJV), the toolbar backgrounds (Kuvat/QorJT) and the fixed
backgrounds (Kuvat/QorJKT), and the clip list Aanet/clips.txt, whose clips
tools/sounds/make_demo_clips.sh then speaks. Hand-drawn pictures already in
the folders (listed in KÄSIN) are kept. Deterministic: the same table gives
the same files.

  python3 tools/sorvanta3/make_demo_vocabulary.py
"""
import colorsys
import hashlib
import os
import sys
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(__file__))
from sanat import AIHEET  # noqa: E402

JUURI = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sorvanta3")
# The pictures drawn by hand: the word pictures by word (their files are
# found whatever number they have now) and the fixed backgrounds by number.
KÄSIN = {
    "QorWP": {"hund": " hund.svg", "katt": " katt.svg", "häst": " hast.svg", "rött äpple": " apple.svg",
              "bil": " bil.svg", "bok": " bok.svg", "hus": " hus.svg", "fågel": " fagel.svg"},
    "QorJKT": {1: "0001 valikko.jpg.svg", 22: "0022 alkukuva.jpg.svg", 44: "0044 kirjautuminen.jpg.svg"},
}


def käsin_piirretty(perus):
    """The hand-drawn word picture's present file name, or None."""
    pääte = KÄSIN["QorWP"].get(perus)
    if not pääte:
        return None
    kansio = os.path.join(JUURI, "Kuvat", "QorWP")
    for tiedosto in sorted(os.listdir(kansio)):
        if tiedosto[:4].isdigit() and tiedosto[4:] == pääte:
            return tiedosto
    raise SystemExit(f"käsin piirretty kuva puuttuu: {pääte}")
TEEMAKUVIA = 110      # the default pupil's background is number 107
KIINTEITÄ = 100       # fixed backgrounds 1..100
SANAÄÄNI, LAUSEÄÄNI = 100, 1000   # sound numbers: word n has 100 + n and 1000 + n


def sävy(teksti, kylläisyys=0.45, valoisuus=0.55):
    h = int(hashlib.sha1(teksti.encode()).hexdigest()[:6], 16) / 0xFFFFFF
    r, g, b = colorsys.hls_to_rgb(h, valoisuus, kylläisyys)
    return "#%02x%02x%02x" % (int(r * 255), int(g * 255), int(b * 255))


def luku(teksti, n):
    return int(hashlib.sha1(teksti.encode()).hexdigest()[6:14], 16) % n


def sanakuva(suomi, ruotsi):
    """A word card: a motif of its own colour and shape, the Finnish word below."""
    väri = sävy(ruotsi, 0.55, 0.5)
    muoto = luku(ruotsi, 4)
    if muoto == 0:
        kuvio = f'<circle cx="60" cy="50" r="30" fill="{väri}"/>'
    elif muoto == 1:
        kuvio = f'<rect x="30" y="22" width="60" height="56" rx="10" fill="{väri}"/>'
    elif muoto == 2:
        kuvio = f'<polygon points="60,16 94,80 26,80" fill="{väri}"/>'
    else:
        kuvio = (f'<polygon points="60,16 69,41 96,41 74,57 82,82 60,66 38,82 46,57 24,41 51,41" '
                 f'fill="{väri}"/>')
    koko = 17 if len(suomi) <= 10 else (14 if len(suomi) <= 13 else 11)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">\n'
            '<rect width="120" height="120" fill="#ffffff"/>\n'
            f'<rect x="4" y="4" width="112" height="112" rx="12" fill="none" stroke="{väri}" stroke-width="3"/>\n'
            f'{kuvio}\n'
            f'<text x="60" y="106" font-family="Arial" font-size="{koko}" font-weight="bold" fill="#333333" '
            f'text-anchor="middle">{escape(suomi)}</text>\n</svg>\n')


def maisema(leveys, korkeus, siemen, otsikko=None):
    """A background: a sky, hills and a sun in colours of its own."""
    taivas, maa = sävy(siemen + "t", 0.5, 0.8), sävy(siemen + "m", 0.45, 0.45)
    aurinko_x = 60 + luku(siemen, leveys - 120)
    mäki = korkeus * 0.7
    teksti = ""
    if otsikko:
        teksti = (f'<text x="{leveys // 2}" y="{korkeus - 16}" font-family="Arial" font-size="{korkeus // 10}" '
                  f'font-weight="bold" fill="#ffffff" text-anchor="middle">{escape(otsikko)}</text>\n')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{leveys}" height="{korkeus}" '
            f'viewBox="0 0 {leveys} {korkeus}">\n'
            f'<rect width="{leveys}" height="{korkeus}" fill="{taivas}"/>\n'
            f'<circle cx="{aurinko_x}" cy="{korkeus // 5}" r="{korkeus // 9}" fill="#ffe37a"/>\n'
            f'<path d="M0 {mäki:.0f} Q{leveys / 4:.0f} {mäki - korkeus * 0.15:.0f} {leveys / 2:.0f} {mäki:.0f} '
            f'T{leveys} {mäki - korkeus * 0.05:.0f} V{korkeus} H0 Z" fill="{maa}"/>\n'
            f'{teksti}</svg>\n')


def nauha(numero):
    """A toolbar background: a soft band of two colours. The bars show it at
    its own size and lay their buttons out on its height, so it is as wide as
    a wide screen and lower than the bars of an 800 x 600 screen."""
    a, b = sävy(f"nauha{numero}a", 0.35, 0.75), sävy(f"nauha{numero}b", 0.35, 0.6)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="2000" height="56" viewBox="0 0 2000 56">\n'
            f'<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{a}"/>'
            f'<stop offset="1" stop-color="{b}"/></linearGradient></defs>\n'
            '<rect width="2000" height="56" fill="url(#g)"/>\n</svg>\n')


def tiedostonimi(teksti):
    korvaa = {"å": "a", "ä": "a", "ö": "o", " ": "-"}
    return "".join(korvaa.get(c, c) for c in teksti.lower() if c.isalnum() or c in korvaa)


def lauseet(laji, sana, muoto, suomi, artikkeli, n):
    """The example sentence (the practised word between asterisks) and its Finnish."""
    if laji == "S":
        perus = sana.split(" ", 1)[1] if artikkeli else sana
        fin = "fint" if artikkeli == "ett" else "fin"
        ny = "nytt" if artikkeli == "ett" else "ny"
        mallit = [
            (f"Här är {artikkeli} *{perus}*.", f"Tässä on {suomi}."),
            (f"Var är *{muoto}*?", f"Missä {suomi} on?"),
            (f"*{muoto[0].upper() + muoto[1:]}* är här.", f"{suomi[0].upper() + suomi[1:]} on täällä."),
            (f"Det är {artikkeli} {fin} *{perus}*.", f"Se on hieno {suomi}."),
            (f"Jag har {artikkeli} {ny} *{perus}*.", f"Minulla on uusi {suomi}."),
        ]
    elif laji == "V":
        perus = sana[4:]
        mallit = [
            (f"Jag vill *{perus}* nu.", f"Haluan {suomi} nyt."),
            (f"Vi ska *{perus}* i dag.", f"Aiomme {suomi} tänään."),
            (f"Det är roligt att *{perus}*.", f"On hauskaa {suomi}."),
            (f"Får jag *{perus}*?", f"Saanko {suomi}?"),
        ]
    else:
        mallit = [
            (f"Bilen är *{sana}*.", f"Auto on {suomi}."),
            (f"Huset är *{muoto}*.", f"Talo on {suomi}."),
            (f"Katten är inte *{sana}*.", f"Kissa ei ole {suomi}."),
            (f"Hon är mycket *{sana}*.", f"Hän on hyvin {suomi}."),
        ]
    return mallit[n % len(mallit)]


def kirjoita(polku, teksti):
    os.makedirs(os.path.dirname(polku), exist_ok=True)
    if os.path.exists(polku):
        with open(polku, encoding="utf-8") as f:
            if f.read() == teksti:
                return
    with open(polku, "w", encoding="utf-8") as f:
        f.write(teksti)


def kuvakansio(nimi, kuvat):
    """Writes the package folder's pictures {number: (file name, text)}, keeps
    the hand-drawn ones and removes numbered files no longer named."""
    kansio = os.path.join(JUURI, "Kuvat", nimi)
    os.makedirs(kansio, exist_ok=True)
    pidettävät = {tiedosto for tiedosto, _ in kuvat.values()}
    for tiedosto in os.listdir(kansio):
        if tiedosto[:4].isdigit() and tiedosto not in pidettävät:
            os.remove(os.path.join(kansio, tiedosto))
    for tiedosto, teksti in kuvat.values():
        if teksti is not None:
            kirjoita(os.path.join(kansio, tiedosto), teksti)


def main():
    rivit = ["# Ruotsi-suomi-sanasto, tehty ohjelmalla tools/sorvanta3/make_demo_vocabulary.py: vieras sana |",
             "# taivutus | suomi | taso | sanaluokka | aihe | vieras lause | suomen lause | kuva | K | sanan ääni |",
             "# lauseen ääni | toinen ääni. Lauseessa harjoiteltava sana on tähtien välissä."]
    klipit = ["# Demo sounds, made by tools/sounds/make_demo_clips.sh content/sorvanta3/Aanet into",
              "# clips/<paketti>_<numero>.mp3 from the list tools/sorvanta3/make_demo_vocabulary.py writes.",
              "# paketti: the word sound package; numero: the sound number of the vocabulary (100 + n the",
              "# word, 1000 + n its sentence) or of the message table (20: the greeting); kieli: sv, fi.",
              "qorSWE3\t20\tfi\tTervetuloa harjoittelemaan ruotsin sanoja!"]
    sanakuvat, n, kuvanumero = {}, 0, 0
    nähdyt = set()
    for aihe, (nimi, substantiivit, verbit, adjektiivit) in enumerate(AIHEET, start=1):
        rivit.append(f"# {nimi}")
        for laji, taulu in (("S", substantiivit), ("V", verbit), ("A", adjektiivit)):
            for k, merkintä in enumerate(taulu):
                osat = merkintä.split("|")
                sana, muoto, suomi, taso = osat[:4]
                if sana in nähdyt:
                    raise SystemExit(f"kahdesti: {sana}")
                nähdyt.add(sana)
                n += 1
                artikkeli = sana.split(" ", 1)[0] if laji == "S" and sana.split(" ", 1)[0] in ("en", "ett") else ""
                vieras, koti = (osat[4], osat[5]) if len(osat) > 4 else lauseet(laji, sana, muoto, suomi,
                                                                                   artikkeli, n)
                kuva, k_merkki = 0, ""
                if laji == "S":
                    kuvanumero += 1
                    kuva, k_merkki = kuvanumero, "K"
                    perus = sana.split(" ", 1)[1] if artikkeli else sana
                    käsin = käsin_piirretty(perus)
                    tiedosto = f"{kuvanumero:04d}" + KÄSIN["QorWP"][perus] if käsin else \
                        f"{kuvanumero:04d} {tiedostonimi(perus)}.svg"
                    teksti = sanakuva(suomi, sana)
                    if käsin:
                        with open(os.path.join(JUURI, "Kuvat", "QorWP", käsin), encoding="utf-8") as f:
                            teksti = f.read()
                    sanakuvat[kuvanumero] = (tiedosto, teksti)
                rivit.append(" | ".join([sana, muoto, suomi, taso, laji, str(aihe), vieras, koti, str(kuva), k_merkki,
                                         str(SANAÄÄNI + n), str(LAUSEÄÄNI + n), "0"]))
                klipit.append(f"qorSWE3\t{SANAÄÄNI + n}\tsv\t{sana}")
                klipit.append(f"qorSWE3\t{LAUSEÄÄNI + n}\tsv\t{vieras.replace('*', '')}")
    kirjoita(os.path.join(JUURI, "Tehtavat", "sanasto.txt"), "\n".join(rivit) + "\n")
    kirjoita(os.path.join(JUURI, "Aihepiir.txt"),
             "; Aihepiirit: numero kolmessa ensimmäisessä merkissä, välilyönti ja nimi.\n" +
             "".join(f"{a} {nimi}\n" for a, (nimi, *_) in enumerate(AIHEET, start=1)))
    kirjoita(os.path.join(JUURI, "Aanet", "clips.txt"), "\n".join(klipit) + "\n")
    # The hand-drawn word pictures kept their numbers' files; the old names go.
    kuvakansio("QorWP", sanakuvat)

    # Levels 1..3 (the login), then for topic a its two runs of eleven from
    # 20 (a - 1) + 4 (the topic pictures the exercises draw from).
    aihekuvat = {}
    for taso, nimi in enumerate(("Alkeet", "Keskitaso", "Edistynyt"), start=1):
        aihekuvat[taso] = (f"{taso:04d} taso{taso}.jpg.svg", maisema(320, 240, f"taso{taso}", nimi))
    for aihe, (nimi, *_) in enumerate(AIHEET, start=1):
        for p in range((aihe - 1) * 20 + 4, (aihe - 1) * 20 + 25):
            aihekuvat[p] = (f"{p:04d} {tiedostonimi(nimi)}-{p}.jpg.svg", maisema(320, 240, f"aihe{p}", nimi))
    kuvakansio("QorSWEJV", aihekuvat)
    kuvakansio("QorJT", {t: (f"{t:04d} nauha{t}.jpg.svg", nauha(t)) for t in range(1, TEEMAKUVIA + 1)})
    kiinteät = {}
    for k in range(1, KIINTEITÄ + 1):
        käsin = KÄSIN["QorJKT"].get(k)
        kiinteät[k] = (käsin, None) if käsin else (f"{k:04d} tausta{k}.jpg.svg", maisema(640, 400, f"kt{k}"))
    kuvakansio("QorJKT", kiinteät)
    print(f"{n} sanaa, {kuvanumero} sanakuvaa, {len(aihekuvat)} aihekuvaa")


if __name__ == "__main__":
    main()
