#pragma once
// Pictures that a text control takes through files: the temporary picture
// files written so far and their removal, the two picture-size tables that
// scale such pictures, and the flags the rich-text builders share.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// The display size of a named picture (pixels) and of a numbered one (twips).
struct KuvakokoTietue {
  QString Nimi;  // with its ".jpg"
  std::int32_t Leveys = 0;
  std::int32_t Korkeus = 0;
  bool operator==(const KuvakokoTietue&) const = default;
};
struct MetakokoTietue {
  std::int32_t Leveys = 0;
  std::int32_t Korkeus = 0;
  bool operator==(const MetakokoTietue&) const = default;
};

// True while a rich text with pictures is being built: failures are then
// retried (the gap-fill text builder holds it for its whole build).
inline bool Kuvanlataus_kesken = false;

namespace mKuvaPaketti {

// Set once a text control has reported that it cannot take pictures
// directly; from then on every picture also goes through a file.
inline bool Kuvat_tiedostoina = false;
// Full paths of the temporary picture files; element 0 stays empty.
inline QStringList Väliaikaiskuvat{QString()};
// From Kielitunnus + ".vk" and "wmf.kk" in the data folder.
inline std::vector<KuvakokoTietue> Kuvakokotaulu;
inline std::vector<MetakokoTietue> Metakokotaulu;
inline bool Kuvakokotaulut_luettu = false;
// The fourth flag silences the picture-not-found message for the run.
inline std::array<bool, 4> Latausvirheet_piiloon{};

// The folder of the temporary pictures, ending in "\": the program's
// scratch folder (platform::ScratchFolder: local, readable by the user
// only, made at first use and again when it has gone); empty when it
// cannot be made.
QString Hae_temp_kansio();
// "temp(k).jpg" there with the smallest k from 0 whose file does not exist.
QString Seuraava_väliaikaiskuva();
// Deletes every listed file that exists; the list keeps its empty element.
void Poista_väliaikaiset_kuvat();
// Reads both size tables; false on any error (a table read before the
// error stays).
bool Lue_kuvakokotaulut();
// The file forms of the size tables (the content tool writes them).
std::vector<KuvakokoTietue> Lue_kuvakoot(const QByteArray& tavut);
std::vector<MetakokoTietue> Lue_metakoot(const QByteArray& tavut);
QByteArray Kirjoita_kuvakoot(const std::vector<KuvakokoTietue>& taulu);
QByteArray Kirjoita_metakoot(const std::vector<MetakokoTietue>& taulu);

// Module state back to its start (tests); the temporary folder is removed.
void Nollaa_väliaikaiset();

}  // namespace mKuvaPaketti
