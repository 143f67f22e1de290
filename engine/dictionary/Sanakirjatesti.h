/*
 * Gives dictionary tests a fixture that starts from cleared program-wide tables and a temporary
 * folder, and can put a whole dictionary through its real files. Asenna_ja_lataa sorts the
 * entries, writes the four files under names made with the current language code and calls the
 * loaders, so a test then queries mSanakirja as a started program would. The tables are shared
 * variables, which is why they are reset both before and after a test.
 */
#pragma once
// Shared set-up of the dictionary tests: program-wide state reset, the data
// folder inside a temporary folder, the Swedish workbook's language code, and
// small builders of entries and alphabet tables.
#include "engine/dictionary/Sanakirjan_koeaineisto.h"
#include "engine/dictionary/Sanakirjatiedostot.h"
#include "engine/dictionary/mSanakirja.h"
#include "engine/dictionary/mYleisetTolp_poikkeuslista.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/Koekansio.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/tuote.h"
#include "platform/testsupport/tempfolder.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

class Sanakirjatesti : public testing::Test {
 protected:
  testsupport::TempFolder kansio;

  void SetUp() override {
    Nollaa_kaikki();
    Aseta_koekansio(kansio);
  }
  void TearDown() override { Nollaa_kaikki(); }

  static void Nollaa_kaikki() {
    mTuote::Nykyinen = Tuote::Pelvio3;
    mAsetukset::Nollaa();
    mYleisetTolp::Nollaa();
    mSanakirja::Nollaa();
  }

  void Kirjoita(const QString& nimi, const QByteArray& tavut) const {
    kansio.write(QStringLiteral("Data/") + nimi, tavut);
  }

  // Writes the three files and the exclusion list of a dictionary built from
  // the entries, and loads them as start-up does.
  void Asenna_ja_lataa(const std::vector<VierassanaTietue>& sanat,
                       const std::vector<std::pair<QChar, QString>>& aakkostus = {},
                       const QStringList& poikkeukset = {}) {
    Aakkostustaulukko taulu{};
    // Each pair goes through the line reader, so the table used for sorting is filled by the same
    // rules as the one loaded later.
    for (const auto& [merkki, korvaus] : aakkostus)
      Sanakirjatiedostot::Lue_aakkostusrivit(QString(merkki) + u'=' + korvaus, taulu);
    // Sorting must use the same alphabet and exclusion list as the files written below; with
    // others the look-ups would compute keys that the table is not ordered by.
    const Sanakirjatiedostot::Sanakirja s = Sanakirjatiedostot::Rakenna(sanat, taulu, poikkeukset);
    const QString kieli = mAsetukset::Tuotevakiot.Kielitunnus;
    Kirjoita(QStringLiteral("chr") + kieli + QStringLiteral(".qor"),
             Sanakirjatiedostot::Kirjoita_aakkostustaulu(aakkostus));
    Kirjoita(QStringLiteral("excl") + kieli + QStringLiteral(".qvd"),
             mYleisetTolp::Kirjoita_poikkeuslista(poikkeukset));
    Kirjoita(kieli + QStringLiteral("sanastoINDEX.tolp"), Sanakirjatiedostot::Kirjoita_sanastoindeksi(s.Sanaindeksi));
    Kirjoita(kieli + QStringLiteral("sanastoVieras.tolp"), Sanakirjatiedostot::Kirjoita_vieras_sanasto(s.Vierassanat));
    // The order of Lataa_sanakirja: exclusion list and alphabet first, then the index and the
    // foreign table.
    mYleisetTolp::Lue_poikkeuslista();
    mSanakirja::Lataa_aakkostustaulu();
    mSanakirja::Lataa_sanastoindeksi();
    mSanakirja::Lataa_vieras_sanasto();
  }
};

inline VierassanaTietue Sana(const QString& sana, const QString& suomennos, const QString& ääni = {}) {
  VierassanaTietue s;
  s.Sana = sana;
  s.Suomennos = suomennos;
  s.Äänenumero = ääni;
  // The record's own default is 0, a form that the lists leave out; -1 makes it a listed word.
  s.Lippu = -1;
  return s;
}

inline std::vector<std::pair<QChar, QString>> Ruotsin_aakkostus() {
  return Sanakirjan_koeaineisto::Ruotsin_aakkostus();
}
