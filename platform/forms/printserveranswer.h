#pragma once
// The print server's answer to the job just sent, which Qt hands over
// without looking at it.
#include <QString>

namespace platform {

// Empty when the server took the job (or no job went to one), else why not,
// in words for the pupil. Read from the server's client library that Qt's
// print plugin loaded to send the job, whatever version of it that is.
QString printServerRefusal(const QString& printer);

}  // namespace platform
