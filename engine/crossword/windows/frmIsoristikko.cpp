// The crossword window's controls, its start (the layout generated, or the
// one stored in the exercise, the grid built, painted and scored), the
// restart that sizes the score slots, and the previous and next exercise.
#include "engine/crossword/windows/frmIsoristikko.h"

#include "engine/crossword/mGEN_IR.h"
#include "engine/crossword/mIsoristikko.h"
#include "engine/crossword/windows/Ristikon_palvelut.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/forms.h"
#include "platform/runtime/messagebox.h"
#include "platform/text/vbnumbers.h"

namespace {

constexpr int Yrityksiä_enintään = 20;

}  // namespace

frmIsoristikko::frmIsoristikko()
    : Palkkilomake(QStringLiteral("frmIsoristikko")),
      Kuvakehyspohja(*this),
      pohja(*this),
      LB_vihje(pohja),
      lblVarjo(pohja),
      LBApu(*this),
      PicTMP(*this),
      Kuvapohja_A(*this),
      Kuvapohja_B(*this),
      Vihjekuva(*this),
      Valinta(*this),
      valinta2(*this),
      TimerLisävihje(*this),
      mnuPOPUP_Sana_Kuuntele(mnuPOPUP_Sana.Add(QStringLiteral("&Kuuntele sana(t)"))),
      mnuPOPUP_Sana_Sanakirja(mnuPOPUP_Sana.Add(QStringLiteral("&Sanakirja"))),
      mnuPOPUP_Sana_Koppiaiheet(mnuPOPUP_Sana.Add(QStringLiteral("Kieli&oppiaiheet"))),
      mnuPOPUP_Sana_Apunäyttö(mnuPOPUP_Sana.Add(QStringLiteral("&Apunäyttö"))),
      mnuPOPUP_Tehtävän_kielioppiaiheet(
          (mnuPOPUP_Kielioppiaiheet.Add(QStringLiteral("Kielioppiaiheet:")),
           mnuPOPUP_Kielioppiaiheet.Add(QStringLiteral("-")),
           mnuPOPUP_Kielioppiaiheet.Add(QStringLiteral("&Tehtävän kielioppiaiheet")))),
      mnuPOPUP_Tehtäväkohdan_kielioppiaiheet(
          mnuPOPUP_Kielioppiaiheet.Add(QStringLiteral("Tehtävä&kohdan kielioppiaiheet"))),
      mnuPOPUP_Tehtävän_sisällysluettelo(mnuPOPUP_Kielioppiaiheet.Add(QStringLiteral("&Sisällysluettelo"))) {
  setTag(QStringLiteral("Isoristikko"));
  setBorderStyle(platform::border::None);
  setControlBox(false);
  setShowInTaskbar(false);
  setKeyPreview(true);
  // Its own key handlers fill the grid: the letters typed as the crossword
  // opens go there.
  setTakesTypingItself([] { return true; });

  for (int i = 0; i <= 1; ++i) {
    platform::PictureBox& kehys = Kuvakehyspohja.Add(i);
    kehys.setName(QStringLiteral("Kuvakehyspohja"));
    kehys.setAutoRedraw(true);
    kehys.setFillStyle(0);
    kehys.setBorderStyle(0);
    kehys.setBackColor(0xC0FFC0);
    kehys.setFontName(QStringLiteral("Arial"));
    kehys.setFontSize(12);
    kehys.setFontBold(true);
    platform::PictureBox& pohjakuva = (i == 0 ? Kuvapohja_A : Kuvapohja_B).Add(0, kehys);
    pohjakuva.setBackColor(0xFFFFFF);
    pohjakuva.setVisible(false);
    platform::PictureBox& valinta = Valinta.Add(i, kehys);
    valinta.setBackColor(0xFFFFFF);
    valinta.setBorderStyle(0);
    valinta.setVisible(false);
    platform::Image& kopio = valinta2.Add(i, valinta);
    kopio.setStretch(true);
    kopio.setBorderStyle(1);
  }
  pohja.setName(QStringLiteral("pohja"));
  pohja.setAutoRedraw(true);
  pohja.setFillStyle(0);
  pohja.setBorderStyle(0);
  pohja.setFontName(QStringLiteral("Arial"));
  pohja.setFontSize(12);
  pohja.setFontBold(true);
  for (platform::Label* l : {&LB_vihje, &lblVarjo}) {
    l->setBackStyle(0);
    l->setWordWrap(true);
    l->setFontName(QStringLiteral("System"));
    l->setFontSize(9.75);
    l->setFontBold(true);
    l->Move(0, 0, 765, 675);
  }
  LB_vihje.setName(QStringLiteral("LB_vihje"));
  LBApu.setAutoSize(true);
  LBApu.setVisible(false);
  LBApu.setFontName(QStringLiteral("Arial"));
  LBApu.setFontBold(true);
  PicTMP.setAutoRedraw(true);
  PicTMP.setVisible(false);
  TimerLisävihje.setInterval(10);
  TimerLisävihje.setEnabled(true);
  Kytke_tapahtumat();
}

void frmIsoristikko::Form_Load() {
  clOdotusDlg& odotus = mOdotusProgress::Odotus();
  odotus.Avaa(QStringLiteral("Avataan harjoitus..."), QStringLiteral("Odota hetki..."), -1, -1, QStringLiteral("-1"));
  if (!Aloita()) {
    odotus.Sulje(1);
    platform::MsgBox(QStringLiteral("Ristikkoharjoitusta ei saatu ladattua."), platform::msgbox::OkOnly);
    platform::forms::Unload(*this);
    return;
  }
  odotus.Vaihda(99, QStringLiteral("-1"));
  odotus.Vaihda(100, QStringLiteral("-1"));
  odotus.Sulje(1);
  const auto& paikat = mPisteytys::Pistepaikat;
  if (paikat.size() > 1) mVxPalkkiKoodi::Päivitä_pistemittari(*this, paikat[1].Jäljellä, paikat[0].Jäljellä);
  Näytön_ohje_näytetty = false;
}

bool frmIsoristikko::Aloita() {
  clOdotusDlg& odotus = mOdotusProgress::Odotus();
  Ristikon_palvelut::Luo_työkaluvihjeet(*this);
  mIsoristikko::Oikeita_kirjaimia = 0;
  mIsoristikko::Vääriä_kirjaimia = 0;
  odotus.Vaihda(10, QStringLiteral("-1"));
  makeFullScreen();
  mIsoristikko::Annettuja = 0;
  mIsoristikko::Kursori_näkyvissä = true;
  mIsoristikko::Lue_ristikon_sanat(false);
  odotus.Vaihda(20, QStringLiteral("-1"));
  // An exercise without words (Lindro checks, the workbook's data may be
  // broken) shows a message instead of a grid.
  if (mIsoristikko::Sanaluettelo.size() <= 1 || !Hanki_ristikko()) return false;
  odotus.Vaihda(30, QStringLiteral("-1"));
  Rakenna_näyttö();
  odotus.Vaihda(60, QStringLiteral("-1"));
  pohja.setBackColor(mIsoristikko::Taustaväri);
  Skaalaa_RistikkoNäyttö();
  odotus.Vaihda(70, QStringLiteral("-1"));
  mIsoristikko::Ylämarginaali = 100;
  Sovita_ruudut();
  odotus.Vaihda(80, QStringLiteral("-1"));
  pohja.setAutoRedraw(true);
  mYleinen::Aseta_osoitin(0);
  Piirrä_ristikko();
  Näytä_valittu_sana();
  Piirrä_kursori();
  odotus.Vaihda(90, QStringLiteral("-1"));
  Tutki_Kuvat();
  Ristikon_palvelut::Luo_työkaluvihjeet(*this);
  Alusta_harjoitus_uudestaan();
  return true;
}

// A fresh layout, else the one stored in the exercise; bounded, since a
// stored layout that does not fit the words would keep it going for ever.
bool frmIsoristikko::Hanki_ristikko() {
  for (int yritys = 0; yritys < Yrityksiä_enintään; ++yritys) {
    if (mGEN_IR::Luo_ristikko() && mGEN_IR::Sijoitettuja >= 1) return true;
    if (mIsoristikko::Lue_tallennettu_ristikko(mIsoristikko::Tallennettu_ristikko) && mGEN_IR::Sijoitettuja >= 1)
      return true;
  }
  return false;
}

// The display words, the grid, the status line and the solved flags.
void frmIsoristikko::Rakenna_näyttö() {
  // The start's progress; a change of exercise has no wait dialog.
  clOdotusDlg& odotus = mOdotusProgress::Odotus();
  const auto edisty = [&odotus](std::int16_t arvo) {
    if (odotus.Auki()) odotus.Vaihda(arvo, QStringLiteral("-1"));
  };
  mIsoristikko::Muodosta_ristikkosanat();
  edisty(40);
  mIsoristikko::Täytä_ruudukko();
  edisty(50);
  AsetaINFO();
  mIsoristikko::Ratkaistut_sanat.assign(std::size_t(mGEN_IR::Sijoitettuja) + 1, false);
}

// The cell font and margin for pohja, and the cursor on the first word.
void frmIsoristikko::Sovita_ruudut() {
  mIsoristikko::Laske_ruudun_koko(static_cast<int>(LB_vihje.Top()), static_cast<int>(pohja.Width()));
  pohja.setFontSize(mIsoristikko::Apufonttikoko);
  LBApu.setFontSize(mIsoristikko::Apufonttikoko);
  const RistikkosanaTietue& ensimmäinen = mIsoristikko::Ristikkosanat[0];
  mIsoristikko::Kursori_sarake = static_cast<std::int16_t>(ensimmäinen.Sarake - 1);
  mIsoristikko::Kursori_rivi = static_cast<std::int16_t>(ensimmäinen.Rivi - 1);
  mIsoristikko::Suunta = ensimmäinen.Pysty == 0 ? 1 : 0;
}

void frmIsoristikko::Alusta_harjoitus_uudestaan() {
  const std::int16_t n = mIsoristikko::Lisää_indeksit();
  QStringList otsikot{QString()};
  if (!mTuote::On_lindro()) {
    // Each step is titled with the first topic of its word, else the exercise's.
    auto otsikko = [](std::int16_t w) {
      const RistikkosanaTietue& s = mIsoristikko::Ristikkosanat[std::size_t(w)];
      QString t;
      if (s.Lähdeindeksi >= 0 && std::size_t(s.Lähdeindeksi) < mIsoristikko::Sanaluettelo.size()) {
        const auto& aiheet = mIsoristikko::Sanaluettelo[std::size_t(s.Lähdeindeksi)].Aiheet;
        if (!aiheet.empty()) t = aiheet.front().Teksti1;
      }
      if (t.isEmpty() && !mIsoristikko::Ristikon_aiheet.empty()) t = mIsoristikko::Ristikon_aiheet.front().Teksti1;
      return t;
    };
    otsikot.resize(n + 1);
    for (int x = 0; x < mIsoristikko::Sarakkeita; ++x) {
      for (int y = 0; y < mIsoristikko::Rivejä; ++y) {
        const RuutuTietue& c = mIsoristikko::Ruudukko[x][y];
        if (c.Ratkaisu.isEmpty() || c.Annettu) continue;
        if (c.Vaakapistepaikka > 0 && c.Vaakapistepaikka <= n) otsikot[c.Vaakapistepaikka] = otsikko(c.Vaakasana);
        if (c.Pystypistepaikka > 0 && c.Pystypistepaikka <= n) otsikot[c.Pystypistepaikka] = otsikko(c.Pystysana);
      }
    }
  }
  mYleisetTolp::Alusta_pistepaikat(n, otsikot);
}

void frmIsoristikko::Form_Resize() {
  if (mTuote::On_lindro() && mIsoristikko::Sanaluettelo.size() <= 1) return;
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
}

// Lindro shows its screen help the first time the window is active after a start.
void frmIsoristikko::Form_Activate() {
  if (!mTuote::On_lindro() || Näytön_ohje_näytetty) return;
  Näytön_ohje_näytetty = true;
  Ristikon_palvelut::Näytä_näytön_ohje();
}

// Previous and next: the next loadable crossword exercise of the course
// table in that direction, each number tried at most once.
void frmIsoristikko::Vaihda_harjoitus(int suunta) {
  const int korkein = static_cast<int>(mHarjoitukset::Harjoituskohdat.size()) - 1;
  if (korkein < 1) return;
  bool löytyi = false;
  for (int kierros = 0; kierros < korkein && !löytyi; ++kierros) {
    int n = mIsoristikko::Ristikon_harjoitus + suunta;
    if (n < 1) n = korkein;
    if (n > korkein) n = 1;
    mIsoristikko::Ristikon_harjoitus = static_cast<std::int16_t>(n);
    if (!mHarjoitukset::Lue_harjoitustiedosto(platform::vb::Format(n, "000") + QStringLiteral(".eat"))) continue;
    // A failed generation's layout need not fit the grid: such an exercise
    // is passed over like one that is no crossword.
    löytyi = mIsoristikko::Lue_ristikon_sanat(false) && mIsoristikko::Sanaluettelo.size() > 1 && Hanki_ristikko();
  }
  if (!löytyi) return;
  if (suunta > 0) {
    LB_vihje.setBackStyle(0);
    LB_vihje.setBorderStyle(0);
    LB_vihje.setForeColor(0xFFFFFF);
    for (int i = 0; i <= 1; ++i) Kuvakehyspohja(i).setBorderStyle(0);
    pohja.setBorderStyle(0);
  }
  mVxPalkkiKoodi::Aseta_harjoitusnumero(QString::number(mIsoristikko::Ristikon_harjoitus), *this);
  mIsoristikko::Annettuja = 0;
  for (int k = 1; k <= Kuvapaikkoja; ++k) {
    if (!Paikka_näkyy(k)) continue;
    Vihjekuva(k).setPicture(QImage());
    Vihjekuva(k).setTag({});
  }
  Rakenna_näyttö();
  Sovita_ruudut();
  pohja.setVisible(false);
  pohja.Cls();
  Ristikon_palvelut::Lataa_tyhjä_kuva(pohja);
  Piirrä_ristikko();
  Näytä_valittu_sana();
  Piirrä_kursori();
  Alusta_harjoitus_uudestaan();
  pohja.setVisible(true);
}
