// The rule window driven by its events, over stand-in players: the first
// opening, the slide show when no video opens, subtitles and slides by the
// soundtrack's position, start and stop, the sound ticks keeping the place,
// the library playback's clock, and the window that finds no data.
#include "engine/help/rule/Sääntöajastus.h"
#include "engine/help/rule/Sääntötesti.h"
#include "platform/sound/outputchoice.h"
#include "platform/sound/recordingoutput.h"
#include "platform/sound/videoplayer.h"
#include "platform/testsupport/scriptedboxes.h"

#include <QTimer>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Plays nothing and moves nowhere by itself: it notes the commands it is given and holds whatever
// place and mode the test puts in it. It does not report changes either, so the tests call
// MCISoitin_Kohta and MCISoitin_Tila themselves, as a real player's reports would.
class Valesoitin : public Sääntösoitin {
public:
  QString Tiedostonimi() const override { return nimi; }
  // The name is kept when opening is allowed and the file exists, and is emptied otherwise. The
  // window takes an empty name to mean that the soundtrack is not open (Ääniraita_auki), so this
  // alone decides between soundtrack and library playback.
  void Aseta_tiedostonimi(const QString& polku) override {
    QString p = polku;
    nimi = avautuu && mYleinen::Onko_olemassa(p, 1) ? polku : QString();
  }
  // Play is known by its prefix because the command carries its range, as in "play from 10000 to
  // 15000". The range does not move sijainti; a test that needs a later place sets it. Stop and
  // pause both end in "stopped", and other commands are just logged.
  void Komento(const QString& komento) override {
    komennot << komento;
    if (komento.startsWith(u"play"_s)) tila = u"playing"_s;
    else if (komento == u"stop"_s || komento == u"pause"_s) tila = u"stopped"_s;
  }
  QString Tila() const override { return tila; }
  std::int32_t Sijainti() const override { return sijainti; }
  void Aseta_sijainti(std::int32_t ms) override { sijainti = ms; }
  // No length is known here, so the clip bounds the tests expect cannot come from the player.
  std::int32_t Pituus() const override { return 0; }
  std::int32_t Voimakkuus() const override { return voimakkuus; }
  void Aseta_voimakkuus(std::int32_t v) override { voimakkuus = v; }

  // The factory sets this before the window gets the player, because the file name is given during
  // the load.
  bool avautuu = true;
  QString nimi, tila = u"stopped"_s;
  QStringList komennot;
  std::int32_t sijainti = 0, voimakkuus = 800;
};

// Swaps the soundtrack factory for one that hands out the fake, so a test can steer the player
// behind the window it opens. raita_avautuu has to be set before Avaa, as the factory reads it
// when the player is made.
class Sääntöikkuna : public sääntötesti::Sääntömedia {
protected:
  void SetUp() override {
    Sääntömedia::SetUp();
    Sääntösoittimet::Uusi_ääniraita = [this] {
      auto s = std::make_unique<Valesoitin>();
      s->avautuu = raita_avautuu;
      // The window will own the player, so the plain pointer is taken before the move. It is good
      // as long as that window lives, and the next load points it at the new player.
      raita = s.get();
      return std::unique_ptr<Sääntösoitin>(std::move(s));
    };
  }
  // Loads the window without showing it modally, so the test keeps control and can send the events
  // itself.
  frmSääntö& Avaa() { return platform::forms::Load<frmSääntö>(); }
  // A click is a press and a release at the same point inside the label. Both are needed, since
  // the buttons act on the release and look at where it happens.
  static void Paina(frmSääntö& w, platform::Label& l) {
    l.MouseDown(1, 0, 1, 1);
    l.MouseUp(1, 0, 1, 1);
  }

  Valesoitin* raita = nullptr;
  bool raita_avautuu = true;
};

// With no video to go back to, the load turns the slide show on by itself (-1 from the starting 0)
// and locks its tick. The other ticks show their starting choices, and with background sound and
// speech both on the clip is the one from 10000 to 15000.
TEST_F(Sääntöikkuna, ensimmäinen_avaus_ilman_videota_on_diaesitys) {
  frmSääntö& w = Avaa();
  EXPECT_FALSE(w.Ei_näytettävää);
  EXPECT_EQ(w.Videonumero, u"9"_s);
  EXPECT_EQ(w.Lbl_DiaRasti.Caption(), u"X"_s);
  EXPECT_FALSE(w.Lbl_DiaRasti.Enabled());
  EXPECT_TRUE(w.Pic_DiaShow.Visible());
  EXPECT_EQ(mSääntö::Diaesitys_päällä, -1);
  EXPECT_EQ(w.Lbl_VierasNäkyy.Caption(), u"X"_s);
  EXPECT_EQ(w.Lbl_TaustameluRasti.Caption(), u"X"_s);
  EXPECT_EQ(w.Lbl_ÄäniraitaRasti.Caption(), u"X"_s);
  EXPECT_EQ(w.Leikkeen_alku, 10000);
  EXPECT_EQ(w.Leikkeen_loppu, 15000);
  EXPECT_TRUE(raita->nimi.endsWith(u"SWE3s1a.snd"_s));
  EXPECT_EQ(raita->sijainti, 10000);
}

TEST_F(Sääntöikkuna, tekstit_ja_diat_ääniraidan_kohdan_mukaan) {
  frmSääntö& w = Avaa();
  // The texts are timed from the start of the clip: 11000 - 10000 is 1.0 s into the presentation,
  // 12300 falls in the gap between two lines, and 13000 is at 3.0 s, in the second line and slide.
  w.MCISoitin_Kohta(11000);
  EXPECT_EQ(w.Lbl_Vieras.Caption(), u"Jag är hemma."_s);
  EXPECT_EQ(w.Lbl_SuomennosVarjo.Caption(), u"Olen kotona."_s);
  EXPECT_EQ(w.Pic_DiaShow.Tag(), u"1"_s);
  w.MCISoitin_Kohta(12300);
  EXPECT_EQ(w.Lbl_Vieras.Caption(), QString());
  w.MCISoitin_Kohta(13000);
  EXPECT_EQ(w.Lbl_Suomennos.Caption(), u"Sinä olet täällä."_s);
  EXPECT_EQ(w.Pic_DiaShow.Tag(), u"2"_s);
  // A hidden line is still updated but stays hidden.
  w.Lbl_VierasNäkyy_Click();
  EXPECT_EQ(mSääntö::Vieras_näkyy, 0);
  // The place goes backwards here, from 13000 to 11000, so the line has to be looked up by
  // position and not by stepping on from the previous one.
  w.MCISoitin_Kohta(11000);
  EXPECT_EQ(w.Lbl_Vieras.Caption(), u"Jag är hemma."_s);
  EXPECT_FALSE(w.Lbl_Vieras.Visible());
}

TEST_F(Sääntöikkuna, käynnistys_pysäytys_ja_sulkeminen) {
  frmSääntö& w = Avaa();
  Paina(w, w.Lbl_Play);
  EXPECT_EQ(w.Lbl_Play.Tag(), u"1"_s);
  EXPECT_EQ(raita->komennot.last(), u"play from 10000 to 15000"_s);
  // Released at X -10, left of the button, so the press does not count and playing goes on.
  w.Lbl_Play.MouseDown(1, 0, 1, 1);
  w.Lbl_Play.MouseUp(1, 0, -10, 1);
  EXPECT_EQ(w.Lbl_Play.Tag(), u"1"_s);
  w.Lbl_Sulje.MouseDown(1, 0, 1, 1);
  w.Lbl_Sulje.MouseUp(1, 0, 1, 1);
  EXPECT_EQ(w.Lbl_Play.Tag(), QString());
  EXPECT_EQ(raita->komennot.last(), u"stop"_s);
  EXPECT_FALSE(w.Visible());
  EXPECT_NE(platform::forms::Loaded<frmSääntö>(), nullptr);
}

// The same presentation lies on the track in three versions of 5000 ms: background alone from 0,
// speech alone from 5000, both from 10000. A tick changes the version and keeps the distance from
// the clip's start.
TEST_F(Sääntöikkuna, ääniraksit_vaihtavat_version_samasta_kohdasta) {
  frmSääntö& w = Avaa();
  Paina(w, w.Lbl_Play);
  raita->sijainti = 11500;
  w.Lbl_TaustameluRasti_Click();
  EXPECT_EQ(w.Leikkeen_alku, 5000);
  // 11500 was 1500 ms into the version at 10000, so the one at 5000 goes on from 5000 + 1500 =
  // 6500.
  EXPECT_EQ(raita->komennot.last(), u"play from 6500 to 10000"_s);
  EXPECT_EQ(mSääntö::Taustaääni_päällä, 0);
  raita->sijainti = 7000;
  const int komentoja = int(raita->komennot.size());
  // With both ticks off there is no version to change to. The track is muted and plays on without
  // a new command, so the subtitles can still follow it.
  w.Lbl_ÄäniraitaRasti_Click();
  EXPECT_EQ(raita->voimakkuus, 0);
  EXPECT_EQ(int(raita->komennot.size()), komentoja);
  w.Lbl_TaustameluRasti_Click();
  EXPECT_EQ(raita->voimakkuus, 800);
  EXPECT_EQ(w.Leikkeen_alku, 0);
  // 7000 is 2000 ms past the start at 5000, and the version with background alone starts at 0, so
  // it goes on from 2000. The volume comes back from 0 to the 800 it had.
  EXPECT_EQ(raita->komennot.last(), u"play from 2000 to 5000"_s);
}

TEST_F(Sääntöikkuna, leikkeen_lopussa_pysähtyy_ja_palaa_alkuun) {
  frmSääntö& w = Avaa();
  Paina(w, w.Lbl_Play);
  // The fake does not run to the end, so both place and mode are set as a finished clip leaves
  // them before the report is sent. The window must then go back to 10000, or the next play would
  // start at the end.
  raita->sijainti = 15000;
  raita->tila = u"stopped"_s;
  w.MCISoitin_Tila(u"stopped"_s);
  EXPECT_EQ(w.Lbl_Play.Tag(), QString());
  EXPECT_EQ(raita->sijainti, 10000);
}

TEST_F(Sääntöikkuna, kirjastosoitto_kun_raita_ei_aukea) {
  raita_avautuu = false;
  frmSääntö& w = Avaa();
  EXPECT_FALSE(w.Pic_palkki.Enabled());
  Paina(w, w.Lbl_Play);
  EXPECT_TRUE(w.Timer_VanhaSoitto.Enabled());
  EXPECT_FALSE(w.Lbl_TaustameluRasti.Enabled());
  // Starting already counts one step of the clock: 10000 + 500.
  EXPECT_EQ(w.Soittokohta, 10500);
  w.Timer_VanhaSoitto_Timer();
  EXPECT_EQ(w.Lbl_Vieras.Caption(), u"Jag är hemma."_s);
  while (w.Timer_VanhaSoitto.Enabled()) w.Timer_VanhaSoitto_Timer();
  // The loop above ends because the clock turns itself off at the clip's end; if it did not, the
  // test would hang. The sound ticks, locked while the library plays, open again at that point.
  EXPECT_EQ(w.Soittokohta, 15000);
  EXPECT_EQ(w.Lbl_Play.Tag(), QString());
  EXPECT_TRUE(w.Lbl_TaustameluRasti.Enabled());
}

TEST_F(Sääntöikkuna, nupin_veto_rajautuu_ja_siirtää_kohtaa) {
  frmSääntö& w = Avaa();
  const double rata = w.Lbl_ScrollPohja.Left(), leveys = w.Lbl_ScrollPohja.Width();
  w.Pic_palkki.MouseDown(1, 0, 5, 5);
  w.Pic_palkki.MouseMove(1, 0, float(leveys * 2), 5);
  // The pull is twice the track's width, yet the knob stops with its right edge at the track's
  // end, hence the knob's own width in the sum. The tolerance of 1 is for rounding.
  EXPECT_NEAR(w.Pic_palkki.Left(), rata + leveys - w.Pic_palkki.Width(), 1);
  const int komentoja = int(raita->komennot.size());
  w.Pic_palkki.MouseUp(1, 0, 5, 5);
  EXPECT_NEAR(raita->sijainti, 15000, 20);
  // Stopped: only the place moves.
  EXPECT_EQ(raita->komennot.mid(komentoja), QStringList{u"stop"_s});
  w.Pic_palkki.MouseDown(1, 0, 5, 5);
  w.Pic_palkki.MouseMove(1, 0, float(-leveys * 2), 5);
  EXPECT_NEAR(w.Pic_palkki.Left(), rata, 1);
  // Play is pressed while the knob is still held, so the release finds a running play and has to
  // start it again from the knob's new place.
  Paina(w, w.Lbl_Play);
  w.Pic_palkki.MouseUp(1, 0, 5, 5);
  EXPECT_EQ(raita->komennot.last(), u"play from 10000 to 15000"_s);
}

TEST_F(Sääntöikkuna, ikkuna_siirtyy_kasvoista_vain_vasemmalla) {
  frmSääntö& w = Avaa();
  w.Move(3000, 2000);
  // The grab point (100, 100) is remembered even from button 2, but a move carries the window just
  // when button 1 is down. Then the window shifts by the pointer's distance from the grab: 3000 +
  // 400 - 100 = 3300 and 2000 + 300 - 100 = 2200. A pull far to the left stops at the screen's
  // edge, 0.
  platform::PictureBox& kasvot = w.Pic_VideoLaite(2);
  kasvot.MouseDown(2, 0, 100, 100);
  kasvot.MouseMove(2, 0, 400, 400);
  EXPECT_EQ(w.Left(), 3000);
  kasvot.MouseMove(1, 0, 400, 300);
  EXPECT_EQ(w.Left(), 3300);
  EXPECT_EQ(w.Top(), 2200);
  kasvot.MouseMove(1, 0, -100000, 300);
  EXPECT_EQ(w.Left(), 0);
  kasvot.MouseUp(1, 0, 0, 0);
  // The release has let go of the grab, so a later move with the button down no longer carries the
  // window.
  kasvot.MouseMove(1, 0, 900, 900);
  EXPECT_EQ(w.Left(), 0);
}

TEST_F(Sääntöikkuna, valinnat_säilyvät_seuraavaan_avaukseen) {
  Avaa().Lbl_SuomennosNäkyy_Click();
  // This drops the window, but the choices live in mSääntö outside it, so the next load finds the
  // hidden subtitle line still hidden.
  platform::formtesting::reset();
  frmSääntö& w = Avaa();
  EXPECT_EQ(w.Lbl_SuomennosNäkyy.Caption(), QString());
  EXPECT_FALSE(w.Lbl_Suomennos.Visible());
  EXPECT_EQ(w.Lbl_DiaRasti.Caption(), u"X"_s);
}

TEST_F(Sääntöikkuna, äänet_pois_asetuksista_hiljentää) {
  // Must be set before the load, which reads it for the ticks, the labels and the volume.
  mAsetukset::IniAsetukset.Ääni = 0;
  frmSääntö& w = Avaa();
  EXPECT_EQ(w.Lbl_TaustameluRasti.Caption(), QString());
  EXPECT_FALSE(w.Lbl_Ääniraita.Enabled());
  EXPECT_EQ(raita->voimakkuus, 0);
}

// The real soundtrack player: with the program's sound off nothing of the
// soundtrack is heard, though it plays on for the subtitles and slides.
TEST_F(Sääntöikkuna, äänet_pois_hiljentää_oikean_ääniraidan) {
  platform::sound::ManualSoundClock kello;
  platform::sound::RecordingOutput kuuloke(kello);
  platform::sound::setDefaultOutput(&kuuloke);
  // From here the window gets the real player instead of the fake, so raita stays null in this
  // test and sound is checked from the recording output.
  Sääntösoittimet::Uusi_ääniraita = Sääntösoittimet::Ääniraita;
  const auto [alku, loppu] = Viimeisen_leikkeen_paikka();
  Kirjoita_raita(alku, loppu);
  struct Tapaus {
    int ääni;
    double voimakkuus;
  };
  for (const Tapaus& t : {Tapaus{0, 0.0}, Tapaus{1, 1.0}}) {
    SCOPED_TRACE(t.ääni);
    mAsetukset::IniAsetukset.Ääni = t.ääni;
    kuuloke.clear();
    frmSääntö& w = Avaa();
    Paina(w, w.Lbl_Play);
    const auto soitetut = kuuloke.started();
    // Silence means volume 0, not a missing start: the play must begin in both cases, or the
    // subtitles and slides would have no place to follow.
    ASSERT_FALSE(soitetut.empty());
    EXPECT_TRUE(soitetut.back().source.endsWith(u"SWE3s1a.snd"_s));
    EXPECT_EQ(soitetut.back().volume, t.voimakkuus);
    Paina(w, w.Lbl_Play);
    platform::formtesting::reset();
  }
  // The output is a local of this test, so the default must let go of it before it is destroyed.
  platform::sound::setDefaultOutput(nullptr);
}

// The real soundtrack player: playing ends by the play button, the close
// button, the desktop's close, the pupil leaving the exercise and the end of
// the clip, also where the clip index's end lies past the decoded file or the
// clip lies beyond a file shorter than the index says; after each nothing of
// the soundtrack sounds on, the face shows play, and the next start begins at
// the clip's start.
TEST_F(Sääntöikkuna, soiton_päät) {
  platform::sound::ManualSoundClock kello;
  platform::sound::RecordingOutput kuuloke(kello);
  platform::sound::setDefaultOutput(&kuuloke);
  Sääntösoittimet::Uusi_ääniraita = Sääntösoittimet::Ääniraita;
  const auto [alku, loppu] = Viimeisen_leikkeen_paikka();
  // Every ending comes after 300 ms of play, so the clip must be clearly longer than that.
  ASSERT_GT(loppu, alku + 600);

  enum Pää { Nappi, Sulje, Työpöytä, Takaisin, Leikkeen_loppu, Nuppi_loppuun };
  struct Tapaus {
    const char* nimi;
    std::int32_t alku, loppu;  // clip 903 in the index
    Pää pää;
    bool soi;  // the start is heard
  } const tapaukset[] = {
      {"play", alku, loppu, Nappi, true},
      {"close", alku, loppu, Sulje, true},
      {"desktop", alku, loppu, Työpöytä, true},
      {"back", alku, loppu, Takaisin, true},
      {"end of clip", alku, loppu, Leikkeen_loppu, true},
      {"end past the file's end", alku, loppu + 40, Leikkeen_loppu, true},
      {"clip beyond a shorter file", loppu + 1000, loppu + 5000, Leikkeen_loppu, false},
      {"knob dragged to the end", alku, loppu, Nuppi_loppuun, true},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    Kirjoita_raita(t.alku, t.loppu);
    kuuloke.clear();
    frmSääntö& w = Avaa();
    Paina(w, w.Lbl_Play);
    const auto alut = kuuloke.started();
    ASSERT_EQ(alut.size(), t.soi ? 1u : 0u);
    if (t.soi) EXPECT_EQ(alut.back().fromMs, t.alku);
    kello.advance(300);
    switch (t.pää) {
      case Nappi: Paina(w, w.Lbl_Play); break;
      case Sulje: Paina(w, w.Lbl_Sulje); break;
      case Työpöytä: w.closeFromDesktop(); break;
      // The unload destroys the window, so w must not be touched after this; the checks on the
      // face below leave this case out.
      case Takaisin: mSääntö::Sulje_sääntö(); platform::forms::collectUnloaded(); break;
      // With the 300 ms already played this is enough even for the clip that ends at loppu + 40,
      // whatever its start.
      case Leikkeen_loppu: kello.advance(loppu); break;
      case Nuppi_loppuun:
        w.Pic_palkki.MouseDown(1, 0, 5, 5);
        w.Pic_palkki.MouseMove(1, 0, float(w.Lbl_ScrollPohja.Width() * 2), 5);
        w.Pic_palkki.MouseUp(1, 0, 5, 5);
        kello.advance(100);
        break;
    }
    if (t.soi) {
      ASSERT_FALSE(kuuloke.summary().isEmpty());
      // "end rule" is logged when the sound runs out by itself. Dragging the knob to the end
      // breaks the play off, so it counts as a stop.
      EXPECT_EQ(kuuloke.summary().last(), t.pää == Leikkeen_loppu ? u"end rule"_s : u"stop rule"_s);
    }
    const qsizetype tapahtumia = kuuloke.summary().size();
    kello.advance(10000);
    EXPECT_EQ(kuuloke.summary().size(), tapahtumia) << "nothing plays on";
    if (t.pää != Takaisin) {
      EXPECT_EQ(w.Lbl_Play.Tag(), QString()) << "the window is not left playing";
      if (t.soi) {
        kuuloke.clear();
        Paina(w, w.Lbl_Play);
        ASSERT_EQ(kuuloke.started().size(), 1u);
        // A stop keeps its place, so the next start is 300 ms into the clip. A play that reached
        // the end, by itself or by the knob, starts over from the clip's start.
        EXPECT_EQ(kuuloke.started().back().fromMs, t.pää == Leikkeen_loppu || t.pää == Nuppi_loppuun ? t.alku : t.alku + 300);
      }
    }
    platform::formtesting::reset();
  }
  platform::sound::setDefaultOutput(nullptr);
}

// The real soundtrack player, in each state a play can leave it: a first
// play, one after the clip played to its end, one after a stop near the end.
// While it plays the slider, the subtitles and the voice are at one place;
// the play button, the close button and the desktop's close each stop it
// there, nothing sounds on, and the next start goes on from that place.
TEST_F(Sääntöikkuna, soitto_pysähtyy_mistä_tilasta_tahansa) {
  platform::sound::ManualSoundClock kello;
  platform::sound::RecordingOutput kuuloke(kello);
  platform::sound::setDefaultOutput(&kuuloke);
  Sääntösoittimet::Uusi_ääniraita = Sääntösoittimet::Ääniraita;
  // The track is first written with bounds 0 and 0, then the clip places are asked for, and the
  // second write puts the real bounds in.
  Kirjoita_raita(0, 0, {1, 2, 3});
  const auto paikat = Leikkeiden_paikat();
  const std::int32_t alku = paikat.ensimmäisen_alku, loppu = paikat.loppu;
  // The stop near the end leaves 700 ms, of which the test then plays 600, so 100 remain when it
  // stops again. The play before that stop lasts over 500 ms.
  ASSERT_GT(loppu - alku, 1200);
  Kirjoita_raita(alku, loppu, {1, 2, 3});

  enum Ennen { Ei_mitään, Loppuun_asti, Pysäytys_lopussa };
  enum Pää { Nappi, Sulje, Työpöytä };
  const std::pair<Ennen, const char*> ennen[] = {
      {Ei_mitään, "first play"}, {Loppuun_asti, "after the end of the clip"}, {Pysäytys_lopussa, "after a stop near the end"}};
  const std::pair<Pää, const char*> päät[] = {{Nappi, "play button"}, {Sulje, "close button"}, {Työpöytä, "desktop close"}};
  for (const auto& [e, e_nimi] : ennen) {
    for (const auto& [pää, pää_nimi] : päät) {
      SCOPED_TRACE(std::string(e_nimi) + ", " + pää_nimi);
      frmSääntö& w = Avaa();
      // Shown here because the end of each round checks that the play button leaves the window
      // visible and the two closes hide it.
      w.Show();
      switch (e) {
        case Ei_mitään: break;
        case Loppuun_asti:
          Paina(w, w.Lbl_Play);
          kello.advance(loppu - alku + 100);
          break;
        case Pysäytys_lopussa:
          Paina(w, w.Lbl_Play);
          kello.advance(loppu - alku - 700);
          Paina(w, w.Lbl_Play);
          break;
      }
      ASSERT_EQ(w.Lbl_Play.Tag(), QString());
      const std::int32_t mistä = w.MCISoitin->Sijainti();
      // After a full play the place is back at the clip's start, as before the first play; after
      // the early stop it is 700 ms short of the end.
      EXPECT_EQ(mistä, e == Pysäytys_lopussa ? loppu - 700 : alku);
      kuuloke.clear();
      Paina(w, w.Lbl_Play);
      ASSERT_EQ(kuuloke.started().size(), 1u);
      EXPECT_EQ(kuuloke.started().back().fromMs, mistä) << "the voice starts at the slider's place";
      kello.advance(600);
      const std::int32_t nyt = mistä + 600;
      // What the player tells several times a second.
      w.MCISoitin->Kohdan_muutos(w.MCISoitin->Sijainti());
      EXPECT_EQ(w.Lbl_Play.Tag(), u"1"_s);
      EXPECT_EQ(w.MCISoitin->Tila(), u"playing"_s);
      EXPECT_EQ(w.MCISoitin->Sijainti(), nyt);
      // Liukunopeus is the knob's travel for one second of play, so 600 ms from the clip's start
      // moves it 0.6 times that.
      EXPECT_NEAR(w.Pic_palkki.Left(), w.Lbl_ScrollPohja.Left() + (nyt - alku) / 1000.0 * w.Liukunopeus, 1);
      const auto rivit = Sääntöajastus::Rivit(basSääntö::Esitys(1), (nyt - alku) / 1000.0);
      EXPECT_EQ(w.Lbl_Vieras.Caption(), rivit.Vieras);
      EXPECT_EQ(w.Lbl_Suomennos.Caption(), rivit.Suomennos);

      switch (pää) {
        case Nappi: Paina(w, w.Lbl_Play); break;
        case Sulje: Paina(w, w.Lbl_Sulje); break;
        // Closes the widget itself, so the whole way from the desktop's close to closeFromDesktop
        // is tried, not just the handler.
        case Työpöytä: w.widget()->close(); break;
      }
      // value() gives an empty string when nothing was logged, so the check fails plainly instead
      // of reading outside the list.
      EXPECT_EQ(kuuloke.summary().value(kuuloke.summary().size() - 1), u"stop rule"_s);
      const qsizetype tapahtumia = kuuloke.summary().size();
      kello.advance(loppu - alku);
      EXPECT_EQ(kuuloke.summary().size(), tapahtumia) << "nothing plays on";
      EXPECT_EQ(w.Lbl_Play.Tag(), QString());
      EXPECT_EQ(w.MCISoitin->Tila(), u"stopped"_s);
      EXPECT_EQ(w.Visible(), pää == Nappi);
      kuuloke.clear();
      Paina(w, w.Lbl_Play);
      ASSERT_EQ(kuuloke.started().size(), 1u);
      EXPECT_EQ(kuuloke.started().back().fromMs, nyt);
      platform::formtesting::reset();
    }
  }
  platform::sound::setDefaultOutput(nullptr);
}

#ifdef ORVI_PELVIO3_CONTENT
// The demo's rule video on the real video player: the window opens in video
// mode, the picture stands where the slides would, play starts it with the
// soundtrack, and the "DiaShow" tick puts the slides in its place.
TEST_F(Sääntöikkuna, demon_video_näkyy_ja_diaesitys_vaihtaa_kuviin) {
  if (!platform::sound::VideoPlayer::available()) GTEST_SKIP() << "no video back end on this machine";
  QFile video(QStringLiteral(ORVI_PELVIO3_CONTENT "/Saanto/SWE009.mpg"));
  ASSERT_TRUE(video.open(QIODevice::ReadOnly));
  // The video must be in the test's media tree before the load, since the load decides between
  // video and slides. The soundtrack is still the fake.
  puu.write(u"Saanto/SWE009.mpg"_s, video.readAll());
  Sääntösoittimet::Uusi_video = Sääntösoittimet::Video;
  frmSääntö& w = Avaa();
  w.Show();
  ASSERT_TRUE(w.MCI_Video->Tiedostonimi().endsWith(u"SWE009.mpg"_s));
  EXPECT_GT(w.MCI_Video->Pituus(), 10000);
  EXPECT_TRUE(w.Lbl_DiaRasti.Enabled());
  EXPECT_EQ(w.Lbl_DiaRasti.Caption(), QString());
  EXPECT_EQ(mSääntö::Diaesitys_päällä, 0);
  EXPECT_FALSE(w.Pic_DiaShow.Visible());
  EXPECT_TRUE(w.MCI_Video->Näkyvä());
  // The soundtrack tells its mode changes, as the clip player does; the
  // video follows them.
  const auto ilmoita = [this] {
    if (raita->Tilan_muutos) raita->Tilan_muutos(raita->tila);
  };
  Paina(w, w.Lbl_Play);
  ilmoita();
  EXPECT_EQ(raita->tila, u"playing"_s);
  EXPECT_EQ(w.MCI_Video->Tila(), u"playing"_s);
  w.Lbl_DiaRasti_Click();
  EXPECT_TRUE(w.Pic_DiaShow.Visible());
  EXPECT_FALSE(w.MCI_Video->Näkyvä());
  EXPECT_NE(w.MCI_Video->Tila(), u"playing"_s);
  EXPECT_EQ(mSääntö::Diaesitys_päällä, -1);
  w.Lbl_DiaRasti_Click();
  EXPECT_TRUE(w.MCI_Video->Näkyvä());
  // No report is sent between the two ticks: the soundtrack has been playing all along, so
  // bringing the video back has to start it at once.
  EXPECT_EQ(w.MCI_Video->Tila(), u"playing"_s);
  Paina(w, w.Lbl_Play);
  ilmoita();
  EXPECT_NE(w.MCI_Video->Tila(), u"playing"_s);
}
#endif

TEST_F(Sääntöikkuna, ilman_tietoja_ikkuna_ei_aukea) {
  QFile::remove(puu.file(u"Saanto/SWEPicDat.dat"_s));
  // The answer is scripted beforehand because the box opens inside the modal call. Cancel gives up
  // the search for the data, and the window must then not stay loaded.
  testsupport::boxes().expect(platform::msgbox::Cancel, u"Aseta CD-levy asemaan."_s);
  mSääntö::Näytä_sääntö();
  EXPECT_EQ(platform::forms::Loaded<frmSääntö>(), nullptr);
}

TEST_F(Sääntöikkuna, toinen_harjoitus_ilman_esitystä_ei_aukea) {
  // This exercise has no presentation, so the call returns with no window loaded, and no message
  // box is scripted for it.
  mHarjoitukset::Nykyinen_harjoitus = 2;
  mSääntö::Näytä_sääntö();
  EXPECT_EQ(platform::forms::Loaded<frmSääntö>(), nullptr);
}

}  // namespace
