// The progress report built from its template.
#include "engine/scoring/windows/mPisteytys_raportti.h"

#include "engine/dictionary/mYleisetTolp_poikkeuslista.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/scoring/windows/frmRaportti.h"
#include "engine/scoring/windows/mYleisetTolp_ikkunat.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mYleinen.h"
#include "engine/toolbar/bars/Painiketaulu.h"
#include "engine/toolbar/bars/Palkin_palvelut.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "platform/cipher/textcipher.h"
#include "platform/forms/forms.h"
#include "platform/forms/twips.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbnumbers.h"

namespace mPisteytys {

namespace {

namespace vb = platform::vb;
using mYleisetTolp::Ohita_virhe;

QString Kokonainen(float arvo) { return QString::number(vb::CLng(std::clamp(double(arvo), -1.0e9, 1.0e9))); }
QString Kaksidesimaalinen(float arvo) { return vb::Format(arvo, QStringLiteral("0.00")); }
// Builds a numbered template tag: Ptul and 3 give <Ptul3>.
QString Tagi(const QString& nimi, int numero) { return u'<' + nimi + QString::number(numero) + u'>'; }

struct Pohja {
  platform::RichTextControl& tx;

  bool Löytyy(const QString& tagi) {
    const bool löytyi = tx.document().find(tagi, 0, 16) >= 0;
    // The search may leave the tag selected, so the selection is emptied before the answer is
    // returned.
    tx.document().setSelLength(0);
    return löytyi;
  }
  // A plain replacement of the first occurrence (all with kaikki); with
  // poista_rivi the template row that held it goes too. A tag the template
  // lacks changes nothing, and removes no row.
  void Teksti(const QString& tagi, const QString& arvo, bool poista_rivi = false, bool kaikki = false) {
    // Needed above all for poista_rivi: without a replacement the caret could stand in any row,
    // and that row would be removed.
    if (!Löytyy(tagi)) return;
    mYleisetTolp::Korvaa_tagi(tx, tagi, arvo, 0, kaikki ? -1 : 0, 0, 0, 0, QString(), 0, 0);
    // Relies on the caret standing in the row where the replacement was just made.
    if (poista_rivi) tx.document().removeParagraph(tx.document().caretPosition());
  }
  void Linkki(const QString& tagi, const QString& näytettävä, const QString& tieto, std::int32_t väri,
              std::int16_t alleviivaus) {
    if (!Löytyy(tagi)) return;
    mYleisetTolp::Korvaa_tagi(tx, tagi, näytettävä, -1, 0, 0, väri, alleviivaus, tieto, 0, 0);
  }
};

// Text that is not a number converts to 0 and so gives the key of entry 0; a number outside the
// index gives an empty key.
QString Aiheen_avain(const QString& numero) {
  const int n = numero.toInt();
  const auto& hakemisto = mYleisetTolp::Aihehakemisto;
  return n >= 0 && static_cast<std::size_t>(n) < hakemisto.size() ? hakemisto[static_cast<std::size_t>(n)].Avain
                                                                   : QString();
}

void Täytä(Pohja& p) {
  const RaporttiTietue& r = Raportti;
  // Teksti replaces just the first occurrence, so this call and the later one for the same tag can
  // fill two places in the template. If there is one place, the second call does nothing.
  p.Teksti(QStringLiteral("<Aika2>"), r.Aika2);
  for (int i = 1; i <= 5; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const QString ptul = Tagi(QStringLiteral("Ptul"), i), paihe = Tagi(QStringLiteral("Paihe"), i);
    const QString htul = Tagi(QStringLiteral("Htul"), i), haihe = Tagi(QStringLiteral("Haihe"), i);
    // There are no more topics to list than were answered: with 3 answered, rows 4 and 5 disappear
    // from both the best and the weakest list.
    if (i > Vastattuja_aiheita) {
      p.Teksti(ptul, Kokonainen(r.Ptul[k]), true);
      p.Teksti(htul, Kokonainen(r.Htul[k]), true);
      continue;
    }
    // A topic with nothing right is not presented among the best: its row is removed instead of
    // becoming a link.
    if (r.Ptul[k] != 0) {
      p.Teksti(ptul, Kokonainen(r.Ptul[k]));
      p.Linkki(paihe, r.Paihe[k], Aiheen_avain(r.Paihe_avain[k]), 0xFF0000, -1);
    } else {
      p.Teksti(ptul, Kokonainen(r.Ptul[k]));
      p.Teksti(paihe, r.Paihe[k], true);
    }
    // Laske_tilastot sets every weakest slot to 100 beforehand, so 100 marks an unused slot as
    // well as a faultless topic. Either way the row goes.
    if (r.Htul[k] != 100 && r.Htul[k] != 0) {
      p.Teksti(htul, Kokonainen(r.Htul[k]));
      p.Linkki(haihe, r.Haihe[k], Aiheen_avain(r.Haihe_avain[k]), 0xFF0000, -1);
    } else {
      p.Teksti(htul, Kokonainen(r.Htul[k]));
      p.Teksti(haihe, r.Haihe[k], true);
    }
  }
  bool ryhmiä = false;
  for (int i = 1; i <= 19; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // A group without events loses its whole row, so its other tags need no filling.
    if (r.Y[k] != 0) {
      p.Teksti(Tagi(QStringLiteral("Atul"), i), Kokonainen(r.Atul[k]));
      p.Teksti(Tagi(QStringLiteral("V"), i), QString::number(r.V[k]));
      p.Teksti(Tagi(QStringLiteral("Y"), i), QString::number(r.Y[k]));
      p.Linkki(Tagi(QStringLiteral("Aihe"), i), r.Aihe[k], QString(), 0, 0);
      ryhmiä = true;
    } else {
      p.Teksti(Tagi(QStringLiteral("Atul"), i), Kokonainen(r.Atul[k]), true);
    }
  }
  if (!ryhmiä) {
    const QString otsikko = QStringLiteral("pääaiheittain ovat:");
    p.Linkki(otsikko, otsikko, QString(), 0, 0);
  }
  p.Teksti(QStringLiteral("<Oppilas>"), r.Oppilas);
  // The date is the one value put into every place where its tag occurs.
  p.Teksti(QStringLiteral("<Pvm>"), r.Pvm, false, true);
  p.Teksti(QStringLiteral("<TehdytHarjoitukset>"), QString::number(r.TehdytHarjoitukset));
  p.Teksti(QStringLiteral("<Aika2>"), r.Aika2);
  p.Teksti(QStringLiteral("<Käyttömäärä>"), QString::number(r.Käyttömäärä));
  p.Teksti(QStringLiteral("<Aika1>"), r.Aika1);
  p.Teksti(QStringLiteral("<P>"), QString::number(r.P));
  p.Teksti(QStringLiteral("<H>"), QString::number(r.H));
  p.Teksti(QStringLiteral("<M>"), QString::number(r.M));
  p.Teksti(QStringLiteral("<Työpäivät>"), Kaksidesimaalinen(r.Työpäivät));
  p.Teksti(QStringLiteral("<Kokonaispisteet>"), Kaksidesimaalinen(r.Kokonaispisteet));
  p.Teksti(QStringLiteral("<Keskiarvo>"), Kaksidesimaalinen(r.Keskiarvo));
  p.Teksti(QStringLiteral("<Harjoitusmäärä>"), QString::number(r.Harjoitusmäärä));
  p.Teksti(QStringLiteral("<Apu1>"), QString::number(r.Apu1));
  p.Teksti(QStringLiteral("<Sk1>"), QString::number(r.Sk1));
  p.Teksti(QStringLiteral("<Sk2>"), Kaksidesimaalinen(r.Sk2));
  p.Teksti(QStringLiteral("<Apu2>"), Kaksidesimaalinen(r.Apu2));
}

}  // namespace

// Example with a screen of 16000 by 12000 and a bar of 600: the space above the bar is 11400, the
// height 10800 and the width 9720, placed at left 3140 and top 300. With a bar of 1500 the space,
// 10500, sets the height and the top is 0. The frame is taken off last, as the caller sizes the
// client area.
QRectF Raportin_paikka(QSizeF näyttö, double palkki, QMarginsF kehys) {
  // 0.9 of the screen, but never over the main window's bottom bar, whose
  // info line tells what the pointer is over.
  const double tila = näyttö.height() - palkki;
  const double korkeus = std::min(0.9 * näyttö.height(), tila), leveys = 0.9 * korkeus;
  const QRectF ikkuna((näyttö.width() - leveys) / 2, (tila - korkeus) / 2, leveys, korkeus);
  return ikkuna.marginsRemoved(kehys);
}

void Luo_raportti() {
  if (mYleisetTolp::Apuikkuna_auki) return;
  mYleisetTolp::Apuikkuna_auki = true;
  mYleisetTolp::Lukitse_harjoitusformi();
  // The window is already locked when this object is created, so the destructor can release it
  // without a condition, also when a later step throws.
  struct Palautus {
    ~Palautus() {
      mVxPalkkiKutsut::Palauta_tila();
      mYleisetTolp::Apuikkuna_auki = false;
      mYleisetTolp::Vapauta_harjoitusformi(5);
      mYleinen::Aseta_osoitin(0);
    }
  } palautus;
  PalkkiTila().Tyhjä();
  PalkkiTila().Piirrä(mVxPalkkiKutsut::Aktiivinen_harjoitusformi());
  mYleinen::Aseta_osoitin(11);

  frmRaportti& ikkuna = platform::forms::Load<frmRaportti>();
  const QRectF paikka =
      Raportin_paikka(QSizeF(platform::Screen::Width(), platform::Screen::Height()),
                      platform::twipsFromPixelsY(Palkkimitat::Palkin_korkeus), ikkuna.frameMargins());
  // Set again before each of the two size changes, so that both resizes are ignored, not just the
  // first.
  Ohita_koonmuutos = true;
  ikkuna.setHeight(paikka.height());
  Ohita_koonmuutos = true;
  ikkuna.setWidth(paikka.width());
  // A size the window system did not pass on as a resize leaves no flag.
  Ohita_koonmuutos = false;
  ikkuna.Move(paikka.left(), paikka.top());
  platform::RichTextControl& tx = ikkuna.TXraportti;
  tx.setTop(0);
  platform::PageLayout sivu = tx.document().pageLayout();
  sivu.height = 15309;
  sivu.width = 11907;
  tx.document().setPageLayout(sivu);
  tx.setHeight(ikkuna.Height() - 500);
  tx.setWidth(ikkuna.Width() - 900);

  // The steps are wrapped one by one, so that a failure in one does not keep the following ones
  // from running.
  Ohita_virhe([&] { tx.document().clear(); });
  Ohita_virhe([&] { tx.setFontSize(20); });
  Ohita_virhe([&] {
    ikkuna.IM_TAUSTA.setStretch(true);
    ikkuna.IM_TAUSTA.setWidth(ikkuna.Width());
  });
  // Has to run before Täytä, which reads Raportti and Vastattuja_aiheita.
  Laske_tilastot();
  Ohita_virhe([&] {
    const QString tallennettu =
        mYleisetTolp::Lue_tekstitiedosto(mAsetukset::Kansiot.Data + QStringLiteral("TxpohjaRAPORTTI.TX"));
    // Leaves just this step, not the whole function: without a template the window still opens,
    // with an empty document.
    if (tallennettu.isEmpty()) return;
    // The template is stored enciphered, so its text is turned back into cp1252 bytes and
    // deciphered before it is loaded as rich text.
    const QString pohja = platform::decipherText(platform::toCp1252(tallennettu));
    tx.document().load(pohja, platform::TextFormat::Rich);
  });
  Pohja pohja{tx};
  Ohita_virhe([&] { Täytä(pohja); });
  Ohita_virhe([&] {
    mKuvaPaketti::Lataa_kuva_paketista(ikkuna.IM_TAUSTA, mMain::Paketit.PalPin, 2, QString(), mKuvaPaketti::tila::Jpeg);
  });
  // Filling the tags moves the selection about; the report should open from its beginning.
  tx.document().setSelStart(0);
  mYleinen::Aseta_osoitin(0);
  ikkuna.Show(1);
}

}  // namespace mPisteytys

namespace mPisteytys {

void Kytke_raportti() { Palkin_palvelut::Luo_raportti = [] { Luo_raportti(); }; }

}  // namespace mPisteytys
