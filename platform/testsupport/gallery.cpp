/*
 * Saves a test's picture as a PNG when an environment variable names a folder, and does nothing
 * otherwise.
 */
#include "platform/testsupport/gallery.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace testsupport {

QString galleryFolder() { return qEnvironmentVariable("ORVI_GALLERY"); }

void toGallery(const QImage& picture, const QString& name) {
  const QString folder = galleryFolder();
  if (folder.isEmpty()) return;
  const QString path = QDir(folder).filePath(name);
  EXPECT_FALSE(picture.isNull()) << path.toStdString();
  // mkpath also succeeds for a folder that exists already; if it fails, the save is not tried.
  EXPECT_TRUE(QDir().mkpath(folder) && picture.save(path, "PNG")) << path.toStdString();
}

}  // namespace testsupport
