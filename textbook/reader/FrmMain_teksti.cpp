// What the reading panes do with links, hints, reading keys and the mouse:
// sections, targets and sounds opened from the text, the end-mark and
// several-sections menus, page and arrow keys through the own scroll bar,
// Backspace back in the page history.
#include "textbook/reader/FrmMain.h"

#include "textbook/reader/Lukijan_tila.h"
#include "textbook/reader/Vieritys.h"

#include "textbook/book/Kirjan_puut.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/book/Module1_avaus.h"
#include "textbook/book/Module1_historia.h"
#include "textbook/book/Module1_sisällys.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/services/Värit.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basRES.h"
#include "textbook/services/basTiedot_kirja.h"
#include "textbook/services/basTiedot_äänilinkit.h"
#include "textbook/services/basYleiset.h"

#include "platform/runtime/mousepointer.h"
#include "platform/text/vbnumbers.h"

namespace tarmelo {

namespace {

// Handles the events of the text panes. A click on a link is sorted by its kind and text into a
// menu, a sound, a target in the same section or another section, and hovering reads the same text
// to build a coloured hint. Reading keys are turned into movements of the separate scroll bar,
// with the text and the thumb kept in step. The tool state decides what the mouse does: in state 1
// links answer, in state 2 a colouring overlay is laid over the pane and a finished stroke is
// painted into the text.
constexpr int Ctrl = 2;
constexpr int Alas = 40, Ylös = 38, SivuAlas = 34, SivuYlös = 33, Alkuun = 36, Loppuun = 35, Askelpalautin = 8;
// The first is the space left above a target after a jump, the second the distance one page key
// moves the text, both in the text's scroll units.
constexpr int Kohteen_marginaali = 700, Sivun_askel = 800;

// Any value but zero means on; the setting may hold -1.
bool Numerointi() { return Module2::LukijaTiedot.Näytä_numerointi != 0; }

// Both the clicked text and the stored texts pass through this before they are compared, so line
// breaks, tabs and null characters cannot spoil a match. "a", line feed, "b" becomes "a b".
QString Puhdista_äänilinkki(QString s) {
  s.replace(QChar(10), u' ');
  s.remove(QChar(0));
  s.remove(QChar(9));
  return s.trimmed();
}

// The caption of a section in the several-sections menu and hint.
QString Pykälän_nimi(const QString& avain, const QString& väli) {
  const QString otsikko = Module1::Anna_pykälän_otsikko(avain);
  if (!Numerointi()) return otsikko;
  // With numbering on, key 1 and a two-space separator give "1  Substantiivit  § 1"; a one-space
  // separator puts three spaces before the sign instead of two.
  return avain + väli + otsikko + (väli == u" " ? QStringLiteral("   § ") : QStringLiteral("  § ")) +
         QString::number(Module1::Anna_pykälän_indeksi(avain));
}

// The part before the first semicolon must have a nonzero number value: "1.1;1.2" is a list of
// sections, "alku;loppu" is not.
bool On_monilinkki(const QString& s) {
  return s.contains(u';') && platform::vb::Val(s.section(u';', 0, 0)) != 0;
}

}  // namespace

// Tests run from the most special text to the plainest: end mark, list of sections, target (kind
// 2), sound (leading asterisk), then section with or without a target. Nothing happens unless the
// tool state is 1.
void FrmMain::TX_LinkClick(int i, int, int Kind, const QString& Data) {
  if (Lukijan_tila::Työkalutila != 1) return;
  platform::RichTextControl& tx = TX(i);
  // The text control hands a link's text over whole, with no terminator.
  QString s = Data;
  s.remove(QChar(0));
  if (s == u"Loppumerkki") {
    Lukija::Navigointi.Näytä_loppumerkkivalikko(true);
    return;
  }
  // If the menu reports that it was not shown, the text goes on and is treated as an ordinary
  // link.
  if (Kind == 1 && !s.startsWith(u'*') && s.contains(u';') && Lukija::Navigointi.Näytä_monilinkkivalikko(s)) return;
  const QString avain = Module1::Välilehdet[i].Avain;
  if (Kind == 2) {
    // Recorded as section and target together, such as "1.2#alku".
    Module1::Lisää_sivuhistoriaan(QString(), avain + u'#' + s);
    Vieritys::Ohita_palkin_siirto = false;
    tx.ScrollToTarget(s);
    Vieritys::Ohita_palkin_siirto = false;
    tx.Refresh();
    // Moves back up so that the target does not sit at the very edge: a target at 5000 leaves the
    // scroll position at 4300.
    tx.setScrollPosition(tx.ScrollPosition() - Kohteen_marginaali);
    return;
  }
  if (Kind != 1) return;
  if (s.startsWith(u'*')) {
    s = Puhdista_äänilinkki(s);
    if (!Module1::Äänilaite) return;
    const QString haettava = s.mid(1).toLower().trimmed();
    const ÄänilinkkiTietue& linkit = basTiedot::Äänilinkit[Module1::Nykyinen_välilehti];
    // Tekstit and Numerot are parallel lists, and the first matching text wins. A text without a
    // number of its own counts as 0 and brings the error message; no match at all ends silently.
    for (int j = 0; j < linkit.Tekstit.size(); ++j) {
      if (Puhdista_äänilinkki(linkit.Tekstit[j]).toLower() != haettava) continue;
      const std::int16_t numero = j < static_cast<int>(linkit.Numerot.size()) ? linkit.Numerot[j] : 0;
      if (numero > 0) basÄänet::Soita_äänilinkki(QString::number(numero));
      else basOrviMB_IB::Näytä_viesti(QStringLiteral("Virhe!"), QStringLiteral("Ääninumero puuttuu!"), 4, 4);
      return;
    }
    return;
  }
  // "1.3#monikon päätteet" splits into section 1.3 and a target in it. Without the sign the whole
  // text is the section key.
  const int risuaita = s.indexOf(u'#');
  if (risuaita < 0) {
    Module1::Avaa_pykälä(Module1::Anna_pykälän_tiedostonimi(s.trimmed(), false), tx, false, false, false, false);
    return;
  }
  const QString kohde = s.mid(risuaita + 1);
  const QString tiedosto = Module1::Anna_pykälän_tiedostonimi(s.left(risuaita), false);
  // The section has to be in the pane before its target can be looked for.
  Module1::Avaa_pykälä(tiedosto, tx, true, false, false, false);
  tx.Refresh();
  tx.ScrollToTarget(kohde);
  tx.Refresh();
  tx.setScrollPosition(tx.ScrollPosition() - Kohteen_marginaali);
  Module1::Lisää_sivuhistoriaan(QString(), Module1::Anna_avain_tiedostonimestä(tiedosto) + u'#' + kohde);
  tx.Refresh();
}

// Sets the pointer shape through Pointer and the hint through Työkaluvihje. An unknown field
// leaves both as they were.
void FrmMain::TX_FieldHover(int i, int FieldId, int& Pointer) {
  if (Lukijan_tila::Työkalutila != 1) {
    Pointer = 1;
    return;
  }
  platform::RichTextControl& tx = TX(i);
  const std::optional<platform::FieldInfo> kenttä = tx.document().field(FieldId);
  if (!kenttä) return;
  // The field's text as the click reports it: the link's section, target or
  // sound, not the words shown.
  QString s = kenttä->data.isEmpty() ? tx.document().Text().mid(kenttä->start, kenttä->length) : kenttä->data;
  // En dashes and tabs are replaced before the text is used for look-ups or shown.
  s.replace(QChar(0x2013), u'-');
  s.replace(QChar(9), u' ');
  if (s.startsWith(u'*')) {
    if (!Työkaluvihje.ToolText(tx).isEmpty()) Työkaluvihje.setToolText(tx, QString());
    Pointer = Module1::Äänilaite ? 2 : 1;
    return;
  }
  Pointer = 12;
  QString vihje;
  const auto värit = [this](const char* tausta) {
    Työkaluvihje.setBackColor(Värit::Väriarvo(QString::fromUtf8(tausta)));
    Työkaluvihje.setForeColor(Värit::Väriarvo(QStringLiteral("musta")));
  };
  if (On_monilinkki(s)) {
    QStringList rivit;
    for (const QString& e : basYleiset::Pilko(s, QStringLiteral(";")))
      if (Module1::Anna_pykälän_indeksi(e) > 0) rivit << Pykälän_nimi(e, QStringLiteral("  "));
    vihje = rivit.join(QStringLiteral("\r\n"));
    // Only the first 40 characters are compared, which keeps the hint from being set anew at each
    // mouse move over the same link. Hints that agree that far count as the same.
    if (Työkaluvihje.ToolText(tx).left(40) != vihje.left(40)) {
      värit("sininen1");
      Työkaluvihje.setToolText(tx, vihje);
    }
    return;
  }
  if (const int p = s.indexOf(u'#'); p >= 0) {
    const QString t = s.left(p), kohde = s.mid(p + 1);
    vihje = (Numerointi() ? Module1::Anna_pykälän_avain(t) + u' ' + Module1::Anna_pykälän_otsikko(t) + QStringLiteral("  § ") +
                                QString::number(Module1::Anna_pykälän_indeksi(t))
                          : Module1::Anna_pykälän_otsikko(t)) +
            QStringLiteral(" --> ") + kohde;
    värit("keltainen1");
  } else {
    // For a kind 1 link this is the section's title, which may be empty; other kinds show their
    // own text.
    vihje = s.toLower() != u"loppumerkki" && kenttä->kind == 1 ? Module1::Anna_pykälän_otsikko(s) : s;
    if (vihje.toLower() == u"loppumerkki") {
      vihje = QStringLiteral("Pykälän loppu.\r\n\r\nSaat valikon esille \r\nklikkamaalla tästä hiirellä.");
      värit("vihreä1");
    } else {
      // A text that begins with a positive number is sought in the section table by key or title,
      // ignoring case. The first match gives the hint, and its place in the table is the number
      // after the section sign.
      if (platform::vb::Val(s) > 0) {
        for (std::size_t n = 0; n < basTiedot::Pykälät.size(); ++n) {
          const PykäläTietue& p = basTiedot::Pykälät[n];
          if (p.Avain.compare(s, Qt::CaseInsensitive) != 0 && p.Otsikko.compare(s, Qt::CaseInsensitive) != 0) continue;
          vihje = Numerointi() ? p.Avain + QStringLiteral("  ") + p.Otsikko + QStringLiteral("  § ") + QString::number(n)
                               : p.Otsikko;
          break;
        }
      }
      // With no title found, the hint falls back to the link's own text.
      if (vihje.isEmpty() && s != u"Loppumerkki") vihje = QStringLiteral(" --> ") + s;
      värit(kenttä->kind == 1 ? "sininen1" : "punainen1");
    }
  }
  if (Työkaluvihje.ToolText(tx).left(40) != vihje.left(40)) Työkaluvihje.setToolText(tx, vihje);
}

bool FrmMain::Navigoinnin_pikanäppäin(int KeyCode, int Shift) {
  // Shift must equal Ctrl exactly, so Ctrl together with Shift or Alt is not taken.
  if (Shift != Ctrl || (KeyCode != 'E' && KeyCode != 'S')) return false;
  Lukija::Navigointi.Näytä_sivu(KeyCode == 'E' ? 1 : 0);
  return true;
}

void FrmMain::Form_KeyDown(int& KeyCode, int Shift) {
  // A zero key code marks the key as used, so it does not go on to the control.
  if (Navigoinnin_pikanäppäin(KeyCode, Shift)) KeyCode = 0;
}

void FrmMain::TX_KeyDown(int i, int& KeyCode, int Shift) {
  platform::RichTextControl& tx = TX(i);
  if (Navigoinnin_pikanäppäin(KeyCode, Shift)) return;
  // The thumb's lowest top: a track of 6000 with a thumb of 1500 gives 4500.
  const double raja = Pic_Scrolli.Height() - Pic_Scrolli_Palkki.Height();
  switch (KeyCode) {
    case Alas:
    case Ylös:
      // While a press is still in force, repeats of a held arrow key are dropped; TX_KeyUp sets
      // the flag again.
      if (!Painike_vapautettu) return;
      if (KeyCode == Alas) Pic_Scrolli_alas_MouseDown(1, 0, 0, 0);
      else Pic_Scrolli_Ylös_MouseDown(1, 0, 0, 0);
      // The arrow button's handler ran for the key, so the focus is given back to the text.
      tx.SetFocus();
      break;
    case SivuAlas:
      // Within 100 of the end the thumb goes straight to the end. With a limit of 4500, a thumb at
      // 4450 is set to 4500, while one at 4300 lets the text move a full step.
      if (Pic_Scrolli_Palkki.Top() > raja - 100) {
        Pic_Scrolli_Palkki.setTop(raja);
      } else {
        tx.setScrollPosition(tx.ScrollPosition() + Sivun_askel);
        Vieritys::Ohita_palkin_siirto = false;
        // Called by hand so that the thumb follows the text's new position.
        TX_VScroll(Module1::Nykyinen_välilehti);
      }
      break;
    case SivuYlös:
      if (tx.ScrollPosition() != 0) {
        tx.setScrollPosition(tx.ScrollPosition() - Sivun_askel);
        Vieritys::Ohita_palkin_siirto = false;
        TX_VScroll(Module1::Nykyinen_välilehti);
      }
      break;
    case Alkuun:
      if (tx.ScrollPosition() != 0) {
        std::int32_t a = 0;
        Siirrä_TX(a);
      }
      break;
    case Loppuun:
      if (raja - 10 > Pic_Scrolli_Palkki.Top()) {
        // Siirrä_TX takes a place of the thumb, not of the text, so the end of the track is passed
        // here and 0 for the start.
        std::int32_t a = Vieritys::Kokonainen(raja);
        Siirrä_TX(a);
      }
      break;
    default:
      return;
  }
  // Reached by each reading key, even if nothing moved, so the text control does not scroll on its
  // own as well. Other keys leave through the default branch unchanged.
  KeyCode = 0;
}

// Ends what the key press began by running the arrow buttons' release handlers; the page keys
// share them. Backspace acts as a release of the left navigation button.
void FrmMain::TX_KeyUp(int i, int& KeyCode, int) {
  if (KeyCode == Alas || KeyCode == SivuAlas) {
    Painike_vapautettu = true;
    Pic_Scrolli_alas_MouseUp(1, 0, 0, 0);
    TX(i).SetFocus();
  } else if (KeyCode == Ylös || KeyCode == SivuYlös) {
    Painike_vapautettu = true;
    Pic_Scrolli_Ylös_MouseUp(1, 0, 0, 0);
    TX(i).SetFocus();
  } else if (KeyCode == Askelpalautin) {
    KeyCode = 0;
    Pic_NaviB_Vasen_MouseUp(1, 0, 0, 0);
    if (Kirjapuu* historia = Kirjan_puut::Nykyiset.Historia; historia && historia->Näkyvissä()) historia->Kohdista();
  }
}

void FrmMain::TX_MouseDown(int, int Button, int, float, float) {
  Lukijan_tila::Muistilapun_siirto = false;
  Kirjapuu* kokoelma = Kirjan_puut::Nykyiset.Kokoelma;
  // Worked out anew at each press: a drag can start only from the left button with the navigation
  // window and the collection tree both in view.
  Module1::Raahaus_kokoelmaan = Button == 1 && Lukija::Navigointi.Näkyvissä() && kokoelma &&
                                kokoelma->Näkyvissä();
  if (Button == 2) Lukija::Navigointi.Näytä_loppumerkkivalikko(false);
}

void FrmMain::TX_MouseMove(int i, int Button, int, float, float) {
  if (Lukijan_tila::Työkalutila == 2) {
    // The colouring overlay takes the next presses.
    platform::RichTextControl& tx = TX(i);
    // The overlay is put inside the pane first, so that the position 0, 0 and the pane's size
    // cover exactly the text.
    lblVäritys.setContainer(tx);
    lblVäritys.ZOrder(0);
    lblVäritys.Move(0, 0, tx.Width(), tx.Height());
    lblVäritys.setVisible(true);
  }
  if (Button == 1 && Module1::Raahaus_kokoelmaan) {
    // The section dragged towards the own collection.
    Module1::Raahaus_kokoelmaan = false;
    TX(i).Drag(1);
  }
  TimerTooltip.setEnabled(true);
  platform::setMousePointer(0);
}

void FrmMain::TX_MouseUp(int i, int Button, int, float X, float Y) {
  // A start of -1 means that no stroke is under way.
  if (Button == 1 && Lukijan_tila::Työkalutila == 2 && Värityksen_alku != -1) {
    // A stroke that ends over the text.
    platform::RichTextControl& tx = TX(i);
    platform::RichDocument& d = tx.document();
    // The pane is switched to mode 0 for the formatting and back to 2 afterwards, also when the
    // release met no character.
    tx.setEditMode(0);
    const int e = tx.CharacterAt(X, Y);
    if (e >= 0) {
      const int alku = std::min(Värityksen_alku, e);
      // Works in both directions and colours at least one character: from 10 to 14, or from 14 to
      // 10, it selects four characters starting at 10.
      d.select(alku, std::max(1, std::abs(e - Värityksen_alku)));
      platform::CharFormat muoto;
      muoto.backColor = Vedon_väri();
      d.formatSelection(muoto);
    }
    d.setSelLength(0);
    tx.setEditMode(2);
    tx.setHold(false);
    tx.Refresh();
  }
  Module1::Raahaus_kokoelmaan = false;
}

}  // namespace tarmelo
