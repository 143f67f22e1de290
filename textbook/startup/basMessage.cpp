/*
 * Reads the start settings from a command line, holds the edition's window tag, and turns
 * enciphered messages into calls on the reader window. A message passes the receiver's handler,
 * which wants both Kytketty and Etäohjattu, then Suorita_komento, which keeps commands from
 * nesting, and Suorita_yksi, which deciphers and splits it. A single piece goes to Sanakomento, a
 * name with a value to Arvokomento. Both work on the shared Ikkuna pointer, so it must be set
 * before either is called. Nollaa puts the shared state back to its start values.
 */
#include "textbook/startup/basMessage.h"

#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/basYleiset.h"
#include "textbook/skin/SkinModule1_lauseke.h"
#include "textbook/skin/SkinModule1_luvut.h"

#include "engine/shell/startup/Edellinen_ilmentymä.h"
#include "platform/cipher/textcipher.h"
#include "platform/ipc/windowmessage.h"
#include "platform/ipc/windowprotocol.h"
#include "platform/ipc/windowreceiver.h"
#include "platform/ipc/windowtags.h"
#include "platform/runtime/programend.h"
#include "platform/text/cp1252.h"

namespace basMessage {

namespace {

// The reader window of the command that runs now.
Kirjaikkuna* Ikkuna = nullptr;
// Holding a receiver means carrying the tag; Kytketty tells separately whether its commands are
// carried out. That is why "unhook" can stop the commands while the reader can still be found.
std::unique_ptr<platform::WindowReceiver> Vastaanotin;
bool Kytketty = false;
// A command is being carried out; those that came meanwhile, in order.
bool Suoritetaan = false;
QList<QByteArray> Odottavat;

// "True"/"False" in any case, or a number (0 false).
bool Totuusarvo(const QString& teksti) {
  const QString t = teksti.trimmed().toLower();
  if (t == u"true") return true;
  if (t == u"false") return false;
  return SkinModule1::Luku(t) != 0;
}

}  // namespace

// The whole record is replaced, so an item the new line leaves out falls back to its default and
// keeps nothing from an earlier line. Even a blank line counts as an automatic start.
void Lue_komentorivi(const QString& komentorivi) {
  Käynnistysasetukset = Komentorivin_asetukset(komentorivi);
  Automaattikäynnistys = true;
}

KäynnistysasetuksetTietue Komentorivin_asetukset(const QString& komentorivi) {
  KäynnistysasetuksetTietue asetukset;
  for (const QString& pari : basYleiset::Pilko(komentorivi, QStringLiteral("|"))) {
    const QStringList osat = pari.split(u'=');
    const QString avain = osat[0].trimmed().toLower();
    // A pair without "=" has no value to give.
    if (osat.size() < 2) continue;
    // Only the piece after the first "=" counts: "dialogi=1=2" reads "1", which is true. When a
    // name comes twice, the later pair wins.
    const QString arvo = osat[1];
    if (avain == u"käyttäjä") asetukset.Käyttäjä = arvo.trimmed();
    else if (avain == u"salasana") asetukset.Salasana = arvo.trimmed();
    else if (avain == u"dialogi") asetukset.Dialogi = Totuusarvo(arvo);
    else if (avain == u"visible") asetukset.Näkyvä = Totuusarvo(arvo);
    else if (avain == u"width") asetukset.Leveys = SkinModule1::Kokonaisluku(arvo);
    else if (avain == u"height") asetukset.Korkeus = SkinModule1::Kokonaisluku(arvo);
    else if (avain == u"left") asetukset.Vasen = SkinModule1::Kokonaisluku(arvo);
    else if (avain == u"top") asetukset.Ylä = SkinModule1::Kokonaisluku(arvo);
  }
  return asetukset;
}

std::uint32_t Ikkunatunniste() { return platform::windowTagForEdition(Module1::Kieli); }

bool Onko_jo_käynnissä() {
  for (const std::uint32_t tunniste : {platform::windowtag::Ruotsi, platform::windowtag::Ranska,
                                       platform::windowtag::Saksa, platform::windowtag::Englanti})
    if (platform::windowExists(tunniste)) return true;
  return false;
}

// Calling this again while the tag is held changes nothing and succeeds. The receiver is stored
// only after listen() has succeeded, so a failed try leaves Vastaanotin empty and a later call can
// try afresh.
bool Aseta_ikkunatunniste() {
  if (Vastaanotin) return true;
  const std::uint32_t tunniste = Ikkunatunniste();
  if (tunniste == 0) return false;
  auto vastaanotin = std::make_unique<platform::WindowReceiver>(tunniste);
  vastaanotin->setWindowTitle(QStringLiteral("Tarmelo"));
  // Both flags are read when a message arrives, not when the handler is set, so a change to either
  // takes effect without rebuilding the receiver.
  vastaanotin->setCommandHandler([](const QByteArray& tavut) {
    if (Kytketty && Etäohjattu) Suorita_komento(tavut);
  });
  vastaanotin->setFrontHandler([] {
    if (!Kytketty || !Etäohjattu) return;
    if (Kirjaikkuna* ikkuna = Lukuikkuna()) ikkuna->Tuo_eteen();
  });
  if (!vastaanotin->listen()) return false;
  Vastaanotin = std::move(vastaanotin);
  return true;
}

void Poista_ikkunatunniste() {
  Kytketty = false;
  Vastaanotin.reset();
}

bool Kytke_viestit() {
  if (!Aseta_ikkunatunniste()) return false;
  Kytketty = true;
  return true;
}

void Irrota_viestit() { Kytketty = false; }

void Luovu_lukijan_paikasta() {
  Poista_ikkunatunniste();
  mMain::Vapauta_ilmentymän_lukko();
}

bool Viestit_kytketty() { return Kytketty; }

// "§12#kohde1" gives Numero "12" and Kohde "kohde1", "§7" gives only Numero "7", and "K12#b" gives
// Avain "K12" and Kohde "b". Kohteella records that "#" was there, so an empty target still counts
// as one.
Avauskohde Tulkitse_avaus(const QString& arvo) {
  Avauskohde k;
  const int pykälä = arvo.indexOf(u'§');
  const int risuaita = arvo.indexOf(u'#');
  k.Kohteella = risuaita >= 0;
  if (pykälä >= 0) {
    k.Numerolla = true;
    if (k.Kohteella) {
      k.Numero = arvo.mid(pykälä + 1, risuaita - pykälä - 1);
      k.Kohde = arvo.mid(risuaita + 1);
    } else {
      k.Numero = arvo.mid(pykälä + 1);
    }
  } else if (k.Kohteella) {
    k.Avain = arvo.left(risuaita);
    k.Kohde = arvo.mid(risuaita + 1);
  } else {
    k.Avain = arvo;
  }
  return k;
}

// Three is the least width, not a limit: "7" gives "raki007.sal" and "1234" gives "raki1234.sal".
QString Numeron_tiedostonimi(const QString& numero) {
  return QStringLiteral("raki") + QStringLiteral("%1").arg(SkinModule1::Kokonaisluku(numero), 3, 10, QChar(u'0')) +
         QStringLiteral(".sal");
}

namespace {

// A number is turned into a file name and then a key; a key is turned into a file name only when
// it is not the current section. A value that leads to no section returns before anything in the
// window changes.
void Avaa(const QString& arvo) {
  const Avauskohde k = Tulkitse_avaus(arvo);
  QString avain = k.Avain;
  QString tiedosto;
  if (k.Numerolla) {
    tiedosto = Numeron_tiedostonimi(k.Numero);
    avain = Module1::Anna_avain_tiedostonimestä(tiedosto);
    if (avain.isEmpty()) return;  // no section of that number
  } else if (avain != Ikkuna->Nykyinen_avain()) {
    tiedosto = Module1::Anna_pykälän_tiedostonimi(avain, false);
    if (tiedosto.isEmpty()) return;
  }
  VieritysOhjelmasta = false;
  // When the asked section is already open, tiedosto may still be empty; the branches below use it
  // only when the sections differ.
  const bool sama = avain == Ikkuna->Nykyinen_avain();
  if (k.Kohteella) {
    if (!sama) Ikkuna->Avaa_pykälä(tiedosto, true);
    // The section was opened without history of its own, so this adds the entry that carries the
    // target, as key#target. It must follow Avaa_pykälä, because Nykyinen_avain is to name the
    // section just opened.
    Ikkuna->Lisää_sivuhistoriaan(Ikkuna->Nykyinen_avain() + u'#' + k.Kohde);
    Ikkuna->Siirry_kohteeseen(k.Kohde);
  } else if (sama) {
    Ikkuna->Siirrä_alkuun();
  } else {
    Ikkuna->Avaa_pykälä(tiedosto, false);
  }
}

// The caller has put the word in lower case. An unknown word does nothing.
void Sanakomento(const QString& sana) {
  if (sana == u"sisällys") Ikkuna->Näytä_sisällysluettelo();
  else if (sana == u"kuva") Ikkuna->Näytä_kuva();
  else if (sana == u"hae_ini") Ikkuna->Hae_ini();
  else if (sana == u"minimize") Ikkuna->Aseta_tila(1);
  else if (sana == u"maximize") Ikkuna->Aseta_tila(2);
  else if (sana == u"normal") Ikkuna->Aseta_tila(0);
  else if (sana == u"quit") Ikkuna->Lopeta();
  else if (sana == u"unhook") {
    // Only the start flag and the command link are cleared; the tag stays with the receiver.
    Automaattikäynnistys = false;
    Irrota_viestit();
  } else if (sana == u"show") Ikkuna->Näytä();
}

// The name comes in lower case and an unknown one is ignored. A measure may be an expression: "100
// + 20*2" becomes 140, and a decimal comma in the result is made a point before it is read as a
// number.
void Arvokomento(const QString& nimi, const QString& arvo) {
  if (nimi == u"open") Avaa(arvo);
  else if (nimi == u"sound_master") Module1::Äänilaite = Totuusarvo(arvo);
  else if (nimi == u"sound_change") Ikkuna->Aseta_äänitinnapit(Totuusarvo(arvo));
  else if (nimi == u"enable_print") TulostusSallittu = Totuusarvo(arvo);
  else if (nimi == u"visible") {
    const bool näkyvä = Totuusarvo(arvo);
    Ikkuna->Aseta_näkyvyys(näkyvä);
    if (näkyvä) {
      Ikkuna->Aseta_navigoinnin_näkyvyys(NavigointiNäkyvissä);
      if (Ikkuna->Näyttää_sisällysluetteloa()) Ikkuna->Näytä_sisällysluettelo();
    } else {
      // The state must be read before the navigation window is hidden on the next line; read
      // afterwards it would be lost, and the next "visible=true" could not bring the window back
      // as it was.
      NavigointiNäkyvissä = Ikkuna->Navigointi_näkyvissä();
      Ikkuna->Aseta_navigoinnin_näkyvyys(false);
    }
  } else if (nimi == u"topmost") Ikkuna->Aseta_päällimmäiseksi(Totuusarvo(arvo));
  else if (nimi == u"scalemode") Ikkuna->Aseta_mittayksikkö(SkinModule1::Kokonaisluku(arvo));
  else if (nimi == u"top" || nimi == u"left" || nimi == u"width" || nimi == u"height")
    Ikkuna->Aseta_mitta(nimi, SkinModule1::Luku(SkinModule1::Laske_lauseke(arvo).replace(u',', u'.')));
  else if (nimi == u"navi.visible") {
    NavigointiNäkyvissä = Totuusarvo(arvo);
    Ikkuna->Aseta_navigoinnin_näkyvyys(NavigointiNäkyvissä);
  } else if (nimi == u"navi.aktivoi") {
    Ikkuna->Avaa_navigointisivu(SkinModule1::Kokonaisluku(arvo));
  } else if (nimi == u"navi.etsi_pykälästä") Ikkuna->Etsi(arvo, false);
  else if (nimi == u"navi.etsi_kirjasta") Ikkuna->Etsi(arvo, true);
}

}  // namespace

namespace {

// The command's text in its pieces: a word, or a name and a value.
QStringList Komennon_osat(const QByteArray& tavut) {
  // The receiver's buffer holds 255 bytes; the trailing zero byte goes.
  QByteArray puskuri = tavut.left(platform::windowprotocol::CopyDataBufferSize);
  // An empty message has no closing byte to take off, and Suorita_yksi drops the empty list.
  if (puskuri.isEmpty()) return {};
  puskuri.chop(1);
  QString teksti = platform::decipherText(puskuri);
  const QStringList palat = basYleiset::Pilko(teksti, QStringLiteral("="));
  QStringList osat;
  // Zero characters are taken out before trimming, since trimmed() strips white space only and
  // would stop at them.
  for (QString pala : palat) osat << pala.remove(QChar(0)).trimmed();
  return osat;
}

// A "quit" with a value, such as "quit=1", has two pieces and does not count.
bool On_lopetus(const QStringList& osat) { return osat.size() == 1 && osat[0].toLower() == u"quit"; }

void Suorita_yksi(const QByteArray& tavut) {
  const QStringList osat = Komennon_osat(tavut);
  if (osat.isEmpty()) return;
  // The window is asked for anew for each command, because an earlier one in the queue may have
  // closed it.
  Ikkuna = Lukuikkuna();
  if (!Ikkuna) return;
  Ikkuna->Aseta_mittayksikkö(1);  // twips
  // The program's end travels as an exception, so it needs its own handler ahead of the catch-all,
  // which would otherwise swallow "quit" like a failed command.
  try {
    if (osat.size() == 1)
      Sanakomento(osat[0].toLower());
    else
      Arvokomento(osat[0].toLower(), osat[1]);
  } catch (const platform::ProgramEnded&) {
    throw;  // "quit": the reader's end
  } catch (...) {
    // A command that fails is dropped without a word, as the sender never
    // looks at an answer.
  }
}

}  // namespace

void Suorita_komento(const QByteArray& tavut) {
  // A command may wait for the pupil (a box asking whether to try a save
  // again) while its loop lets events through. The workbook's next commands
  // arrive meanwhile: they wait their turn and run after it, in the order
  // sent, so that none runs inside another or on a window the other has
  // unloaded.
  if (Suoritetaan) {
    // A "quit" is queued too: letting go of the place below does not end the reader, its turn in
    // the loop does.
    Odottavat.append(tavut);
    // The workbook's pupil has gone: her reader ends once the command
    // before is done, and meanwhile no command nor start reaches it.
    if (On_lopetus(Komennon_osat(tavut))) Luovu_lukijan_paikasta();
    return;
  }
  Suoritetaan = true;
  // The destructor also runs when "quit" leaves by an exception. Without it Suoritetaan would stay
  // true, and each later command would be queued and never run.
  const struct Vuoro {
    ~Vuoro() {
      Suoritetaan = false;
      Odottavat.clear();
    }
  } vuoro;
  // The loop looks at the queue again after each command, so commands that arrive while a queued
  // one runs are carried out as well.
  Suorita_yksi(tavut);
  while (!Odottavat.isEmpty()) Suorita_yksi(Odottavat.takeFirst());
}

// Lukuikkuna is left as it is; whoever set it must clear it.
void Nollaa() {
  Käynnistysasetukset = {};
  Etäohjattu = false;
  Automaattikäynnistys = false;
  TulostusSallittu = false;
  NavigointiNäkyvissä = false;
  VieritysOhjelmasta = false;
  Poista_ikkunatunniste();
  Ikkuna = nullptr;
  Suoritetaan = false;
  Odottavat.clear();
}

}  // namespace basMessage
