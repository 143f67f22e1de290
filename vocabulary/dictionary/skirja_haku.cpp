// The dictionary's searches as the pupil types, the rows of the lists, the
// choice of a row with its translations, and the switch between the sides.
#include "vocabulary/dictionary/Sanakirjasana.h"
#include "vocabulary/dictionary/skirja.h"

#include "platform/text/vbstrings.h"

namespace vb = platform::vb;
using Sanakirjahaku::Suomi;
using Sanakirjahaku::Vieras;

namespace {
using Sanakirjan_värit::Valkoinen;
using Sanakirjan_värit::Harmaa;
}  // namespace

void skirja::Suomalainen_teksti_Change() {
  // The flag is 1 while Ota_merkki_pois shortens the text; that method starts the new search
  // itself, so the change event must not start one too.
  if (Suomalainen_teksti.Text().isEmpty() || Kotiteksti_lyhenee == 1) return;
  Hae_suomisana(Suomalainen_teksti.Text());
}

// Emptying this box also ends the opening phase, after which the focus handlers may switch sides
// freely.
void skirja::Englantilainen_teksti_Change() {
  if (Englantilainen_teksti.Text().isEmpty()) {
    Sanakirja_valmis = true;
    return;
  }
  if (Vierasteksti_lyhenee == 1) return;
  Hae_vierassana(Englantilainen_teksti.Text());
}

void skirja::Hae_suomisana(const QString& teksti) { Hae(Suomi, teksti); }

void skirja::Hae_vierassana(const QString& teksti) { Hae(Vieras, teksti); }

// A result of 0 means that no word begins with the text. Any other result is the place from which
// the rows are built.
void skirja::Hae(Sanakirjahaku::Puoli puoli, const QString& teksti) {
  const std::int16_t m = Sanakirjahaku::Hae(puoli, teksti);
  if (m != 0)
    Täytä(puoli, m);
  else if (puoli == Suomi)
    Ota_merkki_pois(Suomalainen_teksti, Kotiteksti_lyhenee);
  else
    Ota_merkki_pois(Englantilainen_teksti, Vierasteksti_lyhenee);
}

// A text that no word begins with loses its last character; the shorter
// text is searched again (an empty box leaves the lists as they are).
void skirja::Ota_merkki_pois(platform::TextBox& ruutu, int& lyhenee) {
  // The flag must be back at 0 before the change handler is called, or that handler would return
  // at once. If the shorter text is not found either, the calls come back here, one character less
  // each time: "taloxy" becomes "talox", then "talo". An empty text ends the chain.
  lyhenee = 1;
  const QString t = ruutu.Text();
  if (!t.isEmpty()) ruutu.setText(t.left(t.size() - 1));
  Kursori_loppuun(ruutu);
  lyhenee = 0;
  if (&ruutu == &Suomalainen_teksti)
    Suomalainen_teksti_Change();
  else
    Englantilainen_teksti_Change();
}

// Selecting row 0 sets off the list's click handler and through it Valitse, so filling a list also
// refreshes the translations, the sentences and the sounds. That happens only if this side's box
// is already white.
void skirja::Täytä(Sanakirjahaku::Puoli puoli, std::int16_t m) {
  platform::ListBox& lista = puoli == Suomi ? Lista_suomi : Lista_englanti;
  const QStringList rivit = Sanakirjahaku::Muodosta_rivit(puoli, m);
  lista.Clear();
  for (const QString& r : rivit) lista.AddItem(r);
  // The selection set here chooses the row as a click does.
  if (lista.ListCount() > 0) lista.setListIndex(0);
}

void skirja::Lista_suomi_Click() {
  // The colour test keeps selections in the list of translations from being treated as a new
  // choice while the other side is active.
  if (Lista_suomi.ListIndex() != -1 && Suomi_aktiivinen()) Valitse(Suomi);
}

void skirja::Lista_englanti_Click() {
  if (Lista_englanti.ListIndex() != -1 && Englantilainen_teksti.BackColor() == Valkoinen) Valitse(Vieras);
}

void skirja::Valitse(Sanakirjahaku::Puoli puoli) {
  platform::ListBox& lista = puoli == Suomi ? Lista_suomi : Lista_englanti;
  platform::ListBox& toinen = puoli == Suomi ? Lista_englanti : Lista_suomi;
  const int rivi = lista.ListIndex();
  if (rivi < 0) return;
  Sanakirjahaku::ValintaTietue v;
  // The record starts with the current sentences. While they are locked the result is not copied
  // back below, so the band keeps its sentences although the translations and sounds change.
  v.Lauseet = Lauseluettelo;
  const bool lukittu = Chk_lauseet_lukitse.Value() == 1;
  Sanakirjahaku::Valitse(puoli, rivi, lista.List(rivi), lukittu, v);
  toinen.Clear();
  for (const QString& k : v.Käännökset) toinen.AddItem(k);
  Valinnan_alku = v.Valinnan_alku;
  MODULE1::Sanakirjasana.Sana = v.Sana;
  if (!lukittu) Lauseluettelo = v.Lauseet;
  Ääniluettelo = v.Äänet;
  // The delay starts again at each choice, so running quickly through the list does not load a
  // picture for every row passed.
  Kuvaviive = 0;
  if (!Kuvakello.Enabled()) Kuvakello.setEnabled(true);
}

void skirja::Lista_suomi_DblClick() {
  if (!Suomi_aktiivinen()) return;
  Näytä_lauseet(Suomi);
}

void skirja::Lista_englanti_DblClick() {
  if (Englantilainen_teksti.BackColor() != Valkoinen) return;
  Näytä_lauseet(Vieras);
}

void skirja::Näytä_lauseet(Sanakirjahaku::Puoli puoli) {
  Lause_palkki.setVisible(false);
  if (Chk_lauseet_lukitse.Value() == 1) {
    // The sentences follow the row even while they are locked.
    Chk_lauseet_lukitse.setValue(0);
    // Valitse stores new sentences only when the lock is off, hence the brief unlocking around
    // this call.
    Valitse(puoli);
    Chk_lauseet_lukitse.setValue(1);
  }
  const int u = static_cast<int>(Lauseluettelo.size()) - 1;
  // With only the unused slot 0 there are no sentences, and the band stays as it was.
  if (u == 0) return;
  Lause_palkki.setMin(1);
  Lause_palkki.setMax(u);
  // Setting the value the bar already has would bring no change event, so the handler is called
  // directly in that case.
  if (Lause_palkki.Value() == 1)
    Lause_palkki_Change();
  else
    Lause_palkki.setValue(1);
  // The bar appears only when there are at least two sentences to move between.
  if (u >= 2) Lause_palkki.setVisible(true);
}

void skirja::Suomalainen_teksti_GotFocus() {
  // While a foreign word is being opened (mode 2), both conditions are false and the box turns
  // grey, so a passing focus cannot take over the active side.
  if (MODULE1::Sanakirjasana.Avaustapa == 1 || Sanakirja_valmis) {
    const bool oli_valkoinen = Suomalainen_teksti.BackColor() == Valkoinen;
    Englantilainen_teksti.setBackColor(Harmaa);
    Englantilainen_teksti.setText(QString());
    Suomalainen_teksti.setBackColor(Valkoinen);
    // The lists are cleared only on a real change of side; focus returning to the active box keeps
    // its results.
    if (!oli_valkoinen) {
      Lista_suomi.Clear();
      Lista_englanti.Clear();
    }
  } else {
    Suomalainen_teksti.setBackColor(Harmaa);
  }
}

void skirja::Englantilainen_teksti_GotFocus() {
  // Until the opening is finished the focus alone does not activate this side; Form_Activate sets
  // the colours itself in mode 2.
  if (!Sanakirja_valmis) return;
  const bool oli_valkoinen = Englantilainen_teksti.BackColor() == Valkoinen;
  Suomalainen_teksti.setBackColor(Harmaa);
  Suomalainen_teksti.setText(QString());
  Englantilainen_teksti.setBackColor(Valkoinen);
  if (!oli_valkoinen) {
    Lista_suomi.Clear();
    Lista_englanti.Clear();
  }
}

// Up and Down past the ends of the active list move the list by one word.
void skirja::Liiku_listassa(int näppäin) {
  const Sanakirjahaku::Puoli puoli = Suomi_aktiivinen() ? Suomi : Vieras;
  platform::ListBox& lista = puoli == Suomi ? Lista_suomi : Lista_englanti;
  const int rivejä = lista.ListCount();
  const int valittu = lista.ListIndex();
  if (rivejä == 0) return;
  if (näppäin == 40) {
    if (valittu < rivejä - 1) {
      lista.setListIndex(valittu + 1);
      return;
    }
    // Entries 1 to rivejä of Listapaikat belong to the rows, so this one is the last row's place.
    // At the end of the vocabulary Down does nothing.
    if (Sanakirjahaku::Listapaikat[std::size_t(rivejä)] >= Sanakirjahaku::Pituus()) return;
    // Searching for the second row's word makes it the first row, which moves the list on by one.
    // The search selects row 0, so the last row is selected afterwards to keep the selection at
    // the bottom.
    Hae(puoli, Sanakirjahaku::Hakusana(puoli, Sanakirjahaku::Listapaikat[2]));
    lista.setListIndex(lista.ListCount() - 1);
    return;
  }
  if (valittu > 0) {
    lista.setListIndex(valittu - 1);
    return;
  }
  // Entry 0 holds the place just before the list. Its word becomes the new first row, which the
  // search selects by itself, so nothing more is needed here.
  if (Sanakirjahaku::Listan_alku <= 1) return;
  Hae(puoli, Sanakirjahaku::Hakusana(puoli, Sanakirjahaku::Listapaikat[0]));
}
