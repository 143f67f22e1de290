// The dictionary window's word lists: a row of the searched list shows its
// entry (the lists at once, the info line 100 ms after the last click), a
// row of the other list plays and shows that translation, a double click
// plays the entry's sounds.
#include "engine/dictionary/Sanakirjan_haut.h"
#include "engine/dictionary/mSanakirja.h"
#include "engine/dictionary/windows/frmSanakirja.h"

#include "engine/shell/mSounds.h"
#include "engine/toolbar/bars/Työkaluvihje.h"

namespace {

std::int16_t Rivin_sana(int rivi) {
  const int k = rivi + 1;
  return k >= 1 && k < mSanakirja::Näkyviä_paikkoja ? mSanakirja::Näkyvät_rivit[std::size_t(k)] : std::int16_t(0);
}

void Näytä_rivit(platform::ListBox& lista, const QStringList& rivit) {
  lista.Clear();
  for (const QString& rivi : rivit) lista.AddItem(rivi);
}

}  // namespace

void frmSanakirja::Työkaluvihje_inforiville(const QString& teksti) { Työkaluvihje().setToolText(SKinfo, teksti); }

void frmSanakirja::Aseta_perusmuotolinkki(bool linkki, std::int16_t numero, bool vain_ilman_paluuta) {
  Työkaluvihje_inforiville(linkki ? Inforivin_vihje : QString());
  if (linkki && !(vain_ilman_paluuta && Paluu_käytössä)) IM_PALAA.setTag(QString::number(numero));
}

void frmSanakirja::Aseta_kuva(std::int16_t numero, std::int16_t laskuri) {
  mSanakirja::Sanakirjan_numero = numero;
  if (!mSanakirja::Kuvat_käytössä) return;
  Kuvalaskuri = laskuri;
  if (!Kuvakello.Enabled()) Kuvakello.setEnabled(true);
}

// The first pass restarts the timer of the second; a further click within
// 100 ms restarts it again, so the info line is written once.
void frmSanakirja::Käynnistä_näyttö() {
  if (Inforivin_vuoro) return;
  NappiKello.setEnabled(false);
  NappiKello.setInterval(100);
  NappiKello.setEnabled(true);
}

void frmSanakirja::Lopeta_näyttö() {
  if (Inforivin_vuoro) {
    Inforivin_vuoro = false;
    Tieto_näytetty = true;
    NappiKello.setEnabled(false);
  }
  if (mSanakirja::Kuvat_käytössä) {
    Kuvalaskuri = 0;
    if (!Kuvakello.Enabled()) Kuvakello.setEnabled(true);
  }
  SKinfo.document().setSelLength(0);
  platform::TextBox& valkoinen = Suomi_haettavana() ? Suomalainen_teksti : Englantilainen_teksti;
  valkoinen.SetFocus();
}

void frmSanakirja::NappiKello_Timer() {
  Inforivin_vuoro = true;
  if (Suomi_haettavana()) Näytä_suomenkielinen_sana();
  else Näytä_vieras_sana();
  Lopeta_näyttö();
}

void frmSanakirja::Näytä_suomenkielinen_sana() {
  const int rivi = Lista_suomi.ListIndex();
  if (rivi < 0) return;
  const std::int16_t e = Rivin_sana(rivi);
  mSanakirja::Käännökset k = mSanakirja::Näytä_suomenkielinen_sana(e, Lista_suomi.List(rivi), Inforivin_vuoro);
  if (Inforivin_vuoro) {
    SKinfo.document().clear();
    Aseta_perusmuotolinkki(k.Perusmuotolinkki, e, false);
  }
  Näytä_rivit(Lista_englanti, k.Rivit);
  mSanakirja::Sanakirjan_numero = k.Kuvanumero;
  if (k.Rivi) Näytä_sanatiedot(*k.Rivi);
  Näytetty = std::move(k);
}

void frmSanakirja::Näytä_vieras_sana() {
  Nuolihaku = false;
  const int rivi = Lista_englanti.ListIndex();
  if (rivi < 0) return;
  const std::int16_t e = Rivin_sana(rivi);
  mSanakirja::Käännökset k = mSanakirja::Näytä_vieras_sana(e, Inforivin_vuoro, Näytetty);
  if (Inforivin_vuoro) {
    SKinfo.document().clear();
    Aseta_perusmuotolinkki(k.Perusmuotolinkki, e, true);
  }
  mSanakirja::Sanakirjan_numero = k.Kuvanumero;
  Näytä_rivit(Lista_suomi, k.Rivit);
  if (k.Rivi) Näytä_sanatiedot(*k.Rivi);
  Näytetty = std::move(k);
}

// A row of the other list: its translation heard and shown, then the
// selection goes and the focus returns to the searched box.
void frmSanakirja::Lista_suomi_GotFocus() {
  if (!Vieras_haettavana()) return;
  const int k = Lista_suomi.ListIndex();
  if (k >= 0 && std::size_t(k) < Näytetty.Käännösrivit.size()) {
    const mSanakirja::KäännösriviTietue& r = Näytetty.Käännösrivit[std::size_t(k)];
    const mSanakirja::Käännösrivin_näyttö n = mSanakirja::Näytä_suomenkielinen_käännös(r);
    Aseta_kuva(n.Kuvanumero, 5);
    Aseta_perusmuotolinkki(n.Perusmuotolinkki, r.Viite, false);
    if (n.Ääni != 0) Soita_sanan_äänet(n.Ääni);
    if (n.Rivi) Näytä_sanatiedot(*n.Rivi);
  }
  Lista_suomi.setListIndex(-1);
  Englantilainen_teksti.SetFocus();
  Englantilainen_teksti.setSelStart(static_cast<int>(Englantilainen_teksti.Text().size()));
}

void frmSanakirja::Lista_englanti_GotFocus() {
  if (!Suomi_haettavana()) return;
  const int k = Lista_englanti.ListIndex();
  if (k >= 0 && std::size_t(k) + 1 < Näytetty.Käännösrivit.size()) {
    const mSanakirja::Käännösrivin_näyttö n = mSanakirja::Näytä_vieras_käännös(Näytetty.Käännösrivit[std::size_t(k) + 1]);
    Aseta_kuva(n.Kuvanumero, 5);
    if (n.Ääni != 0) Soita_sanan_äänet(n.Ääni);
  }
  Lista_englanti.setListIndex(-1);
  Suomalainen_teksti.SetFocus();
  Suomalainen_teksti.setSelStart(static_cast<int>(Suomalainen_teksti.Text().size()));
}

void frmSanakirja::Soita_sanan_äänet(std::int16_t ääni) {
  if (mSanakirja::Tietopalkin_tila != 0) return;
  mSounds::Lopeta_äänet();
  for (const mSanakirja::Soitto& s : mSanakirja::Soitettavat(ääni, Näytetty.Äänilista))
    mSounds::Soita_ääni(2, s.Leike, s.Tila);
}
