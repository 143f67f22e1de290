// The pupil's preferences: defaults, the settings window's apply, and the
// push of the menu fields into the main menu.
#include "engine/shell/mKäyttäjäasetukset.h"

#include "engine/shell/mAsetukset.h"
#include "platform/files/records.h"
#include "platform/runtime/servicepoint.h"

namespace mKäyttäjäasetukset {

namespace {
// Not owned. Whoever registers a menu must register nullptr before destroying it, or the next push
// calls through a dangling pointer.
Valikon_asetukset* Rekisteröity_valikko = nullptr;
// Filled through Aseta_taustakuvan_valinta and called by Käytä_asetuksia with the chosen
// background name.
platform::ServicePoint<void(const QString&)> Taustakuvan_valinta{"mAsetukset::Aseta_taustakuvan_valinta", platform::RequiredIn{"pelvio3", "lindro"}};
}  // namespace

// Assigns all 19 fields, zeros included, so the result does not lean on the struct's own
// initialisers. A field added to the block needs its default here.
Asetuslohko Oletusasetukset() {
  Asetuslohko a;
  a.Painikevihjeet = 1;
  a.Vaalennetut_taustat = 1;
  a.Tekstisarake_vasemmalla = 1;
  a.Aukkojen_numerointi = 2;
  a.Vihje_keskellä = 1;
  a.Äänet_käytössä = 1;
  a.Palauteäänet = 1;
  a.Kuuntele_vastaus = 1;
  a.Kuuntele_konteksti = 1;
  a.Valikon_sijoitus = 0;
  a.Valikon_sulkeutuminen = 0;
  a.Tilarivi = 1;
  // Aseta_valikkoasetukset turns this 4 into the menu's own mode 0.
  a.Tuloksen_esitystapa = 4;
  a.Arvosteluasteikon_nimi = QStringLiteral("Oletus");
  a.Valikkotyylin_nimi = QStringLiteral("Oletus");
  a.Valikon_fonttikoko = 0;
  a.Rivien_numerointi = 1;
  a.Rivien_liukuvärjäys = 1;
  a.Valikkotausta = QStringLiteral("Oletus");
  return a;
}

// The write order is the stored format, so any change here must be made in Lue_asetuslohko too.
// The defaults take 56 bytes: 13 integers in 26, two names in 8 each, three integers in 6 and the
// last name in 8.
void Kirjoita_asetuslohko(platform::RecordWriter& w, const Asetuslohko& a) {
  for (std::int16_t arvo : {a.Painikevihjeet, a.Vaalennetut_taustat, a.Tekstisarake_vasemmalla,
                            a.Aukkojen_numerointi, a.Vihje_keskellä, a.Äänet_käytössä, a.Palauteäänet,
                            a.Kuuntele_vastaus, a.Kuuntele_konteksti, a.Valikon_sijoitus, a.Valikon_sulkeutuminen,
                            a.Tilarivi, a.Tuloksen_esitystapa})
    w.writeInt16(arvo);
  w.writeString(a.Arvosteluasteikon_nimi);
  w.writeString(a.Valikkotyylin_nimi);
  w.writeInt16(a.Valikon_fonttikoko);
  w.writeInt16(a.Rivien_numerointi);
  w.writeInt16(a.Rivien_liukuvärjäys);
  w.writeString(a.Valikkotausta);
}

// Fills a local block, so when the reader throws halfway the caller gets no half-read settings.
Asetuslohko Lue_asetuslohko(platform::RecordReader& r) {
  Asetuslohko a;
  // The pointers must stand in the same order as the values in Kirjoita_asetuslohko. All these
  // fields are 16-bit, so a swapped pair would still read without an error and only mix up the
  // settings.
  for (std::int16_t* kenttä :
       {&a.Painikevihjeet, &a.Vaalennetut_taustat, &a.Tekstisarake_vasemmalla, &a.Aukkojen_numerointi,
        &a.Vihje_keskellä, &a.Äänet_käytössä, &a.Palauteäänet, &a.Kuuntele_vastaus, &a.Kuuntele_konteksti,
        &a.Valikon_sijoitus, &a.Valikon_sulkeutuminen, &a.Tilarivi, &a.Tuloksen_esitystapa})
    *kenttä = r.readInt16();
  a.Arvosteluasteikon_nimi = r.readString();
  a.Valikkotyylin_nimi = r.readString();
  a.Valikon_fonttikoko = r.readInt16();
  a.Rivien_numerointi = r.readInt16();
  a.Rivien_liukuvärjäys = r.readInt16();
  a.Valikkotausta = r.readString();
  return a;
}

void Aseta_valikko(Valikon_asetukset* valikko) { Rekisteröity_valikko = valikko; }
Valikon_asetukset* Valikko() { return Rekisteröity_valikko; }

}  // namespace mKäyttäjäasetukset

namespace mAsetukset {

using mKäyttäjäasetukset::Käyttäjäasetukset;

// Only the block is replaced, so its Vaalennetut_taustat and Valikkotausta can differ from the
// look part until the next Käytä_asetuksia.
void Palauta_oletusasetukset() { Käyttäjäasetukset.Asetukset = mKäyttäjäasetukset::Oletusasetukset(); }

void Aseta_taustakuvan_valinta(std::function<void(const QString& nimi)> valinta) {
  mKäyttäjäasetukset::Taustakuvan_valinta = std::move(valinta);
}

// Changes the stored preferences only. The open menu shows them after a separate call to
// Aseta_valikkoasetukset.
void Käytä_asetuksia(const mKäyttäjäasetukset::Asetusikkunan_valinnat& v) {
  Asetuslohko& a = Käyttäjäasetukset.Asetukset;
  OlemusTietue& olemus = Käyttäjäasetukset.Olemus;

  // Runs before any field is written, so if this step throws, both parts keep their old values.
  mKäyttäjäasetukset::Taustakuvan_valinta(v.ComboValikkoTausta);

  a.Äänet_käytössä = v.ChkÄänetKäytössä;
  a.Palauteäänet = v.ChkPalauteÄänet;
  a.Kuuntele_konteksti = v.ChkKuunteleKonteksti;
  a.Kuuntele_vastaus = v.ChkKuunteleVastaus;
  a.Painikevihjeet = v.ChkToolTip;
  a.Vaalennetut_taustat = v.ChkKuvavaalennus;
  // The look part's copy is taken from the field just set, which keeps the two equal, and the
  // colour series follows the same value.
  olemus.Vaalennus = a.Vaalennetut_taustat;
  Valitse_värisarja(a.Vaalennetut_taustat != 0);

  a.Tekstisarake_vasemmalla = v.ChkTXAB;
  a.Aukkojen_numerointi = v.ChkNumeroiAukko;
  a.Vihje_keskellä = v.ChkAukkoVihje;

  // The test is needed because reading an empty optional is undefined; the old value then stays.
  if (v.OptValikonSijoitus) a.Valikon_sijoitus = *v.OptValikonSijoitus;
  a.Valikon_sulkeutuminen = v.ChkValikonSulkeminen;
  a.Tilarivi = v.ChkValikonTilarivi;

  if (v.OptTulos) a.Tuloksen_esitystapa = *v.OptTulos;
  a.Arvosteluasteikon_nimi = v.ListTuloksenEsitystapa;
  a.Valikkotyylin_nimi = v.ComboValikkotyyli;

  if (v.OptFonttikoko) a.Valikon_fonttikoko = *v.OptFonttikoko;
  a.Rivien_numerointi = v.ChkValikonNumerointi;
  a.Rivien_liukuvärjäys = v.ChkValikonLiukuvärjäys;

  a.Valikkotausta = v.ComboValikkoTausta;
  // Piirrä_valikkotausta is given this copy, not the block's, so leaving it out would keep the old
  // picture on the menu.
  olemus.Valikkotausta = v.ComboValikkoTausta;
}

namespace {

// The first catalogue entry of that name (exact, case-sensitive), from
// position 1; empty when none matches.
QString Etsi_luettelosta(const std::vector<Nimetty_tiedosto>& luettelo, const QString& nimi) {
  // Position 0 is passed over even if its name matches, and an empty list runs no turns. With
  // duplicates the lowest position wins.
  for (std::size_t i = 1; i < luettelo.size(); ++i)
    if (luettelo[i].Näyttönimi == nimi) return luettelo[i].Tiedostopolku;
  return {};
}

}  // namespace

// Translates the stored values into the menu's codes, calls the setters first and paints last. It
// reads the preferences without changing them, so it can be repeated.
void Aseta_valikkoasetukset() {
  mKäyttäjäasetukset::Valikon_asetukset* valikko = mKäyttäjäasetukset::Valikko();
  if (!valikko) return;
  const Asetuslohko& a = Käyttäjäasetukset.Asetukset;

  // Any stored value other than 0 or 1 makes no call, and the menu keeps its placement.
  if (a.Valikon_sijoitus == 1) valikko->Aseta_sijoitus(20);
  else if (a.Valikon_sijoitus == 0) valikko->Aseta_sijoitus(1);

  valikko->Aseta_sulkeutuminen(a.Valikon_sulkeutuminen == 1);

  // The stored numbers are not the menu's: 3 becomes 8, for instance. A value outside 0 to 5
  // leaves the menu's mode alone.
  switch (a.Tuloksen_esitystapa) {
    case 0: valikko->Aseta_tulosmerkintä(1); break;
    case 1: valikko->Aseta_tulosmerkintä(5); break;
    case 2: valikko->Aseta_tulosmerkintä(6); break;
    case 3: valikko->Aseta_tulosmerkintä(8); break;
    case 4: valikko->Aseta_tulosmerkintä(0); break;
    case 5: {
      valikko->Aseta_tulosmerkintä(10);
      // Mode 10 is already set here, so an empty or unknown scale name still shows grades, with
      // the table the menu already holds.
      if (!a.Arvosteluasteikon_nimi.isEmpty()) {
        const QString polku = Etsi_luettelosta(Asteikkotiedostot, a.Arvosteluasteikon_nimi);
        if (!polku.isEmpty()) valikko->Lue_arvosteluasteikko(polku);
      }
      break;
    }
    default: break;
  }

  if (!a.Valikkotyylin_nimi.isEmpty()) {
    const QString polku = Etsi_luettelosta(Tyylitiedostot, a.Valikkotyylin_nimi);
    // A name missing from the catalogue leaves the menu's present style in force.
    if (!polku.isEmpty()) valikko->Lue_valikkotyyli(polku);
  }

  valikko->Aseta_rivien_numerointi(a.Rivien_numerointi == 1);
  // Any non-zero value turns this on, while the numbering above needs exactly 1; a stored 2 would
  // give shading without numbers.
  valikko->Aseta_liukuvärjäys(a.Rivien_liukuvärjäys != 0);

  // Stored sizes become steps: 1 gives -1 and 2 gives +1. Any other value but 0 passes an empty
  // step.
  switch (a.Valikon_fonttikoko) {
    case 0: valikko->Aseta_valikkofontti(0); break;
    case 1: valikko->Aseta_valikkofontti(-1); break;
    case 2: valikko->Aseta_valikkofontti(1); break;
    default: valikko->Aseta_valikkofontti(std::nullopt); break;
  }

  // Painting follows all the setters, so the columns are drawn with the values just pushed.
  valikko->Piirrä_näkyvät_sarakkeet();
  valikko->Piirrä_valikkotausta(Käyttäjäasetukset.Olemus.Valikkotausta);
}

}  // namespace mAsetukset
