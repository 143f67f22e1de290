/*
 * Puts pictures from the common package into a document by way of files in the temporary folder.
 * Väliaikainen_kuva supplies the file for both uses: the end mark appended to the text and the
 * language's heading picture in the page header. End marks are found again by the name of that
 * file, so the name used for writing and the one tested in On_loppumerkki must agree. A failure is
 * reported for the end mark but ends quietly for the heading.
 */
#include "textbook/book/basTiedot_loppumerkki.h"

#include "platform/files/paths.h"
#include "platform/runtime/runtimeerror.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module2_paketit.h"
#include "textbook/services/Module2_äänet.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basRES.h"

#include <exception>

namespace basTiedot {

namespace {

// A picture of the common package as a file of the temporary folder,
// written when it is not there yet; "" when it cannot be had.
QString Väliaikainen_kuva(const QString& tiedosto, const QString& kuva) {
  Module2::Etsi_temppipolku();
  const QString polku = Module2::Temppipolku + tiedosto;
  // A file already there is used as it is and the package is not opened.
  if (platform::fileExists(polku)) return polku;
  std::int16_t numero = 0;
  QString nimi = kuva;
  if (Module2::Lataa_kuva_paketista(Module2::Pakettitila::Yhteinen, numero, Module2::Kuvakirjasto, nimi, {}, polku) !=
      Module2::Ladattu)
    return {};
  return platform::fileExists(polku) ? polku : QString();
}

struct Otsikkokuva {
  const char16_t* kieli;
  const char16_t* kuva;
  const char16_t* tiedosto;
};

constexpr Otsikkokuva Otsikkokuvat[] = {
    {u"englanti", u"headeng.wmf", u"tempe.dat"}, {u"ranska", u"headfra.wmf", u"tempf.dat"},
    {u"ruotsi", u"headswe.wmf", u"temps.dat"},   {u"saksa", u"headger.wmf", u"tempg.dat"},
    {u"suomi", u"headfin.wmf", u"tempf.dat"},    {u"suomikir", u"headfik.wmf", u"tempfk.dat"}};

// Compared without regard to case, so "L.tmp" matches; the folder in front does not matter.
bool On_loppumerkki(const platform::PictureInfo& kuva) {
  return kuva.fileName.endsWith(QStringLiteral("l.tmp"), Qt::CaseInsensitive);
}

}  // namespace

QString Loppumerkin_tiedosto() { return Väliaikainen_kuva(QStringLiteral("L.tmp"), QStringLiteral("end.wmf")); }

void Lisää_loppumerkki(platform::RichDocument& teksti) {
  try {
    const QString kuva = Loppumerkin_tiedosto();
    // Thrown before the text is touched and caught below, where the description becomes the last
    // line of the message.
    if (kuva.isEmpty()) throw platform::RuntimeError(53, QStringLiteral("Tiedostoa end.wmf ei löytynyt."));
    // An empty text also gets a line break, and a text that already ends in one gets no second.
    if (teksti.length() == 0 || teksti.characterAt(teksti.length() - 1) != u'\n')
      teksti.replace(teksti.length(), 0, QStringLiteral("\n"));
    const int alku = teksti.length() - 1;
    if (teksti.insertPictureFile(kuva, teksti.length()) == 0)
      throw platform::RuntimeError(481, QStringLiteral("Kuvaa ei voi näyttää."));
    const int kenttä = teksti.makeField(alku, teksti.length() - alku);
    if (kenttä != 0) {
      teksti.setFieldKind(kenttä, 1);
      teksti.setFieldData(kenttä, QStringLiteral("Loppumerkki"));
    }
    teksti.setSelStart(0);
    teksti.setCurrentPicture(0);
  } catch (const platform::RuntimeError& virhe) {
    basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(650),
                               basRES::Hae_teksti(651) + QStringLiteral("\r\n\r\n") + basRES::Hae_teksti(652) +
                                   QStringLiteral("\r\n") + virhe.description(),
                               1, 4);
  }
}

void Poista_loppumerkki(platform::RichDocument& teksti, bool kaikki) {
  std::vector<int> merkit;
  for (const platform::PictureInfo& kuva : teksti.pictures())
    if (On_loppumerkki(kuva)) merkit.push_back(kuva.id);
  // The last id in the list is taken as the newest: of 3, 5, 8 only 3 and 5 are deleted.
  if (!kaikki && !merkit.empty()) merkit.pop_back();  // the newest stays
  for (int id : merkit) teksti.deletePicture(id);
}

void Lisää_otsikkokuva(platform::RichDocument& teksti) {
  try {
    const QString kieli = Module1::Kieli.toLower();
    for (const Otsikkokuva& o : Otsikkokuvat) {
      if (kieli != QString::fromUtf16(o.kieli)) continue;
      const QString kuva = Väliaikainen_kuva(QString::fromUtf16(o.tiedosto), QString::fromUtf16(o.kuva));
      platform::RichDocument& otsikko = teksti.header();
      // Cleared before the picture is checked, so a picture that cannot be had leaves the header
      // empty rather than with an old one; a language missing from the table leaves the header
      // alone.
      otsikko.clear();
      if (kuva.isEmpty() || otsikko.insertPictureFile(kuva, 0) == 0) return;
      otsikko.formatParagraphs(0, 1, {.alignment = platform::Alignment::Center});
      return;
    }
  } catch (const std::exception&) {
    // The page goes on without its heading picture.
  }
}

}  // namespace basTiedot
