// The login box's buttons: the log-in with the topic window and the
// vocabulary, a new pupil, a change of name or password, cancel and quit.
#include "vocabulary/login/FA.h"

#include "vocabulary/frame/Aihevalinta.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Päävalikko.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/VELMARO.h"

#include "engine/login/mKirjautuminen.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/forms/forms.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/mousepointer.h"
#include "platform/runtime/programend.h"
#include "platform/runtime/runtimeerror.h"

#include <QFile>

namespace {

const QString Rv = QStringLiteral("\r\n");

void Varoitus(const QString& teksti) {
  platform::MsgBox(teksti, platform::msgbox::Information, QStringLiteral("Varoitus"));
}

void Nimi_on_jo() {
  VELMARO::Äänimerkki();
  Varoitus(QStringLiteral("Salasana on jo olemassa") + Rv + Rv + QStringLiteral("Anna nimi ja salasana ja yritä uudelleen."));
}

void Ei_tallennettu() {
  Varoitus(QStringLiteral("Oppilastietoja ei voitu tallentaa, joten muutoksia ei tehty.") + Rv + Rv +
           QStringLiteral("Tarkista, että oppilastietojen kansioon voi kirjoittaa, ja yritä uudelleen."));
}

}  // namespace

QString FA::Tasot() const {
  QString t;
  for (int i = 0; i < 3; ++i) t += Ch_taso(i).Value() != 0 ? u'1' : u'0';
  return t;
}

void FA::Otsikko(const QString& teksti) { Oppilaslaatikko_teksti.setCaption(teksti); }

QString FA::Tilan_otsikko() const {
  switch (Kirjautumistila) {
    case 2: return QStringLiteral("Muuta oppilastiedot");
    case 3: return QStringLiteral("Uudet oppilastiedot");
    default: return QStringLiteral("Oppilastiedot");
  }
}

void FA::Oppilas_OK_Click() {
  if (Kirjautumistila == 1) {
    Kirjaudu();
    return;
  }
  // A new password is typed twice.
  if (Salasana_muuttunut) {
    if (Salasanavaihe == 1 && !Salasana.Text().isEmpty()) {
      VELMARO::Äänimerkki();
      Otsikko(QStringLiteral("Anna salasana uudestaan"));
      Salasanavaihe = 2;
      Salasana.setText(QString());
      Salasana.SetFocus();
      return;
    }
    if (Salasanavaihe == 2 && !Annettu_salasana.isEmpty()) {
      Otsikko(Tilan_otsikko());
      Salasanavaihe = 1;
      if (Annettu_salasana != Toistettu_salasana) {
        VELMARO::Äänimerkki();
        Varoitus(QStringLiteral("Antamasi salasanat poikkeavat.") + Rv + QStringLiteral("Anna salasanat uudelleen."));
        Salasana.setText(QString());
        Salasana.SetFocus();
        return;
      }
      Salasana_muuttunut = false;
      Tiedot_muuttuneet = true;
    }
  }
  auto& o = MODULE1::Nykyinen_oppilas;
  if (Kirjautumistila == 2) {
    if (Salasana.Text().isEmpty()) {
      Salasanavaihe = 1;
      Salasana.SetFocus();
      return;
    }
    if (Tiedot_muuttuneet) {
      const QString uusi = MODULE1::Kiinteä(Nimi.Text(), MODULE1::Nimen_pituus);
      const OppilasTietue vanha = o;
      const bool nimi_muuttuu = uusi != MODULE1::Kiinteä(o.Nimi, MODULE1::Nimen_pituus);
      if (nimi_muuttuu && Oppilastiedosto_olemassa(Nimi.Text())) {
        Nimi_on_jo();
        Nimi.SetFocus();
        return;
      }
      // The record under the new name is written first; only then does the
      // old one go, and the results move with the pupil. A failed write
      // (or a form that could not be computed) keeps everything as it was.
      bool kirjoitettu = false;
      try {
        o.Salasana = MODULE1::Salaa_salasana(Salasana.Text());
        o.Nimi = uusi;
        kirjoitettu = MODULE1::Kirjoita_oppilas();
      } catch (const platform::RuntimeError&) {
      }
      if (!kirjoitettu) {
        o = vanha;
        Ei_tallennettu();
        return;
      }
      if (nimi_muuttuu) {
        try {
          platform::removeFile(MODULE1::Oppilastiedoston_polku(vanha.Nimi));
          const QString vanhat = MODULE1::Tulostiedoston_polku(vanha.Nimi);
          if (YLEISET::Tiedosto_olemassa(vanhat))
            QFile::rename(platform::resolvePath(vanhat), platform::resolvePath(MODULE1::Tulostiedoston_polku(uusi)));
        } catch (...) {
        }
      }
    }
  } else {
    if (Nimi.Text().isEmpty() || Salasana.Text().isEmpty() || !Tiedot_muuttuneet) {
      VELMARO::Äänimerkki();
      Varoitus(QStringLiteral("Nimi tai salasana puuttuu.") + Rv + Rv +
               QStringLiteral("Anna nimi ja salasana ja yritä uudelleen."));
      if (Nimi.Text().isEmpty())
        Nimi.SetFocus();
      else
        Salasana.SetFocus();
      return;
    }
    o.Nimi = MODULE1::Kiinteä(Nimi.Text(), MODULE1::Nimen_pituus);
    o.Salasana = Salasana.Text();
    o.Asetusjono = MODULE1::Kiinteä(Tasot() + o.Asetusjono.mid(3), MODULE1::Asetusjonon_pituus);
    bool luotu = false;
    try {
      luotu = Luo_uusi_oppilas();
    } catch (const platform::RuntimeError&) {
      // No form for the password: no pupil, and the typed text stays nowhere.
      o = MODULE1::Oletusoppilas();
      Ei_tallennettu();
      return;
    }
    if (!luotu) {
      Nimi_on_jo();
      Nimi.SetFocus();
      return;
    }
  }
  Palaa_kirjautumiseen();
  Uusi.setEnabled(false);
  Muuta.setEnabled(true);
  Nimi.SetFocus();
}

void FA::Palaa_kirjautumiseen() {
  Otsikko(QStringLiteral("Oppilastiedot"));
  Uusi.setVisible(true);
  Muuta.setVisible(true);
  Lopeta.setVisible(true);
  Peru.setVisible(false);
  Kirjautumistila = 1;
}

bool FA::Luo_uusi_oppilas() { return MODULE1::Luo_oppilas() != mKirjautuminen::Luonnin_tulos::Nimi_varattu; }

void FA::Kirjaudu() {
  Oppilas_OK.setEnabled(false);
  const QString tasot = Tasot();
  auto& o = MODULE1::Nykyinen_oppilas;
  if (Nimi.Text().isEmpty() || Vain_nimi()) {
    o = MODULE1::Oletusoppilas();
    o.Nimi = MODULE1::Kiinteä(Nimi.Text(), MODULE1::Nimen_pituus);
    o.Sanatilajono = QString(MODULE1::Sanatilajonon_pituus, u' ');
    o.Asetusjono = MODULE1::Oletusasetusjono(tasot);
  } else {
    // A pupil file that still holds the older form of the password is
    // written in the current form, as it was read otherwise.
    if (const std::optional<QString> uusi = mKirjautuminen::Uudistettu_salasanan_muoto(o.Salasana, Salasana.Text())) {
      o.Salasana = *uusi;
      MODULE1::Kirjoita_oppilas();
    }
    o.Asetusjono = MODULE1::Kiinteä(tasot + o.Asetusjono.mid(3), MODULE1::Asetusjonon_pituus);
  }
  Aihevalinta::Avaa(true);
  if (!MODULE1::Aloitus_valittu) {
    Palaa_aiheista();
    return;
  }
  Puhekello.setEnabled(false);
  SOUNDS::Pysäytä_mp3();
  Oppilaslaatikko.setVisible(false);
  platform::setMousePointer(11);
  Odota.setVisible(true);
  platform::DoEvents();
  MODULE1::Lataa_sanasto([this](double osuus) { MODULE1::Näytä_edistyminen(Odota, osuus); });
  platform::setMousePointer(0);
  SOUNDS::Sulje_aloitusmusiikki();
  platform::forms::Load<Päävalikko>();
  platform::forms::Unload(*this);
  MODULE1::Kirjautuminen_ohi = true;
}

// "<= Edellinen" ends the pupil's turn at the login: the next pupil is
// served as the first of a run. The pupil who came back keeps the levels
// the topic window left in the boxes while her name and password stay
// there; without a name anyone may press OK next, so the start's come back
// at once. A save that fails warns the next pupil too.
void FA::Palaa_aiheista() {
  Oppilas_OK.setEnabled(true);
  if (Nimi.Text().isEmpty()) {
    tasot_ennen_.reset();
    Aseta_tasot(Aloituksen_tasot());
  } else {
    tasot_ennen_ = Aloituksen_tasot();
  }
  MODULE1::Kerro_seuraavasta_tallennusvirheestä();
}

void FA::Aloita_muokkaus(std::int16_t tila) {
  vanha_nimi_ = Nimi.Text();
  vanha_salasana_ = Salasana.Text();
  Kirjautumistila = tila;
  Salasanavaihe = 1;
  Otsikko(Tilan_otsikko());
  Uusi.setVisible(false);
  Muuta.setVisible(false);
  Lopeta.setVisible(false);
  Peru.setVisible(true);
}

void FA::Uusi_Click() {
  Salasana_muuttunut = true;
  if (!Nimi.Text().isEmpty() && !Salasana.Text().isEmpty()) {
    Annettu_salasana = Salasana.Text();
    Toistettu_salasana.clear();
  }
  Aloita_muokkaus(3);
  Oppilas_OK.setEnabled(true);
  if (!Nimi.Text().isEmpty())
    Salasana.SetFocus();
  else
    Nimi.SetFocus();
}

void FA::Muuta_Click() {
  Tiedot_muuttuneet = false;
  Salasana_muuttunut = false;
  Aloita_muokkaus(2);
  Salasana.SetFocus();
}

void FA::Peru_Click() {
  const std::int16_t tila = Kirjautumistila;
  Palaa_kirjautumiseen();
  Nimi.setText(vanha_nimi_);
  Salasana.setText(vanha_salasana_);
  if (tila == 3) {
    Oppilas_OK.setEnabled(Nimi.Text().isEmpty() && Salasana.Text().isEmpty());
    Salasana_muuttunut = false;
  }
}

void FA::Lopeta_Click() {
  const QString kysymys = QStringLiteral("Haluatko sulkea ohjelman?") + Rv + Rv + QStringLiteral("Orvi-sanasto");
  if (platform::MsgBox(kysymys, platform::msgbox::Critical | platform::msgbox::YesNo, QStringLiteral("Lopetus")) !=
      platform::msgbox::Yes)
    return;
  Lopeta_tallentamatta();
}

void FA::Lopeta_tallentamatta() {
  Puhekello.setEnabled(false);
  VELMARO::Vapauta_resurssit();
  SOUNDS::Sulje_aloitusmusiikki();
  platform::endProgram(0);
}
