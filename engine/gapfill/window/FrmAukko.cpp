// The gap-fill window: controls, the load and the first activation, the
// layout, and the window's side of the run.
#include "engine/gapfill/window/FrmAukko.h"

#include "engine/gapfill/run/Aukon_palvelut.h"
#include "engine/gapfill/run/basAukko_tunnukset.h"
#include "engine/gapfill/run/basAukko_upotukset.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/settings/mAsetukset_ikkuna.h"
#include "engine/shell/tuote.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/toolbar/bars/Palkin_palvelut.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "engine/toolbar/forms/mKuvaKäsittely.h"
#include "engine/toolbar/forms/mKuvaPaketti_rikasteksti.h"
#include "platform/forms/forms.h"
#include "platform/forms/keycodes.h"
#include "platform/richtext/storedtext.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbnumbers.h"

#include <QApplication>
#include <QPainter>
#include <cmath>

namespace vb = platform::vb;

namespace {

QImage Raahauskuva(bool pudotus) {
  QImage kuva(32, 32, QImage::Format_ARGB32);
  kuva.fill(Qt::transparent);
  QPainter p(&kuva);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(pudotus ? QColor(0, 160, 0) : QColor(255, 255, 255));
  p.drawRoundedRect(4, 8, 24, 16, 4, 4);
  if (pudotus) p.drawLine(10, 16, 22, 16);
  return kuva;
}

}  // namespace

FrmAukko::FrmAukko()
    : Palkkilomake(QStringLiteral("FrmAukko")),
      fA(*this),
      TXa(fA),
      TempTX(fA),
      Pic_TX_Temp(static_cast<platform::Visual&>(fA)),
      Pic_sääntö(static_cast<platform::Visual&>(fA)),
      fC(*this),
      SANA(fC),
      Lbl_YOVaihtoehto(fC),
      Lbl_Vihje(fC),
      lbl_Sana(TXa),
      TX_Scrolli(*this, Qt::Vertical),
      Timer1(*this),
      TimerAukkoBgTauko(*this),
      TimerInfoPois(*this) {
  setBackColor(0);
  setBorderStyle(platform::border::None);
  setWindowState(platform::windowstate::Maximized);
  setKeyPreview(true);
  // Where a gap is answered by picking one of its lettered options, its
  // text takes no typing but its keys pick the option a letter names: the
  // letters typed as the exercise opens pick it too.
  setTakesTypingItself([this] { return malli_ && malli_->Tila == Aukkotila::Valinta2; });
  // Return checks a gap or takes the option picked; there the letters a to
  // e pick the option they name. Held down, each does so once.
  setAnswerKeys([this](int KeyCode, int) {
    const bool valinta = malli_ && malli_->Tila == Aukkotila::Valinta2;
    return KeyCode == platform::vk::Return || (valinta && KeyCode >= 'A' && KeyCode <= 'E');
  });
  setShowInTaskbar(false);
  setControlBox(false);
  picCaptionBar.setBackColor(0x008080FF);
  picPalkki.setBackColor(0x00C0C0FF);
  fC.setBackColor(0x00E0E0E0);
  fC.Move(120, 360, 1095, 5295);
  TXa.setVisible(false);
  // A gap is answered by typing, never filled from the clipboard.
  TXa.setPasteRefused(true);
  // An old answer shown selected keeps its red and green letters.
  TXa.setSelectionKeepsColors(true);
  TempTX.setVisible(false);
  // The cover and the video button draw no frame of their own.
  for (platform::PictureBox* p : {&Pic_TX_Temp, &Pic_sääntö}) {
    p->setVisible(false);
    p->setAutoRedraw(true);
    p->setBorderStyle(0);
  }
  Pic_TX_Temp.setBackColor(0xFFFFFF);
  TX_Scrolli.setVisible(false);
  const auto malli = [](platform::Label& l, const QString& teksti, double koko) {
    l.setCaption(teksti);
    l.setFontName(QStringLiteral("Arial"));
    l.setFontSize(koko);
    l.setBackStyle(0);
    l.setAutoSize(true);
    l.setVisible(false);
  };
  malli(SANA.Add(0), QStringLiteral("label"), 14.25);
  SANA(0).setDragMode(1);
  malli(Lbl_YOVaihtoehto.Add(0), QStringLiteral("a) Vaihtoehto"), 8.25);
  malli(Lbl_Vihje.Add(0), QStringLiteral("(1)"), 8.25);
  platform::Label& vihje = lbl_Sana.Add(0);
  malli(vihje, QStringLiteral("Textbox"), 9.75);
  vihje.setFontBold(true);
  vihje.setForeColor(0xFF0000);
  vihje.setBackStyle(1);
  vihje.setBackColor(0xFFFFFF);
  vihje.setAutoSize(false);
  Timer1.setEnabled(false);
  Timer1.setInterval(100);
  TimerAukkoBgTauko.setEnabled(false);
  TimerInfoPois.setEnabled(false);
  drag_ = Raahauskuva(false);
  drop_ = Raahauskuva(true);
  malli_ = std::make_unique<Aukkomalli>(*this);
  Kytke_tapahtumat();
  // Whenever the window is active again (after the screen help, the print
  // dialog, a click on a bar or a panel) the keys go into the text.
  setKeyboardHolder([this]() -> platform::Control* { return &TXa; });
}

FrmAukko::~FrmAukko() {
  // The controls' events must not reach the run while the window goes.
  TXa.Change = nullptr;
  TXa.SelChange = nullptr;
  mAsetukset::Ikkunan_palvelut.Skaalaa_AukkoNäyttö = nullptr;
}

void FrmAukko::Aseta_tekstikontrolli() {
  platform::PageLayout sivu;
  sivu.width = 12038.4;
  sivu.height = 17107.2;
  sivu.left = 1152;
  sivu.right = 576;
  sivu.top = 576;
  sivu.bottom = 576;
  TXa.document().setPageLayout(sivu);
  TempTX.document().setPageLayout(sivu);
  TempTX.setVisible(false);
}

void FrmAukko::Form_Load() {
  Aukkomalli& m = *malli_;
  PalkkiTila().Tyhjä();
  clOdotusDlg odotus;
  odotus.Avaa(QStringLiteral("Avataan harjoitus..."), QStringLiteral("Odota hetki..."), -1, -1, QString());
  mYleinen::Aseta_osoitin(11);
  Lisätiedon_pituus = 0;
  Lisätiedon_alku = 0;
  basAukko::Alusta_MCI_komennot();
  m.Aloita_lataus();
  Aseta_tekstikontrolli();
  mAsetukset::Ikkunan_palvelut.Skaalaa_AukkoNäyttö = [this] { Skaalaa_AukkoNäyttö(); };
  odotus.Vaihda(5, QStringLiteral("-1"));
  mHarjoitukset::Aukkotehtävä.Teksti = {};
  if (!mHarjoitukset::Lue_tht_tietue(mHarjoitukset::Nykyinen_harjoitus)) {
    TXa.document().setText(QStringLiteral("Tehtävän tiedostoa ei ole"));
    TXa.setVisible(true);
    Lataus_päättyi_virheeseen();
    odotus.Sulje(1);
    return;
  }
  odotus.Vaihda(10, QStringLiteral("-1"));
  if (!mTuote::On_lindro()) {
    auto& kohdat = m.Valikko.TehtäväPykälä;
    const auto& linkit = m.Tehtävä.Tiedot.Tehtäväpykälät;
    kohdat.assign(1, Valikkokohta{});
    if (!linkit.Onko(1)) {
      kohdat[0] = {QStringLiteral("Sisällysluettelo"), QString(), true};
    } else {
      kohdat.clear();
      for (int i = 1; i <= linkit.Yläraja(); ++i)
        kohdat.push_back({basAukko::Muodosta_pykälälinkin_otsikko(linkit[i].Teksti1, linkit[i].Teksti2),
                          linkit[i].Teksti1 + linkit[i].Teksti2, true});
    }
  }
  odotus.Vaihda(25, QStringLiteral("-1"));
  {
    const auto& tavut = m.Tehtävä.Teksti.Alkiot;
    const QString teksti =
        platform::fromCp1252(QByteArray(reinterpret_cast<const char*>(tavut.data()), qsizetype(tavut.size())));
    m.Koodimuutos_käynnissä = true;
    if (!platform::storedtext::isStoredText(teksti) || !TXa.document().load(teksti, platform::TextFormat::Rich))
      TXa.document().setText(teksti);
    m.Koodimuutos_käynnissä = false;
  }
  odotus.Vaihda(45, QStringLiteral("-1"));
  m.Tekstin_pituus = TXa.document().length();
  basAukko::Kerää_upotukset(TXa.document(), true, m.Tehtävä.Tiedot.Upotukset);
  Lataa_tekstikuvat(1);
  basAukko::Liitä_kuvaikkunat(TXa.document(), m.Tehtävä.Tiedot);
  Lataa_tekstikuvat(2);
  odotus.Vaihda(65, QStringLiteral("-1"));
  Skaalaa_AukkoNäyttö();
  odotus.Vaihda(75, QStringLiteral("-1"));
  Aukon_palvelut::Luo_työkaluvihjeet(*this);
  // The scratch text is as wide as the text it works for, and stays hidden.
  Aseta_leveys_prosentteina(TempTX, static_cast<std::int16_t>(0.9 * Tekstin_prosentti()));
  TempTX.setVisible(false);
  odotus.Vaihda(85, QStringLiteral("-1"));
  m.Ratkaistut_aukot = 0;
  m.Aukkojen_määrä = m.Luo_aukkokentät();
  m.Koodimuutos_käynnissä = false;
  if (m.Aukkojen_määrä == 0) {
    Lataus_päättyi_virheeseen();
    odotus.Sulje(1);
    return;
  }
  odotus.Vaihda(90, QStringLiteral("-1"));
  m.Numeroi_pistekohdat();
  const QStringList otsikot = m.Pistepaikkojen_otsikot();
  odotus.Vaihda(99, QStringLiteral("-1"));
  m.Lue_tila_asetukset();
  mYleisetTolp::Alusta_pistepaikat(m.Aukkojen_määrä, otsikot);
  m.Valmistele_tila();
  odotus.Vaihda(100, QStringLiteral("-1"));
  odotus.Sulje(1);
}

// The package picture of each object of the group: the package loader puts
// it at the caret of the scratch text, and from there it takes the object's
// place at the object's size.
void FrmAukko::Lataa_tekstikuvat(int ryhmä) {
  for (const basAukko::Tekstikuva& kuva : basAukko::Lataa_tekstikuvat(ryhmä, TXa.document(), malli_->Tehtävä.Tiedot)) {
    const std::int16_t numero = kuva.Opettaja() ? 0 : kuva.Numero();
    Lataa_paketin_kuva(kuva.Objekti, numero, numero != 0 ? QString() : kuva.Kuvanimi,
                       kuva.Opettaja() ? mMain::Paketit.Optt : QString());
  }
}

bool FrmAukko::Lataa_paketin_kuva(int objekti, std::int16_t numero, QString nimi, const QString& paketti) {
  Aukkomalli& m = *malli_;
  platform::RichDocument& doc = TXa.document();
  platform::RichDocument& työ = TempTX.document();
  työ.clear();
  bool ok = false;
  if (mKuvaPaketti::Lataa_kuvat_paketista(1, numero, nimi, paketti, TempTX) && !työ.pictures().empty()) {
    const platform::PictureInfo ladattu = työ.pictures().front();
    const bool koodimuutos = m.Koodimuutos_käynnissä;
    m.Koodimuutos_käynnissä = true;
    if (!ladattu.fileName.isEmpty()) ok = doc.setPictureFile(objekti, ladattu.fileName);
    else if (const auto tavut = työ.pictureBytes(ladattu.id)) ok = doc.setPictureBytes(objekti, *tavut);
    m.Koodimuutos_käynnissä = koodimuutos;
  }
  työ.clear();
  return ok;
}

void FrmAukko::Lataus_päättyi_virheeseen() {
  malli_->Lataus_epäonnistui();
  Skaalaa_AukkoNäyttö();
}

void FrmAukko::Form_Activate() {
  mYleinen::Aseta_osoitin(0);
  if (malli_->Ikkuna_valmis) return;
  Ensimmäinen_aktivointi();
}

void FrmAukko::Ensimmäinen_aktivointi() {
  Aukkomalli& m = *malli_;
  m.Ikkuna_valmis = true;
  platform::RichDocument& doc = TXa.document();
  m.Tekstin_pituus = doc.length();
  if (m.Tila != Aukkotila::Ei_aukkoja) {
    m.Valmistele_aukot();
    if (!mTuote::On_lindro()) Lisää_ohjeet();
  }
  fC.setVisible(m.Asettelu.Paneeli_näkyvissä);
  m.Tekstin_pituus = doc.length();
  if (m.Tila != Aukkotila::Ei_aukkoja) m.Aloita_näyttö();
  TX_Scrolli.setValue(0);
  PalkkiTila().Harjoitus();
  PalkkiTila().Piirrä(this);
  TXa.setVisible(true);
  TX_Scrolli.setVisible(true);
  TXa.setScrollPosition(0);
  m.Koodimuutos_käynnissä = true;
  doc.setSelStart(0);
  m.Koodimuutos_käynnissä = false;
  // The keyboard is in the text from the start, and in the typing modes its
  // caret in the active gap: the pupil types into the first gap at once,
  // without a click into it (or losing the first letter to the move).
  const bool kirjoitetaan = m.Tila == Aukkotila::Aukko1 || m.Tila == Aukkotila::Aukko2 || m.Tila == Aukkotila::Cloze1 ||
                            m.Tila == Aukkotila::Cloze3 || m.Tila == Aukkotila::Muunnos;
  if (kirjoitetaan && m.Aktiivinen_aukko > 0 && std::size_t(m.Aktiivinen_aukko) < m.Kentät.size())
    doc.setSelStart(m.Kentät[std::size_t(m.Aktiivinen_aukko)].Alku + 1);
  Anna_fokus();
  Laput_muuttuivat();
  if (mTuote::On_lindro()) {
    Palkin_palvelut::Näytä_näytön_ohje();
    // The screen help locked the window while it showed: the keyboard goes
    // back to the text.
    Anna_fokus();
    m.Valinta_muuttui();
  } else if (mHarjoitukset::Nykyinen_tyyppi == Harjoitustyyppi::Sääntö) {
    Pic_sääntö.Click();
  }
}

void FrmAukko::Lisää_ohjeet() {
  Aukkomalli& m = *malli_;
  platform::RichDocument& doc = TXa.document();
  m.Koodimuutos_käynnissä = true;
  // Everything goes in at the top, in front of the gaps: a gap that begins
  // the text moves on rather than taking the instructions in.
  m.Lisäys_ennen_aukkoa = true;
  m.Tekstin_pituus = doc.length();
  const std::int32_t pituus_ennen = m.Tekstin_pituus;
  doc.setSelStart(0);
  doc.setSelText(QStringLiteral("\n"));
  QString kuva = mAsetukset::Kansiot.Kuvat + QStringLiteral("JVAukko.jpg");
  Lisätietokuva = mYleinen::Onko_olemassa(kuva, 1) ? doc.insertPictureFile(kuva, 1, 50, 50) : 0;
  int linkki = 0;
  if (Lisätietokuva != 0) {
    doc.setSelStart(2);
    doc.setSelText(QStringLiteral("\n"));
    linkki = doc.makeField(1, 1);
  } else {
    doc.setSelStart(1);
    doc.setSelText(QStringLiteral("Lisäohje\n"));
    platform::CharFormat sininen;
    sininen.color = 0xFF0000;
    sininen.fontSize = 10;
    sininen.bold = true;
    doc.formatText(1, 8, sininen);
    linkki = doc.makeField(1, 8);
  }
  Lisätietolinkki = linkki;
  if (linkki != 0) {
    doc.setFieldKind(linkki, 1);
    doc.setFieldData(linkki, QStringLiteral("Lisävihje"));
  }
  m.Koodimuutos_käynnissä = true;
  doc.setSelStart(0);
  doc.setSelText(QStringLiteral("\n"));
  const QString ohje = m.Hae_tilaohje();
  m.Koodimuutos_käynnissä = true;
  doc.setSelStart(0);
  if (!ohje.isEmpty()) doc.setSelRichText(ohje);
  m.Koodimuutos_käynnissä = true;
  doc.setSelStart(0);
  doc.setSelText(QStringLiteral("\n"));
  platform::RichDocument& työ = TempTX.document();
  työ.clear();
  const QString lisä = m.Tehtävä.Tiedot.Lisäohje.trimmed();
  if (!lisä.isEmpty()) {
    if (platform::storedtext::isStoredText(lisä)) työ.load(lisä, platform::TextFormat::Rich);
    else työ.setText(lisä);
    for (const platform::FieldInfo& f : työ.fields())
      if (f.data.toLower().contains(QStringLiteral("ääninumero")))
        työ.setFieldData(f.id, QStringLiteral("Ääninumero:") +
                                   basAukko::Muodosta_äänitunnus(static_cast<std::int16_t>(f.id), Äänitunnus::Ohjelinkki));
    työ.select(0, työ.length());
    const QString valinta = työ.selRichText();
    doc.setSelStart(0);
    doc.setSelRichText(valinta);
    työ.clear();
  }
  m.Lisäys_ennen_aukkoa = false;
  m.Koodimuutos_käynnissä = false;
  // The link's field number may change when the texts above come in.
  for (const platform::FieldInfo& f : doc.fields())
    if (f.data == QStringLiteral("Lisävihje")) Lisätietolinkki = f.id;
  // Everything came in in front of the pictures.
  basAukko::Siirrä_ankkurit(doc.length(), pituus_ennen, 0, m.Tehtävä.Tiedot.Upotukset);
  basAukko::Ankkuroi_upotukset(doc, m.Tehtävä.Tiedot.Upotukset);
}

void FrmAukko::Form_Resize() {
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
  mVxPalkkiKoodi::Piirrä_otsikkopalkki(*this);
}

void FrmAukko::Form_QueryUnload(int&, int) {}

bool FrmAukko::Sivupaneelin_tila() const {
  const Aukkomalli& m = *malli_;
  return m.Tila == Aukkotila::Aukko2 || m.Tila == Aukkotila::Cloze2 || m.Tila == Aukkotila::Valinta2;
}

double FrmAukko::Tekstin_prosentti() const { return Sivupaneelin_tila() ? 77 : 97; }

// A percentage of its container's width, shown; 0 hides it.
void FrmAukko::Aseta_leveys_prosentteina(platform::Control& ohjain, std::int16_t prosentti) {
  if (prosentti == 0) {
    ohjain.setVisible(false);
    return;
  }
  ohjain.setVisible(true);
  ohjain.setWidth(ohjain.Container().Width() * prosentti / 100.0);
}

void FrmAukko::Skaalaa_AukkoNäyttö() {
  Aukkomalli& m = *malli_;
  const bool paneeli = Sivupaneelin_tila();
  const double tekstin = Tekstin_prosentti(), palkin = 2, sivun = paneeli ? 20 : 0;
  const bool ensimmäinen = !m.Ikkuna_valmis;
  if (ensimmäinen) {
    makeFullScreen();
    // The bars get their places on the window's first resize, which comes
    // only when it is shown: the text frame between them needs their
    // heights now.
    mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  }
  const double W = ScaleWidth(), H = ScaleHeight();
  const double ylä = picCaptionBar.Height(), ala = picPalkki.Height();
  if (!paneeli) {
    fC.setVisible(false);
  } else if (ensimmäinen) {
    fC.Move(fC.Left(), ylä, sivun / 100 * W, H - ylä - ala);
    fC.setAutoRedraw(true);
    // The demo install has no side-panel pictures: without the package the
    // panel keeps its plain colour instead of a box at every exercise.
    QString paketti = mMain::Paketit.AukPin;
    // The picture lightened a little and drawn back. Lindro tiles a pattern
    // instead, which a stretched tile drawn over it would undo.
    if (mTuote::On_lindro()) {
      mKuvaKäsittely::Laatoita_tausta(fC, 64);
    } else if (!paketti.isEmpty() && mYleinen::Onko_olemassa(paketti, 1) &&
               !mKuvaPaketti::Lataa_kuva_paketista(fC, paketti, 1, QString(), 1)) {
      // (The loader answers true when it could not draw into the panel.)
      mKuvaKäsittely::Sävytä_alue(0, 1.0f, 0.2f, 0);
      mKuvaKäsittely::Piirrä_kuva(fC);
    }
  }
  if (ensimmäinen) {
    fA.Move(fA.Left(), paneeli ? fC.Top() : ylä, tekstin / 100 * W, paneeli ? fC.Height() : H - ylä - ala);
    TX_Scrolli.Move(TX_Scrolli.Left(), fA.Top(), palkin / 100 * W, fA.Height());
  }
  const bool teksti_vasemmalla = mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Tekstisarake_vasemmalla == 1;
  if (!teksti_vasemmalla && paneeli) {
    fC.setLeft(W / 200);
    fA.setLeft(fC.Left() + fC.Width());
  } else {
    fA.setLeft(W / 200);
    if (paneeli) fC.setLeft(fA.Left() + fA.Width() + TX_Scrolli.Width());
  }
  TX_Scrolli.setLeft(fA.Left() + fA.Width());
  m.Asettelu.Paneeli_näkyvissä = paneeli;
  m.Asettelu.Paneelin_leveys = fC.Width();
  m.Asettelu.Paneelin_korkeus = fC.Height();
  m.Asettelu.Paneelin_sisäleveys = fC.ScaleWidth();
  m.Asettelu.Paneelin_sisäkorkeus = fC.ScaleHeight();
  if (!ensimmäinen) {
    Laput_muuttuivat();
    return;
  }
  fA.setBackColor(0xFFFFFF);
  const platform::PageLayout sivu = TXa.document().pageLayout();
  TXa.setZoom(400);
  const int t = int(std::floor(fA.Width() / (sivu.width - sivu.left - sivu.right) * 100));
  TXa.setZoom(t - 25);
  // The page's left margin stands in the text column itself.
  TXa.Move(0, 0, fA.ScaleWidth(), fA.ScaleHeight());
  m.Asettelu.Tekstin_leveys = TXa.Width();
  if (mHarjoitukset::Nykyinen_tyyppi == Harjoitustyyppi::Sääntö && !mTuote::On_lindro()) {
    const double leveys = 2 * sivu.left * TXa.Zoom() / 100.0;
    Pic_sääntö.Move(fA.ScaleWidth() - leveys, leveys / 3, leveys, leveys / 3);
    QString paketti = mMain::Paketit.Sääntö;
    if (!paketti.isEmpty() && mYleinen::Onko_olemassa(paketti, 1))
      mKuvaPaketti::Lataa_kuva_paketista(Pic_sääntö, paketti, 0, QStringLiteral("video kutsu.jpg"), 1);
    Pic_sääntö.setVisible(true);
    Pic_sääntö.ZOrder(0);
  }
}

void FrmAukko::SammutaAukkoTimerit() {
  TimerAukkoBgTauko.setEnabled(false);
  Timer1.setEnabled(false);
}

// ---- the run's requests

void FrmAukko::Aseta_vierityspalkin_maksimi(std::int32_t maksimi) {
  TX_Scrolli.setMax(maksimi);
  TX_Scrolli.setSmallChange(10);
  TX_Scrolli.setLargeChange(100);
}

void FrmAukko::Käynnistä_päivitys(int väli) {
  Timer1.setEnabled(false);
  if (väli > 0) Timer1.setInterval(väli);
  Timer1.setEnabled(true);
}

void FrmAukko::Käynnistä_taustaleike(int väli, const QString& tunnus) {
  TimerAukkoBgTauko.setEnabled(false);
  TimerAukkoBgTauko.setInterval(väli);
  TimerAukkoBgTauko.setTag(tunnus);
  TimerAukkoBgTauko.setEnabled(true);
}

void FrmAukko::Käynnistä_infoajastin() {
  TimerInfoPois.setEnabled(false);
  TimerInfoPois.setInterval(1000);
  TimerInfoPois.setEnabled(true);
}

void FrmAukko::Aseta_pysyvä_infoteksti(const QString& teksti) { mVxPalkkiKoodi::Aseta_pysyvä_infoteksti(teksti, *this); }
void FrmAukko::Näytä_infoteksti(const QString& teksti) { mVxPalkkiKoodi::Näytä_infoteksti(teksti, *this); }
void FrmAukko::Päivitä_pistemittari(float arvo, float täysi) { mVxPalkkiKoodi::Päivitä_pistemittari(*this, arvo, täysi); }

void FrmAukko::Anna_fokus() {
  if (TXa.Visible()) TXa.SetFocus();
}

void FrmAukko::Piippaa() { QApplication::beep(); }

namespace {

bool Painike_pois(int n) { return mVxPalkkiKoodi::Painiketaulu.Painikkeet[n].Tila == Painiketila::Pois; }

}  // namespace

bool FrmAukko::Sanakirjapainike_pois() const { return Painike_pois(4); }
bool FrmAukko::Apupainike_pois() const { return Painike_pois(5); }

void FrmAukko::Peilaa(platform::ControlArray<platform::Label>& laput, const std::vector<Lappu>& malli) {
  for (std::size_t i = 1; i < malli.size(); ++i)
    if (!laput.exists(int(i))) laput.Load(int(i));
  for (int i = laput.UBound(); i >= int(malli.size()) && i > 0; --i)
    if (laput.exists(i)) laput.Unload(i);
  for (std::size_t i = 0; i < malli.size(); ++i) {
    platform::Label& l = laput(int(i));
    const Lappu& m = malli[i];
    l.setAutoSize(false);
    l.setWordWrap(!m.Automaattikoko);
    l.setCaption(m.Teksti);
    l.setTag(m.Tag);
    l.setForeColor(m.Väri);
    l.setFontName(m.Fontti);
    l.setFontSize(m.Koko);
    l.setFontBold(m.Lihava);
    l.setEnabled(m.Käytössä);
    l.Move(m.Vasen, m.Ylä, std::max(1.0, m.Leveys), std::max(1.0, m.Korkeus));
    l.setVisible(i > 0 && m.Näkyvä);
    if (m.Näkyvä) l.ZOrder(0);
  }
}

void FrmAukko::Laput_muuttuivat() {
  Aukkomalli& m = *malli_;
  Peilaa(SANA, m.Sanat);
  for (int i = 1; i <= SANA.UBound(); ++i)
    if (SANA.exists(i)) SANA(i).setDragMode(m.Tila == Aukkotila::Cloze2 ? 1 : 0);
  Peilaa(Lbl_YOVaihtoehto, m.Vaihtoehdot);
  if (!m.Vaihtoehdot.empty() && m.Tila == Aukkotila::Valinta2) Lbl_YOVaihtoehto(0).setVisible(m.Vaihtoehdot[0].Näkyvä);
  Peilaa(Lbl_Vihje, m.Numerot);
  Peilaa(lbl_Sana, m.Vihjeet);
}

void FrmAukko::Vierityspalkki_muuttui() {
  if (!TX_Scrolli.Visible()) {
    TX_Scrolli.setValue(0);
    TXa.setScrollPosition(0);
    return;
  }
  const double v = TX_Scrolli.Value();
  const double p = TXa.ScrollPosition();
  if (v == 0) {
    TXa.setScrollPosition(0);
    return;
  }
  const double suhde = p / (v * 100);
  if (suhde > 1.01 || suhde < 0.99) TXa.setScrollPosition(v * 100);
}
