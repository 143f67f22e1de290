#pragma once
// Pictures of picture packages into a rich text while it is built (help
// pages, gap-fill texts): the picture goes into the text control at its
// caret. Once a text control has reported that it cannot take pictures
// directly (mKuvaPaketti::Kuvat_tiedostoina), each picture is also written
// to a temporary file that the control shows, scaled to the size the
// picture-size tables give it.
#include <QString>
#include <cstdint>

namespace platform {
class RichTextControl;
}  // namespace platform

namespace mKuvaPaketti {

// laji 1 the VJ package, 2 the PW package; a non-empty `paketti` names the
// package itself. The picture by name (found in the directory; "WP12" and
// "JV0012" both look for 0012) or by slot `numero`; both come back as found.
// True when the control took the picture. While Kuvanlataus_kesken holds,
// a failure is retried five times, then the pupil is asked whether to go on.
bool Lataa_kuvat_paketista(std::int32_t laji, std::int16_t& numero, QString& nimi, const QString& paketti,
                           platform::RichTextControl& ohjain);

}  // namespace mKuvaPaketti
