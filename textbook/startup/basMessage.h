#pragma once
// The receiving side of the workbook's link: the start items of the
// command line, the window tag of the edition's reader, and the enciphered
// text commands that arrive on it while the workbook steers the reader.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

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

// What the commands do to the reader and navigation windows; the reader
// window installs its own when it exists. The default does nothing.
class Kirjaikkuna {
public:
  virtual ~Kirjaikkuna() = default;
  virtual void Näytä_sisällysluettelo() {}
  virtual void Näytä_kuva() {}
  virtual void Hae_ini() {}
  // 1 minimised, 2 maximised, 0 normal.
  virtual void Aseta_tila(int) {}
  virtual void Lopeta() {}
  virtual void Näytä() {}
  virtual void Aseta_näkyvyys(bool) {}
  virtual bool Navigointi_näkyvissä() const { return false; }
  virtual void Aseta_navigoinnin_näkyvyys(bool) {}
  virtual void Aseta_äänitinnapit(bool) {}
  virtual void Aseta_päällimmäiseksi(bool) {}
  virtual void Aseta_mittayksikkö(int) {}
  // "top", "left", "width" or "height" in twips.
  virtual void Aseta_mitta(const QString&, double) {}
  virtual void Avaa_navigointisivu(int) {}
  virtual void Etsi(const QString&, bool koko_kirjasta) { (void)koko_kirjasta; }
  // The current tab: its section key, opening a section entry (no history
  // of its own when ilman_historiaa), the page history, scrolling.
  virtual QString Nykyinen_avain() const { return {}; }
  virtual bool Näyttää_sisällysluetteloa() const { return false; }
  virtual void Avaa_pykälä(const QString&, bool ilman_historiaa) { (void)ilman_historiaa; }
  virtual void Lisää_sivuhistoriaan(const QString&) {}
  virtual void Siirry_kohteeseen(const QString&) {}
  virtual void Siirrä_alkuun() {}
};

namespace basMessage {

inline KäynnistysasetuksetTietue Käynnistysasetukset;
// Started with a command line: only then are commands carried out.
inline bool Etäohjattu = false;
// A command line was read (the login is skipped); "unhook" clears it.
inline bool Automaattikäynnistys = false;
inline bool TulostusSallittu = false;
inline bool NavigointiNäkyvissä = false;
inline std::int16_t Navigointisivu = 1;
inline bool VieritysOhjelmasta = false;

void Lue_komentorivi(const QString& komentorivi);

// The edition's tag by Module1::Kieli; 0 for an edition without one.
std::uint32_t Ikkunatunniste();
// Whether a reader of the Swedish, French, German or English edition
// already carries its tag.
bool Onko_jo_käynnissä();

// The reader window's commands go to this window (nullptr: none).
void Aseta_kirjaikkuna(Kirjaikkuna* ikkuna);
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

// One command's copy data: the enciphered text and its zero byte.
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
