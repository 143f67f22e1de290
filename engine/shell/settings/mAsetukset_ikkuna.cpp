// Filling the settings window from the pupil's preferences, and the info
// fields repainted after an apply.
#include "engine/shell/settings/mAsetukset_ikkuna.h"

#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/settings/frmAsetukset.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "platform/forms/forms.h"

#include <algorithm>

namespace mAsetukset {

namespace {

// The comparison ignores case, so "oletus" is the default too. An empty value counts as something
// other than the default.
bool Ei_oletus(const QString& arvo) { return arvo.compare(QStringLiteral("Oletus"), Qt::CaseInsensitive) != 0; }

// The names of a catalogue from position 1 in catalogue order.
QStringList Nimet(const std::vector<Nimetty_tiedosto>& luettelo) {
  QStringList nimet;
  // Position 0 is a placeholder. A catalogue with no elements at all gives an empty list, as the
  // loop does not start.
  for (std::size_t i = 1; i < luettelo.size(); ++i) nimet << luettelo[i].Näyttönimi;
  return nimet;
}

// A sorted list shows its names in order without regard to case.
QStringList Lajiteltu(QStringList nimet) {
  // Names that differ only in case, such as "Meri" and "meri", compare as equal here; the stable
  // sort keeps them in catalogue order.
  std::stable_sort(nimet.begin(), nimet.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  return nimet;
}

// An exact match with case; the first of equal names wins and a missing name gives -1, which both
// Täytä versions turn into row 0.
int Ensimmäinen(const QStringList& näytetyt, const QString& nimi) { return static_cast<int>(näytetyt.indexOf(nimi)); }

void Täytä(platform::ListBox& lista, const QStringList& nimet, const QString& valittu) {
  lista.Clear();
  for (const QString& n : nimet) lista.AddItem(n);
  if (lista.ListCount() == 0) return;
  QStringList näytetyt;
  // The names are read back from the box, so the index found fits the order the box itself keeps,
  // even if that is not the order of adding.
  for (int i = 0; i < lista.ListCount(); ++i) näytetyt << lista.List(i);
  const int kohta = Ensimmäinen(näytetyt, valittu);
  lista.setListIndex(kohta >= 0 ? kohta : 0);
}

// Unlike the list box version, this one sorts the names before adding them and takes the index
// from the sorted list.
void Täytä(platform::ComboBox& lista, const QStringList& nimet, const QString& valittu) {
  lista.Clear();
  const QStringList näytetyt = Lajiteltu(nimet);
  for (const QString& n : näytetyt) lista.AddItem(n);
  // Row 0 can be chosen as the fallback only when there is a row.
  if (näytetyt.isEmpty()) return;
  const int kohta = Ensimmäinen(näytetyt, valittu);
  lista.setListIndex(kohta >= 0 ? kohta : 0);
}

}  // namespace

void Näytä_asetukset() {
  frmAsetukset* ikkuna = platform::forms::Loaded<frmAsetukset>();
  if (!ikkuna) return;
  frmAsetukset& f = *ikkuna;
  const auto& ini = IniAsetukset;
  const Asetuslohko& a = mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset;
  const OlemusTietue& olemus = mKäyttäjäasetukset::Käyttäjäasetukset.Olemus;

  // Setting values below can raise the same change events as the pupil's clicks; the flag marks
  // them as filling. Nothing between here and the end returns early, so it is always cleared.
  Asetukset_täytössä = true;
  f.ChkÄänetKäytössä.setValue(a.Äänet_käytössä);
  // The settings file overrides the pupil: the box is first given the saved value, then disabled
  // and set to 0. The tips below follow the same pattern.
  if (ini.Ääni == 0) {
    f.ChkÄänetKäytössä.setEnabled(false);
    f.ChkÄänetKäytössä.setValue(0);
  }
  f.ChkPalauteÄänet.setValue(a.Palauteäänet);
  f.ChkKuunteleKonteksti.setValue(a.Kuuntele_konteksti);
  f.ChkKuunteleVastaus.setValue(a.Kuuntele_vastaus);
  f.ChkToolTip.setValue(a.Painikevihjeet);
  if (ini.Painikeohjeet == 0) {
    f.ChkToolTip.setEnabled(false);
    f.ChkToolTip.setValue(0);
  }

  f.ChkKuvavaalennus.setValue(olemus.Vaalennus);
  // Filling also writes to the preferences: the appearance record's value is copied over the one
  // in the settings block.
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Vaalennetut_taustat = olemus.Vaalennus;
  f.ChkKuvavaalennus.setEnabled(Vaalennus_valittavissa != 0);

  f.ChkTXAB.setValue(a.Tekstisarake_vasemmalla);
  f.ChkNumeroiAukko.setValue(a.Aukkojen_numerointi);
  f.ChkAukkoVihje.setValue(a.Vihje_keskellä);
  // Kept equal to the box, so that the three-state cycle continues from the saved value.
  f.Numeroinnin_tila = a.Aukkojen_numerointi;
  f.LblAukkoText(1).setVisible(a.Aukkojen_numerointi == 1 || a.Aukkojen_numerointi == 2);

  // A saved number without a matching button is skipped and the current choice stays. The result
  // and font size buttons are guarded in the same way.
  if (f.OptValikonSijoitus.exists(a.Valikon_sijoitus)) f.OptValikonSijoitus(a.Valikon_sijoitus).setValue(true);
  f.ChkValikonSulkeminen.setValue(a.Valikon_sulkeutuminen);
  f.ChkValikonTilarivi.setValue(a.Tilarivi);
  if (f.OptTulos.exists(a.Tuloksen_esitystapa)) f.OptTulos(a.Tuloksen_esitystapa).setValue(true);

  Täytä(f.ListTuloksenEsitystapa, Nimet(Asteikkotiedostot), a.Arvosteluasteikon_nimi);
  Täytä(f.ComboValikkotyyli, Nimet(Tyylitiedostot), a.Valikkotyylin_nimi);

  if (f.OptFonttikoko.exists(a.Valikon_fonttikoko)) f.OptFonttikoko(a.Valikon_fonttikoko).setValue(true);
  f.ChkValikonNumerointi.setValue(a.Rivien_numerointi);
  f.ChkValikonLiukuvärjäys.setValue(a.Rivien_liukuvärjäys);

  if (Ei_oletus(ini.Taustamalli)) f.ComboValikkoTausta.setEnabled(false);
  const QStringList taustat = Ikkunan_palvelut.Taustakuvien_nimet();
  Täytä(f.ComboValikkoTausta, taustat, olemus.Valikkotausta);

  // The preview is loaded by the pupil's saved name and not by the row selected in the list above.
  mKuvaPaketti::Lataa_kuva_paketista(f.ImgValikkoTausta, mMain::Paketit.Valikkotaustapaketti, 0,
                                     olemus.Valikkotausta + QStringLiteral(".jpg"), mKuvaPaketti::tila::Jpeg);
  Asetukset_täytössä = false;
}

void Päivitä_infokentät() {
  const frmAsetukset* ikkuna = platform::forms::Loaded<frmAsetukset>();
  // With no settings window loaded the repaint goes ahead; it is skipped only when the window is
  // open and the box is ticked.
  if (ikkuna && ikkuna->ChkValikonTilarivi.Value() == 1) return;
  const auto& piirrä = Ikkunan_palvelut.Piirrä_infokenttä;
  const std::int16_t tyyppi = mHarjoitukset::Nykyinen_tyyppi;
  // Lindro's word-hit, placement and introduction windows have no info field.
  const bool ohitetaan = mTuote::On_lindro() && (tyyppi == Harjoitustyyppi::Osuma ||
                                                 tyyppi == Harjoitustyyppi::Järjestys ||
                                                 tyyppi == Harjoitustyyppi::Tutustuminen);
  const QString lomake = mYleinen::Harjoitustyypin_ikkuna(tyyppi);
  // A type with no window of its own gives an empty name, and there is nothing to repaint for it.
  if (!ohitetaan && !lomake.isEmpty()) piirrä(lomake);
  const bool käynnissä = Ikkunan_palvelut.Harjoitus_käynnissä();
  if (!käynnissä) piirrä(QStringLiteral("frmPäävalikko"));
}

}  // namespace mAsetukset
