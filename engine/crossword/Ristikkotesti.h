/*
 * Puts the crossword's shared state at a known start, builds a small grid from hand-placed words
 * and feeds keys to the model. A test calls Rakenna first, which fills the word list and the
 * placed words and leaves the display words, grid, score slots and cursor to Valmista. A test that
 * fills the placed words itself can call Valmista directly. Keys then go in through Kirjoita,
 * Enter or Näppäin together with the recording view, whose counts and lists the test reads
 * afterwards.
 */
#pragma once
// What the crossword tests share: a view that records what the model asks
// of the window and a layout made by hand.
#include "engine/crossword/Ristikkonäkymä.h"
#include "engine/crossword/Ristikon_säännöt.h"
#include "engine/crossword/mGEN_IR.h"
#include "engine/crossword/mIsoristikko.h"
#include "engine/scoring/Pisteytyksen_palvelut.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/tuote.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Draws nothing: calls without data are counted, and calls with data are kept in order with their
// arguments.
class Testinäkymä : public Ristikkonäkymä {
public:
  void Näytä_valittu_sana() override {
    ++korostuksia;
    // The model's own selection still has to run here, since the view call is what starts it.
    mIsoristikko::Valitse_näytettävä_sana();
  }
  void Piirrä_kursori() override { ++kursoreita; }
  void Poista_kursori() override { ++poistoja; }
  void Piirrä_ruutu(int sarake, int rivi, std::int32_t täyttöväri) override {
    piirretyt.push_back({sarake, rivi, täyttöväri});
  }
  void Piirrä_kirjoitettu_merkki(const QString& merkki, std::int32_t väri) override {
    kirjoitetut.push_back({merkki, väri});
  }
  void Päivitä_pistemittari(std::int16_t pistepaikka) override { mittari.push_back(pistepaikka); }
  void AsetaINFO() override { ++tilarivejä; }
  void Soita_sanan_ääni(std::int16_t äänenumero) override { äänet.push_back(äänenumero); }
  void Ristikko_valmis() override { ++valmiita; }

  struct Ruutu {
    int sarake, rivi;
    std::int32_t täyttö;
  };
  struct Merkki {
    QString merkki;
    std::int32_t väri;
  };
  int korostuksia = 0, kursoreita = 0, poistoja = 0, tilarivejä = 0, valmiita = 0;
  std::vector<Ruutu> piirretyt;
  std::vector<Merkki> kirjoitetut;
  std::vector<std::int16_t> mittari;
  std::vector<std::int16_t> äänet;
};

// A word of a layout made by hand: 1-based start, down or across.
struct Käsisana {
  QString sana;
  int sarake;
  int rivi;
  bool alas;
  QString vihje = {};
};

class Ristikkotesti : public ::testing::Test {
protected:
  void SetUp() override {
    mTuote::Nykyinen = Tuote::Pelvio3;
    mIsoristikko::Nollaa();
    mGEN_IR::Nollaa();
    mHarjoitukset::Nollaa();
    mPisteytys::Nollaa();
    mKäyttäjäasetukset::Nollaa();
    mSounds::Lopetuskello().Aseta_Enabled(false);
    // What the gauge and the pupil records would do is not looked at here;
    // a test that watches one replaces it.
    Pisteytyksen_palvelut::Päivitä_pistemittari = [](float, float) {};
    Pisteytyksen_palvelut::Tallenna_oppilastiedot = [] {};
  }
  void TearDown() override {
    // A test may have switched the product or replaced a service, so both are put back; the
    // model's state waits for the next SetUp.
    mTuote::Nykyinen = Tuote::Pelvio3;
    mSounds::Lopetuskello().Aseta_Enabled(false);
    Pisteytyksen_palvelut::Nollaa();
  }

  // Word list, placed words, display words, grid and score slots of a
  // layout; the cursor on the first word as the window puts it.
  void Rakenna(const std::vector<Käsisana>& sanat) {
    // Entry 0 stays blank in both lists, so the words run from 1 and Sijoitettuja equals the last
    // index.
    mIsoristikko::Sanaluettelo.assign(1, RistikonSanaTietue{});
    mGEN_IR::Sijoitetut.assign(1, SijoitettuSanaTietue{});
    for (const Käsisana& k : sanat) {
      RistikonSanaTietue r;
      r.Sana = k.sana;
      r.Vihje = k.vihje.isEmpty() ? u"vihje "_s + k.sana : k.vihje;
      // Taken before the push, so the first word gets sound 1, the same number as its Lähdeindeksi
      // below, and a recorded sound tells which word it belongs to.
      r.Äänenumero = static_cast<std::int16_t>(mIsoristikko::Sanaluettelo.size());
      mIsoristikko::Sanaluettelo.push_back(r);
      SijoitettuSanaTietue s;
      s.Lähdeindeksi = static_cast<std::int16_t>(mIsoristikko::Sanaluettelo.size() - 1);
      s.Sarake = static_cast<std::int16_t>(k.sarake);
      s.Rivi = static_cast<std::int16_t>(k.rivi);
      s.Suuntakoodi = k.alas ? mGEN_IR::Alas : mGEN_IR::Vaakaan;
      s.Sana = k.sana;
      s.Vihje = r.Vihje;
      s.Äänenumero = r.Äänenumero;
      mGEN_IR::Aseta_sanan_kirjaimet(k.sana, s);
      mGEN_IR::Sijoitetut.push_back(s);
    }
    mGEN_IR::Sijoitettuja = static_cast<std::int16_t>(sanat.size());
    Valmista();
  }

  // From mGEN_IR::Sijoitetut on, as the window's start does it.
  void Valmista() {
    mIsoristikko::Muodosta_ristikkosanat();
    mIsoristikko::Täytä_ruudukko();
    mYleisetTolp::Alusta_pistepaikat(mIsoristikko::Lisää_indeksit());
    const RistikkosanaTietue& ensimmäinen = mIsoristikko::Ristikkosanat[0];
    // Word starts count from 1 and cursor cells from 0: a word at column 3 puts the cursor at 2.
    mIsoristikko::Kursori_sarake = static_cast<std::int16_t>(ensimmäinen.Sarake - 1);
    mIsoristikko::Kursori_rivi = static_cast<std::int16_t>(ensimmäinen.Rivi - 1);
    // Suunta runs opposite to Pysty: a down word gives 0, an across word 1.
    mIsoristikko::Suunta = ensimmäinen.Pysty == 1 ? 0 : 1;
    mIsoristikko::Kursori_näkyvissä = true;
  }

  static RuutuTietue& Ruutu(int sarake, int rivi) { return mIsoristikko::Ruudukko[sarake][rivi]; }
  static void Kursori(int sarake, int rivi, int suunta) {
    mIsoristikko::Kursori_sarake = static_cast<std::int16_t>(sarake);
    mIsoristikko::Kursori_rivi = static_cast<std::int16_t>(rivi);
    mIsoristikko::Suunta = static_cast<std::int16_t>(suunta);
  }
  void Kirjoita(const QString& teksti) {
    for (const QChar c : teksti) mIsoristikko::Näppäin_painettu(static_cast<std::int16_t>(c.unicode()), näkymä);
  }
  void Enter() { mIsoristikko::Näppäin_painettu(13, näkymä); }
  // Goes to the key-down handler, which takes a key code with the shift and caps state, where
  // Kirjoita sends characters.
  void Näppäin(int koodi, int vaihto = 0, bool caps = false) {
    mIsoristikko::Näppäin_alas(static_cast<std::int16_t>(koodi), static_cast<std::int16_t>(vaihto), caps, näkymä);
  }

  // GoogleTest makes a new fixture for each test, so the counts start at 0; building a layout does
  // not touch the view and leaves them there.
  Testinäkymä näkymä;
};
