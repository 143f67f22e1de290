// The big picture's design, load, choice of the eight items, drags and
// drops, double clicks and hints.
#include "vocabulary/bigpicture/FIK.h"

#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/frame/Päävalikko.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/frame/Tehtäväikkunat.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"
#include "vocabulary/startup/Sanavalinta.h"

#include "engine/shell/mSounds.h"
#include "platform/forms/forms.h"
#include "platform/forms/mousepointers.h"
#include "platform/runtime/mousepointer.h"
#include "platform/text/vbnumbers.h"

#include <QCursor>

namespace {

using platform::vb::CInt;

// Numbers outside 1..size-1 fall back to entry 0, so the 0 of an unset item is accepted here. With
// 50 entries, 49 is the last number used as it stands and 50 already gives entry 0. The list has
// to hold entry 0, and the reference points into it, so don't keep it across a change of the list.
const SanaTietue& Kohdesana(std::int16_t w) {
  const auto& s = MODULE1::Sanasto;
  return w >= 1 && std::size_t(w) < s.size() ? s[std::size_t(w)] : s[0];
}

// The pointer to the middle of the pressed control before its drag, so the
// dragged outline sits under it.
void Vie_osoitin_keskelle(platform::Control& c) { platform::movePointerToCentre(c); }

}  // namespace

FIK::FIK()
    : Kehysikkuna(QStringLiteral("FIK"), QStringLiteral("Isokuva")),
      Taustakuva(static_cast<platform::Visual&>(Paneeli)),
      Väripohja(static_cast<platform::Visual&>(Paneeli)),
      pohjan_erotinviiva(static_cast<platform::Visual&>(Paneeli)),
      Kuva(static_cast<platform::Visual&>(Paneeli)),
      Apupohja2(static_cast<platform::Visual&>(Paneeli)),
      Im_kuva(static_cast<platform::Visual&>(Paneeli)),
      Sanatausta(static_cast<platform::Visual&>(Paneeli)),
      Kuvateksti(static_cast<platform::Visual&>(Paneeli)) {
  setCaption(QStringLiteral("NORVALE - "));
  setBackColor(0x808000);
  Paneeli.setBackColor(0xC0C0C0);
  Taustakuva.setVisible(false);
  Väripohja.setBackStyle(1);
  Väripohja.setBackColor(0xE0FFFF);
  Väripohja.setVisible(false);
  pohjan_erotinviiva.setVisible(false);
  // The tiles start hidden, and only a matched pair uncovers them.
  for (int i = 0; i < Ruutuja; ++i) {
    auto& ruutu = Kuva.Add(i);
    ruutu.setStretch(true);
    ruutu.setVisible(false);
  }
  for (int k = 0; k < Kohteita; ++k) {
    auto& pohja = Apupohja2.Add(k);
    pohja.setBackStyle(1);
    pohja.setBackColor(0xFFFFFF);
    pohja.setBorderStyle(0);
    auto& kuva = Im_kuva.Add(k);
    kuva.setStretch(true);
    kuva.setVisible(false);
    auto& paikka = Sanatausta.Add(k);
    paikka.setBorderStyle(1);
    // Back and text colour are the same, so the "." caption can't be seen on the slot. The word
    // the pupil reads is the separate Kuvateksti laid over it.
    paikka.setBackColor(0xC0C0);
    paikka.setForeColor(0xC0C0);
    paikka.setCaption(QStringLiteral("."));
    auto& teksti = Kuvateksti.Add(k);
    teksti.setAutoSize(true);
    teksti.setAlignment(2);
    teksti.setBackStyle(0);
    teksti.setFont({QStringLiteral("Arial"), 13.5, true});
    teksti.setForeColor(0);
  }
  Kytke_tapahtumat();
}

// The index passed on is the item number for pictures, captions and word slots alike, which lets
// the drop handlers compare indexes directly. Only for Kuva does it mean a tile.
void FIK::Kytke_tapahtumat() {
  Im_kuva.MouseDown = [this](int i, int, int, float, float) { Im_kuva_MouseDown(i); };
  Kuvateksti.MouseDown = [this](int i, int, int, float, float) { Kuvateksti_MouseDown(i); };
  Sanatausta.MouseDown = [this](int i, int, int, float, float) { Sanatausta_MouseDown(i); };
  Im_kuva.DragDrop = [this](int j, platform::Control& lähde, float, float) { Im_kuva_DragDrop(j, lähde); };
  Kuvateksti.DragDrop = [this](int j, platform::Control& lähde, float, float) { Kuvateksti_DragDrop(j, lähde); };
  // A drop on the slot around the caption counts as a drop on the caption, so the pupil needn't
  // hit the letters themselves.
  Sanatausta.DragDrop = [this](int j, platform::Control& lähde, float, float) { Kuvateksti_DragDrop(j, lähde); };
  Im_kuva.DblClick = [this](int i) { Im_kuva_DblClick(i); };
  Kuvateksti.DblClick = [this](int i) { Kuvateksti_DblClick(i); };
  Im_kuva.MouseMove = [this](int i, int, int, float X, float Y) {
    VELMARO::Aseta_vihjeteksti(Im_kuva(i), X, Y, 223, MODULE1::Kohdevihjeet);
    Piilota_kehys();
  };
  Kuvateksti.MouseMove = [this](int i, int, int, float X, float Y) {
    Piilota_kehys();
    VELMARO::Aseta_vihjeteksti(Kuvateksti(i), X, Y, 222, MODULE1::Kohdevihjeet);
  };
  Sanatausta.MouseMove = [this](int i, int, int, float X, float Y) {
    Piilota_kehys();
    VELMARO::Aseta_vihjeteksti(Sanatausta(i), X, Y, 222, MODULE1::Kohdevihjeet);
  };
  Kuva.MouseMove = [this](int i, int, int, float X, float Y) {
    VELMARO::Aseta_vihjeteksti(Kuva(i), X, Y, 224, MODULE1::Kohdevihjeet);
  };
  Taustakuva.MouseMove = [this](int, int, float, float) { Piilota_kehys(); };
  // Any drop on the help button asks for the current item's card.
  OL_Apua.DragDrop = [this](platform::Control&, float, float) { OL_Apua_MouseUp(1, 0, 1, 1); };
}

// An index outside 0..7 gives 0, which Kohdesana turns into entry 0 of the word list.
std::int16_t FIK::Kohteen_sanan_numero(int k) const {
  return k >= 0 && k < Kohteita ? Kohteen_sana[std::size_t(k)] : std::int16_t(0);
}

// Runs in a fixed order: the words are chosen first, because the layout reads their pictures and
// texts by number, and the score and help records are set up once there is an exercise to play.
// When too few words fit, it reports that and returns before any layout.
void FIK::Form_Load() {
  MODULE1::Tehtävä_auki[18] = true;
  auto& tila = GLOBAL::Harjoitustila;
  tila.Pisteet = 0;
  Nykyinen_kohde = 0;
  setWindowState(2);
  if (mSounds::Ei_toistolaitetta != 0 || SOUNDS::Winmm_puuttuu != 0) OL_Lausu.setEnabled(false);
  Paljastetut = 0;
  if (!Valitse_kohteet()) {
    Ilmoita_puuttuva_tehtävä(QStringLiteral("Valitsemastasi sanastosta ei voida luoda tätä tehtävää."));
    return;
  }
  Asettele_tehtäväalue();
  Sovita_lausefontti();
  // Valitse_kohteet filled this with the eight numbers at 1..8. From here on it is a single 0, and
  // the items' words are found in Kohteen_sana.
  tila.Sanajoukko.assign(1, 0);
  // A full score of 10000 is shared evenly: 10000 / 8 = 1250 points a pair.
  tila.Tehtäväpisteet = 10000.0f / Kohteita;
  tila.Tehtävämäärä = Kohteita;
  tila.Apu_käytetty.assign(Kohteita + 1, 0);
  Näytä_lauseet(0);
  platform::setMousePointer(0);
}

void FIK::Form_Unload(int&) { MODULE1::Tehtävä_auki[18] = false; }

// Fills Kohteen_sana with eight different words, or returns false with only the first places
// filled. Callers must not lay out the area after false.
bool FIK::Valitse_kohteet() {
  auto& tila = GLOBAL::Harjoitustila;
  tila.Käytetyt_sanat.assign(MODULE1::Sanasto.size(), 0);
  // One place more than there are items: item i is stored at i + 1 here but at i in Kohteen_sana,
  // and place 0 stays 0.
  tila.Sanajoukko.assign(Kohteita + 1, 0);
  Kohteen_sana.fill(0);
  auto* valikko = platform::forms::Loaded<Päävalikko>();
  // Fewer than eight pictured words, different in word and picture, make
  // no exercise: once every word has been tried a rejected pick ends it.
  for (int i = 0; i < Kohteita; ++i) {
    if (valikko) MODULE1::Näytä_edistyminen(valikko->Odota, (i + 1) / double(Kohteita));
    bool löytyi = false;
    // The bound keeps the search from going on forever when the picks keep being rejected. A list
    // of 50 entries allows 4 * 50 + 100 = 300 tries for each item.
    for (int yritys = 0; yritys < 4 * int(MODULE1::Sanasto.size()) + 100 && !löytyi; ++yritys) {
      std::int16_t ohita = -1, ratk = 2, virh = 2, kuva = -1, merkit = 0, merkitse = -1;
      const std::int16_t w = MODULE1::Valitse_sana(ohita, ratk, virh, 0, 0, 0, kuva, merkit, merkitse);
      // A word again after every candidate was tried: the list ends here.
      if (w <= 0 || ohita == 0) break;
      const SanaTietue& s = Kohdesana(w);
      bool hylätty = false;
      for (int j = 0; j < i && !hylätty; ++j) {
        const SanaTietue& a = Kohdesana(Kohteen_sana[std::size_t(j)]);
        // Two items sharing a foreign word or a picture would leave the pupil with two equally
        // good answers, of which only one has the matching index.
        hylätty = a.Vierassana == s.Vierassana || a.Kuvanumero == s.Kuvanumero;
      }
      if (!hylätty) {
        Kohteen_sana[std::size_t(i)] = w;
        tila.Sanajoukko[std::size_t(i) + 1] = w;
        löytyi = true;
      }
    }
    if (!löytyi) return false;
  }
  return true;
}

void FIK::Näytä_lauseet(int k) {
  const SanaTietue& s = Kohdesana(Kohteen_sanan_numero(k));
  LK_koti_lause.setCaption(s.Suomilause.trimmed());
  LK_Vieras_lause.setCaption(MODULE1::Käsittele_tähtimerkit(s.Vieraslause.trimmed(), 0));
}

void FIK::Soita_sana(int k, bool pyydetty) { SOUNDS::Soita_ääni(pyydetty, Kohdesana(Kohteen_sanan_numero(k)).Sanaääni, 1); }

// A press makes the item current and starts dragging its picture or its
// caption; a picture or caption itself brings the pointer to its middle.
void FIK::Aloita_raahaus(platform::Control& raahattava, int i, bool kuva, bool osoitin_keskelle) {
  if (osoitin_keskelle) Vie_osoitin_keskelle(raahattava);
  Nykyinen_kohde = std::int16_t(i);
  Raahattava_kuva = std::int16_t(kuva ? i : -1);
  Raahattava_teksti = std::int16_t(kuva ? -1 : i);
  Näytä_lauseet(i);
  raahattava.Drag(1);
}

void FIK::Im_kuva_MouseDown(int i) { Aloita_raahaus(Im_kuva(i), i, true, true); }
void FIK::Kuvateksti_MouseDown(int i) { Aloita_raahaus(Kuvateksti(i), i, false, true); }
// The slot starts a drag of its caption. The pointer stays put, since it was the slot and not the
// caption that was pressed.
void FIK::Sanatausta_MouseDown(int i) { Aloita_raahaus(Kuvateksti(i), i, false, false); }

// Equal indexes mean a match, because picture j and caption j belong to the same item wherever the
// picture lies. Caption 2 dropped on picture 5 is wrong: caption 2 is marked and the word of item
// 5 is spoken.
void FIK::Im_kuva_DragDrop(int j, platform::Control& lähde) {
  if (Raahattava_teksti == j) {
    Oikea_pari(j);
    return;
  }
  // Only a caption counts; a picture dropped on a picture does nothing.
  const auto* teksti = dynamic_cast<const platform::Label*>(&lähde);
  if (!teksti || teksti->Caption().isEmpty() || Raahattava_teksti < 0) return;
  Väärä_pudotus(Raahattava_teksti, j);
}

// The mirror case, also reached from the word slots. Picture 5 dropped on caption 2 again marks
// caption 2 and speaks item 5, which the press made current. A dropped caption is not an Image and
// is ignored.
void FIK::Kuvateksti_DragDrop(int j, platform::Control& lähde) {
  if (Raahattava_kuva == j) {
    Oikea_pari(j);
    return;
  }
  if (!dynamic_cast<const platform::Image*>(&lähde)) return;
  Väärä_pudotus(j, Nykyinen_kohde);
}

// The word spoken belongs to the picture, while the mark and the lost points go to the word it was
// paired with. The pair stays in place and can be tried again. With a Virhevähennys of 0.2 the
// entry is -(1250 * 0.2) = -250 points.
void FIK::Väärä_pudotus(int merkittävä, int puhuttava) {
  Soita_sana(puhuttava, false);
  IMAGES::Aloita_palauteanimaatio(*this, 0);
  Kuvateksti(merkittävä).setForeColor(Väärin_merkitty);
  MODULE1::Kirjaa_vastaus(Kohteen_sanan_numero(merkittävä),
                          CInt(-(GLOBAL::Harjoitustila.Tehtäväpisteet * GLOBAL::Perusasetukset.Virhevähennys)), 0);
}

// Tiles run six to a row: columns 0..3 lie under the two word slots of a row, 4 and 5 under its
// two pictures. Item 3 with its picture in slot 4 gives 8 and 9 for the word and 3 * 4 + 4 = 16
// for the picture. As each slot is used once, the eight items together uncover all 24 tiles
// without overlap.
std::array<int, 3> FIK::Kohteen_ruudut(int k) const {
  const int s = Apupohja2(k).Tag().toInt();
  const int kuvan = s % 2 == 0 ? 3 * s + 4 : (s - 1) * 3 + 5;
  return k % 2 == 0 ? std::array<int, 3>{3 * k, 3 * k + 1, kuvan} : std::array<int, 3>{3 * k - 1, 3 * k, kuvan};
}

// Takes the item's four controls away, which also keeps the pair from being dropped and counted
// again, and uncovers its tiles.
void FIK::Oikea_pari(int k) {
  IMAGES::Aloita_palauteanimaatio(*this, -1);
  Im_kuva(k).setVisible(false);
  Kuvateksti(k).setVisible(false);
  Apupohja2(k).setVisible(false);
  Sanatausta(k).setVisible(false);
  for (int ruutu : Kohteen_ruudut(k))
    if (ruutu >= 0 && ruutu < Ruutuja) Kuva(ruutu).setVisible(true);
  MODULE1::Kirjaa_vastaus(Kohteen_sanan_numero(k), CInt(GLOBAL::Harjoitustila.Tehtäväpisteet), -1);
  // The answer is recorded before this, so the eighth pair's points are already in when the ending
  // starts.
  if (++Paljastetut == Kohteita) Aloita_lopetus();
  Soita_sana(Nykyinen_kohde, false);
}

// Speaks the current item, which the press has set, and marks the sound as asked for by the pupil,
// unlike the sounds that follow a drop.
void FIK::Im_kuva_DblClick(int i) {
  Raahattava_kuva = std::int16_t(i);
  Soita_sana(Nykyinen_kohde, true);
}

void FIK::Kuvateksti_DblClick(int i) {
  Raahattava_teksti = std::int16_t(i);
  Soita_sana(Nykyinen_kohde, true);
}

void FIK::Form_MouseMove(int, int, float, float) { Piilota_kehys(); }
