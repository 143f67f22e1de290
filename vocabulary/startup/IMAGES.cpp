/*
 * Brings package pictures onto controls, backgrounds and the feedback strip. The control overloads
 * of Lataa_kuva wrap their control in a Kuvan_kohde and end in the overload with `ilmoita`, which
 * reads through PAKKAUS::Lue_pakkauskuva until the picture arrives or the failure is settled.
 * Kuvavirhetila carries the pupil's answer about later errors from one load to the next, so a load
 * can behave differently after an earlier one failed. The feedback start works without a
 * registered animator, but then no strip is loaded and no timer started.
 */
#include "vocabulary/startup/IMAGES.h"

#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/VELMARO.h"

#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

#include <cstdlib>

namespace IMAGES {

namespace {

// Borrowed, not owned: nothing here deletes it, so its owner has to unregister it before it is
// destroyed.
Palauteanimaattori* Animaattori = nullptr;

QSize Apukuvan_koko() {
  return {platform::pixelsFromTwipsX(Apukuvan_leveys), platform::pixelsFromTwipsY(Apukuvan_korkeus)};
}

QString Kuvan_nimi(const QString& muoto, const QString& laji, std::int16_t numero) {
  return muoto + laji + platform::vb::Format(numero, "00000");
}

// The control's type picks the wrapper at compile time. The wrapper is a Kuvan_kohde, so the call
// below resolves to the general overload and not back to the one that called this.
template <class Kontrolli>
bool Kontrolliin(Kontrolli& kontrolli, const QString& muoto, const QString& laji, std::int16_t numero) {
  typename std::conditional_t<std::is_same_v<Kontrolli, platform::Image>, Kuvakontrolli, Kuvaruutu> kohde(kontrolli);
  return Lataa_kuva(kohde, muoto, laji, numero);
}

}  // namespace

void Kuvakontrolli::Aseta_kuva(const Pakkauskuva& kuva) {
  // A stretched control takes the picture at its own size; one not laid out
  // yet takes it at the picture's size, which the stretch then fits.
  QSize koko = kuva_.Stretch() ? kuva_.pixelGeometry().size() : Apukuvan_koko();
  if (koko.isEmpty()) koko = Apukuvan_koko();
  kuva_.setPicture(kuva.Kuvana(koko));
}

void Kuvakontrolli::Tyhjennä_kuva() { kuva_.setPicture(QImage()); }

void Kuvaruutu::Aseta_kuva(const Pakkauskuva& kuva) { ruutu_.setPicture(kuva.Kuvana(Apukuvan_koko())); }

void Kuvaruutu::Tyhjennä_kuva() { ruutu_.setPicture(QImage()); }

bool Lataa_kuva(Kuvan_kohde& kohde, const QString& muoto, const QString& laji, std::int16_t numero) {
  return Lataa_kuva(kohde, muoto, laji, numero, true);
}

// `numero` 0 also gives false, so false alone does not mean that an error occurred.
bool Lataa_kuva(Kuvan_kohde& kohde, const QString& muoto, const QString& laji, std::int16_t numero, bool ilmoita) {
  if (numero == 0) {
    kohde.Tyhjennä_kuva();
    return false;
  }
  const QString nimi = Kuvan_nimi(muoto, laji, numero);
  // Retry is what brings the loop round again, and the package files are then read anew into an
  // empty picture.
  for (;;) {
    Pakkauskuva apukuva;
    const std::int16_t tulos = PAKKAUS::Lue_pakkauskuva(muoto, laji, numero, apukuva);
    if (tulos == PAKKAUS::tulos::Valmis) {
      kohde.Aseta_kuva(apukuva);
      return true;
    }
    if (Kuvavirhetila == -1) return false;
    if (!ilmoita) {
      kohde.Tyhjennä_kuva();
      return false;
    }
    // Codes other than Kuva_ei_tullut get a plain message without a retry. Picture 7 of "W" and
    // "S", found in no package, reads "WS00007 virhe 21".
    if (tulos != PAKKAUS::tulos::Kuva_ei_tullut) {
      platform::MsgBox(QStringLiteral("Kuvanlatausvirhe kuvalla: ") + nimi + QStringLiteral(" virhe ") +
                           QString::number(tulos),
                       platform::msgbox::Exclamation, QStringLiteral("Virhe"));
      return false;
    }
    const int vastaus = platform::MsgBox(
        QStringLiteral("Ohjelma ei saanut ladattua oikeaa kuvaa, koska leikepöytä oli toisen sovelluksen käytössä."),
        platform::msgbox::AbortRetryIgnore | platform::msgbox::Exclamation, QStringLiteral("Virhe"));
    if (vastaus == platform::msgbox::Retry) continue;
    // Resources and music are released first, because endProgram comes last with exit code 1.
    if (vastaus == platform::msgbox::Abort) {
      VELMARO::Vapauta_resurssit();
      SOUNDS::Sulje_aloitusmusiikki();
      platform::endProgram(1);
    }
    // Asked while the state is still -100. Yes stores -1, which silences later failures; No stores
    // 0, so they are still reported but this question does not return until Nollaa.
    if (Kuvavirhetila == -100)
      Kuvavirhetila = platform::MsgBox(QStringLiteral("Ohitetaanko myös jatkossa mahdolliset kuvanlatausvirheet?"),
                                       platform::msgbox::YesNo, QStringLiteral("Kuvat")) == platform::msgbox::Yes
                          ? -1
                          : 0;
    return false;
  }
}

bool Lataa_kuva(platform::Image& kohde, const QString& muoto, const QString& laji, std::int16_t numero) {
  return Kontrolliin(kohde, muoto, laji, numero);
}

bool Lataa_kuva(platform::PictureBox& kohde, const QString& muoto, const QString& laji, std::int16_t numero) {
  return Kontrolliin(kohde, muoto, laji, numero);
}

void Lataa_taustakuva(Kuvan_kohde& kohde, std::int16_t& numero) {
  // Returns before `numero` is touched, so a 0 or a negative number stays as the caller gave it.
  if (GLOBAL::Värimäärä <= 256) {
    kohde.Tyhjennä_kuva();
    return;
  }
  QString laji = QStringLiteral("T");
  if (numero == 0) {
    // Rnd lies from 0 up to but not including 1. With 3 theme pictures, 0 gives Int(1) = 1 and 0.9
    // gives Int(3.7) = 3.
    numero = static_cast<std::int16_t>(platform::vb::Int(float(GLOBAL::Teemakuvamäärä) * platform::vb::Rnd() + 1));
  } else if (numero < 0) {
    laji = QStringLiteral("KT");
    // -22 becomes picture 22 of "KT". Since 22 is written back, passing the same variable again
    // would load theme picture 22 of "T". INT16_MIN has no positive counterpart in 16 bits and
    // becomes 32767.
    numero = static_cast<std::int16_t>(numero == INT16_MIN ? INT16_MAX : std::abs(numero));
  }
  Lataa_kuva(kohde, QStringLiteral("J"), laji, numero);
}

void Aseta_palauteanimaattori(Palauteanimaattori* animaattori) { Animaattori = animaattori; }
void Irrota_palauteanimaattori(const Palauteanimaattori* animaattori) {
  if (Animaattori == animaattori) Animaattori = nullptr;
}

// The strip is loaded before the timer starts, so the first frame has its picture. A failed load
// does not stop the remaining steps.
void Aloita_palauteanimaatio(Palauteikkuna& ikkuna, std::int16_t oikein) {
  Palautteen_laji = oikein;
  if (Animaattori) Lataa_kuva(Animaattori->Kuvanauha(), QStringLiteral("B"), QStringLiteral("S"), oikein ? 6 : 5);
  ikkuna.Tyhjennä_palautekuva();
  ikkuna.Näytä_palautepohja();
  ikkuna.Piilota_sanakirjapainike();
  if (Animaattori) Animaattori->Käynnistä_kello();
}

void Nollaa() {
  Kuvavirhetila = -100;
  Palautteen_laji = 0;
  Animaattori = nullptr;
}

}  // namespace IMAGES

namespace STRETCHbas {

void Venytä_kuva(platform::Form& ikkuna, platform::PictureBox& lähde, platform::PictureBox& kohde) {
  lähde.setAutoSize(true);
  lähde.setVisible(false);
  // Pixels on both boxes, so that ScaleWidth and ScaleHeight below give the destination in the
  // same unit as the picture's own size.
  ikkuna.setScaleMode(platform::scale::Pixels);
  lähde.setScaleMode(platform::scale::Pixels);
  kohde.setScaleMode(platform::scale::Pixels);
  lähde.setAutoRedraw(true);
  kohde.setAutoRedraw(true);
  // Without a picture nothing is painted, but the refresh and the return to twips still happen.
  const QImage kuva = lähde.Picture();
  if (!kuva.isNull())
    kohde.PaintPicture(kuva, 0, 0, kohde.ScaleWidth(), kohde.ScaleHeight(), QRect(QPoint(0, 0), kuva.size()));
  kohde.Refresh();
  // Twips are set whatever mode the window and the destination had before the call.
  ikkuna.setScaleMode(platform::scale::Twips);
  kohde.setScaleMode(platform::scale::Twips);
}

}  // namespace STRETCHbas
