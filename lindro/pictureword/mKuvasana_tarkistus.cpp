// The check of a word put to a picture and the first-letters hint.
#include "lindro/pictureword/mKuvasana.h"

#include "engine/scoring/mPisteytys.h"
#include "platform/text/vbstrings.h"

namespace lindro::mKuvasana {

namespace vb = platform::vb;

// An installed Pisteytä hook replaces the engine's scoring altogether. The item number passed in
// starts at 1, because the check adds one to the word's index.
void Anna_pisteet(int kohta, std::int16_t tapahtuma) {
  if (Pisteytä) {
    Pisteytä(static_cast<std::int16_t>(kohta), tapahtuma);
    return;
  }
  bool sakotetaan = true;
  float paino = 100.0F;
  mPisteytys::Päivitä_pisteet(static_cast<std::int16_t>(kohta), tapahtuma, sakotetaan, paino);
}

void Anna_maksutta(int kohta, std::int16_t tapahtuma) {
  if (Kirjaa_maksutta) Kirjaa_maksutta(static_cast<std::int16_t>(kohta), tapahtuma);
  else mPisteytys::Kirjaa_maksutta(static_cast<std::int16_t>(kohta), tapahtuma);
}

namespace {

// Turns a place in the display order into a word index, or -1 when the place is out of range.
int Sanan_indeksi(int paikka) {
  return paikka >= 0 && static_cast<std::size_t>(paikka) < Sanajärjestys.size()
             ? Sanajärjestys[static_cast<std::size_t>(paikka)]
             : -1;
}

// Clears the running flag on every way out.
struct Käynnissä {
  Käynnissä() { Tarkistus_käynnissä = true; }
  ~Käynnissä() { Tarkistus_käynnissä = false; }
};

}  // namespace

// The length depends on which article is found anywhere in the lower-cased text, tried in the
// order written, while the letters come from the original. "Ett hus" gives 6 letters, " (Ett
// hu...)"; a plain "katt" gives 2.
QString Muodosta_vihje(const QString& sana) {
  const QString pienet = vb::LCase(sana);
  const int n = pienet.contains(QStringLiteral("en ")) ? 5
                : pienet.contains(QStringLiteral("ett ")) ? 6
                : pienet.contains(QStringLiteral("i "))   ? 4
                                                          : 2;
  return QStringLiteral(" (") + sana.left(n) + QStringLiteral("...)");
}

// Compares the selected word with the target picture's word. Returns 1 for a right answer and 0
// for a wrong one or when nothing was checked.
std::int16_t Tarkista_vastaus(Kuvasananäkymä& näkymä) {
  if (Tarkistus_käynnissä) return 0;
  // Set only after the test above, so that a nested call returns without clearing the outer call's
  // flag.
  const Käynnissä käynnissä;
  const int k = Sanan_indeksi(Valittu_paikka);
  const int t = Kohdekuva;
  if (k < 0 || t < 0 || static_cast<std::size_t>(t) >= Kohteet.size()) return 0;
  if (näkymä.Sana_vihreä(k)) return 0;
  KuvasanakohdeTietue& kohde = Kohteet[static_cast<std::size_t>(t)];
  const auto ääni = [&] { return Ääninumerot[static_cast<std::size_t>(t)]; };
  // An empty Sana marks a solved picture, which only plays its clip and scores nothing.
  if (kohde.Sana.isEmpty()) {
    näkymä.Lopeta_äänet();
    näkymä.Soita_ääni(ääni());
    return 0;
  }
  const KuvasanakohtaTietue* kohta = Kohteen_kohta(t);
  const QString liite = kohta ? vb::Trim(kohta->Liite) : QString();
  QString teksti = näkymä.Sanan_teksti(k);
  // The label may show the word with its ending, while Sana holds the bare word.
  if (!liite.isEmpty()) teksti.replace(liite, QString());
  std::int16_t tulos = 0;
  if (vb::Trim(teksti) == kohde.Sana) {
    ++Ratkaistuja;
    näkymä.Piilota_sana(k);
    // Clearing Sana marks the picture solved; the caption below uses Sanateksti, which keeps the
    // word.
    kohde.Sana.clear();
    näkymä.Näytä_ratkaistu_kuvateksti(t, kohde.Sanateksti + u' ' + liite);
    ++Oikein;
    Anna_pisteet(k + 1, Pistetapahtuma::Ratkaistu);
    näkymä.AsetaINFO();
    näkymä.Päivitä_pistemittari(k);
    const int alku = Valittu_paikka;
    int p = alku;
    // The places run from 0 to Kohteita inclusive. From place 2 of 0..3 the walk visits 3, 0, 1
    // and 2, so when no open word is left it ends where it began.
    for (int askel = 0; askel <= Kohteita; ++askel) {
      p = p >= Kohteita ? 0 : p + 1;
      const int s = Sanan_indeksi(p);
      if (p != alku && s >= 0 && näkymä.Sana_näkyvissä(s) && !näkymä.Sana_vihreä(s)) break;
    }
    Valittu_paikka = static_cast<std::int16_t>(p);
    if (Laji == 1) {
      Klikkauslähde = 1;
      Nykyinen_kohta = static_cast<std::int16_t>(Sanan_indeksi(p));
    }
    // Every word goes back to black first, which also removes the error colour of earlier wrong
    // tries; then the new selection is coloured.
    for (int i = 0; i <= Kohteita; ++i)
      if (!näkymä.Sana_vihreä(i)) näkymä.Sanan_väri(i, 0);
    const int valittu = Sanan_indeksi(p);
    if (valittu >= 0 && !näkymä.Sana_vihreä(valittu)) näkymä.Sanan_väri(valittu, Valintaväri);
    näkymä.Lopeta_äänet();
    näkymä.Soita_ääni(ääni());
    if (Ratkaistuja != Kuvia) näkymä.Siirrä_kuvaosoitin();
    tulos = 1;
  } else {
    ++Väärin;
    Anna_pisteet(k + 1, Pistetapahtuma::Virhe);
    näkymä.AsetaINFO();
    näkymä.Päivitä_pistemittari(k);
    näkymä.Sanan_väri(k, Virheväri);
  }
  if (Ratkaistuja == Kuvia) {
    const int nykyinen = Sanan_indeksi(Valittu_paikka);
    if (nykyinen >= 0 && !näkymä.Sana_vihreä(nykyinen)) näkymä.Sanan_väri(nykyinen, 0);
    näkymä.Harjoitus_valmis();
  }
  return tulos;
}

}  // namespace lindro::mKuvasana
