/*
 * Finds the installed skins by reading package contents and prepares them for a selection tree.
 * Hae_olemukset refills the shared Olemuslista, handing the lines of each package's contents to
 * Merkintärivin_olemus until one names a skin. Olemuspuun_solmut reads that list, so it has to run
 * after the scan. Anna_oletusolemus does not use the list: it looks the language up in a fixed
 * table and writes the result to Module2::LukijaTiedot.
 */
#include "textbook/skin/SkinModule2_olemukset.h"

#include "textbook/services/Kirjapaketti.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module2_dialogikuvat.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basYleiset.h"

#include "engine/shell/windows/mOdotusProgress.h"
#include "platform/runtime/programend.h"

#include <QDir>
#include <set>

namespace SkinModule2 {

namespace {

const QString Rv = QStringLiteral("\r\n");

// Shows the program's own message box when its pictures are loaded and the plain one otherwise;
// the two take slightly different first lines but the same ending. Callers rely on this not
// returning: Hae_olemukset has no other exit after a failed check.
[[noreturn]] void Lopeta_virheeseen(const QString& ensimmäinen, const QString& järjestelmän_ensimmäinen,
                                    const QString& loppu) {
  if (Module2::DialogikuvatLadattu)
    basOrviMB_IB::Näytä_viesti(QStringLiteral("Virhe!"), ensimmäinen + loppu, 1, 4);
  else
    basOrviMB_IB::Näytä_tavallinen_viesti(QStringLiteral("Virhe!"), järjestelmän_ensimmäinen + loppu, 1, 4);
  mOdotusProgress::Pysäytä_animaatio(mOdotusProgress::Odotusajastin);
  platform::endProgram(1);
}

}  // namespace

// In "olemus\Sininen - Ruotsi.dat;2" the backslash is at 6, " - " at 14 and ".dat" at 23, so Nimi
// is the 7 characters from 7 and Näyttönimi the 6 from 17.
std::optional<SkiniTietue> Merkintärivin_olemus(const QString& rivi, const QString& paketti) {
  const int dat = rivi.indexOf(QStringLiteral(".dat"));
  if (dat < 0) return std::nullopt;
  const int kenoviiva = rivi.lastIndexOf(u'\\', dat);
  if (kenoviiva < 0) return std::nullopt;
  SkiniTietue t;
  t.Paketti = paketti;
  const int viiva = rivi.indexOf(QStringLiteral(" - "), kenoviiva + 1);
  // A " - " that comes after ".dat" is not a separator; the whole text between backslash and
  // ".dat" is then the name and Näyttönimi stays empty.
  if (viiva >= 0 && viiva + 3 <= dat) {
    t.Nimi = rivi.mid(kenoviiva + 1, viiva - kenoviiva - 1);
    t.Näyttönimi = rivi.mid(viiva + 3, dat - viiva - 3);
  } else {
    t.Nimi = rivi.mid(kenoviiva + 1, dat - kenoviiva - 1);
  }
  return t;
}

void Hae_olemukset() {
  // Reset before the checks, so a scan that ends in an error leaves only the empty first element
  // and no skins from an earlier folder.
  Olemuslista.assign(1, SkiniTietue{});
  QString kansio = Module1::Olemuspolku;
  if (!basYleiset::Onko_olemassa(kansio, 0))
    Lopeta_virheeseen(QStringLiteral("Olemuspolku viittaa kansioon, jota ei ole olemassa:"),
                      QStringLiteral("Olemuspolku viittaa kansioon, jota ei ole olemassa: "),
                      Rv + kansio + Rv + Rv + QStringLiteral("Ohjelmaa ei voida käynnistää."));
  QStringList paketit;
  const QDir hakemisto(QString(kansio).replace(u'\\', u'/'));
  for (const QString& nimi : hakemisto.entryList(QDir::Files, QDir::NoSort))
    if (nimi.toLower().endsWith(QStringLiteral(".azp"))) paketit << nimi;
  if (paketit.isEmpty())
    Lopeta_virheeseen(QStringLiteral("Olemuskansiossa ei ole yhtään olemusta!"),
                      QStringLiteral("Olemuskansiossa ei ole yhtään olemusta!"),
                      Rv + Rv + QStringLiteral("Ohjelmaa ei voida käynnistää."));
  for (const QString& paketti : paketit) {
    QString sisällys;
    try {
      // Folder and file name are joined without a separator, so Module1::Olemuspolku must end in
      // one.
      sisällys = Kirjapaketti::Lue_loppuhakemisto(kansio + paketti);
    } catch (...) {
      continue;  // a package that cannot be read names no skin
    }
    for (const QString& rivi : basYleiset::Pilko(sisällys, QStringLiteral("\n"))) {
      if (auto t = Merkintärivin_olemus(rivi, paketti)) {
        Olemuslista.push_back(*t);
        // The first line that parses names the package, so one package adds at most one skin.
        break;
      }
    }
  }
}

std::vector<OlemuspuunSolmu> Olemuspuun_solmut(int& määrä) {
  std::vector<OlemuspuunSolmu> solmut;
  std::set<QString> ryhmät;
  määrä = 0;
  for (std::size_t i = 0; i < Olemuslista.size(); ++i) {
    const SkiniTietue& t = Olemuslista[i];
    if (t.Nimi.isEmpty() && t.Näyttönimi.isEmpty() && t.Paketti.isEmpty()) continue;
    if (!t.Näyttönimi.isEmpty()) {
      // insert reports true only for a display name not met before, so a group node is added once
      // and stands ahead of its first skin.
      if (ryhmät.insert(t.Näyttönimi).second)
        solmut.push_back({t.Näyttönimi, t.Näyttönimi, QStringLiteral("parent"), {}});
      // The number is the index in Olemuslista, so the first skin after the empty element gets
      // "nro1". A new scan can give the same key to another skin.
      solmut.push_back({QStringLiteral("nro") + QString::number(i), t.Nimi, QStringLiteral("skini"), t.Näyttönimi});
    } else {
      solmut.push_back({t.Paketti, t.Nimi, {}, {}});
    }
    ++määrä;
  }
  return solmut;
}

QString Anna_oletusolemus() {
  struct Oletus {
    const char16_t* kieli;
    const char16_t* nimi;
    const char16_t* paketti;
  };
  static constexpr Oletus Oletukset[] = {
      {u"englanti", u"Englanti", u"benglanti.azp"}, {u"ruotsi", u"Ruotsi", u"bruotsi.azp"},
      {u"ranska", u"Ranska", u"branska.azp"},       {u"saksa", u"Saksa", u"bsaksa.azp"},
      {u"suomi", u"Suomi", u"bsuomi.azp"},          {u"suomikir", u"Suomi kirjallisuus", u"bsuomikir.azp"}};
  const QString kieli = Module1::Kieli.toLower();
  // The whole lower-cased word must match, so "Suomikir" picks the "suomikir" row and not "suomi".
  for (const Oletus& o : Oletukset)
    if (kieli == QStringView(o.kieli)) {
      Module2::LukijaTiedot.Olemus = QString::fromUtf16(o.nimi);
      Module2::LukijaTiedot.Olemustiedosto = QString::fromUtf16(o.paketti);
      return Module2::LukijaTiedot.Olemus;
    }
  Module2::LukijaTiedot.Olemus.clear();
  Module2::LukijaTiedot.Olemustiedosto.clear();
  return {};
}

void Nollaa() { Olemuslista.assign(1, SkiniTietue{}); }

}  // namespace SkinModule2
