#pragma once
// The timing of the rule presentations: one presentation per gap-fill
// exercise (by exercise number), each with timed subtitle rows (the spoken
// foreign line and its translation), timed slides and the number of its
// video. Read from "SWEPicDat.dat" once per run.
//
// File: the record's image, little-endian, no header. Each array is its
// descriptor (16-bit dimension count, 1 or 0 for an empty array with nothing
// after it; 32-bit element count; 32-bit lower bound) and its elements;
// times are 64-bit doubles, texts a 16-bit byte count and code-page-1252
// bytes. The subtitle texts are stored enciphered, the video id plain.
#include "engine/gapfill/Tietuetaulukko.h"

#include <QByteArray>
#include <QString>

struct TekstiriviTietue {
  double Alku = 0;   // seconds from the clip's start
  double Loppu = 0;  // inclusive
  QString Vieras;
  QString Suomennos;
  bool operator==(const TekstiriviTietue&) const = default;
};

struct DiaTietue {
  double Alku = 0;
  double Loppu = 0;
  bool operator==(const DiaTietue&) const = default;
};

struct EsitysTietue {
  Tietuetaulukko<TekstiriviTietue> Tekstit;  // from 1
  Tietuetaulukko<DiaTietue> Diat;            // from 1; slide n is picture n
  QString Videotunnus;                       // the video number, maybe "-" and more
  bool operator==(const EsitysTietue&) const = default;
};

struct DiaesitysTietue {
  Tietuetaulukko<EsitysTietue> Esitykset;  // by exercise number; 0 unused
  bool operator==(const DiaesitysTietue&) const = default;
};

namespace basSääntö {

inline DiaesitysTietue Diaesitys;

// True when the file was read whole into Diaesitys. A missing file leaves
// Diaesitys as it was; a file that does not hold the record leaves it empty.
bool Lue_PicDat(QString& polku);
// Deciphers every subtitle text of the presentations from 1 and their rows
// from 1; a text that cannot be deciphered keeps its stored form.
void Pura_tekstit();

// The record from the file's bytes; platform::RecordFormatError when they do
// not hold it.
DiaesitysTietue Lue(const QByteArray& tavut);
// The file's bytes (the content tool and tests); texts as they are given.
QByteArray Kirjoita(const DiaesitysTietue& esitys);

// The presentation of an exercise; none outside the array.
const EsitysTietue* Esitys(int harjoitus);
// True when the array has a presentation above index 0.
bool On_esityksiä();
// The video number: the id before its first "-".
QString Videonumero(const QString& videotunnus);

void Nollaa();

}  // namespace basSääntö
