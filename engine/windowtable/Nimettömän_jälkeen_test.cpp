// Pelvio3 on a class machine: after a pupil who used it without a name has
// logged out, the next pupils log in, are stored and keep their own counts,
// and the textbook is started for each of them by her own name.
#include "engine/help/windows/frmPalaute.h"
#include "engine/login/windows/nimettömän_jälkeen.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/shell/mSendMessage.h"
#include "engine/windowtable/Demokulkutesti.h"

namespace {

// The pupil without a name: with the register off, or the default pupil.
class Nimettömän_jälkeen : public Demokulku, public testing::WithParamInterface<bool> {};

TEST_P(Nimettömän_jälkeen, seuraavat_oppilaat_ovat_omiaan) {
  nimettömän_jälkeen::Ohjelma pelvio;
  pelvio.valikko = [] { return platform::forms::Loaded<frmPäävalikko>(); };
  pelvio.vastaa_harjoituksessa = [] {
    frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
    ASSERT_NE(valikko, nullptr);
    QString polku = mValikkoMain::Valikkopolku(1);
    while (polku.endsWith(u'.')) polku.chop(1);
    ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(polku));
    testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                       [](platform::Form& f) { platform::forms::Unload(f); });
    Heti_kirjoitettu vastaus;
    Kun_ikkuna_on_auki(Kirjoita_heti_ja_palaa(vastaus));
    int enter = 13;
    valikko->Form_KeyDown(enter, 0);
    platform::forms::collectUnloaded();
    Odota_heti_ratkaistuksi(vastaus);
    EXPECT_EQ(palaute.answered(), 1) << "the end feedback";
  };
  pelvio.kirjan_tunnukset = [](const QString& nimi, const QString& salasana) {
    EXPECT_EQ(mSendMessage::Tunnukset().nimi, nimi);
    EXPECT_EQ(mSendMessage::Tunnukset().salasana, salasana);
  };
  pelvio.asennus = &asennus;
  pelvio.asetustiedosto = QStringLiteral("OrviXq.ini");
  nimettömän_jälkeen::Vuorot(pelvio, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Nimetön, Nimettömän_jälkeen, testing::Bool(), [](const testing::TestParamInfo<bool>& i) {
  return std::string(i.param ? "oletusoppilas" : "ilman_rekisteria");
});

}  // namespace
