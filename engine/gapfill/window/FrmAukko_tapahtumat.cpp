// The gap-fill window's events: the text control, the labels, the timers and
// the scroll bar go to the run; the links of the text, the popup menu and the
// toolbar methods.
#include "engine/gapfill/run/Aukon_palvelut.h"
#include "engine/gapfill/run/basAukko_tunnukset.h"
#include "engine/gapfill/run/basAukko_upotukset.h"
#include "engine/gapfill/window/FrmAukko.h"

#include "engine/shell/Paketit.h"
#include "engine/toolbar/mKuvaPaketti_väliaikaiset.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mSendMessage.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mSounds_laitteet.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/mKuvaPaketti_väliaikaiset.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/forms.h"
#include "platform/forms/keycodes.h"
#include "platform/richtext/storedtext.h"
#include "platform/runtime/messagebox.h"

namespace {
// Passed along with command 6 of a link and with the call that ends the program.
const QString Lomakkeen_nimi = QStringLiteral("FrmAukko");
}

// The handlers hold the run by reference, so malli_ must be set before this call, and putting
// another run in its place would need the wiring done again. Most handlers only pass the event on;
// the longer ones turn coordinates into text positions first or keep the scroll bar, the info line
// and the focus in step.
void FrmAukko::Kytke_tapahtumat() {
  Aukkomalli& m = *malli_;
  TXa.Change = [&m] { m.Teksti_muuttui(); };
  TXa.SelChange = [&m] { m.Valinta_muuttui(); };
  TXa.KeyDown = [&m](int& k, int s) { m.Näppäin_alas(k, s, platform::capsLockOn()); };
  TXa.KeyPress = [&m](int& k) { m.Merkki_painettu(k); };
  TXa.Click = [&m] { m.Napsautus(); };
  TXa.DblClick = [&m] { m.Kaksoisnapsautus(); };
  TXa.MouseDown = [this](int b, int s, float x, float y) { TXa_MouseDown(b, s, x, y); };
  TXa.MouseMove = [this, &m](int, int, float x, float y) { m.Hiiri_liikkuu(TXa.PositionAt(x, y)); };
  TXa.LinkClick = [this](int kenttä, int, const QString&) { TXa_LinkClick(kenttä); };
  TXa.FieldHover = [this, &m](int kenttä, int& osoitin) {
    // A countdown still running from an earlier hover would wipe the new info text too soon, so it
    // stops here and starts afresh at the end.
    TimerInfoPois.setEnabled(false);
    QString info;
    if (kenttä == Lisätietolinkki) {
      osoitin = platform::richpointer::Link;
      info = mViestit::Hae_viesti(172);
      TXa.setToolTipText(mViestit::Hae_viesti(171));
    } else {
      const auto f = TXa.document().field(kenttä);
      // The field's data is lowered before the test, because the links of the extra instructions
      // are written with a capital, as "Ääninumero:". A field that is not found counts as no sound
      // link and gets messages 185 and 186.
      const bool ääni = f && f->data.toLower().contains(QStringLiteral("ääninumero:"));
      info = mViestit::Hae_viesti(ääni ? 184 : 186);
      TXa.setToolTipText(mViestit::Hae_viesti(ääni ? 183 : 185));
    }
    m.MuutaInforiviä(info);
    Käynnistä_infoajastin();
  };
  TXa.ObjectClick = [this](int) { TXa.setEditMode(2); };
  TXa.Error = [this](int numero, const QString& kuvaus, int& peru) {
    // 57: the control takes no pictures directly; the package loader then
    // hands them over as files, without a box.
    if (numero == 57) {
      peru = -1;
      mKuvaPaketti::Kuvat_tiedostoina = true;
      return;
    }
    // A picture that cannot be shown: one warning while the window lives.
    if (numero == platform::richerror::PictureNotShown || numero == 53) {
      // Set before the flag is tested, so that later picture errors are cancelled too, only
      // without another box.
      peru = -1;
      if (kuvavaroitus_näytetty_) return;
      kuvavaroitus_näytetty_ = true;
      platform::MsgBox(QStringLiteral("Kuvia ei voi näyttää.\r\n\r\nVirhe: ") + kuvaus +
                           QStringLiteral("\r\n\r\nTätä virheilmoitusta EI näytetä uudestaan."),
                       platform::msgbox::Exclamation, QStringLiteral("Tarvittava kuvafiltteri puuttuu!"));
    }
    // Any other error the control reports itself.
  };
  TXa.VScroll = [this, &m] {
    // Scrolling that happens while the run updates or while code edits the text is not the user's,
    // and must not move the bar or reach the run.
    if (m.Päivitys_käynnissä || m.Koodimuutos_käynnissä) return;
    const std::int32_t M = TX_Scrolli.Max();
    // One step of the bar is 100 units of the text's scroll position: position 1260 gives 12.6,
    // and the bar goes to 13.
    const double p = TXa.ScrollPosition() / 100;
    // Past the bar's end the text goes back to it, also when the bar
    // stands there already (then no change of the bar would move it).
    if (p >= M && M > 0) {
      // With a maximum of 40, a text scrolled to 4300 gives 43, so the bar is set to 40 and the
      // text returns to 4000. A maximum of 0 takes the other branch.
      TX_Scrolli.setValue(M);
      TXa.setScrollPosition(M * 100.0);
    } else {
      TX_Scrolli.setValue(static_cast<int>(std::lround(p)));
    }
    m.Vieritetty();
  };
  TXa.DragOver = [this, &m](platform::Control& lähde, float x, float y, int) {
    // A drag held near an edge scrolls the text one bar step per event. The top zone is the first
    // 200 units and stops at 0: from 250 to 150, from 80 to 0. The bottom zone is the last
    // twentieth of the height, from 3800 on when the height is 4000.
    if (y <= 200) TXa.setScrollPosition(TXa.ScrollPosition() <= 100 ? 0 : TXa.ScrollPosition() - 100);
    if (y >= 0.95 * TXa.Height()) TXa.setScrollPosition(TXa.ScrollPosition() + 100);
    // Looked up after the scrolling, so that it is the place now under the pointer. A negative
    // result means no place in the text, and the drag icon stays as it is.
    const int p = TXa.PositionAt(x, y);
    if (p < 0) return;
    // The index alone does not tell an option from a word of another label array with the same
    // index, so the control itself is compared. The array can have holes, hence exists() before
    // the element is touched.
    const bool vaihtoehto = &lähde.Container() == &fC && Lbl_YOVaihtoehto.exists(lähde.Index()) &&
                            &Lbl_YOVaihtoehto(lähde.Index()) == &lähde;
    lähde.setDragIcon(m.Raahaus_tekstin_yllä(vaihtoehto, lähde.Index(), p) ? drop_ : drag_);
  };
  TXa.DragDrop = [this, &m](platform::Control& lähde, float x, float y) {
    const bool vaihtoehto = Lbl_YOVaihtoehto.exists(lähde.Index()) && &Lbl_YOVaihtoehto(lähde.Index()) == &lähde;
    // Only a label has a caption to hand over; another kind of control gives an empty text.
    const auto* label = dynamic_cast<platform::Label*>(&lähde);
    m.Pudotus_tekstiin(vaihtoehto, lähde.Index(), label ? label->Caption() : QString(), TXa.PositionAt(x, y));
  };
  TX_Scrolli.Change = [this] { Vierityspalkki_muuttui(); };
  TX_Scrolli.Scroll = [this] { Vierityspalkki_muuttui(); };
  TX_Scrolli.GotFocus = [this] { Anna_fokus(); };
  Timer1.Timer = [&m] { m.Päivitä(); };
  // Waits for silence before the background clip starts: while the player sounds, the timer stays
  // on and looks again at an interval of 50. Once it is quiet the timer goes off, and the clip
  // named in the tag is played, except in Lindro. The tag is read before it is cleared.
  TimerAukkoBgTauko.Timer = [this, &m] {
    // The context follows the answer as heard: an answer clip that the
    // device started late still sounds, and is not cut off.
    if (mSounds::MCISoitin().Tila() == basAukko::MCI_tila_soi) {
      TimerAukkoBgTauko.setInterval(50);
      return;
    }
    TimerAukkoBgTauko.setEnabled(false);
    if (!mTuote::On_lindro() && m.Soita) m.Soita(TimerAukkoBgTauko.Tag(), -2, 3);
    TimerAukkoBgTauko.setTag(QString());
  };
  TimerInfoPois.Timer = [this, &m] {
    // Fires once per start: it turns itself off, then the ordinary info text returns.
    TimerInfoPois.setEnabled(false);
    m.AsetaINFO();
  };
  // The pointer is now over the panel, so the tooltip and pointer shape that a link in the text
  // may have set are taken back.
  fA.MouseMove = [this, &m](int, int, float, float) {
    m.AsetaINFO();
    TXa.setToolTipText(QString());
    TXa.setMousePointer(0);
  };
  // Copies the handler as it is now, so this must stay below the assignment to fA.MouseMove.
  fC.MouseMove = fA.MouseMove;
  SANA.DragOver = [&m](int i, platform::Control& lähde, float, float, int) { m.Sana_raahattu_ylle(i, lähde.Index()); };
  SANA.MouseDown = [&m](int i, int b, int, float, float) {
    m.Sana_hiiri_alas(i, b, mAsetukset::Tuotevakiot.Testitila == -1);
  };
  SANA.MouseMove = [this, &m](int i, int, int, float, float) {
    m.Sana_hiiri_liikkuu(i);
    if (m.Tila == Aukkotila::Cloze2) SANA(i).setToolTipText(QStringLiteral("Kuuntele sana hiiren kakkospainikkeella"));
    if (m.Tila == Aukkotila::Aukko2) SANA(i).setToolTipText(QStringLiteral("Kuuntele aukko hiiren kakkospainikkeella"));
  };
  Lbl_YOVaihtoehto.Click = [&m](int i) { m.Vaihtoehto_napsautettu(i); };
  // A click on an option leaves the keyboard with the text, whatever the
  // click gave the focus to: letters and Enter choose on.
  Lbl_YOVaihtoehto.DblClick = [this, &m](int i) {
    m.Vaihtoehto_kaksoisnapsautettu(i);
    Anna_fokus();
  };
  Lbl_YOVaihtoehto.MouseDown = [&m](int i, int b, int, float x, float y) { m.Vaihtoehto_hiiri_alas(i, b, x, y); };
  Lbl_YOVaihtoehto.MouseMove = [this, &m](int i, int b, int, float x, float y) {
    QString info = mViestit::Hae_viesti(182);
    m.MuutaInforiviä(info);
    // The run decides from the button and the movement whether this is a drag or still a click.
    if (m.Vaihtoehto_raahaus_alkaa(i, b, x, y)) Lbl_YOVaihtoehto(i).Drag(1);
  };
  Lbl_YOVaihtoehto.MouseUp = [this, &m](int i, int b, int, float, float) {
    m.Vaihtoehto_hiiri_ylös(i, b);
    Anna_fokus();
  };
  // An option or hint box is no place to drop on, so the icon goes back to the plain drag picture
  // set aside for that.
  Lbl_YOVaihtoehto.DragOver = [this](int, platform::Control& lähde, float, float, int) { lähde.setDragIcon(drag_); };
  lbl_Sana.DragOver = Lbl_YOVaihtoehto.DragOver;
  lbl_Sana.Click = [&m](int i) { m.Vihje_napsautettu(i); };
  // A hint box keeps no focus: the keys go on to the text, also after a
  // double click, whose second press would leave the box focused.
  lbl_Sana.GotFocus = [this](int) { Anna_fokus(); };
  lbl_Sana.MouseMove = [&m](int, int, int, float, float) {
    QString info = mViestit::Hae_viesti(174);
    m.MuutaInforiviä(info);
  };
  Pic_sääntö.Click = [this] {
    mSounds::Lopeta_äänet();
    // Disabled for the length of the call, so that a click handled during it cannot open the rule
    // a second time.
    Pic_sääntö.setEnabled(false);
    Aukon_palvelut::Näytä_sääntö();
    Pic_sääntö.setEnabled(true);
  };
  Pic_sääntö.MouseMove = [this, &m](int, int, float, float) {
    QString info = QStringLiteral("Tällä painikkeella voit avata videon");
    m.MuutaInforiviä(info);
    Pic_sääntö.setToolTipText(QStringLiteral("Avaa video"));
  };
}

void FrmAukko::TXa_MouseDown(int painike, int, float x, float y) {
  Aukkomalli& m = *malli_;
  const int P0 = TXa.PositionAt(x, y);
  // Field 0 stands for no field, also when the press hit no place in the text.
  const int kenttä = P0 >= 0 ? TXa.document().fieldAt(P0) : 0;
  m.Hiiri_alas(painike, P0, kenttä, mAsetukset::Tuotevakiot.Testitila == -1);
  m.Koodimuutos_käynnissä = false;
  if (Lisätietolinkki <= 0 || P0 < 0) return;
  const auto linkki = TXa.document().field(Lisätietolinkki);
  // Both ends count: a link at 10 with length 5 takes presses from 10 to 15.
  if (linkki && linkki->start <= P0 && P0 <= linkki->start + linkki->length) {
    // TXa_LinkClick opens or closes the extra instructions only while this flag is set. The
    // control's own LinkClick for the same link therefore does nothing, and one press cannot open
    // the text and close it again.
    m.Linkki_hiirellä = true;
    TXa_LinkClick(Lisätietolinkki);
    m.Linkki_hiirellä = false;
  }
}

void FrmAukko::TXa_LinkClick(int F) {
  Aukkomalli& m = *malli_;
  platform::RichDocument& doc = TXa.document();
  const auto kenttä = doc.field(F);
  if (!kenttä) return;
  const QString D = kenttä->data.toLower();
  // Lindro's links act only as the popup of several textbook links.
  const bool lindro = mTuote::On_lindro();
  if (F != Lisätietolinkki) {
    if (D.contains(QStringLiteral("ääninumero"))) {
      // The tag comes from the lowered data: "Ääninumero:AB1" plays "ab1".
      if (m.Soita && !lindro) m.Soita(QString(D).remove(QStringLiteral("ääninumero:")), -2, 4);
    } else if (D.contains(QStringLiteral("id="))) {
      QString lista = kenttä->data;
      if (lista.startsWith(u';')) lista.remove(0, 1);
      QStringList osat;
      mYleinen::Jaa_osiin(lista, osat, QStringLiteral(";"));
      // Exactly two parts mean a single target, whose first part goes out as command 6. Any other
      // count opens the popup menu instead.
      if (osat.size() == 2) {
        if (!lindro) mSendMessage::Lähetä_komento(6, Lomakkeen_nimi, osat[0]);
      } else {
        // The field at the caret, not F, is used, moved up by 1000: field 7 becomes 1007.
        std::int32_t t = doc.fieldAt(doc.selStart()) + 1000;
        m.Tutki_kuuntelu(t, true);
        if (!lindro) m.Tutki_koppi(doc.selStart());
        // The menu is built from these flags, so they must be set before it is shown.
        if (mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Äänet_käytössä == 1) {
          m.Valikko.Stop.Näkyvä = false;
          m.Valikko.kuuntele.Näkyvä = false;
          m.Valikko.Sanakirja.Näkyvä = false;
        }
        Näytä_ponnahdusvalikko();
      }
    }
    return;
  }
  if (!m.Linkki_hiirellä || lindro) return;
  PalkkiTila().Tyhjä();
  PalkkiTila().Redraw(this);
  m.Koodimuutos_käynnissä = true;
  const std::int32_t pituus_ennen = doc.length();
  // Taken before the edit, since the anchors are moved by it afterwards. Opening and closing
  // change the same place: a link at 20 with length 10 puts the text in at 31, Lisätiedon_alku
  // becomes 32, and closing removes from 32 - 1 = 31.
  const std::int32_t muutoskohta = Lisätiedon_pituus != 0 ? Lisätiedon_alku - 1 : kenttä->start + kenttä->length + 1;
  // A length other than 0 means that the extra instructions are open. The line break added below
  // makes the length at least 1, so even an empty instruction can be closed again.
  if (Lisätiedon_pituus != 0) {
    doc.select(Lisätiedon_alku - 1, Lisätiedon_pituus);
    doc.setSelText(QString());
    if (Lisätietokuva != 0) doc.setPictureFile(Lisätietokuva, mAsetukset::Tuotevakiot.Ohjelmakansio + QStringLiteral("alas.jpg"));
    Lisätiedon_alku = 0;
    Lisätiedon_pituus = 0;
  } else {
    doc.setSelStart(kenttä->start + kenttä->length + 1);
    Lisätiedon_alku = doc.selStart();
    platform::RichDocument& työ = TempTX.document();
    työ.clear();
    const QString toinen = m.Tehtävä.Tiedot.Toinen_ohje.trimmed();
    if (platform::storedtext::isStoredText(toinen)) työ.load(toinen, platform::TextFormat::Rich);
    else työ.setText(toinen);
    // Sound links get their tags from the field ids of the work document, so this is done before
    // the text is copied into the exercise.
    for (const platform::FieldInfo& f : työ.fields())
      if (f.data.toLower().contains(QStringLiteral("ääninumero")))
        työ.setFieldData(f.id, QStringLiteral("Ääninumero:") +
                                   basAukko::Muodosta_äänitunnus(static_cast<std::int16_t>(f.id), Äänitunnus::Ohjelinkki, 2));
    työ.setSelStart(työ.length());
    työ.setSelText(QStringLiteral("\n"));
    työ.select(0, työ.length());
    const QString lisättävä = työ.selRichText();
    Lisätiedon_pituus = työ.length();
    doc.setSelRichText(lisättävä);
    if (Lisätietokuva != 0) doc.setPictureFile(Lisätietokuva, mAsetukset::Tuotevakiot.Ohjelmakansio + QStringLiteral("ylös.jpg"));
    // The inserted text starts one place before the caret it was put at.
    Lisätiedon_alku += 1;
    // Its pictures come from the instructions' package: by the object's
    // name, or by its place among them.
    std::int16_t järjestys = 0;
    for (const platform::PictureInfo& kuva : doc.pictures()) {
      if (kuva.fixed || kuva.position < Lisätiedon_alku - 1 || kuva.position >= Lisätiedon_alku - 1 + Lisätiedon_pituus ||
          kuva.id == Lisätietokuva)
        continue;
      // Named pictures are counted too, so an unnamed one after two named ones asks for number 3.
      // A named picture passes 0 and goes by its name.
      ++järjestys;
      Lataa_paketin_kuva(kuva.id, kuva.name.isEmpty() ? järjestys : std::int16_t(0), kuva.name, mMain::Paketit.Optt);
    }
    if (järjestys > 0 && Lisätietokuva == 0) {
      TXa.setScrollPosition(0);
      TX_Scrolli.setValue(0);
    }
  }
  // The embeds are anchored to places in the text, so the change of length must be carried into
  // them before they are anchored again and anything is laid out.
  basAukko::Siirrä_ankkurit(doc.length(), pituus_ennen, muutoskohta, m.Tehtävä.Tiedot.Upotukset);
  basAukko::Ankkuroi_upotukset(doc, m.Tehtävä.Tiedot.Upotukset);
  m.Koodimuutos_käynnissä = false;
  // Hints, hint words and options are laid out by the text, which has just moved, so each mode
  // places its own again. The scroll range follows last, from the new text height.
  if (m.Tila == Aukkotila::Aukko1 || m.Tila == Aukkotila::Cloze1 || m.Tila == Aukkotila::Cloze2 ||
      m.Tila == Aukkotila::Cloze3)
    m.Asettele_vihjeet(true);
  if (m.Tila == Aukkotila::Aukko2) m.Sijoita_vihjesanat();
  if (m.Tila == Aukkotila::Valinta2) m.Asettele_vaihtoehdot();
  m.Aseta_vierityspalkin_alue(doc.textHeight());
  PalkkiTila().Harjoitus();
  PalkkiTila().Redraw(this);
}

// ---- popup menu

void FrmAukko::Näytä_ponnahdusvalikko() {
  Aukkomalli& m = *malli_;
  Aukkovalikko& v = m.Valikko;
  Menu_AukkoPopup = platform::Menu();
  // Returns the new item so that a submenu can be filled; headings and separators pass no action.
  // Each submenu is filled before its parent gets another item, so the returned reference is not
  // used after the parent has grown.
  const auto kohta = [](platform::Menu& ylä, const Valikkokohta& k, std::function<void()> toiminto) -> platform::Menu& {
    platform::Menu& uusi = ylä.Add(k.Teksti);
    uusi.Tag = k.Tag;
    uusi.setVisible(k.Näkyvä);
    uusi.Click = std::move(toiminto);
    return uusi;
  };
  platform::Menu& kuuntele = kohta(Menu_AukkoPopup, v.kuuntele, nullptr);
  kohta(kuuntele, v.SoitaAukko, [&m] { m.Valikko_SoitaAukko(); });
  if (!mTuote::On_lindro()) kohta(kuuntele, v.SoitaBG, [&m] { m.Valikko_SoitaBG(); });
  kohta(kuuntele, v.SoitaSana, [&m] { m.Valikko_SoitaSana(); });
  kohta(kuuntele, v.PlayFrom, [&m] { m.Valikko_PlayFrom(); });
  kohta(kuuntele, v.SoitaKappaleenloppuun, [&m] { m.Valikko_KappaleenLoppuun(); });
  kohta(kuuntele, v.SoitaKokoKappale, [&m] { m.Valikko_KokoKappale(); });
  kohta(kuuntele, v.Play, [&m] { m.Valikko_Play(); });
  kohta(kuuntele, v.SoitaKokoTeksti, [&m] { m.Valikko_KokoTeksti(); });
  kohta(Menu_AukkoPopup, v.Stop, [&m] { m.Valikko_Stop(); });
  if (!mTuote::On_lindro()) {
    platform::Menu& kielioppi = kohta(Menu_AukkoPopup, v.Kielioppi, nullptr);
    // The tag is copied into the action, because k refers to an entry of the run's list, which may
    // have changed by the time of the click.
    for (const Valikkokohta& k : v.AukkoPykälä) kohta(kielioppi, k, [&m, tag = k.Tag] { m.Valikko_Pykälä(tag, false); });
    kohta(kielioppi, v.TekstiPykäläViiva, nullptr);
    for (const Valikkokohta& k : v.TekstiPykälä) kohta(kielioppi, k, [&m, tag = k.Tag] { m.Valikko_Pykälä(tag, false); });
    kohta(kielioppi, v.TehtäväPykäläViiva, nullptr);
    for (const Valikkokohta& k : v.TehtäväPykälä) kohta(kielioppi, k, [&m, tag = k.Tag] { m.Valikko_Pykälä(tag, true); });
  }
  kohta(Menu_AukkoPopup, v.Sanakirja, [&m] { m.Valikko_Sanakirja(); });
  kohta(Menu_AukkoPopup, v.Apua, [&m] { m.Valikko_Apua(); });
  platform::PopupMenu(Menu_AukkoPopup);
}

// ---- toolbar

void FrmAukko::Sulje(bool lopeta) {
  // The timers go off before the sounds stop: the background timer waits for the player to fall
  // silent and could otherwise take this silence as its cue to play. After Unload no member of the
  // window is used.
  mVxPalkkiKoodi::Ikkuna_suljetaan = true;
  SammutaAukkoTimerit();
  mSounds::Lopeta_äänet();
  mYleisetTolp::Harjoitus_päättyi();
  if (!mTuote::On_lindro()) Aukon_palvelut::Sulje_sääntö();
  platform::forms::Unload(*this);
  if (lopeta) mMain::Lopeta_ohjelma(Lomakkeen_nimi);
}

void FrmAukko::ppPalaa() { Sulje(false); }
void FrmAukko::ppPoistu() { Sulje(false); }
// Ends the whole program, but in Lindro closes only this window.
void FrmAukko::ppExit() { Sulje(!mTuote::On_lindro()); }
void FrmAukko::ppTarmelo() { malli_->Tarmelo(); }
void FrmAukko::ppSanakirja() { malli_->Sanakirja(); }
void FrmAukko::ppApunäyttö() { malli_->Valikko_Apua(); }
void FrmAukko::ppKuuntelu() { malli_->Kuuntelu(); }
