/*
 * Keeps the login window's pictures in store boxes on frmNappikuvat and gives the picture buttons
 * the one that fits their state. Lataa_kirjautumiskuvat writes a file name into the Tag of the
 * boxes and loads the sets from the package by those names. Piirrä_kuvanappi turns a button's own
 * Tag into a set and copies one of its three pictures, so the loading must come first. After
 * Vapauta_kirjautumiskuvat the boxes are empty until the next load.
 */
#include "engine/login/windows/Kirjautumiskuvat.h"

#include "engine/shell/Paketit.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/tuote.h"
#include "engine/shell/windows/frmNappikuvat.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "platform/forms/forms.h"
#include "platform/forms/picturebox.h"
#include "platform/text/vbstrings.h"

#include <algorithm>
#include <array>
#include <map>

namespace mKirjautuminen {

namespace {

// The store boxes of frmNappikuvat by name.
std::map<QString, platform::ControlArray<platform::PictureBox>*> Sarjaruudut(frmNappikuvat& n) {
  using namespace Kirjautumiskuva;
  // The map is built anew at each call and points into the form given, so it must not be kept
  // beyond that form's life.
  return {{OK, &n.PicLogin_OK},
          {Peruuta, &n.PicLogin_Peruuta},
          {Uusi, &n.PicLogin_Uusi},
          {Olemus, &n.PicLogin_Olemus},
          {Muuta, &n.PicLogin_Muuta},
          {Lopeta, &n.PicLogin_Lopeta},
          {TasoA, &n.PicLogin_TasoA},
          {TasoK, &n.PicLogin_TasoK},
          {TasoE, &n.PicLogin_TasoE},
          {TabValikkokuva, &n.PicOlemus_TabValikkokuva},
          {TabPainikepalkki, &n.PicOlemus_TabPainikepalkki},
          {TabHarjoitusteema, &n.PicOlemus_TabHarjoitusteema}};
}

// The picture names of a set: its prefix, "_", the letter, ".jpg".
const std::map<QString, QString>& Etuliitteet() {
  using namespace Kirjautumiskuva;
  // Used in both directions: the load builds file names from these prefixes, and Sarja finds a set
  // by comparing them with a button's key. A changed prefix must fit both the package's names and
  // the buttons' Tags.
  static const std::map<QString, QString> etuliitteet = {{OK, QStringLiteral("ok")},
                                                         {Peruuta, QStringLiteral("peruuta")},
                                                         {Uusi, QStringLiteral("uusi")},
                                                         {Olemus, QStringLiteral("olemus")},
                                                         {Muuta, QStringLiteral("muuta")},
                                                         {Lopeta, QStringLiteral("lopeta")},
                                                         {TasoA, QStringLiteral("taso1")},
                                                         {TasoK, QStringLiteral("taso2")},
                                                         {TasoE, QStringLiteral("taso3")},
                                                         {TabValikkokuva, QStringLiteral("valinta1")},
                                                         {TabPainikepalkki, QStringLiteral("valinta2")},
                                                         {TabHarjoitusteema, QStringLiteral("valinta3")}};
  return etuliitteet;
}

// The set a button's key draws from; the skin button uses the "olemus" set.
QString Sarja(const QString& avain) {
  if (avain == QStringLiteral("skini")) return Kirjautumiskuva::Olemus;
  // Stopped before the search, which would otherwise find the Olemus set by its prefix; a button
  // with this key is left without a picture.
  if (avain == QStringLiteral("olemus")) return {};
  for (const auto& [sarja, etuliite] : Etuliitteet())
    if (etuliite == avain) return sarja;
  return {};
}

// With Kirjanumero "3" the name is "kir_qov_3.jpg" for Lindro; otherwise Kielitunnus stands in
// place of "qov".
QString Taustakuvan_nimi() {
  const auto& t = mAsetukset::Tuotevakiot;
  if (mTuote::On_lindro()) return QStringLiteral("kir_qov_") + t.Kirjanumero + QStringLiteral(".jpg");
  return QStringLiteral("kir_") + t.Kielitunnus + QStringLiteral("_") + t.Kirjanumero + QStringLiteral(".jpg");
}

template <class F>
void Jokaiselle_sarjan_ruudulle(F&& f) {
  for (const QString& sarja : Kirjautumiskuva::Sarjat)
    for (int i = 0; i < 3; ++i) f(Kirjautumiskuvan_ruutu(sarja, i));
}

template <class F>
void Jokaiselle(F&& f) {
  f(Kirjautumiskuvan_ruutu(Kirjautumiskuva::Tausta, 0));
  f(Kirjautumiskuvan_ruutu(Kirjautumiskuva::Kehys, 0));
  Jokaiselle_sarjan_ruudulle(f);
}

}  // namespace

// The background and the frame are single boxes and ignore the index. For a set the index is
// clamped, so 5 gives box 2 and -1 gives box 0. A name that is in neither group makes the map's
// at() throw std::out_of_range.
platform::PictureBox& Kirjautumiskuvan_ruutu(const QString& laatikko, int indeksi) {
  frmNappikuvat& n = platform::forms::Load<frmNappikuvat>();
  if (laatikko == Kirjautumiskuva::Tausta) return n.PicLogin_Tausta;
  if (laatikko == Kirjautumiskuva::Kehys) return n.PicLogin_Kehys;
  return (*Sarjaruudut(n).at(laatikko))(std::clamp(indeksi, 0, 2));
}

void Lataa_kirjautumiskuvat() {
  Kirjautumiskuvan_ruutu(Kirjautumiskuva::Tausta, 0).setTag(Taustakuvan_nimi());
  Kirjautumiskuvan_ruutu(Kirjautumiskuva::Kehys, 0).setTag(QStringLiteral("kehystausta.jpg"));
  static const char* const Kirjaimet[] = {"_a.jpg", "_b.jpg", "_c.jpg"};
  // The Tags must be set before the load below, which reads each box's Tag as the name to fetch.
  // For TasoA and i = 1 the name is "taso1_b.jpg".
  for (const QString& sarja : Kirjautumiskuva::Sarjat)
    for (int i = 0; i < 3; ++i)
      Kirjautumiskuvan_ruutu(sarja, i).setTag(Etuliitteet().at(sarja) + QLatin1String(Kirjaimet[i]));
  // The window and its panel load their backgrounds themselves by these two
  // names; decoded here as well, the full-screen picture would only take
  // memory in a box that nothing shows or reads.
  Jokaiselle_sarjan_ruudulle([](platform::PictureBox& ruutu) {
    mKuvaPaketti::Lataa_kuva_paketista(ruutu, mMain::Paketit.L, 0, ruutu.Tag(), mKuvaPaketti::tila::Jpeg);
  });
}

// Goes through the background and frame boxes as well as the sets. The Tags stay; only the
// pictures and what was drawn are cleared.
void Vapauta_kirjautumiskuvat() {
  Jokaiselle([](platform::PictureBox& ruutu) {
    ruutu.setPicture(QImage());
    ruutu.Cls();
  });
}

void Piirrä_kuvanappi(platform::PictureBox& nappi, std::int32_t tila) {
  // Put in lower case because Sarja compares exactly: a Tag "Taso1" still finds its set.
  const QString avain = platform::vb::LCase(nappi.Tag());
  const QString sarja = Sarja(avain);
  if (sarja.isEmpty()) {
    nappi.setPicture(QImage());
    return;
  }
  const bool taso = avain.startsWith(QStringLiteral("taso"));
  const bool välilehti = avain.startsWith(QStringLiteral("valinta"));
  // Pictures 0, 1 and 2 are the files "_a", "_b" and "_c". Pressed is 1 for every button. Normal
  // is 2 for a level button and 0 for the others. In any other state level and tab buttons show 0
  // and the rest 2, so "ok" goes from "ok_a.jpg" to "ok_c.jpg" while "taso1" goes from
  // "taso1_c.jpg" to "taso1_a.jpg".
  int kuva = 2;
  if (tila == Napin_tila::Painettu)
    kuva = 1;
  else if (tila == Napin_tila::Normaali)
    kuva = taso ? 2 : 0;
  else
    kuva = (taso || välilehti) ? 0 : 2;
  nappi.setPicture(Kirjautumiskuvan_ruutu(sarja, kuva).Picture());
}

}  // namespace mKirjautuminen
