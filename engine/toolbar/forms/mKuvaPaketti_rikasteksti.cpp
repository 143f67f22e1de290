// Package pictures into a text control, through files when it asks for them.
#include "engine/toolbar/forms/mKuvaPaketti_rikasteksti.h"

#include "engine/shell/Paketit.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "engine/toolbar/Pakettihakemisto.h"
#include "engine/toolbar/mKuvaPaketti_väliaikaiset.h"
#include "platform/files/paths.h"
#include "platform/forms/forms.h"
#include "platform/richtext/richtextcontrol.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace mKuvaPaketti {

namespace {

namespace vb = platform::vb;
namespace msgbox = platform::msgbox;
using mMain::Rivinvaihto;

// Ei ends the load at once, whereas Virhe may be tried again while Kuvanlataus_kesken is set.
enum class Tulos { Onnistui, Ei, Virhe };

// "WP" and "JV" names are numbers written with at least four digits.
QString Haettava_nimi(const QString& nimi) {
  // "WP7" and "JV0007" both become "0007", the form in which the package stores the name. Other
  // names are compared as given.
  if (nimi.startsWith(QStringLiteral("WP")) || nimi.startsWith(QStringLiteral("JV")))
    return vb::Format(vb::Val(nimi.mid(2)), QStringLiteral("0000"));
  return nimi;
}

// The stem of a directory line: its stored path's last component without
// its four-character extension.
QString Rivin_runko(const QString& rivi) {
  // From a line starting "kuvat\0007.JPG;" this gives "0007". Exactly four characters are cut, so
  // the extension must have three letters after its dot.
  const QString polku = rivi.section(u';', 0, 0);
  const QString osa = polku.section(u'\\', -1);
  return osa.left(osa.size() - 4);
}

// One attempt at loading a picture. numero refers to the caller's variable, so a slot found here
// is seen by the caller and by later attempts.
struct Yritys {
  std::int32_t laji;
  std::int16_t& numero;
  QString& nimi;
  const QString& paketti;
  platform::RichTextControl& ohjain;
  int lisätty = 0;  // the picture this attempt put in

  // Clearing lisätty makes a second call harmless.
  void Peru() {
    if (lisätty != 0) ohjain.document().deletePicture(lisätty);
    lisätty = 0;
  }

  Tulos operator()() {
    QString polku = paketti;
    // An explicit package wins; otherwise kind 1 and kind 2 have their own default package, and
    // any other kind ends as Ei.
    if (polku.isEmpty()) polku = laji == 1 ? mMain::Paketit.VJ : laji == 2 ? mMain::Paketit.PW : QString();
    if (polku.isEmpty() || !mYleinen::Onko_olemassa(polku, 1)) return Tulos::Ei;
    const auto hakemisto = Hae_hakemisto(polku);
    if (!hakemisto) return Tulos::Virhe;

    QString runko;
    if (!nimi.isEmpty()) {
      const QString haettava = Haettava_nimi(nimi);
      // The element after the final line feed is never compared.
      for (int i = 0; i + 1 < hakemisto->Rivit.size(); ++i) {
        const QString& rivi = hakemisto->Rivit.at(i);
        if (Rivin_runko(rivi).compare(haettava, Qt::CaseInsensitive) != 0) continue;
        // The first matching line decides, and its slot replaces the number passed in. If no line
        // matches, the caller's number stays in force.
        numero = static_cast<std::int16_t>(Rivin_paikka(rivi));
        runko = Rivin_runko(rivi);
        break;
      }
    }
    // Zero means that neither the name nor the caller gave a slot. Answering No to the question
    // silences this message for later calls too.
    if (numero == 0) {
      if (!Latausvirheet_piiloon[3]) {
        // Without a separator k is -1, so the whole path counts as the file name and the folder
        // part is empty.
        const int k = polku.lastIndexOf(QRegularExpression(QStringLiteral("[\\\\/]")));
        const QString ilmoitus = QStringLiteral("Kuvanlatausvirhe paketista: ") + Rivinvaihto +
                                        polku.mid(k + 1) + Rivinvaihto + u'(' + polku.left(k + 1) + u')' +
                                        Rivinvaihto + QStringLiteral("Näytetäänkö muita kuvanlatausvirheitä?");
        if (platform::MsgBox(ilmoitus, msgbox::YesNo | msgbox::Exclamation, QStringLiteral("Virhe!")) ==
            msgbox::No)
          Latausvirheet_piiloon[3] = true;
      }
      return Tulos::Ei;
    }
    // Slots count from 1; a number outside the directory fails quietly, without the message above.
    if (numero < 0 || numero > hakemisto->Paikkoja()) return Tulos::Ei;
    const std::optional<QByteArray> tavut = Lue_kohta(*hakemisto, numero);
    if (!tavut) return Tulos::Virhe;

    platform::DoEvents();
    platform::RichDocument& d = ohjain.document();
    // The id is stored at once so that Peru can take the picture out again if a later step fails.
    lisätty = d.insertPicture(*tavut, d.caretPosition());
    platform::DoEvents();
    if (lisätty == 0) return Tulos::Virhe;
    if (!Kuvat_tiedostoina) return Tulos::Onnistui;

    // From here on a failure is worth repeating: the flag makes Lataa_kuvat_paketista try again,
    // and it is cleared below once the picture is complete.
    Kuvanlataus_kesken = true;
    const std::optional<platform::PictureInfo> tieto = d.picture(lisätty);
    if (!tieto) return Tulos::Virhe;
    // The size as shown, in pixels: 40 pixels at 50 percent count as 20.
    const double W = tieto->pixelSize.width() * tieto->scaleX / 100.0;
    const double H = tieto->pixelSize.height() * tieto->scaleY / 100.0;
    const QString tiedosto = Seuraava_väliaikaiskuva();
    if (tiedosto.isEmpty()) return Tulos::Virhe;
    if (!Kuvakokotaulut_luettu) Lue_kuvakokotaulut();
    if (!runko.isEmpty()) {
      const QString haettu = runko + QStringLiteral(".jpg");
      std::optional<std::size_t> löytö;
      for (std::size_t i = 0; i < Kuvakokotaulu.size(); ++i)
        if (Kuvakokotaulu[i].Nimi.compare(haettu, Qt::CaseInsensitive) == 0) {
          löytö = i;
          break;
        }
      // A picture found by name must have an entry in the size table; without one the attempt
      // fails.
      if (!löytö) return Tulos::Virhe;
      // numero changes meaning here, from the slot in the package to the index in the size table.
      numero = static_cast<std::int16_t>(*löytö);
    }
    {
      // The block closes the file before the picture is pointed at it. Flushing is checked
      // separately because a buffered write can succeed and still fail on its way to disk.
      QFile tiedosto_levyllä(platform::resolvePath(tiedosto));
      if (!tiedosto_levyllä.open(QIODevice::WriteOnly) || tiedosto_levyllä.write(*tavut) != tavut->size()) return Tulos::Virhe;
      if (!tiedosto_levyllä.flush()) return Tulos::Virhe;
    }
    const QImage kuva = QImage::fromData(*tavut);
    // Width and height are divisors below, so an undecodable picture has to stop here.
    if (kuva.isNull() || kuva.width() < 1 || kuva.height() < 1) return Tulos::Virhe;
    const double w = kuva.width(), h = kuva.height();
    const int sx = tieto->scaleX, sy = tieto->scaleY;
    // Clamping first keeps the value within 16 bits and the scale at 1 percent or more.
    const auto prosentti = [](double arvo) { return static_cast<int>(vb::CInt(std::clamp(arvo, 1.0, 32767.0))); };
    if (!runko.isEmpty()) {
      const KuvakokoTietue& r = Kuvakokotaulu[static_cast<std::size_t>(numero)];
      // A table size of 80 x 40 for a 40 x 20 picture at 100 percent gives 200 percent both ways.
      d.setPictureScale(lisätty, prosentti(r.Leveys / w * sx), prosentti(r.Korkeus / h * sy));
    } else {
      // For a picture without a name the slot number itself is the index: slot 2 reads entry 2.
      if (numero < 0 || static_cast<std::size_t>(numero) >= Metakokotaulu.size()) return Tulos::Virhe;
      const MetakokoTietue& r = Metakokotaulu[static_cast<std::size_t>(numero)];
      // Only the proportions are compared, not the sizes. The zero height is tested first because
      // it would be a divisor, and float precision absorbs tiny rounding differences.
      const bool eri_muoto =
          r.Korkeus == 0 || static_cast<float>(w / h) != static_cast<float>(double(r.Leveys) / r.Korkeus);
      if (eri_muoto && sx > 0 && sy > 0) {
        // Takes the present scale back out: 20 pixels shown at 50 percent are 40 at full size.
        const double W100 = vb::CLng(100.0 / sx * W), H100 = vb::CLng(100.0 / sy * H);
        d.setPictureScale(lisätty, prosentti(sx * W100 / w), prosentti(sy * H100 / h));
      }
    }
    if (!d.setPictureFile(lisätty, tiedosto)) return Tulos::Virhe;
    // The file is listed only after the picture refers to it, so a failed attempt adds no entry.
    Väliaikaiskuvat << tiedosto;
    Kuvanlataus_kesken = false;
    return Tulos::Onnistui;
  }
};

}  // namespace

bool Lataa_kuvat_paketista(std::int32_t laji, std::int16_t& numero, QString& nimi, const QString& paketti,
                           platform::RichTextControl& ohjain) {
  int virheet = 0;
  while (true) {
    // A fresh object for each round, so lisätty starts at 0 again.
    Yritys yritys{laji, numero, nimi, paketti, ohjain};
    QString kuvaus;
    Tulos tulos;
    try {
      tulos = yritys();
    } catch (const platform::ProgramEnded&) {
      // Has to be caught ahead of the general handler, so that the program's end passes through
      // and is not counted as a failed picture.
      throw;
    } catch (const std::exception& e) {
      kuvaus = QString::fromUtf8(e.what());
      tulos = Tulos::Virhe;
    }
    if (tulos == Tulos::Onnistui) return true;
    // A failed attempt leaves no picture behind for the next one.
    yritys.Peru();
    if (tulos == Tulos::Ei || !Kuvanlataus_kesken) return false;
    // The first five failures are repeated silently and the sixth asks. The count is not reset
    // after Yes, so every further failure asks again.
    if (++virheet <= 5) continue;
    mOdotusProgress::Odotus().Piilota();
    const QString kysymys = QStringLiteral("Kuvanlatauksessa on tapahtunut virhe:") + Rivinvaihto + kuvaus +
                            Rivinvaihto + Rivinvaihto + QStringLiteral("Yritetäänkö uudestaan?");
    if (platform::MsgBox(kysymys, msgbox::YesNo | msgbox::Exclamation, QStringLiteral("Virhe!")) != msgbox::Yes)
      return false;
  }
}

}  // namespace mKuvaPaketti
