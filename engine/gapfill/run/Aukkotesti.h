/*
 * Builds a gap-fill exercise in memory and drives the real run model over it, so that tests can
 * read the outcome from plain fields and string logs. Aloita turns a list of Kohta into the
 * exercise and bracketed text into a stored document, then calls the model's load and activation
 * steps in a fixed order. The n-th bracket pair in the text must belong to the n-th Kohta, because
 * both are numbered from 1. The exercise, its type and the settings are shared globals, which
 * SetUp and Aloita write before the model is created.
 */
#pragma once
// Gap-fill runs on small texts without a window: the exercise record built
// in memory, the text as a stored rich text with one field per item, and a
// window that keeps the document, the edit mode and the timers it is asked
// for and writes what the run asks of it into a log.
#include "engine/gapfill/run/Aukkomalli.h"
#include "engine/scoring/Pisteytystesti.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mViestit.h"
#include "platform/richtext/richdocument.h"
#include "platform/text/random.h"

#include <QStringList>

namespace aukkotesti {

using namespace Qt::StringLiterals;

struct Kohta {
  Kohta(const QString& v = {}, std::vector<int> t = {0}) : vastaus(v), tilat(std::move(t)) {}
  QString vastaus;
  std::vector<int> tilat = {0};  // the modes in which the item is a gap
  QStringList vaihtoehdot;       // accepted alternatives (Tila 0)
  QStringList periaatteessa;     // correct in principle only (Tila 1)
  QStringList harhat;            // options and distractors (Vaihtoehdot from 1)
  QString vihje;
  // Context characters before and after the gap; they widen the gap's range when it is looked up
  // as a text element.
  std::int32_t ennen = 0, jälkeen = 0;
};

// Items count from 1, so kk starts with a blank record at index 0. The answers count from 0 with
// the main answer first: "bor" with one alternative and one answer correct in principle gives
// indices 0, 1 and 2, with 0, 0 and 1 as the second value.
inline AukkotehtäväTietue Tehtävä(const std::vector<Kohta>& kohdat, std::int16_t numero = 12) {
  AukkotehtäväTietue t;
  t.Tiedot.Numero = numero;
  t.Tiedot.Tehtäväpykälät = Taulukko<PykälälinkkiTietue>(1, {{u"4.1"_s, u"Preesens"_s}});
  std::vector<AukkokohtaTietue> kk(1);
  for (const Kohta& k : kohdat) {
    AukkokohtaTietue a;
    std::vector<VaihtoehtoTietue> v{{k.vastaus, 0, 0, 0}};
    for (const QString& s : k.vaihtoehdot) v.push_back({s, 0, 0, 0});
    for (const QString& s : k.periaatteessa) v.push_back({s, 1, 0, 0});
    a.Vastaukset = Taulukko(0, v);
    // A blank entry takes index 0, so the first of harhat lands at 1.
    std::vector<ValintaTietue> h(1);
    for (const QString& s : k.harhat) h.push_back({s, 0});
    a.Vaihtoehdot = Taulukko(0, h);
    // Each mode is used directly as an index and is not range-checked here, so tests must pass
    // modes that Tilat has room for.
    for (int m : k.tilat) a.Tilat[std::size_t(m)] = 1;
    a.Vihje = k.vihje;
    a.Cloze_vihjeet = {QString(), k.vihje, k.vihje, k.vihje};
    a.Kontekstimerkit_ennen = k.ennen;
    a.Kontekstimerkit_jälkeen = k.jälkeen;
    a.Suomennokset = Taulukko<QString>(0, {u"suomeksi"_s});
    kk.push_back(a);
  }
  t.Kohdat = Taulukko(0, kk);
  return t;
}

// "Jag [bor] i Helsingfors." with [..] the fields 1, 2, ... in order; a
// size in points (0: the text's default).
inline QString Tallennettu(const QString& merkitty, int koko = 0) {
  QString tulos = koko > 0 ? u"<orvitext version=\"1\" size=\"%1\"><p>"_s.arg(koko) : u"<orvitext version=\"1\"><p>"_s;
  int id = 0;
  // Brackets and newlines are markup here and cannot appear as literal text. Characters above 127,
  // "<" and "&" become numeric references, so "ä" is written as "&#228;" and the result stays
  // plain ASCII and well formed.
  for (QChar c : merkitty) {
    // The id is raised before use, so "[a] [b]" gives fields 1 and 2, and 0 is not handed out.
    if (c == u'[') tulos += u"<field id=\"%1\" data=\"A\">"_s.arg(++id);
    else if (c == u']') tulos += u"</field>"_s;
    else if (c == u'\n') tulos += u"</p><p>"_s;
    else if (c.unicode() > 127 || c == u'<' || c == u'&') tulos += u"&#%1;"_s.arg(c.unicode());
    else tulos += c;
  }
  return tulos + u"</p></orvitext>"_s;
}

// The timers here are only recorded values: nothing fires by itself, so a test has to call the
// model's handler when it wants a tick.
struct Testi_ikkuna : Aukkoikkuna {
  platform::RichDocument teksti, työ;
  int muokkaustila = 0;
  double vieritys = 0;
  std::int32_t maksimi = 0;
  int päivitys = -1;  // Timer1's interval while it runs, -1 stopped
  bool infoajastin = false;
  QString taustaleike;
  QString pysyvä, info;
  QStringList loki;

  platform::RichDocument& Teksti() override { return teksti; }
  platform::RichDocument& Työteksti() override { return työ; }
  int Muokkaustila() const override { return muokkaustila; }
  void Aseta_muokkaustila(int t) override { muokkaustila = t; }
  // The caret rectangle is in document coordinates, so scrolling moves it up: a caret at 500 with
  // vieritys 200 is reported at 300.
  QRectF Kohdan_paikka(std::int32_t k) const override { return teksti.caretRect(k).translated(0, -vieritys); }
  double Tekstin_korkeus() const override { return 6000; }
  int Zoom() const override { return 100; }
  double Vieritys() const override { return vieritys; }
  // Only the lower end is limited; a value beyond maksimi is kept as given.
  void Aseta_vieritys(double v) override { vieritys = std::max(0.0, v); }
  bool Vierityspalkki_näkyvissä() const override { return true; }
  std::int32_t Vierityspalkin_maksimi() const override { return maksimi; }
  void Aseta_vierityspalkin_maksimi(std::int32_t m) override { maksimi = m; }
  // A positive interval replaces the current one. Zero or less means start if stopped: from -1 it
  // becomes 100, while a timer running at 50 stays at 50.
  void Käynnistä_päivitys(int väli) override {
    if (väli > 0) päivitys = väli;
    else if (päivitys < 0) päivitys = 100;
  }
  void Pysäytä_päivitys() override { päivitys = -1; }
  void Käynnistä_taustaleike(int väli, const QString& t) override { taustaleike = u"%1 ms: %2"_s.arg(väli).arg(t); }
  void Pysäytä_taustaleike() override { taustaleike.clear(); }
  bool Infoajastin_käy() const override { return infoajastin; }
  void Käynnistä_infoajastin() override { infoajastin = true; }
  void Pysäytä_infoajastin() override { infoajastin = false; }
  void Aseta_pysyvä_infoteksti(const QString& t) override { pysyvä = t; }
  void Näytä_infoteksti(const QString& t) override { info = t; }
  // The empty overrides below leave no trace, so tests cannot observe these calls.
  void Päivitä_pistemittari(float, float) override {}
  void Aseta_työkaluvihje(const QString&) override {}
  void Aseta_osoitin(int) override {}
  void Laput_muuttuivat() override {}
  void Kansikuva_muuttui(bool) override {}
  void Anna_fokus() override {}
  void Piippaa() override { loki << u"piip"_s; }
  void Näytä_ponnahdusvalikko() override { loki << u"valikko"_s; }
  bool sanakirja_pois = false, apu_pois = false;  // the bar's buttons 4 and 5
  bool Sanakirjapainike_pois() const override { return sanakirja_pois; }
  bool Apupainike_pois() const override { return apu_pois; }
};

// Members are destroyed in reverse order, so malli goes before the window it was built on. The
// text callbacks set in Aloita use malli, so the text must not change once malli has been reset.
class Aukkoympäristö : public Pisteytystesti {
protected:
  Testi_ikkuna ikkuna;
  std::unique_ptr<Aukkomalli> malli;
  QStringList pisteet;  // "item:event:weight"
  QStringList soitot;   // "id kind end"

  void SetUp() override {
    Pisteytystesti::SetUp();
    mSounds::Nollaa();
    mViestit::Nollaa();
    // A fixed seed repeats the same random sequence in every test.
    platform::vb::Randomize(7);
    mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset = mKäyttäjäasetukset::Oletusasetukset();
    // This must follow the assignment of the default settings, which would overwrite it.
    mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Aukkojen_numerointi = 0;
    // The same number as the default numero of Tehtävä, so the current exercise and the record
    // agree.
    mHarjoitukset::Nykyinen_harjoitus = 12;
  }
  void TearDown() override {
    // The model goes first, while the sounds and the base fixture it may still use are in place.
    malli.reset();
    mSounds::Nollaa();
    Pisteytystesti::TearDown();
  }

  // Loads the text (at `koko` points when given) into the window and runs the
  // load and first activation as the window does (without the instruction
  // block).
  void Aloita(std::int16_t tyyppi, std::int16_t alityyppi, const std::vector<Kohta>& kohdat, const QString& teksti,
              int koko = 0) {
    // The type and the exercise are set before the model is constructed, so it can read them from
    // its first step on.
    mHarjoitukset::Nykyinen_tyyppi = tyyppi;
    mHarjoitukset::Nykyinen_alityyppi = alityyppi;
    mHarjoitukset::Aukkotehtävä = Tehtävä(kohdat);
    malli = std::make_unique<Aukkomalli>(ikkuna);
    malli->Pisteytä = [this](std::int16_t k, std::int16_t t, float p) { pisteet << u"%1:%2:%3"_s.arg(k).arg(t).arg(p); };
    // The log puts laji before loppu, the reverse of the parameter order. The result is 800
    // whatever the id.
    malli->Soita = [this](const QString& id, std::int32_t loppu, std::int32_t laji) {
      soitot << u"%1 %2 %3"_s.arg(id).arg(laji).arg(loppu);
      return 800;
    };
    // The callbacks are connected before the load, so changes made while loading can already reach
    // the model. Aloita_lataus therefore comes before the load, and Koodimuutos_käynnissä is
    // cleared only after the gap fields exist.
    ikkuna.teksti.textChanged = [this] { malli->Teksti_muuttui(); };
    ikkuna.teksti.selectionChanged = [this] { malli->Valinta_muuttui(); };
    malli->Aloita_lataus();
    // A failed assertion returns from Aloita only; the calling test goes on with a half-started
    // model unless it checks for fatal failures.
    ASSERT_TRUE(ikkuna.teksti.load(Tallennettu(teksti, koko), platform::TextFormat::Rich));
    malli->Tekstin_pituus = ikkuna.teksti.length();
    malli->Aukkojen_määrä = malli->Luo_aukkokentät();
    malli->Koodimuutos_käynnissä = false;
    // Without gaps the start ends here: malli exists, but the point places are not set up and
    // Ikkuna_valmis is not set.
    if (malli->Aukkojen_määrä == 0) {
      malli->Lataus_epäonnistui();
      return;
    }
    malli->Numeroi_pistekohdat();
    mYleisetTolp::Alusta_pistepaikat(malli->Aukkojen_määrä, malli->Pistepaikkojen_otsikot());
    malli->Lue_tila_asetukset();
    malli->Valmistele_tila();
    malli->Ikkuna_valmis = true;
    // The length is taken again so that it matches the text as it stands after Valmistele_tila.
    malli->Tekstin_pituus = ikkuna.teksti.length();
    malli->Valmistele_aukot();
    malli->Aloita_näyttö();
  }

  QString Teksti() const { return ikkuna.teksti.Text(); }
  // The index is not checked, and the reference holds only until Kentät grows or is rebuilt.
  const AukkokenttäTietue& Aukko(int g) const { return malli->Kentät[std::size_t(g)]; }
  // Loppu is one past the last character: Alku 5 and Loppu 8 give three characters.
  QString Aukon_teksti(int g) const { return Teksti().mid(Aukko(g).Alku, Aukko(g).Loppu - Aukko(g).Alku); }

  // The pupil's keys: a click into gap g, characters, Enter.
  void Napsauta_aukkoon(int g) {
    // One past the start is inside any gap of at least one character in every mode, whereas the
    // start itself counts for Aukko_kohdassa only in mode 5.
    malli->Hiiri_alas(1, Aukko(g).Alku + 1, 0, false);
    malli->Napsautus();
  }
  void Kirjoita(const QString& s) {
    for (QChar c : s) {
      int k = c.unicode() == 0xE4 ? 0xE4 : c.unicode();
      malli->Merkki_painettu(k);
    }
  }
  void Enter() {
    // Key-down and character each get their own variable, so nothing the first call does to its
    // argument can reach the second.
    int k = 13;
    int alas = 13;
    malli->Näppäin_alas(alas, 0, false);
    malli->Merkki_painettu(k);
  }
};

}  // namespace aukkotesti
