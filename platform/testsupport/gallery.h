#pragma once
// Pictures of windows for a reader to look at. They are written only when
// the environment names a folder in ORVI_GALLERY (scripts/gallery.sh does);
// an ordinary test run writes none, so a test's checks are its assertions.
#include <QString>

class QImage;

namespace testsupport {

// The folder that ORVI_GALLERY names, empty when no pictures are wanted.
QString galleryFolder();

// Writes the picture as <folder>/<name> (a PNG) when a gallery folder is
// named; a picture that cannot be written there fails the test.
void toGallery(const QImage& picture, const QString& name);

}  // namespace testsupport
