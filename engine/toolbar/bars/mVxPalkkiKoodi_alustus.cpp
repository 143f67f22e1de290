// The toolbar table's start values, texts and colour letters, and the skin
// pictures, once per login.
#include "engine/scoring/Pisteytyksen_palvelut.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/settings/mAsetukset_ikkuna.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/Palkki_ikkuna.h"
#include "engine/toolbar/bars/Palkkikuvat.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "platform/forms/forms.h"

namespace mVxPalkkiKoodi {

namespace {

namespace tila = mKuvaPaketti::tila;

// Has the same name as the helper in cPalkkiTila.cpp; both are in unnamed namespaces, so they do
// not clash. The arguments are message numbers, and the messages must be loaded by now.
void Aseta_tekstit(PainikeTietue& kohta, int vihje, int info) {
  kohta.Vihjeteksti = mViestit::Hae_viesti(vihje);
  kohta.Infoteksti = mViestit::Hae_viesti(info);
}

// Gives each item a placeholder that Aseta_viestitekstit later replaces with real texts. For
// Lindro, buttons 3 and 9 are skipped there and keep what is set here.
void Aloitusarvot() {
  PainiketauluTietue& t = Painiketaulu;
  t.Painikkeet.Määrä = 12;
  for (int n = 1; n <= 12; ++n) {
    PainikeTietue& p = t.Painikkeet[n];
    // The start face equals the button's number, so Lindro's button 9 keeps face 9.
    p.Kasvo = static_cast<std::int16_t>(n);
    p.Vihjeteksti = QStringLiteral("Painike nro %1").arg(n);
    p.Infoteksti = QStringLiteral("Tämä on info painikkeelle nro %1").arg(n);
    // Cleared at every login; Alusta_painikepalkki afterwards gives buttons 2, 6 and 8 their own
    // values.
    p.Väliosuus = 0;
    p.Tila = Painiketila::Normaali;
  }
  t.Infopainikkeet.Määrä = 4;
  t.Infokohteet.Määrä = 4;
  for (int n = 1; n <= 4; ++n) {
    PainikeTietue& p = t.Infopainikkeet[n];
    p.Vihjeteksti = QStringLiteral("Infobar painike nro %1").arg(n);
    p.Infoteksti = QStringLiteral("Tämä on info infopain nro %1").arg(n);
    p.Tila = Painiketila::Normaali;
    PainikeTietue& o = t.Infokohteet[n];
    o.Vihjeteksti = o.Infoteksti = QStringLiteral("Infoobjekti nro %1").arg(n);
    o.Tila = Painiketila::Normaali;
  }
  t.Otsikkokohdat.Määrä = 3;
  for (int n = 1; n <= 3; ++n) {
    PainikeTietue& p = t.Otsikkokohdat[n];
    p.Vihjeteksti.clear();
    p.Infoteksti.clear();
    p.Tila = Painiketila::Normaali;
  }
}

// A package that was never chosen (Lindro has no menu backgrounds) leaves
// its picture empty without the loader's error box at every login.
void Lataa(cMemoryPic& kuva, const QString& paketti, const QString& nimi, std::int16_t tila) {
  if (paketti.isEmpty()) return;
  mKuvaPaketti::Lataa_kuva_paketista(kuva, paketti, 0, nimi, tila);
}

// Reads the chosen package names, so it gives the right pictures only after the skins have been
// chosen.
void Lataa_kuvat() {
  PalkkikuvatTietue& k = Palkkikuvat();
  const QString& skini = mMain::Paketit.Painikepalkkipaketti;
  Lataa(k.Otsikkopalkki, skini, QStringLiteral("captionbar.jpg"), tila::Jpeg);
  Lataa(k.Ikonimaski, skini, QStringLiteral("ikonit maski.bmp"), tila::Bittikartta);
  Lataa(k.Ikonit, skini, QStringLiteral("ikonit.bmp"), tila::Bittikartta);
  Lataa(k.Infopalkki, skini, QStringLiteral("infobar.jpg"), tila::Jpeg);
  Lataa(k.Palkki, skini, QStringLiteral("palkki.jpg"), tila::Jpeg);
  // An empty name: the menu-background package's own rule names the
  // pupil's chosen background.
  Lataa(k.Valikkotausta, mMain::Paketit.Valikkotaustapaketti, QString(), tila::Jpeg);
  // Folder and file name are joined without a separator, so Kansiot.Kuvat has to end with one. The
  // picture inside the package is named after the target language.
  Lataa(k.Kielikuva, mAsetukset::Kansiot.Kuvat + QStringLiteral("ik.kiz"),
        mAsetukset::Tuotevakiot.Kohdekieli + QStringLiteral(".jpg"), tila::Jpeg);
}

void Täytä_värikirjaimet() {
  // Small and capital letters are separate entries, usually with different colours; k and K share
  // one.
  static const std::array<VärikirjainTietue, 16> Kirjaimet = {{
      {0x00FFFFFF, QStringLiteral("n")}, {0x00C0C0C0, QStringLiteral("N")},
      {0x0000FFFF, QStringLiteral("k")}, {0x0000FFFF, QStringLiteral("K")},
      {0x008080FF, QStringLiteral("p")}, {0x000000FF, QStringLiteral("P")},
      {0x0080FF80, QStringLiteral("v")}, {0x00008000, QStringLiteral("V")},
      {0x00FFC0C0, QStringLiteral("s")}, {0x00FF0000, QStringLiteral("S")},
      {0x00FFFF80, QStringLiteral("c")}, {0x00C0C000, QStringLiteral("C")},
      {0x00FFC0FF, QStringLiteral("m")}, {0x00C000C0, QStringLiteral("M")},
      {0x0080C0FF, QStringLiteral("o")}, {0x000080FF, QStringLiteral("O")},
  }};
  // Emptied first, then filled from index 1: the 16 letters take places 1 to 16 and place 0 keeps
  // its default. The count set below is the upper limit of the search in Kirjaimen_väri.
  Värikirjaimet = {};
  for (std::size_t i = 0; i < Kirjaimet.size(); ++i) Värikirjaimet[i + 1] = Kirjaimet[i];
  Värikirjainten_määrä = static_cast<std::int16_t>(Kirjaimet.size());
}

void Aseta_viestitekstit() {
  PainiketauluTietue& t = Painiketaulu;
  Aseta_tekstit(t.Infokohteet[Infokohde::Merkkivalo], 21, 22);
  Aseta_tekstit(t.Infokohteet[Infokohde::Infokenttä], 23, 24);
  Aseta_tekstit(t.Infokohteet[Infokohde::Numerokenttä], 25, 26);
  Aseta_tekstit(t.Infokohteet[Infokohde::Pistemittari], 71, 72);
  // Tooltip and info messages come in pairs: strip button 1 gets 27 and 28, button 4 gets 33 and
  // 34.
  for (int n = 1; n <= 4; ++n) Aseta_tekstit(t.Infopainikkeet[n], 25 + 2 * n, 26 + 2 * n);
  PainikeTietue& takaisin = t.Painikkeet[1];
  // Follows the same log-in rule as the menu preset, so button 1 is already right before any
  // preset has run.
  if (mAsetukset::IniAsetukset.Kirjautuminen != 0) {
    takaisin.Kasvo = Kasvo::Takaisin;
    Aseta_tekstit(takaisin, 35, 36);
  } else {
    takaisin.Kasvo = Kasvo::Lopetus;
    Aseta_tekstit(takaisin, 67, 68);
  }
  struct Rivi {
    int painike;
    std::int16_t kasvo;
    int vihje;
  };
  // The info text is the message after the tooltip's.
  const bool lindro = mTuote::On_lindro();
  // The tooltip numbers are listed because they do not follow from the button number: button 7 has
  // 47, button 8 has 51 and button 9 has 55.
  const std::array<Rivi, 10> Pelvio_rivit = {{{2, Kasvo::Näytön_ohje, 37},
                                               {3, Kasvo::Kirja, 39},
                                               {4, Kasvo::Sanakirja, 41},
                                               {5, Kasvo::Apunäyttö, 43},
                                               {6, Kasvo::Kuuntelu, 45},
                                               {7, Kasvo::Nauhoitus, 47},
                                               {8, Kasvo::Toisto, 51},
                                               {9, Kasvo::Tulostus, 55},
                                               {10, Kasvo::Raportti, 57},
                                               {11, Kasvo::Asetukset, 59}}};
  for (const Rivi& r : Pelvio_rivit) {
    // Lindro has no textbook and no print button: 3 and 9 keep their start
    // values; its report and settings buttons are its diploma and contents.
    if (lindro && (r.painike == 3 || r.painike == 9)) continue;
    PainikeTietue& p = t.Painikkeet[r.painike];
    p.Kasvo = r.kasvo;
    Aseta_tekstit(p, r.vihje, r.vihje + 1);
  }
  // Must come after the loop, which has just given buttons 10 and 11 the common values 57 and 59.
  // Lindro's replacements, 55 and 39, are the numbers that the skipped buttons 9 and 3 use in the
  // other product.
  if (lindro) {
    t.Painikkeet[10].Kasvo = Kasvo::Diplomi;
    Aseta_tekstit(t.Painikkeet[10], 55, 56);
    t.Painikkeet[11].Kasvo = Kasvo::Raportti;
    Aseta_tekstit(t.Painikkeet[11], 39, 40);
  }
  t.Painikkeet[12].Kasvo = Kasvo::Ohjekirja;
  Aseta_tekstit(t.Painikkeet[12], 61, 62);
  // Gives 63 and 64 to item 1, 65 and 66 to item 2, and 67 and 68 to item 3; the presets later
  // rewrite only the texts of item 3.
  for (int n = 1; n <= 3; ++n) Aseta_tekstit(t.Otsikkokohdat[n], 61 + 2 * n, 62 + 2 * n);
}

}  // namespace

// The comparison is case-sensitive and the first match wins. An unknown letter, or a table not yet
// filled, gives -1, which no entry uses as its colour.
std::int32_t Kirjaimen_väri(const QString& kirjain) {
  for (int i = 1; i <= Värikirjainten_määrä; ++i)
    if (Värikirjaimet[static_cast<std::size_t>(i)].Kirjain == kirjain) return Värikirjaimet[static_cast<std::size_t>(i)].Väri;
  return -1;
}

// Created on first use and kept for the rest of the run, so references to the pictures stay valid
// after they have been emptied.
PalkkikuvatTietue& Palkkikuvat() {
  static PalkkikuvatTietue kuvat;
  return kuvat;
}

// Shrinks the pictures to nothing but keeps the objects, so the next login can load into them
// again. Calling it repeatedly, or before any loading, is allowed.
void Vapauta_palkkikuvat() {
  PalkkikuvatTietue& k = Palkkikuvat();
  for (cMemoryPic* kuva : {&k.Otsikkopalkki, &k.Ikonimaski, &k.Ikonit, &k.Infopalkki, &k.Palkki, &k.Valikkotausta,
                           &k.Kielikuva})
    kuva->EraseToSize(0, 0);
}

// The order matters: Aloitusarvot overwrites the whole set of states and texts, so the special
// values and the message texts have to follow it.
void Alusta_painikepalkki() {
  Aloitusarvot();
  Lataa_kuvat();
  Täytä_värikirjaimet();
  PainiketauluTietue& t = Painiketaulu;
  t.Painikkeet[2].Väliosuus = 0.25f;
  t.Painikkeet[6].Väliosuus = 0.25f;
  t.Painikkeet[8].Väliosuus = 0.5f;
  t.Infoteksti.clear();
  t.Harjoitusnumeroteksti.clear();
  // Replaces the Normaali from the start values, so the practice/test button begins in practice
  // mode.
  t.Infopainikkeet[2].Tila = Painiketila::Harjoitus;
  Aseta_viestitekstit();
  Kytke_palvelut();
}

// May run more than once, from the wiring and at every login: the service points are simply
// assigned again, while the clean-up steps are added only the first time.
void Kytke_palvelut() {
  // When a recording ends, button 7 gets its record face back and the exercise window is
  // repainted. The face is changed even with no such window, as Redraw accepts null.
  mSounds::Aseta_äänityksen_päättyminen([] {
    PalkkiTila().Rec_Rec();
    PalkkiTila().Redraw(mVxPalkkiKutsut::Aktiivinen_harjoitusformi());
  });
  Pisteytyksen_palvelut::Päivitä_pistemittari = [](float arvo, float täysi) {
    // The level is stored before a window is looked for, so a bar painted later shows it even if
    // no exercise window is active now.
    Painiketaulu.Pistemittarin_taso = Pistemittarin_taso(arvo, täysi);
    if (Palkki_ikkuna* ikkuna = mVxPalkkiKutsut::Aktiivinen_harjoitusformi()) Piirrä_painikepalkki(*ikkuna);
  };
  // The settings window repaints the info fields it changed.
  mAsetukset::Ikkunan_palvelut.Harjoitus_käynnissä = [] { return mVxPalkkiKutsut::Harjoitus_käynnissä; };
  mAsetukset::Ikkunan_palvelut.Piirrä_infokenttä = [](const QString& lomake) {
    // The cast gives null both when no form was found and when the form has no toolbar; nothing is
    // painted then.
    if (auto* ikkuna = dynamic_cast<Palkki_ikkuna*>(platform::forms::find(lomake))) Piirrä_infokenttä(*ikkuna);
  };
  // The steps are added to lists, so without this flag each login would register the release
  // again. Nollaa leaves the flag alone, because the registrations outlast it too.
  static bool vapautus_kytketty = false;
  if (!vapautus_kytketty) {
    vapautus_kytketty = true;
    mMain::Lisää_lopetusvaihe([](const QString&) { Vapauta_palkkikuvat(); });
    mYleinen::Lisää_siivousvaihe([] { Vapauta_palkkikuvat(); });
  }
}


// The table goes back to its default values, not to those of Aloitusarvot, so Alusta_painikepalkki
// must run again before the bars are used. Service points set by Kytke_palvelut stay connected.
void Nollaa() {
  Painiketaulu = {};
  Värikirjaimet = {};
  Värikirjainten_määrä = 0;
  Otsikkoteksti.clear();
  Painettu_palkki = 0;
  Painettu_painike = 0;
  Viimeisin_hiiripaikka.reset();
  Ikkuna_suljetaan = false;
  Toiminto_käynnissä = {};
  Viimeisin_tilarivi.clear();
  Viimeisin_kohtavihje.clear();
  Viimeisin_sanavihje.clear();
  Tilarivi_näkyy = Kohtavihje_näkyy = Sanavihje_näkyy = false;
  Vapauta_palkkikuvat();
}

}  // namespace mVxPalkkiKoodi
