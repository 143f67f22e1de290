#!/usr/bin/env python3
"""Makes Sorvanta3's demo start tunes: content/sorvanta3/Aanet/midi/Sound00.MID
(the start window's) and Sound01.MID .. Sound47.MID (the login window plays
one of them at random). Each is a short tune of its own on a General MIDI
instrument, a few seconds long; standard MIDI files of one track.
Deterministic: the same number always gives the same tune.

  python3 tools/sorvanta3/make_demo_tunes.py
"""
import os
import random
import struct

KANSIO = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sorvanta3", "Aanet", "midi")
TIKIT = 480  # ticks a quarter note
SOITTIMET = [0, 4, 11, 12, 13, 24, 46, 73, 79, 108]  # piano, e-piano, vibes, marimba, xylophone, guitar, harp, flute...
ASTEIKKO = [0, 2, 4, 7, 9, 12, 14, 16]  # major pentatonic over two octaves


def pituus(n):
    """A variable-length quantity."""
    tavut = [n & 0x7F]
    n >>= 7
    while n:
        tavut.insert(0, (n & 0x7F) | 0x80)
        n >>= 7
    return bytes(tavut)


def sävelmä(numero):
    arpa = random.Random(numero)
    sävellaji = 60 + arpa.choice([-5, -3, 0, 2, 5])
    soitin = SOITTIMET[numero % len(SOITTIMET)] if numero else 0
    tempo = 500000 if numero == 0 else arpa.choice([400000, 450000, 500000, 550000])
    tapahtumat = []  # (aika, tavut)
    tapahtumat.append((0, b"\xff\x51\x03" + struct.pack(">I", tempo)[1:]))
    tapahtumat.append((0, bytes([0xC0, soitin])))
    tapahtumat.append((0, bytes([0xC1, 32])))  # bass on channel 2
    aika, aste = 0, 2
    for tahti in range(4):
        basso = sävellaji - 24 + [0, 5, 7, 0][tahti]
        tapahtumat.append((aika, bytes([0x91, basso, 70])))
        tapahtumat.append((aika + 4 * TIKIT - 10, bytes([0x81, basso, 0])))
        jäljellä = 4 * TIKIT
        while jäljellä > 0:
            kesto = min(jäljellä, arpa.choice([TIKIT // 2, TIKIT // 2, TIKIT, TIKIT * 2 if jäljellä >= 2 * TIKIT else TIKIT]))
            aste = max(0, min(len(ASTEIKKO) - 1, aste + arpa.choice([-2, -1, -1, 0, 1, 1, 2])))
            sävel = sävellaji + ASTEIKKO[aste]
            tapahtumat.append((aika, bytes([0x90, sävel, 90])))
            tapahtumat.append((aika + kesto - 20, bytes([0x80, sävel, 0])))
            aika += kesto
            jäljellä -= kesto
    # The last note: the key's root, held.
    tapahtumat.append((aika, bytes([0x90, sävellaji, 90])))
    tapahtumat.append((aika + 2 * TIKIT, bytes([0x80, sävellaji, 0])))
    tapahtumat.sort(key=lambda t: t[0])
    raita, edellinen = b"", 0
    for hetki, tavut in tapahtumat:
        raita += pituus(hetki - edellinen) + tavut
        edellinen = hetki
    raita += b"\x00\xff\x2f\x00"
    return (b"MThd" + struct.pack(">IHHH", 6, 0, 1, TIKIT) + b"MTrk" + struct.pack(">I", len(raita)) + raita)


def main():
    os.makedirs(KANSIO, exist_ok=True)
    for numero in range(48):
        polku = os.path.join(KANSIO, f"Sound{numero:02d}.MID")
        tavut = sävelmä(numero)
        if not os.path.exists(polku) or open(polku, "rb").read() != tavut:
            with open(polku, "wb") as f:
                f.write(tavut)
    print(f"48 sävelmää kansiossa {os.path.normpath(KANSIO)}")


if __name__ == "__main__":
    main()
