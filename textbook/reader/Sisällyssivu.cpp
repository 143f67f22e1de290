#include "textbook/reader/Sisällyssivu.h"

#include "platform/text/vbnumbers.h"

#include <QStringList>
#include <cmath>

namespace Sisällyssivu {

namespace {

bool On_latausrivi(const QString& rivi) {
  const QString pieni = rivi.toLower();
  return pieni.contains(u"load") && pieni.contains(u'=');
}

std::int16_t Latausmäärä(const QString& rivi) {
  const double luku = platform::vb::Val(rivi.mid(rivi.indexOf(u'=') + 1));
  // A count beyond a small integer creates nothing.
  if (!(luku >= 0 && luku <= 32767)) return 0;
  return static_cast<std::int16_t>(std::nearbyint(luku));
}

}  // namespace

void Kulje_asettelu(const QString& teksti, const std::function<void(std::int16_t n)>& luo,
                    const std::function<void(const SkinModule1::Olemusmerkintä&)>& merkintä) {
  QString puhdas = teksti;
  puhdas.remove(QChar(10));
  QStringList rivit = puhdas.split(QChar(13));
  // Load lines are answered as the walk reaches them and go on as comments,
  // so that members exist before the entries that follow them.
  std::vector<bool> lataus(rivit.size());
  for (int i = 0; i < rivit.size(); ++i) {
    rivit[i] = rivit[i].trimmed();
    lataus[i] = On_latausrivi(rivit[i]);
    if (lataus[i]) rivit[i] = QStringLiteral(";");
    // A line the description reader would take as its format line is no
    // format line here.
    else if (rivit[i].toLower() == u"[skini]") rivit[i] = QStringLiteral("[skini]").prepend(u' ');
  }
  int rivi = 0;
  const QStringList alkuperäiset = teksti.split(QChar(13));
  SkinModule1::Kulje_kuvaus(
      rivit.join(QChar(10)), merkintä, [&] {
        if (rivi < static_cast<int>(lataus.size()) && lataus[rivi] && luo)
          luo(Latausmäärä(alkuperäiset[rivi].trimmed()));
        ++rivi;
      });
}

std::vector<Nappialue> Laske_nappialueet(const std::vector<QRectF>& paikat, double leveys, double korkeus) {
  double b = std::nearbyint(leveys / 100);
  double c = std::nearbyint(korkeus / 100);
  // A page too small to measure keeps the places as they are.
  if (b == 0) b = 1;
  if (c == 0) c = 1;
  std::vector<Nappialue> alueet;
  alueet.reserve(paikat.size());
  for (const QRectF& p : paikat)
    alueet.push_back({p.left() / b, p.top() / c, (p.left() + p.width()) / b, (p.top() + p.height()) / c});
  return alueet;
}

QRectF Sijoita(const Nappialue& alue, double leveys, double korkeus) {
  const double w = leveys / 100, h = korkeus / 100;
  const double vasen = w * alue.Vasen, ylä = h * alue.Ylä;
  return {vasen, ylä, w * alue.Oikea - vasen, h * alue.Ala - ylä};
}

}  // namespace Sisällyssivu
