// The pupil file and the results file: names, record bytes, reading and
// saving.
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Oppilas.h"

#include "engine/login/mKirjautuminen.h"
#include "engine/shell/mYleinen.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/files/records.h"
#include "platform/files/sharedfiles.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"
#include "platform/text/vbstrings.h"

namespace MODULE1 {

namespace {

void Kirjoita_tulokset(platform::RecordWriter& k, const TulosTietue& t) {
  k.writeInt16(t.Keskiarvo);
  k.writeInt16(t.Tehtäviä);
  k.writeInt16(t.Apuja);
  k.writeInt16(t.Varattu);
  for (const AiheTulosTietue& aihe : t.Aiheet) {
    k.writeString(aihe.Nimi);
    k.writeInt16(aihe.Prosentti);
    k.writeInt16(aihe.Oikein);
    k.writeInt16(aihe.Yrityksiä);
    for (const VirhesanaTietue& virhe : aihe.Virhesanat) {
      k.writeString(virhe.Sana);
      k.writeInt16(virhe.Taso);
    }
  }
  for (const TyyppiTulosTietue& tyyppi : t.Tyypit) {
    k.writeString(tyyppi.Nimi);
    k.writeInt16(tyyppi.Keskiarvo);
    k.writeInt16(tyyppi.Määrä);
  }
}

// The pupil hears of a failed save once, not at each save that fails again
// while the fault lasts (every exercise window saves when it closes); a save
// that succeeds makes the next failure heard again.
bool Tallennusvirhe_kerrottu = false;

// Saves only with saving on, atomically and under the file's lock (the
// bytes are made under it, so a read-modify-write sees the file as no other
// program changes it meanwhile); a failure keeps the old file and, when
// `kerro`, shows the warning the start shows for a pupil folder it cannot
// write. The pupil goes on either way.
template <class Polku, class Tavut>
bool Tallenna_sallittaessa(const Polku& polku, const Tavut& tavut, bool kerro) {
  if (!GLOBAL::Perusasetukset.PisteidenTallennus) return true;
  bool tallennettu = false;
  try {
    const QString p = polku();
    platform::FileLock lukko(p);
    tallennettu = lukko.lock() && platform::saveFileAtomically(p, tavut(p));
  } catch (const platform::ProgramEnded&) {
    throw;
  } catch (...) {
  }
  if (tallennettu) {
    Tallennusvirhe_kerrottu = false;
  } else if (kerro && !Tallennusvirhe_kerrottu) {
    Tallennusvirhe_kerrottu = true;
    Varoita_tallennusvirheestä();
  }
  return tallennettu;
}

// The pupil file as this program last read it or wrote it, fields at their
// fixed lengths: what a save compares with to tell its own changes from
// those another program (the same pupil on another machine) made meanwhile.
struct Levyn_oppilas {
  QString polku;
  OppilasTietue tietue;
};
std::optional<Levyn_oppilas> Luettu_oppilas;

OppilasTietue Kiinteänä(const OppilasTietue& o) {
  return {Kiinteä(o.Nimi, Nimen_pituus), Kiinteä(o.Salasana, Salasanan_pituus), Kiinteä(o.Asetusjono, Asetusjonon_pituus),
          Kiinteä(o.Sanatilajono, Sanatilajonon_pituus)};
}

void Muista_levyllä(const QString& polku, const OppilasTietue& o) { Luettu_oppilas = Levyn_oppilas{polku, Kiinteänä(o)}; }
void Muista_levyllä(const OppilasTietue& o) { Muista_levyllä(Oppilastiedoston_polku(o.Nimi), o); }

// Ours over the file's, position by position: a setting or word status this
// program changed since it read the file goes over the file's, every other
// position keeps what the file holds (another session's answers). The
// password likewise; the name is the file's own.
OppilasTietue Yhdistetty(const OppilasTietue& omat, const OppilasTietue& levyllä, const OppilasTietue& pohja) {
  const OppilasTietue o = Kiinteänä(omat), l = Kiinteänä(levyllä);
  OppilasTietue tulos = o;
  if (o.Salasana == pohja.Salasana) tulos.Salasana = l.Salasana;
  const auto merkeittäin = [](QString& tulos_jono, const QString& oma, const QString& levyn, const QString& pohjan) {
    for (qsizetype i = 0; i < tulos_jono.size(); ++i)
      if (oma.at(i) == pohjan.at(i)) tulos_jono[i] = levyn.at(i);
  };
  merkeittäin(tulos.Asetusjono, o.Asetusjono, l.Asetusjono, pohja.Asetusjono);
  merkeittäin(tulos.Sanatilajono, o.Sanatilajono, l.Sanatilajono, pohja.Sanatilajono);
  return tulos;
}

}  // namespace

QString Kiinteä(const QString& teksti, int pituus) { return teksti.leftJustified(pituus, u' ', true); }

OppilasTietue Oletusoppilas() {
  return {QString(Nimen_pituus, u' '), QString(Salasanan_pituus, u' '), Oletusasetusjono(),
          QString(Sanatilajonon_pituus, u' ')};
}

QString Muodosta_tiedostonimi(const QString& nimi) {
  return mKirjautuminen::Laske_Tunnusluku(nimi) + GLOBAL::Tuotetaso;
}

QString Salaa_salasana(const QString& salasana) { return mKirjautuminen::Salasanan_muoto(salasana); }

QString Oppilastiedoston_polku(const QString& nimi) {
  return GLOBAL::Polut.Oppilastiedot + Muodosta_tiedostonimi(nimi) + QStringLiteral(".qor");
}

QString Tulostiedoston_polku(const QString& nimi) {
  return GLOBAL::Polut.Oppilastiedot + Muodosta_tiedostonimi(nimi) + QStringLiteral(".rap");
}

QByteArray Oppilastietueen_tavut(const OppilasTietue& oppilas) {
  platform::RecordWriter k;
  k.writeFixedString(oppilas.Nimi, Nimen_pituus);
  k.writeFixedString(oppilas.Salasana, Salasanan_pituus);
  k.writeFixedString(oppilas.Asetusjono, Asetusjonon_pituus);
  k.writeFixedString(oppilas.Sanatilajono, Sanatilajonon_pituus);
  return k.bytes();
}

OppilasTietue Lue_oppilastietue(const QByteArray& tavut) {
  platform::RecordReader l(tavut.left(Oppilastietueen_pituus));
  OppilasTietue o;
  o.Nimi = l.readFixedString(Nimen_pituus);
  o.Salasana = l.readFixedString(Salasanan_pituus);
  o.Asetusjono = l.readFixedString(Asetusjonon_pituus);
  o.Sanatilajono = l.readFixedString(Sanatilajonon_pituus);
  return o;
}

QByteArray Tulostietueen_tavut(const TulosTietue& tulokset) {
  platform::RecordWriter k;
  Kirjoita_tulokset(k, tulokset);
  QByteArray tavut = k.bytes();
  if (tavut.size() > Tulostietueen_pituus)
    throw platform::RecordFormatError(QStringLiteral("Tulokset eivät mahdu tietueeseen."));
  tavut.resize(Tulostietueen_pituus, '\0');
  return tavut;
}

TulosTietue Lue_tulostietue(const QByteArray& tavut) {
  platform::RecordReader l(tavut.left(Tulostietueen_pituus));
  TulosTietue t;
  t.Keskiarvo = l.readInt16();
  t.Tehtäviä = l.readInt16();
  t.Apuja = l.readInt16();
  t.Varattu = l.readInt16();
  for (AiheTulosTietue& aihe : t.Aiheet) {
    aihe.Nimi = l.readString();
    aihe.Prosentti = l.readInt16();
    aihe.Oikein = l.readInt16();
    aihe.Yrityksiä = l.readInt16();
    for (VirhesanaTietue& virhe : aihe.Virhesanat) {
      virhe.Sana = l.readString();
      virhe.Taso = l.readInt16();
    }
  }
  for (TyyppiTulosTietue& tyyppi : t.Tyypit) {
    tyyppi.Nimi = l.readString();
    tyyppi.Keskiarvo = l.readInt16();
    tyyppi.Määrä = l.readInt16();
  }
  return t;
}

void Lue_oppilas(const QString& polku) {
  try {
    const std::optional<QByteArray> tavut = platform::readWholeFile(polku);
    if (tavut) {
      Nykyinen_oppilas = Lue_oppilastietue(*tavut);
      Muista_levyllä(polku, Nykyinen_oppilas);
      return;
    }
  } catch (const platform::ProgramEnded&) {
    throw;
  } catch (...) {
  }
  Nykyinen_oppilas = Oletusoppilas();
}

void Kerro_seuraavasta_tallennusvirheestä() { Tallennusvirhe_kerrottu = false; }

void Varoita_tallennusvirheestä() {
  platform::MsgBox(QStringLiteral("Oppilastietojen tallentaminen ei onnistu.") + GLOBAL::Rivinvaihto +
                       GLOBAL::Rivinvaihto + QStringLiteral("Tiedostossa: ") +
                       platform::displayPath(GLOBAL::Polut.Asetustiedosto) +
                       QStringLiteral(" määritelty 'Oppilastiedot=' -kansio puuttuu tai sinne ei ole "
                                      "kirjoitusoikeutta.") +
                       GLOBAL::Rivinvaihto + GLOBAL::Rivinvaihto + QStringLiteral("Oppilastiedot tallennetaan sen alikansioon ") +
                       GLOBAL::Kielen_nimi + QStringLiteral(", jonka täytyy olla olemassa: ") +
                       platform::displayPath(GLOBAL::Polut.Oppilastiedot),
                   platform::msgbox::Exclamation, QStringLiteral("Varoitus"));
}

namespace {

// The pupil's file read, merged with ours and written back under its lock;
// the merged record is then the one in memory.
bool Tallenna_oppilastietue(bool kerro) {
  std::optional<OppilasTietue> kirjoitettu;
  const bool tallennettu = Tallenna_sallittaessa(
      [] { return Oppilastiedoston_polku(Nykyinen_oppilas.Nimi); },
      [&kirjoitettu](const QString& polku) {
        kirjoitettu = Nykyinen_oppilas;
        const std::optional<QByteArray> tavut = platform::readWholeFile(polku);
        if (tavut && tavut->size() >= Oppilastietueen_pituus && Luettu_oppilas && Luettu_oppilas->polku == polku)
          kirjoitettu = Yhdistetty(Nykyinen_oppilas, Lue_oppilastietue(*tavut), Luettu_oppilas->tietue);
        return Oppilastietueen_tavut(*kirjoitettu);
      },
      kerro);
  if (tallennettu && kirjoitettu && GLOBAL::Perusasetukset.PisteidenTallennus) {
    Nykyinen_oppilas = *kirjoitettu;
    Muista_levyllä(Nykyinen_oppilas);
  }
  return tallennettu;
}

}  // namespace

bool Tallenna_oppilas() { return Tallenna_oppilastietue(true); }

// The look-up first spares the password's hash for a name plainly taken;
// the creation, which fails where a file of the name exists, decides.
mKirjautuminen::Luonnin_tulos Luo_oppilas() {
  using mKirjautuminen::Luonnin_tulos;
  OppilasTietue& o = Nykyinen_oppilas;
  o.Asetusjono = Oletusasetusjono(o.Asetusjono.left(3));
  o.Sanatilajono = QString(Sanatilajonon_pituus, QChar(0));
  const QString polku = Oppilastiedoston_polku(o.Nimi);
  if (YLEISET::Tiedosto_olemassa(polku)) return Luonnin_tulos::Nimi_varattu;
  if (GLOBAL::Perusasetukset.PisteidenTallennus == 0) return Luonnin_tulos::Luotu;
  o.Salasana = Salaa_salasana(o.Salasana);
  switch (platform::createFileExclusively(polku, Oppilastietueen_tavut(o))) {
    case platform::CreateResult::Created:
      Tallennusvirhe_kerrottu = false;
      Muista_levyllä(o);
      return Luonnin_tulos::Luotu;
    case platform::CreateResult::AlreadyExists: return Luonnin_tulos::Nimi_varattu;
    case platform::CreateResult::Failed: break;
  }
  if (!Tallennusvirhe_kerrottu) {
    Tallennusvirhe_kerrottu = true;
    Varoita_tallennusvirheestä();
  }
  return Luonnin_tulos::Epäonnistui;
}
bool Kirjoita_oppilas() { return Tallenna_oppilastietue(false); }

bool Tallenna_tulokset() {
  return Tallenna_sallittaessa([] { return Tulostiedoston_polku(Nykyinen_oppilas.Nimi); },
                               [](const QString&) { return Tulostietueen_tavut(Istunnon_tulokset); }, true);
}

void Lue_tulokset() {
  if (platform::vb::Trim(Nykyinen_oppilas.Nimi).isEmpty()) return;
  try {
    const std::optional<QByteArray> tavut = platform::readWholeFile(Tulostiedoston_polku(Nykyinen_oppilas.Nimi));
    if (tavut) Istunnon_tulokset = Lue_tulostietue(*tavut);
  } catch (const platform::ProgramEnded&) {
    throw;
  } catch (...) {
  }
}

void Nollaa_oppilas() {
  Tallennusvirhe_kerrottu = false;
  Luettu_oppilas.reset();
  Nykyinen_oppilas = {};
  Istunnon_tulokset = {};
}

}  // namespace MODULE1

namespace YLEISET {

bool Tiedosto_olemassa(const QString& polku) {
  QString tutkittava = polku;
  return mYleinen::Onko_olemassa(tutkittava, 1);
}

}  // namespace YLEISET
