/*
 * Sends numbered commands to the textbook window and starts the textbook when no window is found.
 * A command goes through Lähetä_komento(), which finds the window, has the number turned into text
 * and enciphered, and sends it as a zero-terminated message of limited length. A start reads the
 * install folder from the registry and hands over the pupil's name and password. The window, its
 * title and the print-permission flag are state that later calls rely on; a log-out clears the
 * window and the flag, Nollaa() clears them all.
 */
#include "engine/shell/mSendMessage.h"

#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mYleinen.h"
#include "platform/cipher/textcipher.h"
#include "platform/files/paths.h"
#include "platform/ipc/installregistry.h"
#include "platform/ipc/programstart.h"
#include "platform/ipc/windowmessage.h"
#include "platform/ipc/windowtags.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/runtime/servicepoint.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbstrings.h"

#include <array>

namespace mSendMessage {

namespace {

namespace reg = platform::installregistry;
using platform::vb::LCase;

// Asked again at each start of the textbook; the name and password are not kept here.
platform::ServicePoint<Oppilaan_tunnukset()> tunnusten_lähde{"mSendMessage::Aseta_tunnusten_lähde",
                                                           platform::RequiredIn{"pelvio3"}};

// The receiving buffer holds 255 bytes with the terminating zero.
constexpr qsizetype Puskurin_koko = 255;

const QString Perheen_etuliite = QStringLiteral("Orvi-ohjelmat ");

struct Komento {
  const char16_t* teksti;
  bool argumentti;
};

// Numbers 1..18 from index 0.
constexpr std::array<Komento, 18> Komennot{{
    {u"minimize", false},      {u"maximize", false},      {u"normal", false},
    {u"quit", false},          {u"unhook", false},        {u"open=", true},
    {u"sound_master=", true},  {u"sound_change=", true},  {u"enable_print=", true},
    {u"visible=", true},       {u"topmost=", true},       {u"top=", true},
    {u"left=", true},          {u"height=", true},        {u"width=", true},
    {u"sisällys", false},      {u"navi.visible=", true},  {u"navi.aktivoi=", true},
}};

// Any value of `Testitila` other than 0 turns the link off, negative ones too.
bool Linkki_päällä() {
  return mAsetukset::Tuotevakiot.Testitila == 0 && mAsetukset::IniAsetukset.Tarmelo != 0;
}

// Capitalised for the start items; the commands use lower-case "true" and "false" instead.
QString Totuusteksti(bool arvo) { return arvo ? QStringLiteral("True") : QStringLiteral("False"); }

// The command's text, enciphered, to Kirjaikkuna; false when it does not
// fit the textbook's buffer.
bool Lähetä(std::int16_t komento, const QString& argumentti) {
  // One blank before each # is dropped: "§12 #kohde  #b" goes out as "§12#kohde #b".
  const QString teksti = Komennon_teksti(komento, QString(argumentti).replace(QStringLiteral(" #"), QStringLiteral("#")));
  QByteArray tavut = platform::encipherText(teksti);
  // Zero bytes from the cipher are removed, so that the only zero in the message is the terminator
  // added below.
  tavut.replace('\0', QByteArray());
  // More than the textbook's buffer holds would overrun it there: refused
  // here, nothing is sent (no caller forms such a command).
  if (tavut.size() >= Puskurin_koko) return false;
  // With the terminator the message has at most 255 bytes: 254 bytes of text pass the check above,
  // 255 are refused.
  tavut.append('\0');
  platform::sendCopyData(Kirjaikkuna, tavut);  // the answer is not looked at
  return true;
}

}  // namespace

void Aseta_tunnusten_lähde(std::function<Oppilaan_tunnukset()> lähde) { tunnusten_lähde = std::move(lähde); }

Oppilaan_tunnukset Tunnukset() { return tunnusten_lähde(); }

QString Komennon_teksti(std::int16_t komento, const QString& argumentti) {
  // The empty text is not an error to Lähetä(), which then sends the terminator alone.
  if (komento < 1 || komento > 18) return {};
  const Komento& k = Komennot[static_cast<size_t>(komento - 1)];
  QString teksti = QString::fromUtf16(k.teksti);
  if (k.argumentti) teksti += argumentti;
  return teksti;
}

QString Käynnistysrivi(const QString& nimi, const QString& salasana, bool dialogi, bool näkyvä) {
  return QStringLiteral(" käyttäjä=") + nimi + QStringLiteral("|salasana=") + salasana +
         QStringLiteral("|dialogi=") + Totuusteksti(dialogi) + QStringLiteral("|visible=") + Totuusteksti(näkyvä);
}

QString Ohjelmatiedosto(const QString& kieli) {
  const QString k = LCase(kieli);
  if (k == u"englanti") return QStringLiteral("tarmeloeh");
  if (k == u"ranska") return QStringLiteral("tarmelofh");
  if (k == u"ruotsi") return QStringLiteral("tarmelosh");
  if (k == u"saksa") return QStringLiteral("tarmelogh");
  return {};
}

// Commands 6 and 16 show the textbook's contents, so they are followed by the print permission if
// still owed, "visible=true" and a request to come to the front. The follow-ups go through this
// method again as commands 9 and 10, which return before that part, so the recursion is one level
// deep.
bool Lähetä_komento(std::int16_t komento, const QString& lomake, const QString& argumentti) {
  if (!Linkki_päällä()) return false;
  const QString& kieli = mAsetukset::Tuotevakiot.Kohdekieli;
  if (Kirjaikkuna == 0) {
    Kirjaikkuna = Etsi_kirjaikkuna(lomake, kieli);
    if (Kirjaikkuna == 0) {
      const Oppilaan_tunnukset t = Tunnukset();
      // The command itself is not queued: the caller gets false and has to send it again once the
      // textbook is up.
      Käynnistä_kirjaohjelma(kieli, t.nimi, t.salasana, false, false, false);
      return false;
    }
  }

  if (!Lähetä(komento, argumentti)) return false;

  if (komento != 6 && komento != 16) return true;

  if (!Tulostuslupa_lähetetty) {
    Lähetä_komento(9, lomake,
                   mAsetukset::IniAsetukset.Tulostus == 1 ? QStringLiteral("true") : QStringLiteral("false"));
    Tulostuslupa_lähetetty = true;
  }
  if (Kirjaikkunan_otsikko.isEmpty()) Hae_kirjaikkunan_otsikko();
  Lähetä_komento(10, lomake, QStringLiteral("true"));
  if (platform::bringWindowToFront(Kirjaikkuna, Kirjaikkunan_otsikko)) return true;

  // No window of that title: the textbook may have ended.
  const Ikkunakahva vanha = Kirjaikkuna;
  // The search goes by tag and not by title, so a textbook window with another title ends the
  // recovery without a question.
  Kirjaikkuna = Etsi_kirjaikkuna(lomake, kieli);
  if (Kirjaikkuna != 0) return true;
  const int vastaus = platform::MsgBox(QStringLiteral("Haluatko käynnistää tarmelon uudelleen?"),
                                       platform::msgbox::YesNo | platform::msgbox::Question,
                                       QStringLiteral("Tarmelo ei ole enää käynnissä!"));
  if (vastaus == platform::msgbox::Yes) {
    const Oppilaan_tunnukset t = Tunnukset();
    // `Kirjaikkuna` is 0 here, so the next command looks for the restarted textbook's window.
    Käynnistä_kirjaohjelma(kieli, t.nimi, t.salasana, false, true, true);
  } else {
    // With 0 left here the next command would start the textbook unasked; with the old value the
    // next section or contents command asks again.
    Kirjaikkuna = vanha;
  }
  return true;
}

// Calls Lähetä() directly: Lähetä_komento() would do nothing in test mode, and would start a
// textbook where none is running.
void Lopeta_oppilaan_kirjaohjelma(const QString& lomake) {
  if (mAsetukset::IniAsetukset.Tarmelo == 0) return;
  if (Kirjaikkuna == 0) Kirjaikkuna = Etsi_kirjaikkuna(lomake, mAsetukset::Tuotevakiot.Kohdekieli);
  if (Kirjaikkuna != 0) Lähetä(4, QString());
  Kirjaikkuna = 0;
  // The permission was that reader's; the next pupil's reader is owed it.
  Tulostuslupa_lähetetty = false;
}

Ikkunakahva Etsi_kirjaikkuna(const QString& lomake, const QString& kieli) {
  const QString k = LCase(kieli.isEmpty() ? mAsetukset::Tuotevakiot.Kohdekieli : kieli);
  // Only the workbook's four languages have a textbook to look for.
  if (k != u"ruotsi" && k != u"ranska" && k != u"saksa" && k != u"englanti") return 0;
  // The tag follows from the language alone, so it takes windowExists() to tell whether a window
  // carries it now.
  const std::uint32_t tunniste = platform::windowTagForEdition(k);
  return platform::windowExists(tunniste) ? tunniste : 0;
}

void Käynnistä_kirjaohjelma(const QString& kieli, const QString& nimi, const QString& salasana, bool dialogi,
                            bool näkyvä, bool hiljainen) {
  QString kansio;
  // The result can be ignored: on failure `kansio` stays empty, which leads to the not-installed
  // notice below.
  Lue_rekisteriarvo(HKEY_LOCAL_MACHINE, Rekisteriavain + kieli, QStringLiteral("Polku"), kansio);
  if (!kansio.isEmpty() && mYleinen::Onko_olemassa(kansio, 0)) {
    const QString tiedosto = Ohjelmatiedosto(kieli);
    // The file name is appended directly, so the registered folder has to end with its separator.
    QString ohjelma = kansio + tiedosto;
    if (!tiedosto.isEmpty() && mYleinen::Onko_olemassa(ohjelma, 1)) {
      // The items go to the textbook through a pipe: the process list shows
      // every user the command line, and the password is on it.
      const platform::ProgramStart käynnistys{platform::resolvePath(ohjelma), {},
                                              Käynnistysrivi(nimi, salasana, dialogi, näkyvä)};
      QString virhe;
      if (!platform::startProgram(käynnistys, &virhe)) throw platform::RuntimeError(platform::InvalidCall, virhe);
      // A reader of its own: it has not been told whether it may print.
      Tulostuslupa_lähetetty = false;
      return;
    }
  }
  if (hiljainen || Ei_asennusilmoitusta) return;
  const QString& rv = mMain::Rivinvaihto;
  const int vastaus = platform::MsgBox(
      QStringLiteral("Tarmeloa ei voi käynnistää, koska sitä ei ole asennettu!") + rv +
          QStringLiteral("Lisätietoja Tarmelosta saa osoitteesta:") + rv + Tuotesivun_osoite + rv + rv +
          QStringLiteral("Näytetäänkö tämä ilmoitus myöhemmin?"),
      platform::msgbox::YesNo | platform::msgbox::Exclamation, QStringLiteral("Tarmelon käynnistäminen epäonnistui"));
  if (vastaus == platform::msgbox::No) Ei_asennusilmoitusta = true;
}

// `arvo` is written only on success; when false is returned it keeps the caller's value.
bool Lue_rekisteriarvo(std::uint32_t juuriavain, const QString& avainpolku, const QString& arvon_nimi,
                       QString& arvo) {
  if (!Onko_kelvollinen_avainpolku(avainpolku)) return false;
  reg::Key avain;
  try {
    Tarkista_rekisteritulos(reg::openKey(juuriavain, avainpolku, avain));
    std::uint32_t tyyppi = 0;
    std::uint32_t koko = 1024;
    QByteArray tavut;
    Tarkista_rekisteritulos(reg::queryValue(avain, arvon_nimi, tyyppi, tavut, koko));
    tavut = tavut.left(koko);
    // Takes the terminator off a text. A number loses at most its highest byte, and only when that
    // is zero, so its value stays the same.
    if (!tavut.isEmpty() && tavut.back() == '\0') tavut.chop(1);
    QString teksti;
    if (tyyppi == reg::Sz || tyyppi == reg::Binary) {
      teksti = platform::fromCp1252(tavut);
    } else if (tyyppi == reg::Dword) {
      // Last byte first, as hexadecimal digits, read as a 32-bit number.
      std::uint32_t luku = 0;
      // For 0000010a the bytes are 0a 01 00 00, of which the last is already cut: 0, then 1, then
      // 1 * 256 + 10 = 266.
      for (qsizetype i = tavut.size() - 1; i >= 0; --i)
        luku = (luku << 8) | static_cast<unsigned char>(tavut.at(i));
      // Read as signed: ffffffff becomes "-1".
      teksti = QString::number(static_cast<std::int32_t>(luku));
    }
    // A value of another type gives an empty text and still counts as read.
    arvo = teksti;
    reg::closeKey(avain);
    return true;
  } catch (const platform::RuntimeError&) {
    reg::closeKey(avain);
    return false;
  }
}

void Hae_kirjaikkunan_otsikko() {
  std::optional<QString> otsikko;
  // Up to 21 attempts, with no pause between them; if none gives a title, the remembered one
  // stays.
  for (int kerta = 0; kerta < 21; ++kerta) {
    otsikko = platform::windowTitle(Kirjaikkuna);
    if (otsikko && !otsikko->isEmpty()) break;
  }
  if (!otsikko || otsikko->isEmpty()) return;
  // A 255-character buffer with its terminating zero.
  Kirjaikkunan_otsikko = otsikko->left(254).replace(Perheen_etuliite, QString());
}

void Tarkista_rekisteritulos(std::int32_t tulos) {
  if (tulos != 0) throw platform::RuntimeError(platform::InvalidCall);
}

// Refuses a backslash at either end and a doubled one; the empty path passes.
bool Onko_kelvollinen_avainpolku(const QString& avainpolku) {
  return !avainpolku.startsWith(u'\\') && !avainpolku.endsWith(u'\\') && !avainpolku.contains(u"\\\\");
}

// Only the state here is forgotten: a running textbook is not told to quit, and the source of the
// name and password has to be installed again.
void Nollaa() {
  Kirjaikkuna = 0;
  Kirjaikkunan_otsikko.clear();
  Ei_asennusilmoitusta = false;
  Tulostuslupa_lähetetty = false;
  tunnusten_lähde = nullptr;
}

}  // namespace mSendMessage
