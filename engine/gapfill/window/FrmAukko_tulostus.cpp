// Printing a gap-fill exercise: the text's pages as they stand, then the
// hints or the options on a page of their own.
#include "engine/gapfill/window/FrmAukko.h"

#include "engine/shell/mAsetukset.h"
#include "engine/shell/windows/Tulostusdialogi.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/printing.h"
#include "platform/text/vbnumbers.h"

#include <QPrinter>

// Prints an exercise through one PrintRun in two stages: the chosen pages of the text control's
// own document, then a separately built list. ppTulosta narrows the page layout for paper, sends
// the jobs the print mode asks for, and puts the layout back before Tulosta_luettelo, because
// Muodosta_luettelo copies that layout into the list. An empty list prints nothing, and a
// cancelled dialog ends the run before anything is changed.
void FrmAukko::ppTulosta() {
  platform::RichDocument& doc = TXa.document();
  const int sivuja = doc.pageCount();
  platform::CommonDialog& cmd = Tulostusdialogi(sivuja);
  platform::PrintRun tuloste(cmd);
  if (!tuloste.choose()) return;
  tuloste.printer()->setDocName(QStringLiteral("Verkelo Pelvio"));
  // The dialog's range is cut to the pages that exist: 0 to 9 in a text of 3 pages becomes 1 to 3.
  const int alku = std::max(1, cmd.FromPage), loppu = std::min(sivuja, cmd.ToPage);
  const int kopiot = std::max(1, cmd.Copies);
  const platform::PageLayout näyttö = doc.pageLayout();
  platform::PageLayout paperi = näyttö;
  paperi.bottom = 1440;
  paperi.left = näyttö.left - näyttö.right;
  doc.setPageLayout(paperi);
  auto työ = [&](int ensimmäinen, int viimeinen, int kertaa) {
    // A job that cannot begin is skipped by itself; the page loop below still tries the next one.
    if (!tuloste.beginJob()) return;
    doc.print(tuloste, ensimmäinen, viimeinen, kertaa);
    tuloste.endJob();
  };
  switch (mAsetukset::IniAsetukset.Tulostusmoodi) {
    case 0:
    case 1:
    case 4: työ(alku, loppu, kopiot); break;
    case 2:
    case 3:
      // Each page is a job of its own, copy by copy: pages 2 to 3 in two copies go out as 2, 3, 2,
      // 3.
      for (int k = 0; k < kopiot; ++k)
        for (int s = alku; s <= loppu; ++s) työ(s, s, 1);
      break;
    default: break;
  }
  doc.setPageLayout(näyttö);
  Tulosta_luettelo(tuloste);
  tuloste.finish();
}

void FrmAukko::Muodosta_luettelo(platform::RichDocument& luettelo) const {
  const Aukkomalli& m = *malli_;
  struct Rivi {
    QString teksti;
    double koko = 12;
  };
  std::vector<Rivi> rivit;
  if (m.Tila >= Aukkotila::Aukko1 && m.Tila <= Aukkotila::Cloze3) {
    for (std::size_t i = 1; i < m.Järjestys.size(); ++i) {
      const int g = m.Järjestys[i];
      if (m.Kentät[std::size_t(g)].Ei_aukko != 0 || !m.Tehtävä.Kohdat.Onko(g)) continue;
      const AukkokohtaTietue& k = m.Tehtävä.Kohdat[g];
      const QString vihje = (m.Tila <= Aukkotila::Aukko2 ? k.Vihje : k.Cloze_vihjeet[std::size_t(m.Tila - 1)]).trimmed();
      // Each hint is printed at its gap's size in the text.
      const double koko = m.Kentät[std::size_t(g)].Fonttikoko;
      // The number is the gap's place in Järjestys, so a gap without a hint leaves a hole: 1., 3.
      if (!vihje.isEmpty()) rivit.push_back({QString::number(i) + QStringLiteral(". ") + vihje, koko > 0 ? koko : 12});
    }
  } else if (m.Tila == Aukkotila::Valinta2) {
    int edellinen = 0, n = 0;
    rivit.push_back({});
    for (const Lappu& o : m.Vaihtoehdot) {
      const int g = platform::vb::CInt(platform::vb::Val(o.Tag));
      QString rivi = QStringLiteral("\t") + o.Teksti;
      // Options of one gap must stand next to each other. Tags 4, 4, 7 give two groups, numbered 1
      // and 2, with an empty row between them.
      if (g != edellinen) {
        if (edellinen > 0) rivit.push_back({});
        ++n;
        rivi = QString::number(n) + QStringLiteral(". ") + rivi;
        edellinen = g;
      }
      rivit.push_back({rivi});
    }
  }
  luettelo.setPageLayout(TXa.document().pageLayout());
  QStringList tekstit;
  for (const Rivi& r : rivit) tekstit << r.teksti;
  luettelo.setText(tekstit.join(QChar(10)));
  int alku = 0;
  for (const Rivi& r : rivit) {
    platform::CharFormat muoto;
    muoto.fontName = QStringLiteral("Arial");
    muoto.fontSize = r.koko;
    // The extra character is the line feed, which the last row lacks: rows of 3 and 5 characters
    // start at 0 and 4, and the second is cut from 6 to 5.
    luettelo.formatText(alku, std::min(int(r.teksti.size()) + 1, luettelo.length() - alku), muoto);
    alku += int(r.teksti.size()) + 1;
  }
  platform::ParagraphFormat sarkaimet;
  sarkaimet.tabs = std::vector<platform::TabStop>{{400, platform::TabStop::Kind::Left}};
  luettelo.formatParagraphs(0, luettelo.length(), sarkaimet);
}

void FrmAukko::Tulosta_luettelo(platform::PrintRun& tuloste) {
  platform::RichDocument luettelo;
  Muodosta_luettelo(luettelo);
  if (luettelo.length() == 0) return;
  if (!tuloste.beginJob()) return;
  luettelo.print(tuloste, 1, luettelo.pageCount(), 1);
  tuloste.endJob();
}
