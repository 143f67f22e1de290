/*
 * Builds small dictation exercises in memory and gives tests a fixture that loads them. A test
 * describes its items as Kohta values, Sanelu turns these into a whole exercise record, and Lataa
 * stores that as the loaded exercise, sets up its score slots and runs the real loader. The loader
 * writes to global state, so the fixture resets it both before and after each test.
 */
#pragma once
// Dictation exercises built in memory, loaded as the launcher leaves them
// in mHarjoitukset::Ladattu_harjoitus.
#include "engine/compare/mLausetarkastus.h"
#include "engine/dictation/mSanelu.h"
#include "engine/scoring/Pisteytystesti.h"

namespace sanelutesti {

struct Kohta {
  QString teksti;  // the word (row 0) or the sentence
  QString ääni;    // its clip-number text
  QStringList vaihtoehdot;
  std::int16_t joukko = 0;
  std::int16_t kuva = 0;
};

inline HarjoitusTiedostoTietue Sanelu(const std::vector<Kohta>& kohdat, const QString& alityyppi = {},
                                      const QString& tyyppi = QStringLiteral("sanelu")) {
  HarjoitusTiedostoTietue h;
  h.Otsikko.Tyyppinimi = tyyppi;
  h.Otsikko.Tyyppiteksti = alityyppi;
  h.Otsikko.Teksti2 = QStringLiteral("Kuuntele ja kirjoita");
  h.Otsikko.Aiheet = Taulukko<TekstipariTietue>(0, {{QStringLiteral("1.2"), QString()}});
  const bool lauseet = alityyppi.toLower() == QStringLiteral("lausesanelu");
  // Element 0 is a blank here and in the alternatives below, because the loader and the marking
  // count from 1.
  std::vector<TehtäväTietue> tehtävät(1);
  for (const Kohta& k : kohdat) {
    TehtäväTietue t;
    if (lauseet) {
      t.Tehtäväteksti = {k.teksti, QString(), QStringLiteral("vihje"), k.ääni};
      // A decoy: a sentence's text and clip come from Tehtäväteksti, so "ei tämä" or 99 in a
      // result means the row was read instead.
      t.Rivit = Taulukko<TehtäväriviTietue>(0, {{QStringLiteral("ei tämä"), {}, {}, QStringLiteral("99"), {}, 0}});
    } else {
      t.Rivit = Taulukko<TehtäväriviTietue>(
          0, {{k.teksti, QStringLiteral("vihje"), {}, k.ääni, {}, 0}, {QStringLiteral("toinen"), {}, {}, {}, {}, 0}});
    }
    std::vector<TekstikoodiTietue> vaihtoehdot(1);
    for (const QString& v : k.vaihtoehdot) vaihtoehdot.push_back({v, 0});
    t.Tekstikoodit = Taulukko(0, vaihtoehdot);
    // The outer spaces let a test see that the row's copy is trimmed.
    t.Teksti = QStringLiteral(" suomeksi ");
    t.Luku1 = k.kuva;
    t.Luku3 = k.joukko;
    tehtävät.push_back(t);
  }
  h.Tehtävät = Taulukko(0, tehtävät);
  return h;
}

class Saneluympäristö : public Pisteytystesti {
protected:
  void SetUp() override {
    Pisteytystesti::SetUp();
    Nollaa_sanelu();
  }
  void TearDown() override {
    Nollaa_sanelu();
    Pisteytystesti::TearDown();
  }
  static void Nollaa_sanelu() {
    mSanelu::Nollaa();
    mLausetarkastus::Nollaa();
  }

  static bool Lataa(const HarjoitusTiedostoTietue& h) {
    mHarjoitukset::Ladattu_harjoitus = h;
    // The slots are set up before the load, which gives them their titles. Element 0 is no item,
    // hence one less than the size.
    mYleisetTolp::Alusta_pistepaikat(static_cast<std::int16_t>(h.Tehtävät.Alkiot.size() - 1), {});
    return mSanelu::Lataa_sanelu(mSanelu::Harjoitusnumero, false);
  }
};

}  // namespace sanelutesti
