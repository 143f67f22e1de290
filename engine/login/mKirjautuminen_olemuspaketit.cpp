// Scanning the pictures folder for the skin packages of each kind.
#include "engine/login/mKirjautuminen_olemukset.h"

#include "engine/shell/mAsetukset.h"
#include "engine/shell/mFileHandle.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mYleinen.h"
#include "platform/files/paths.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/runtimeerror.h"

#include <functional>
#include <optional>

namespace mKirjautuminen {

namespace {

using mMain::Rivinvaihto;

const QString Lomake = QStringLiteral("frmKirjautuminen");
const QString Dat = QStringLiteral(".dat");

[[noreturn]] void Lopeta(const QString& syy, const QString& kansio) {
  platform::MsgBox(
      syy + Rivinvaihto + kansio + Rivinvaihto + Rivinvaihto + QStringLiteral("Ohjelmaa ei voida käynnistää."),
      platform::msgbox::Exclamation | platform::msgbox::OkOnly, QStringLiteral("Virhe!"));
  mMain::Lopeta_ohjelma(Lomake);
}

// The deciphered second directory of a package, split at line feeds; no
// lines when the package cannot be read.
QStringList Hakemiston_rivit(const QString& polku) {
  try {
    QStringList rivit;
    mYleinen::Jaa_osiin(mFileHandle::Lue_loppuhakemisto(polku), rivit, QStringLiteral("\n"));
    return rivit;
  } catch (const platform::RuntimeError&) {
    return {};
  }
}

// The stored file name of a directory line up to its first "." (or ";"):
// "kuvat\ruotsi 3.jpg;4" gives "ruotsi 3".
QString Nimi_ilman_tarkennetta(const QString& rivi) {
  QString nimi = rivi.mid(rivi.lastIndexOf(u'\\') + 1);
  const qsizetype piste = nimi.indexOf(u'.');
  if (piste >= 0) return nimi.left(piste);
  return nimi.left(nimi.indexOf(u';'));
}

// The first line with ".dat" and a "\" before it: the line and the places
// of its ".dat" and of the last "\" before that; nothing when there is none.
struct Datrivi {
  QString rivi;
  qsizetype dat = -1;
  qsizetype kenoviiva = -1;
};
std::optional<Datrivi> Etsi_datrivi(const QStringList& rivit) {
  for (const QString& rivi : rivit) {
    const qsizetype dat = rivi.indexOf(Dat);
    if (dat < 0) continue;
    const qsizetype kenoviiva = rivi.lastIndexOf(u'\\', dat);
    if (kenoviiva >= 0) return Datrivi{rivi, dat, kenoviiva};
  }
  return std::nullopt;
}

void Lue_paketit(std::vector<SkiniTietue>& lista, const QString& tarkenne, const QString& puuttuu,
                 const std::function<void(const QStringList& rivit, const QString& paketti)>& lue) {
  lista.assign(1, SkiniTietue{});
  QString kansio = mAsetukset::Kansiot.Kuvat;
  if (!mYleinen::Onko_olemassa(kansio, 0))
    Lopeta(QStringLiteral("Olemuspolku viittaa kansioon, jota ei ole olemassa: "), mAsetukset::Kansiot.Kuvat);
  const QStringList paketit = platform::listFolder(mAsetukset::Kansiot.Kuvat, QStringLiteral("*") + tarkenne);
  for (const QString& paketti : paketit) lue(Hakemiston_rivit(mAsetukset::Kansiot.Kuvat + paketti), paketti);
  // Packages that name no skin count as none: the program cannot draw
  // without one.
  if (lista.size() < 2) Lopeta(puuttuu, mAsetukset::Kansiot.Kuvat);
}

}  // namespace

void Lue_taustakuvapaketit() {
  auto& lista = Taustakuvalista;
  Lue_paketit(lista, QStringLiteral(".ptz"), QStringLiteral("Olemuskansiosta ei löytynyt yhtään taustakuvapakettia!"),
              [&](const QStringList& rivit, const QString& paketti) {
                for (const QString& rivi : rivit)
                  if (!rivi.isEmpty()) lista.push_back({Nimi_ilman_tarkennetta(rivi), paketti, paketti, 0});
              });
}

void Lue_painikepalkkipaketit() {
  auto& lista = Painikepalkkilista;
  Lue_paketit(lista, QStringLiteral(".ppz"),
              QStringLiteral("Olemuskansiosta ei löytynyt yhtään painikepalkki-pakettia!"),
              [&](const QStringList& rivit, const QString& paketti) {
                const std::optional<Datrivi> d = Etsi_datrivi(rivit);
                if (!d) return;
                // "item - group.dat"; a name without " - " names no bar.
                const qsizetype väli = d->rivi.indexOf(QStringLiteral(" - "), d->kenoviiva + 1);
                if (väli < 0 || väli > d->dat) return;
                const QString nimi = d->rivi.mid(d->kenoviiva + 1, väli - d->kenoviiva - 1);
                const QString ryhmä = d->rivi.mid(väli + 3, d->dat - väli - 3);
                if (nimi.isEmpty() || ryhmä.isEmpty()) return;
                lista.push_back({nimi, ryhmä, paketti, 0});
              });
}

void Lue_teemapaketit() {
  auto& lista = Teemalista;
  Lue_paketit(lista, QStringLiteral(".ttz"), QStringLiteral("Olemuskansiosta ei löytynyt yhtään teema-pakettia!"),
              [&](const QStringList& rivit, const QString& paketti) {
                const std::optional<Datrivi> d = Etsi_datrivi(rivit);
                if (!d) return;
                const QString nimi = Nimi_ilman_tarkennetta(d->rivi);
                if (!nimi.isEmpty()) lista.push_back({nimi, nimi, paketti, 0});
              });
}

void Lue_olemuspaketit() {
  Lue_taustakuvapaketit();
  Lue_painikepalkkipaketit();
  Lue_teemapaketit();
  Rakenna_olemuspuu();
}

}  // namespace mKirjautuminen
