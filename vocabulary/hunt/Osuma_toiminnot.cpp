// The word hunt's listening, the announcing of a word in the sound hunt,
// and its own toolbar actions: exit, help card, dictionary, sentence sound.
#include "vocabulary/hunt/Osuma.h"

#include "vocabulary/dictionary/Sanakirjan_avaus.h"
#include "vocabulary/frame/FHelp.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanavalinta.h"

#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

namespace {

std::int16_t Kohdan_sana(int kohta) {
  const auto& sanat = GEN_YLE::Osumasanat;
  return kohta >= 0 && kohta < int(sanat.size()) ? sanat[std::size_t(kohta)].Sananumero : std::int16_t(0);
}

}  // namespace

void Osuma::OL_Lausu_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Lausu, Button, X, Y)) return;
  if (Tehtävä_ohi()) {
    MODULE1::Aseta_LK_painikkeet(*this, -1, -1, -1);
    L1(Valittu_sana).setTag(QString::number(Kuunneltava_kohta));
  } else if (Ääniosuma() && Kuuntelu_aloittamatta) {
    MODULE1::Aseta_LK_painikkeet(*this, 0, 0, 0);
    MODULE1::Salli_apu(*this);
    Lausuntakerta = 0;
    Lausunta_tauko.setInterval(1);
    Lausunta_tauko.setEnabled(true);
    Kuuntelu_aloittamatta = false;
  }
  if (GLOBAL::Äänitila != 0 && MODULE1::Tehtävä_auki[3] && MODULE1::Tehtävä_auki[4]) {
    const int kohta = Valittu_kohta();
    if (kohta >= 0) Soita_sana(kohta, true);
  }
}

void Osuma::Lausunta_tauko_Timer() {
  if (Lausuntakerta == 0) {
    // A word is drawn among the labels in use that hold one, so that
    // every word is asked in turn and the hunt can end; the Part's pick
    // among labels 0..3 alone could leave words never asked.
    const int käytössä = std::max(Kuvamäärä - 2, 0);
    int valittu = -1;
    if (käytössä > 0) {
      const int alku = int(platform::vb::Int(platform::vb::Rnd() * käytössä));
      for (int askel = 0; askel < käytössä && valittu < 0; ++askel) {
        const int j = (alku + askel) % käytössä;
        bool ok = false;
        const int kohta = L1(j).Tag().toInt(&ok);
        if (ok && kohta >= 0) valittu = j;
      }
    }
    if (valittu < 0) {
      Lausunta_tauko.setEnabled(false);
      return;
    }
    Valittu_sana = std::int16_t(valittu);
    Lausunta_tauko.setInterval(3000);
  }
  const int kohta = Valittu_kohta();
  Näytä_lauseet(kohta);
  Soita_sana(kohta, true);
  Kuunneltava_kohta = std::int16_t(kohta);
  if (++Lausuntakerta >= 3) Lausunta_tauko.setEnabled(false);
}

void Osuma::Poistu_tehtävästä() {
  Lausunta_tauko.setEnabled(false);
  Kehysikkuna::Poistu_tehtävästä();
}

void Osuma::OL_Apua_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Apua, Button, X, Y)) return;
  if (Tehtävä_ohi() || Käsittely_kesken || (Ääniosuma() && Kuuntelu_aloittamatta)) return;
  const int kohta = Valittu_kohta();
  if (kohta < 0) return;
  MODULE1::Vähennä_avusta(
      platform::vb::CInt(-(GLOBAL::Harjoitustila.Tehtäväpisteet * GLOBAL::Perusasetukset.Apuvähennys)),
      std::int16_t(kohta));
  Käsittely_kesken = true;
  Apukortti::Näytä(Apukortti::Sanasta(Kohdan_sana(kohta)));
  Käsittely_kesken = false;
}

void Osuma::OL_Sanakirja_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Sanakirja, Button, X, Y)) return;
  // A label without a word (after a hit in the sound hunt) opens the
  // dictionary without a word.
  const std::int16_t sana = Kohdan_sana(Valittu_kohta());
  Sanakirjan_avaus::Avaa(*this, sana, sana != 0 ? 2 : 0);
}

void Osuma::LK_Kaiutin_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(LK_Kaiutin, Button, X, Y)) return;
  const int kohta = !Ääniosuma() && !Tehtävä_ohi() ? Valittu_kohta() : Kuunneltava_kohta;
  const std::int16_t sana = Kohdan_sana(kohta);
  if (sana > 0 && std::size_t(sana) < MODULE1::Sanasto.size())
    SOUNDS::Soita_ääni(true, MODULE1::Sanasto[std::size_t(sana)].Lauseääni, 1);
}
