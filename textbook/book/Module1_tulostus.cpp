/*
 * Prints the section of the current tab from a second copy opened into a separate print control,
 * leaving the reader's own text alone. Tulosta_pykälä saves the scrolling, disables the windows,
 * opens and colours the copy, asks for pages and copies, and prints them in one job. It borrows
 * the current tab number and the state of the reader's windows, so success, cancel and a runtime
 * error all have to pass through Palauta_lukija. Tee_muistilappulista builds the note list as a
 * document of its own, which is printed after the pages of each copy.
 */
#include "textbook/book/Module1_tulostus.h"

#include "platform/forms/commondialog.h"
#include "platform/forms/printing.h"
#include "platform/richtext/richtextcontrol.h"
#include "platform/runtime/runtimeerror.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/book/Module1_avaus.h"
#include "textbook/book/basTiedot_loppumerkki.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Module2_lappuvärit.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/services/Värit.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basRES.h"

#include <algorithm>

namespace Module1 {

namespace {

// Appends a piece and formats just what it added: "eka" adds five characters with its two line
// ends. Left alignment is set each time, so a piece does not depend on the alignment of the
// paragraph before it, such as the centred heading.
void Lisää(platform::RichDocument& teksti, const QString& osa, double koko, bool lihava, bool alleviivattu,
           std::int32_t väri) {
  const int alku = teksti.length();
  teksti.replace(alku, 0, osa + QStringLiteral("\n\n"));
  const int pituus = teksti.length() - alku;
  platform::CharFormat muoto;
  muoto.fontSize = koko;
  muoto.bold = lihava;
  muoto.underline = alleviivattu;
  muoto.italic = false;
  muoto.color = väri;
  teksti.formatText(alku, pituus, muoto);
  teksti.formatParagraphs(alku, pituus - 1, {.alignment = platform::Alignment::Left});
}

// Does not put back the tab number; callers set Nykyinen_välilehti first, so the scrolling is
// restored with the right tab current.
void Palauta_lukija() {
  Lukijan_palvelut& L = Lukijaikkuna::Palvelut;
  if (auto* tuloste = L.Tulosteteksti()) tuloste->setVisible(false);
  L.Salli_ikkunat(true);
  L.Salli_välilehdet(true);
  L.Palauta_vieritys();
}

}  // namespace

void Tee_muistilappulista(std::int16_t välilehti, platform::RichDocument& teksti) {
  teksti.clear();
  basTiedot::Lisää_otsikkokuva(teksti);
  const int p = Anna_pykälän_indeksi(Välilehdet[static_cast<std::size_t>(välilehti)].Avain);
  const std::int32_t vihreä = Värit::Väriarvo(QStringLiteral("vihreä5"));
  Lisää(teksti, QStringLiteral("MUISTILAPUT"), 20, true, true, vihreä);
  // Eleven is the length of "MUISTILAPUT".
  teksti.formatParagraphs(0, 11, {.alignment = platform::Alignment::Center});
  const auto& merkinnät = Module2::LukijaTiedot.Merkinnät;
  // A tab without a known section, or a section with no entry in the markings, gives a list with
  // the heading alone.
  if (p < 1 || !merkinnät.Onko(p)) return;
  const auto& laput = merkinnät[p].Muistilaput;
  int n = 0;
  // Notes are stored from 1, so a slot 0 is passed over. The printed number comes from its own
  // counter and not from the array index.
  for (int i = std::max(1, laput.Alaraja); i <= laput.Yläraja(); ++i) {
    Lisää(teksti, QString::number(++n) + QStringLiteral(". muistilappu: "), 14, true, false, vihreä);
    Lisää(teksti, laput[i].Teksti, 12, false, false, Module2::Anna_lapun_tekstiväri(laput[i].Laji));
  }
}

void Tulosta_pykälä() {
  Lukijan_palvelut& L = Lukijaikkuna::Palvelut;
  platform::RichTextControl* tuloste = L.Tulosteteksti();
  platform::RichTextControl* lukuteksti = L.Teksti(0);
  if (!tuloste || !lukuteksti) return;
  const std::int16_t välilehti = Nykyinen_välilehti;
  // After a cancel or a failure the tab's scroll bar is laid out again.
  const auto palauta_keskeytetty = [&] {
    Nykyinen_välilehti = välilehti;
    L.Asettele_vierityspalkki(0);
    Palauta_lukija();
  };
  try {
    L.Tallenna_vieritys();
    L.Salli_ikkunat(false);
    // The copy takes the reader's size and page layout before the section is opened into it, so
    // its page count is that of the same layout.
    tuloste->Move(tuloste->Left(), tuloste->Top(), lukuteksti->Width(), lukuteksti->Height());
    tuloste->document().setPageLayout(lukuteksti->document().pageLayout());
    tuloste->setVisible(true);
    Avaa_pykälä(Anna_pykälän_tiedostonimi(Välilehdet[static_cast<std::size_t>(välilehti)].Avain, false), *tuloste,
                true, true, false, false);
    // Repeated after the opening, so the windows are off during the dialog whatever the opening
    // did to them.
    L.Salli_ikkunat(false);
    L.Väritä_tuloste(tuloste->document(), static_cast<int>(välilehti));
    L.Asettele_vierityspalkki(0);
    L.Palauta_vieritys();

    // Counted once the text is in place, since the dialog's range and the limits below rest on it.
    const int sivuja = tuloste->document().pageCount();
    platform::CommonDialog dialogi;
    dialogi.DialogTitle = QStringLiteral("Tulosta");
    // Without a printer the dialog offers a PDF file whatever the flags.
    dialogi.Flags = platform::CommonDialog::PageNumbers | platform::CommonDialog::NoSelection | 0x100 |
                    platform::CommonDialog::HidePrintToFile;
    dialogi.Min = dialogi.FromPage = 1;
    dialogi.Max = dialogi.ToPage = sivuja;
    dialogi.CancelError = true;
    platform::PrintRun työ(dialogi);
    if (!työ.choose()) {
      palauta_keskeytetty();
      return;
    }
    // The last page is held to at least the first: with five pages, from 4 to 2 prints page 4
    // alone. The limits require a document of at least one page.
    const int ensimmäinen = std::clamp(dialogi.FromPage, 1, sivuja);
    const int viimeinen = std::clamp(dialogi.ToPage, ensimmäinen, sivuja);
    // Each copy is followed by the note list: the copies are the job's own.
    if (työ.beginJob()) {
      // The list is built once and printed again for each copy.
      const bool lappuja = L.Muistilappuja_sivulla();
      platform::RichDocument lista;
      if (lappuja) {
        lista.setPageLayout(tuloste->document().pageLayout());
        Tee_muistilappulista(välilehti, lista);
      }
      // A copy count of 0 still prints one copy. Pages 2 to 3 in two copies come out as 2, 3,
      // list, 2, 3, list.
      for (int kopio = 0; kopio < std::max(1, dialogi.Copies); ++kopio) {
        tuloste->document().print(työ, ensimmäinen, viimeinen);
        if (lappuja) lista.print(työ, 1, lista.pageCount());
      }
      työ.endJob();
    }
    Nykyinen_välilehti = välilehti;
    Palauta_lukija();
    // The word on the print comes over the reader as it was; a failure,
    // also a job the print server refused, is this handler's to tell.
    työ.finishRaising();
  } catch (const platform::RuntimeError& virhe) {
    // A cancel raised as an error stays silent; other runtime errors show a message. Both then
    // restore the reader, after the message is closed.
    if (virhe.number() != platform::CommonDialog::CancelErrorNumber)
      basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(502),
                                 basRES::Hae_teksti(507) + QStringLiteral("\r\n\r\n") + virhe.description(), 1, 4);
    palauta_keskeytetty();
  }
}

}  // namespace Module1
