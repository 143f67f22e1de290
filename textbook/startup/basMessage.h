#pragma once
// The receiving side of the workbook's link: the start items of the
// command line, the window tag of the edition's reader, and the enciphered
// text commands that arrive on it while the workbook steers the reader.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/runtime/servicepoint.h"

namespace platform {
class WindowReceiver;
}

struct KäynnistysasetuksetTietue {
  QString Käyttäjä;
  QString Salasana;
  bool Dialogi = false;
  bool Näkyvä = false;
  std::int32_t Vasen = 0;
  std::int32_t Ylä = 0;
  std::int32_t Leveys = -1;
  std::int32_t Korkeus = -1;

  bool operator==(const KäynnistysasetuksetTietue&) const = default;
};

// What the commands do to the reader and navigation windows, which lie
// above the start-up; the program's wiring supplies it.
class Kirjaikkuna {
public:
  virtual ~Kirjaikkuna() = default;
  virtual void Näytä_sisällysluettelo() = 0;
  virtual void Näytä_kuva() = 0;
  virtual void Hae_ini() = 0;
  // 1 minimised, 2 maximised, 0 normal.
  virtual void Aseta_tila(int) = 0;
  virtual void Lopeta() = 0;
  virtual void Näytä() = 0;
  virtual void Aseta_näkyvyys(bool) = 0;
  // The shown window comes over the others, the workbook's full-screen
  // windows too, and takes the keys (the workbook's activation by title).
  virtual void Tuo_eteen() = 0;
  virtual bool Navigointi_näkyvissä() const = 0;
  virtual void Aseta_navigoinnin_näkyvyys(bool) = 0;
  virtual void Aseta_äänitinnapit(bool) = 0;
  virtual void Aseta_päällimmäiseksi(bool) = 0;
  virtual void Aseta_mittayksikkö(int) = 0;
  // "top", "left", "width" or "height" in twips.
  virtual void Aseta_mitta(const QString&, double) = 0;
  // The navigation window's page (1 contents, 2 search, 3 own collection,
  // 4 sticky notes, 5 page history) opened.
  virtual void Avaa_navigointisivu(int sivu) = 0;
  // The words searched for in the current section or the whole book.
  virtual void Etsi(const QString& sanat, bool koko_kirjasta) = 0;
  // The current tab: its section key, opening a section entry (no history
  // of its own when ilman_historiaa), the page history, scrolling.
  virtual QString Nykyinen_avain() const = 0;
  virtual bool Näyttää_sisällysluetteloa() const = 0;
  virtual void Avaa_pykälä(const QString& tiedosto, bool ilman_historiaa) = 0;
  virtual void Lisää_sivuhistoriaan(const QString& avain) = 0;
  virtual void Siirry_kohteeseen(const QString& kohde) = 0;
  virtual void Siirrä_alkuun() = 0;
};

namespace basMessage {

inline KäynnistysasetuksetTietue Käynnistysasetukset;
// Started with a command line: only then are commands carried out.
inline bool Etäohjattu = false;
// A command line was read (the login is skipped); "unhook" clears it.
inline bool Automaattikäynnistys = false;
inline bool TulostusSallittu = false;
// The navigation window is meant to be shown: set where the reader shows it,
// cleared by its own close, read where the reader gives it back after a tab
// switch, a resize or a skin pass.
inline bool NavigointiNäkyvissä = false;
inline bool VieritysOhjelmasta = false;

void Lue_komentorivi(const QString& komentorivi);
// What a command line gives, read as Lue_komentorivi reads it.
KäynnistysasetuksetTietue Komentorivin_asetukset(const QString& komentorivi);

// The edition's tag by Module1::Kieli; 0 for an edition without one.
std::uint32_t Ikkunatunniste();
// Whether a reader of the Swedish, French, German or English edition
// already carries its tag.
bool Onko_jo_käynnissä();

// The commands' target; nullptr while there is no reader window (the
// commands are then dropped).
inline platform::ServicePoint<Kirjaikkuna*()> Lukuikkuna{"basMessage::Lukuikkuna"};
// The reader carries the edition's tag from its load to its unload: the
// workbook and a second start find it by the tag. False when the edition
// has no tag or another reader of this user holds it.
bool Aseta_ikkunatunniste();
void Poista_ikkunatunniste();
// In an automatic start the reader takes the commands that arrive under
// its tag (only while Etäohjattu); "unhook" and the unload let them go.
bool Kytke_viestit();
void Irrota_viestit();
bool Viestit_kytketty();
// The reader ends: at once it lets go of what makes the workbook's
// commands and a second start reach it (its tag, the commands, its claim
// of the program), so that an end that waits for the pupil (a save while
// the register is away) keeps nobody from the next pupil's reader.
void Luovu_lukijan_paikasta();

// One command's copy data: the enciphered text and its zero byte. A
// command that arrives while another is carried out (its box waiting for
// the user) runs after that one, in the order the commands came; a "quit"
// among them lets go of the reader's place at once.
void Suorita_komento(const QByteArray& tavut);

// An "open" value: a section number after "§" or a contents key, and an
// optional target after "#".
struct Avauskohde {
  bool Numerolla = false;
  QString Numero;  // the digits after "§"
  QString Avain;
  bool Kohteella = false;
  QString Kohde;
};
Avauskohde Tulkitse_avaus(const QString& arvo);
// The entry name of a section number: "raki" + at least three digits + ".sal".
QString Numeron_tiedostonimi(const QString& numero);

void Nollaa();

}  // namespace basMessage
